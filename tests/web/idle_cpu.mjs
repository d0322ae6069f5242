// Measures the CPU that headless Chromium uses while the page follows the
// clock in the telescope view, or animates it: the entries are typed (27
// August 2003, 12:40, eyepiece 40), with ANIMATE=1 animation is switched on
// (an increment of 0 hours and 1 minute), 15 seconds are given to the first
// drawing and to the browser's compiling of the program's hot functions
// (which goes on in the background for some seconds after the page starts),
// and then the user and system time of the browser and all its processes
// (/proc/PID/stat) is read over ten seconds. The clock starts at
// 12:40:00, so the two-minute step of clock following does not fall inside
// the measurement.
//
// With BARE=1 the browser shows, in place of the page, a bare canvas of the
// size the page's picture takes, two small rectangles of which change every
// frame: the browser's own cost of showing a new picture each frame, which
// no page that animates can go below.
//
// Environment (set by scripts/measure-web-cpu.sh): PAGE_URL, CHROMIUM,
// NO_SANDBOX ("1" to pass --no-sandbox), WORK (an empty directory), ANIMATE
// ("1" to animate), BARE ("1" for the bare canvas), WIDTH and HEIGHT (the
// window, 1024 x 768 unless given).
import fs from "node:fs";
import { launchBrowser, openTelescopeView, settle, typeKeys } from "./page_driver.mjs";

const settleMilliseconds = 15000;
const measureMilliseconds = 10000;
const clockTicksPerSecond = 100;  // USER_HZ, the unit of /proc/PID/stat's times

// The process and its descendants, from /proc's parent links.
function processTree(root) {
  const children = new Map();
  for (const entry of fs.readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, "utf8");
      const parent = Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push(Number(entry));
    } catch {
      // The process ended while /proc was read.
    }
  }
  const tree = [];
  const pending = [root];
  while (pending.length > 0) {
    const pid = pending.pop();
    tree.push(pid);
    pending.push(...(children.get(pid) ?? []));
  }
  return tree;
}

// utime + stime of each process, in clock ticks, by pid.
function cpuTicks(pids) {
  const ticks = new Map();
  for (const pid of pids) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, "utf8");
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      ticks.set(pid, Number(fields[11]) + Number(fields[12]));  // fields 14 and 15
    } catch {
      ticks.set(pid, 0);
    }
  }
  return ticks;
}

// A page of one canvas, the largest 4:3 in the window as the page's picture,
// that changes two 60 x 40 rectangles every frame.
async function openBareCanvas(browser, width, height) {
  const page = await browser.newPage();
  await page.setViewport({ width, height });
  await page.setContent(`<body style="margin: 0; background: #000"><canvas></canvas></body>`);
  await page.evaluate((shownWidth, shownHeight) => {
    const canvas = document.querySelector("canvas");
    canvas.width = shownWidth;
    canvas.height = shownHeight;
    const context = canvas.getContext("2d", { alpha: false });
    const image = new ImageData(60, 40);
    window.framesShown = 0;
    const frame = () => {
      const shade = ++window.framesShown & 0xFF;
      for (let at = 0; at < image.data.length; at += 4) image.data.set([shade, 0, 0, 0xFF], at);
      context.putImageData(image, (window.framesShown * 7) % (shownWidth - 60), shownHeight / 2);
      context.putImageData(image, 0, 0);
      requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  }, Math.min(width, Math.floor(height * 4 / 3)), Math.min(height, Math.floor(width * 3 / 4)));
  return page;
}

const browser = await launchBrowser(process.env.CHROMIUM, process.env.NO_SANDBOX === "1", process.env.WORK);
try {
  const width = Number(process.env.WIDTH || 1024);
  const height = Number(process.env.HEIGHT || 768);
  const bare = process.env.BARE === "1";
  const animating = bare || process.env.ANIMATE === "1";
  const page = bare ? await openBareCanvas(browser, width, height)
                    : await openTelescopeView(browser, process.env.PAGE_URL, width, height);
  if (animating && !bare) {
    const read = (await page.evaluate(() => vantrillPage.status())).reads.length;
    await settle(page, read + await typeKeys(page, "a0{enter}1{enter}"), true);
  }
  await new Promise((resolve) => setTimeout(resolve, settleMilliseconds));

  const status = () => page.evaluate(() => (typeof vantrillPage === "undefined"
    ? { emptyPolls: 0, framesShown: window.framesShown } : vantrillPage.status()));
  const pids = processTree(browser.process().pid);
  const before = cpuTicks(pids);
  const statusBefore = await status();
  const start = performance.now();
  await new Promise((resolve) => setTimeout(resolve, measureMilliseconds));
  const after = cpuTicks(pids);
  const seconds = (performance.now() - start) / 1000;
  const statusAfter = await status();

  let total = 0;
  let busiest = 0;
  for (const pid of pids) {
    const used = (after.get(pid) - before.get(pid)) / clockTicksPerSecond;
    total += used;
    busiest = Math.max(busiest, used);
  }
  const percent = (value) => (100 * value / seconds).toFixed(2);
  const what = bare ? "a bare canvas animating" : animating ? "animating" : "following the clock";
  console.log(`window ${width}x${height}, ${what}: ` +
              `${total.toFixed(2)} s of CPU in ${seconds.toFixed(2)} s = ${percent(total)} % of one core ` +
              `(${pids.length} browser processes; the busiest ${percent(busiest)} %)`);
  const polls = statusAfter.emptyPolls - statusBefore.emptyPolls;
  const frames = statusAfter.framesShown - statusBefore.framesShown;
  const wakeUps = bare ? "" : `program wake-ups: ${(polls / seconds).toFixed(0)} per second; `;
  console.log(`${wakeUps}pictures drawn: ${frames} (${(frames / seconds).toFixed(1)} a second)`);
} finally {
  await browser.close();
}
