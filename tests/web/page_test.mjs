// The browser page in headless Chromium, typed to as a person would and read
// back from its canvas: at each step the canvas must equal, pixel for pixel,
// the script display's snapshot of the same keys at the same clock.
//
// Environment (set by page_test.sh):
//   PAGE_URL        the served page, without parameters
//   CHROMIUM        the browser to drive
//   NO_SANDBOX      "1" to pass --no-sandbox (when running as root)
//   PROGRAM         the native vantrill, for the script display's snapshots
//   CANVAS_COMPARE  the tool that compares a canvas dump with a snapshot
//   WORK            an empty directory for the dumps, snapshots and profile
import { execFileSync, spawnSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { canvasBytes, launchBrowser, scriptKeys, settle, shownDifferences, typeKeys } from "./page_driver.mjs";

const clock = "2003-08-27T12:40:00";
// Steps; `animation` marks the step whose last key ends an animation, so the
// script display must make the same number of animation steps first.
const steps = [
  { name: "agreement", keys: [] },
  { name: "introduction", keys: ["{enter}"] },
  // The year retyped after Escape; the month's 9 taken back; the day's 2 put
  // in front with Home; keys that entries do not take in between, and a
  // character typed with Ctrl, which the page leaves to the browser.
  { name: "entries", keys: ["1999{esc}2003{enter}9{bs}8{enter}7{home}2{ctrl+c}{end}{enter}",
                            "12{f1}{tab}{pgup}{ins}{up}{down}{pgdn}{f5}{f10}{enter}4{left}{del}{right}40{enter}{enter}"] },
  { name: "preserve-animation", keys: ["p", "a", "0{enter}", "30{enter}", "a"], animation: true },
  { name: "magnification", keys: ["x", "200{enter}"] },
  { name: "new-time", keys: ["t", "2003{enter}8{enter}28{enter}1{enter}15{enter}{enter}"] },
];

async function runPage(work) {
  const browser = await launchBrowser(process.env.CHROMIUM, process.env.NO_SANDBOX === "1", work);
  const problems = [];
  try {
    const page = await browser.newPage();
    page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
    page.on("requestfailed", (request) => problems.push(`request failed: ${request.url()}`));
    page.on("request", (request) => {
      if (!request.url().startsWith(process.env.PAGE_URL)) problems.push(`request outside the page: ${request.url()}`);
    });
    await page.setViewport({ width: 1024, height: 768 });
    await page.goto(`${process.env.PAGE_URL}?clock=${clock}`);
    await page.waitForFunction(() => typeof vantrillPage !== "undefined");
    // Loaded, the page needs the network no more.
    await settle(page, 0);
    await page.setOfflineMode(true);
    const focused = await page.evaluate(() => document.activeElement && document.activeElement.id);
    if (focused !== "shown") problems.push(`the shown canvas has no keyboard focus on load (${focused})`);

    let keysSent = 0;
    const script = [];
    const results = [];
    for (const step of steps) {
      await settle(page, keysSent);
      let lastKeyRead = null;
      for (const [index, text] of step.keys.entries()) {
        if (step.animation && index === step.keys.length - 1) {
          lastKeyRead = (await settle(page, keysSent, true)).reads.length;
        }
        keysSent += await typeKeys(page, text);
        script.push(scriptKeys(text));
      }
      const after = await settle(page, keysSent);
      if (step.animation) {
        // The polls that found no key while the animation ran: each made one
        // more step, which the script display makes with {idle N}.
        const idlePolls = after.reads[lastKeyRead] - after.reads[lastKeyRead - 1];
        script.splice(script.length - 1, 0, `{idle ${idlePolls}}`);
        console.log(`  ${step.name}: animation steps before the last key: ${idlePolls + 1}`);
      }
      if (results.length === 0) {
        console.log(`  the agreement was drawn ${after.firstFrameAt.toFixed(0)} ms after the page began loading`);
      }
      fs.writeFileSync(path.join(work, `${step.name}.rgba`), await canvasBytes(page));
      const shown = await shownDifferences(page);
      if (shown.pixels !== 0 || !shown.wholeMultiples || Math.abs(shown.shape - 4 / 3) > 0.01 ||
          shown.unusedRoom > 1 || !shown.devicePixels) {
        problems.push(`${step.name}: the shown canvas is not the picture enlarged at 4:3: ${JSON.stringify(shown)}`);
      }
      script.push(`{snap ${step.name}}`);
      results.push({ dump: step.name, snap: step.name });
    }
    // q ends the program: the page keeps the last screen and says so.
    await typeKeys(page, "q");
    await page.waitForFunction(() => !vantrillPage.status().running, { timeout: 20000 });
    const ended = await page.evaluate(() => document.getElementById("message").textContent);
    if (!ended.startsWith("Vantrill has ended.")) problems.push(`after q the page says "${ended}"`);
    fs.writeFileSync(path.join(work, "ended.rgba"), await canvasBytes(page));
    script.push("q");
    results.push({ dump: "ended", snap: results.at(-1).snap });
    return { script: script.join("").replace(/\{idle 0\}/g, ""), names: results, problems };
  } finally {
    await browser.close();
  }
}

// A clock parameter that is no moment is refused on the page, with the
// reason, and the program does not start.
async function refusedClock(work) {
  const browser = await launchBrowser(process.env.CHROMIUM, process.env.NO_SANDBOX === "1", work);
  try {
    const page = await browser.newPage();
    await page.goto(`${process.env.PAGE_URL}?clock=2003-02-29T12:00:00`);
    await page.waitForFunction(() => document.getElementById("message").textContent.startsWith("clock="));
    const shown = await page.evaluate(() => ({
      message: document.getElementById("message").textContent,
      status: vantrillPage.status(),
    }));
    const wanted = "clock=2003-02-29T12:00:00: day 29 does not exist in 2003-02";
    const problems = [];
    if (shown.message !== wanted) problems.push(`the refused clock shows "${shown.message}", not "${wanted}"`);
    if (shown.status.framesShown !== 0 || shown.status.running) problems.push("the program ran with a refused clock");
    return problems;
  } finally {
    await browser.close();
  }
}

function snapshots(work, script) {
  const snapDir = path.join(work, "snaps");
  fs.mkdirSync(snapDir);
  fs.writeFileSync(path.join(work, "script.txt"), script);
  execFileSync(process.env.PROGRAM, [], {
    input: script,
    stdio: ["pipe", "ignore", "inherit"],
    env: { ...process.env, VANTRILL_DISPLAY: "script", VANTRILL_CLOCK: clock, VANTRILL_SNAP_DIR: snapDir },
  });
  return snapDir;
}

const work = process.env.WORK;
const { script, names, problems } = await runPage(work);
const snapDir = snapshots(work, script);
problems.push(...await refusedClock(work));
let failed = problems.length;
for (const problem of problems) console.error(`FAIL: ${problem}`);
for (const { dump, snap } of names) {
  const result = spawnSync(process.env.CANVAS_COMPARE,
                           [path.join(work, `${dump}.rgba`), path.join(snapDir, `${snap}.png`)],
                           { stdio: ["ignore", "inherit", "inherit"] });
  if (result.status === 0) {
    console.log(`  ${dump}: the canvas equals the snapshot ${snap}`);
  } else {
    console.error(`FAIL: ${dump}: the canvas differs from the snapshot ${snap}`);
    failed += 1;
  }
}
if (failed > 0) {
  console.error(`page test: ${failed} failures; the key script was: ${script}`);
  process.exit(1);
}
console.log(`page test: ${names.length} steps, every canvas equals its snapshot`);
