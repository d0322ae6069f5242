// Driving the browser page in headless Chromium through puppeteer-core: the
// browser's start, keys typed as the script display names them, the wait
// until the program has taken them, and the canvas read back. Shared by the
// page test, the CPU and scaling measurements and the screenshot.
import path from "node:path";
import puppeteer from "puppeteer-core";

export const settleTimeout = 20000;  // ms for the page to take and draw a step's keys

const namedKeys = {
  enter: "Enter", bs: "Backspace", tab: "Tab", esc: "Escape", up: "ArrowUp", down: "ArrowDown",
  left: "ArrowLeft", right: "ArrowRight", home: "Home", end: "End", pgup: "PageUp",
  pgdn: "PageDown", ins: "Insert", del: "Delete", f1: "F1", f5: "F5", f10: "F10",
};

// Headless Chromium with a fresh profile in work; --no-sandbox only when
// noSandbox (the sandbox refuses to run as root).
export async function launchBrowser(executablePath, noSandbox, work) {
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                `--user-data-dir=${path.join(work, "profile")}`];
  if (noSandbox) args.push("--no-sandbox");
  return puppeteer.launch({ executablePath, headless: true, args });
}

// The keys of a text in the script display's notation: each character is
// one key, {name} a named key; besides, {ctrl+c} is c typed with Ctrl held,
// which the page leaves to the browser.
function tokens(text) {
  const found = [];
  for (let at = 0; at < text.length;) {
    if (text[at] === "{") {
      const end = text.indexOf("}", at);
      const name = text.slice(at + 1, end);
      const control = name.match(/^ctrl\+(.)$/);
      const key = control ? { control: control[1] } : namedKeys[name];
      if (!key) throw new Error(`no key for {${name}}`);
      found.push(key);
      at = end + 1;
    } else {
      found.push(text[at]);
      at += 1;
    }
  }
  return found;
}

// The text as the script display reads the same keys: without those the
// page leaves to the browser.
export function scriptKeys(text) {
  return text.replace(/\{ctrl\+.\}/g, "");
}

// The on-screen key of each key of text, as the page names it (data-key),
// for the keys that the on-screen keys have.
const touchKeyNames = { "{enter}": "Enter", "{bs}": "Backspace" };

// Taps the on-screen keys of text one after the other (characters and
// {enter}, {bs}); returns how many were tapped.
export async function tapKeys(page, text) {
  let taken = 0;
  for (const token of text.match(/\{[a-z]+\}|./g) ?? []) {
    const name = touchKeyNames[token] ?? token;
    const button = await page.$(`#touch-keys button[data-key="${name}"]`);
    if (!button) throw new Error(`no on-screen key for ${token}`);
    await button.tap();
    taken += 1;
  }
  return taken;
}

// Presses the keys of text one after the other; returns how many of them
// the program takes.
export async function typeKeys(page, text) {
  let taken = 0;
  for (const key of tokens(text)) {
    if (key.control) {
      await page.keyboard.down("Control");
      await page.keyboard.press(key.control);
      await page.keyboard.up("Control");
    } else {
      await page.keyboard.press(key);
      taken += 1;
    }
  }
  return taken;
}

// Waits until the program has read keysSent keys in all and, unless it
// animates, waits again with its drawing shown. Returns the page's status.
export async function settle(page, keysSent, animating = false) {
  try {
    await page.waitForFunction(
      (sent, animating) => {
        const s = vantrillPage.status();
        return ((animating || s.idle) && s.reads.length === sent) || s.reads.length > sent;
      },
      { timeout: settleTimeout, polling: 20 }, keysSent, animating);
  } catch (error) {
    const status = await page.evaluate(() => vantrillPage.status());
    throw new Error(`the page did not settle after ${keysSent} keys: ${JSON.stringify(status)}`);
  }
  const status = await page.evaluate(() => vantrillPage.status());
  if (status.reads.length > keysSent) {
    throw new Error(`the program read ${status.reads.length} keys, ${keysSent} were meant for it`);
  }
  return status;
}

// A phone held upright: 390 x 844 CSS pixels, three device pixels each,
// touch events and the mobile browser's layout.
export const phoneViewport = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// A new page of the browser, width x height pixels (or the viewport given in
// width), that loads pageUrl with the clock at 27 August 2003, 12:40:00 and
// is typed to as far as that moment's telescope view (eyepiece 40); returns
// it once the view is drawn.
export async function openTelescopeView(browser, pageUrl, width, height) {
  const page = await browser.newPage();
  await page.setViewport(typeof width === "object" ? width : { width, height });
  await page.goto(`${pageUrl}?clock=2003-08-27T12:40:00`);
  await page.waitForFunction(() => typeof vantrillPage !== "undefined");
  await settle(page, 0);
  const keys = await typeKeys(page, "{enter}2003{enter}8{enter}27{enter}12{enter}40{enter}{enter}");
  await settle(page, keys);
  return page;
}

// The canvas's 640 x 350 backing store as RGBA bytes.
export async function canvasBytes(page) {
  const base64 = await page.evaluate(() => {
    const canvas = document.getElementById("picture");
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let text = "";
    for (let at = 0; at < data.length; at += 0x8000) {
      text += String.fromCharCode.apply(null, data.subarray(at, at + 0x8000));
    }
    return btoa(text);
  });
  return Buffer.from(base64, "base64");
}

// How the shown canvas differs from the picture: the pixels of the picture
// that the shown pixel at the centre of their footprint does not show
// unblended (as the window's sharp scaling shows each, on a canvas larger
// than the picture both ways; `sharp` is false on a smaller one, where no
// scaling can keep every pixel, and the count is not taken); the shown
// size's departure from 4:3; and the room of the screen's box that the
// shown canvas leaves unused both ways (0 when it takes all the room it
// can), in CSS pixels.
export async function shownDifferences(page) {
  return page.evaluate(() => {
    const picture = document.getElementById("picture");
    const shown = document.getElementById("shown");
    const source = picture.getContext("2d").getImageData(0, 0, picture.width, picture.height).data;
    const scaled = shown.getContext("2d").getImageData(0, 0, shown.width, shown.height).data;
    const sx = shown.width / picture.width;
    const sy = shown.height / picture.height;
    const sharp = sx > 1 && sy > 1;
    let pixels = 0;
    for (let y = 0; sharp && y < picture.height; ++y) {
      const row = Math.floor((y + 0.5) * sy);
      for (let x = 0; x < picture.width; ++x) {
        const from = (y * picture.width + x) * 4;
        const to = (row * shown.width + Math.floor((x + 0.5) * sx)) * 4;
        if (source[from] !== scaled[to] || source[from + 1] !== scaled[to + 1] ||
            source[from + 2] !== scaled[to + 2]) ++pixels;
      }
    }
    const box = shown.getBoundingClientRect();
    const room = document.getElementById("screen").getBoundingClientRect();
    const ratio = window.devicePixelRatio || 1;
    return { pixels, sharp, shape: box.width / box.height, width: box.width, height: box.height,
             unusedRoom: Math.min(room.width - box.width, room.height - box.height),
             devicePixels: shown.width === Math.round(box.width * ratio) &&
                           shown.height === Math.round(box.height * ratio) };
  });
}
