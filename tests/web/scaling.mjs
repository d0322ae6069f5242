// Measures how closely the page's picture, as the browser shows it, follows
// the true picture at several window sizes: the shown picture (scaled sharp,
// as the window scales: platform/sharp_scaling.hpp) and, for
// comparison, the 640 x 350 canvas scaled with the nearest pixel alone
// (image-rendering: pixelated). Each is captured from the browser and set
// against the exact area average of the 640 x 350 picture over every shown
// pixel; the figure is the mean absolute difference per colour channel
// (0..255), lower being truer.
//
// Environment (set by scripts/measure-web-scaling.sh): PAGE_URL, CHROMIUM,
// NO_SANDBOX ("1" to pass --no-sandbox), WORK (an empty directory).
import { launchBrowser, openTelescopeView } from "./page_driver.mjs";

const windowSizes = [[800, 600], [1024, 768], [1280, 800], [1366, 768], [1920, 1080], [2560, 1440]];

// Shows the 640 x 350 canvas itself in place of the shown one, scaled with
// the nearest pixel to the same size.
function showNearestPixel() {
  const picture = document.getElementById("picture");
  const shown = document.getElementById("shown");
  const box = shown.getBoundingClientRect();
  picture.hidden = false;
  picture.style.cssText = `position: fixed; left: ${box.x}px; top: ${box.y}px; ` +
                          `width: ${box.width}px; height: ${box.height}px; image-rendering: pixelated`;
}

// The mean absolute difference of each captured PNG (base64) from the area
// average of the 640 x 350 canvas.
async function errors(captures) {
  const picture = document.getElementById("picture");
  const source = picture.getContext("2d").getImageData(0, 0, picture.width, picture.height).data;
  const decode = async (base64) => {
    const blob = await (await fetch(`data:image/png;base64,${base64}`)).blob();
    const bitmap = await createImageBitmap(blob);
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext("2d");
    context.drawImage(bitmap, 0, 0);
    return { width: bitmap.width, height: bitmap.height,
             data: context.getImageData(0, 0, bitmap.width, bitmap.height).data };
  };
  const images = await Promise.all(captures.map(decode));
  const { width, height } = images[0];
  const sums = images.map(() => 0);
  const sx = picture.width / width;
  const sy = picture.height / height;
  for (let y = 0; y < height; ++y) {
    const y0 = y * sy;
    const y1 = y0 + sy;
    for (let x = 0; x < width; ++x) {
      const x0 = x * sx;
      const x1 = x0 + sx;
      const mean = [0, 0, 0];
      for (let py = Math.floor(y0); py < Math.min(Math.ceil(y1), picture.height); ++py) {
        const wy = Math.min(y1, py + 1) - Math.max(y0, py);
        for (let px = Math.floor(x0); px < Math.min(Math.ceil(x1), picture.width); ++px) {
          const weight = wy * (Math.min(x1, px + 1) - Math.max(x0, px)) / (sx * sy);
          for (let c = 0; c < 3; ++c) mean[c] += weight * source[(py * picture.width + px) * 4 + c];
        }
      }
      images.forEach((image, k) => {
        for (let c = 0; c < 3; ++c) sums[k] += Math.abs(image.data[(y * width + x) * 4 + c] - mean[c]);
      });
    }
  }
  return { width, height, errors: sums.map((sum) => sum / (width * height * 3)) };
}

const browser = await launchBrowser(process.env.CHROMIUM, process.env.NO_SANDBOX === "1", process.env.WORK);
try {
  for (const [width, height] of windowSizes) {
    const page = await openTelescopeView(browser, process.env.PAGE_URL, width, height);
    const clip = await page.evaluate(() => {
      const box = document.getElementById("shown").getBoundingClientRect();
      return { x: box.x, y: box.y, width: box.width, height: box.height };
    });
    const shown = await page.screenshot({ clip, encoding: "base64" });
    await page.evaluate(showNearestPixel);
    const nearest = await page.screenshot({ clip, encoding: "base64" });
    const result = await page.evaluate(errors, [shown, nearest]);
    console.log(`window ${width}x${height}, picture ${result.width}x${result.height}: ` +
                `shown ${result.errors[0].toFixed(2)}, nearest pixel alone ${result.errors[1].toFixed(2)} ` +
                `(${(result.errors[1] / result.errors[0]).toFixed(1)} times the error)`);
    await page.close();
  }
} finally {
  await browser.close();
}
