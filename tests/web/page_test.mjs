// The browser page in headless Chromium, typed to as a person would and read
// back from its canvas: at each step the canvas must equal, pixel for pixel,
// the script display's snapshot of the same keys at the same clock; on a
// phone's touch screen the same with taps and the on-screen keys. Besides:
// the planner's plans and their night and finder charts equal
// vantrill-table's, a planner that could not be fetched is fetched again at
// the next plan, night mode shows nothing but red, the page opens and plans
// again with the network off, and no request leaves the page's own server.
//
// Environment (set by page_test.sh):
//   PAGE_URL        the served page, without parameters
//   CHROMIUM        the browser to drive
//   NO_SANDBOX      "1" to pass --no-sandbox (when running as root)
//   PROGRAM         the native vantrill, for the script display's snapshots
//   TABLE           the native vantrill-table, for the plans
//   CANVAS_COMPARE  the tool that compares a canvas dump with a snapshot
//   WORK            an empty directory for the dumps, snapshots and profiles
import { execFileSync, spawnSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { canvasBytes, launchBrowser, phoneViewport, scriptKeys, settle, shownDifferences, tapKeys, typeKeys }
  from "./page_driver.mjs";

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

// A browser with its own profile in work/name.
function browserIn(work, name) {
  const folder = path.join(work, name);
  fs.mkdirSync(folder, { recursive: true });
  return launchBrowser(process.env.CHROMIUM, process.env.NO_SANDBOX === "1", folder);
}

// Records in problems the page's errors, its failed requests and every
// request, its service worker's included, for another host than the page's.
function watch(page, problems, name) {
  page.on("pageerror", (error) => problems.push(`${name}: page error: ${error.message}`));
  page.on("requestfailed", (request) => {
    if (!request.url().startsWith("blob:")) problems.push(`${name}: request failed: ${request.url()}`);
  });
  page.on("request", (request) => {
    const url = request.url();
    if (!url.startsWith(process.env.PAGE_URL) && !url.startsWith("blob:") && !url.startsWith("data:")) {
      problems.push(`${name}: request outside the page: ${url}`);
    }
  });
}

async function runPage(work) {
  const browser = await browserIn(work, "desktop");
  const problems = [];
  try {
    const page = await browser.newPage();
    watch(page, problems, "desktop");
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
      if (shown.pixels !== 0 || !shown.sharp || Math.abs(shown.shape - 4 / 3) > 0.01 ||
          shown.unusedRoom > 1 || !shown.devicePixels) {
        problems.push(`${step.name}: the shown canvas is not the picture scaled sharp at 4:3: ${JSON.stringify(shown)}`);
      }
      script.push(`{snap ${step.name}}`);
      results.push({ dump: step.name, snap: step.name });
    }
    // Made smaller and larger, the picture takes all the room it has each
    // time, the box's scroll bars never counted.
    for (const [width, height] of [[1000, 700], [640, 900], [400, 300], [1280, 720], [1024, 768]]) {
      await page.setViewport({ width, height });
      await page.waitForFunction((w) => window.innerWidth === w, {}, width);
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
      const shown = await shownDifferences(page);
      if (shown.unusedRoom > 1 || !shown.devicePixels || Math.abs(shown.shape - 4 / 3) > 0.01 ||
          shown.pixels !== 0) {
        problems.push(`resized to ${width}x${height}: the picture does not take the room it has: ${JSON.stringify(shown)}`);
      }
      // The buttons over it take one line, whatever the size: the rest is the picture's.
      if (shown.height < 0.85 * height && shown.width < 0.99 * width) {
        problems.push(`resized to ${width}x${height}: the picture has only ${JSON.stringify(shown)}`);
      }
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
  const browser = await browserIn(work, "refused");
  try {
    const page = await browser.newPage();
    const refusals = [
      ["2003-02-29T12:00:00", "clock=2003-02-29T12:00:00: day 29 does not exist in 2003-02"],
      // A NUL does not end the value: what follows it is refused too.
      ["2003-08-27T12:40:00%00junk",
       "clock=2003-08-27T12:40:00%00junk: not a date and time of the form YYYY-MM-DDTHH:MM:SS[.ff]"],
    ];
    const problems = [];
    for (const [value, wanted] of refusals) {
      await page.goto(`${process.env.PAGE_URL}?clock=${value}`);
      await page.waitForFunction(() => document.getElementById("message").textContent.startsWith("clock="));
      const shown = await page.evaluate(() => ({
        message: document.getElementById("message").textContent,
        status: vantrillPage.status(),
      }));
      if (shown.message !== wanted) problems.push(`the refused clock shows "${shown.message}", not "${wanted}"`);
      if (shown.status.framesShown !== 0 || shown.status.running) problems.push(`the program ran with clock=${value}`);
    }
    return problems;
  } finally {
    await browser.close();
  }
}

function snapshots(work, script, name, args = []) {
  const snapDir = path.join(work, name);
  fs.mkdirSync(snapDir);
  fs.writeFileSync(path.join(work, "script.txt"), script);
  execFileSync(process.env.PROGRAM, args, {
    input: script,
    stdio: ["pipe", "ignore", "inherit"],
    env: { ...process.env, VANTRILL_DISPLAY: "script", VANTRILL_CLOCK: clock, VANTRILL_SNAP_DIR: snapDir },
  });
  return snapDir;
}

// The same program on a phone held upright, with touch: the picture takes
// the width and the on-screen keys sit under it; a tap on the picture
// passes the agreement, and in an entry brings up the number keyboard (the
// entry field, which takes a soft keyboard's input too); the on-screen keys
// type the rest of the session.
const touchSteps = [
  { name: "touch-agreement", taps: [] },
  { name: "touch-tap", taps: ["{tap}"] },
  { name: "touch-entries", taps: ["{tap-entry}", "2003{enter}8{enter}27{enter}12{enter}4", "{soft 0}", "{enter}{enter}"] },
  { name: "touch-commands", taps: ["x", "150{enter}", "e", "3{bs}20{enter}", "p", "d"] },
  { name: "touch-hold", taps: ["h", "{tap}"] },
  { name: "touch-new-time", taps: ["t", "2003{enter}8{enter}28{enter}1.5{enter}-15{enter}{enter}"] },
];

async function touchSession(work) {
  const browser = await browserIn(work, "touch");
  const problems = [];
  try {
    const page = await browser.newPage();
    watch(page, problems, "touch");
    await page.setViewport(phoneViewport);
    await page.goto(`${process.env.PAGE_URL}?clock=${clock}`);
    await page.waitForFunction(() => typeof vantrillPage !== "undefined");
    await settle(page, 0);
    const layout = await page.evaluate(() => {
      const shown = document.getElementById("shown").getBoundingClientRect();
      const keys = document.getElementById("touch-keys");
      const box = keys.getBoundingClientRect();
      return { shownWidth: shown.width, shownBottom: shown.bottom, keysShown: !keys.hidden,
               keysTop: box.top, keysBottom: box.bottom, height: window.innerHeight, width: window.innerWidth };
    });
    if (!layout.keysShown || layout.shownWidth < layout.width - 1 || layout.keysTop < layout.shownBottom - 1 ||
        layout.keysTop > layout.shownBottom + 60 || layout.keysBottom > layout.height) {
      problems.push(`touch: at 390x844 the picture does not fill the width with the keys under it: ${JSON.stringify(layout)}`);
    }
    let keysSent = 0;
    const script = [];
    const results = [];
    for (const step of touchSteps) {
      await settle(page, keysSent);
      for (const taps of step.taps) {
        if (taps === "{tap}") {
          await page.tap("#shown");
          keysSent += 1;
          script.push(" ");
        } else if (taps === "{tap-entry}") {
          // In an entry a tap types nothing: it gives the entry field the focus.
          await page.tap("#shown");
          const focus = await page.evaluate(() => ({ id: document.activeElement.id,
                                                     mode: document.activeElement.inputMode }));
          if (focus.id !== "entry" || focus.mode !== "decimal") {
            problems.push(`touch: a tap in an entry gives the focus to ${JSON.stringify(focus)}, not the number entry`);
          }
        } else if (taps.startsWith("{soft ")) {
          // A soft keyboard's digit: an input event with no key behind it.
          const digit = taps.slice(6, -1);
          await page.evaluate((text) => {
            document.getElementById("entry").focus();
            document.execCommand("insertText", false, text);
          }, digit);
          keysSent += 1;
          script.push(digit);
        } else {
          keysSent += await tapKeys(page, taps);
          script.push(taps);
        }
      }
      await settle(page, keysSent);
      fs.writeFileSync(path.join(work, `${step.name}.rgba`), await canvasBytes(page));
      script.push(`{snap ${step.name}}`);
      results.push({ dump: step.name, snap: step.name });
    }
    keysSent += await tapKeys(page, "q");
    await page.waitForFunction(() => !vantrillPage.status().running, { timeout: 20000 });
    script.push("q");
    return { script: script.join(""), names: results, problems };
  } finally {
    await browser.close();
  }
}

// With ?model=precise the page shows the precise sky, as vantrill --model
// precise does, and its planner plans with it; an unknown model is refused
// with the reason, and the program does not start.
async function preciseModel(work) {
  const browser = await browserIn(work, "precise");
  const problems = [];
  try {
    const page = await browser.newPage();
    watch(page, problems, "precise");
    await page.setViewport({ width: 1024, height: 768 });
    await page.goto(`${process.env.PAGE_URL}?clock=${clock}&model=precise`);
    await page.waitForFunction(() => typeof vantrillPage !== "undefined");
    await settle(page, 0);
    const script = [];
    let keysSent = 0;
    for (const [name, keys] of [["precise-view", "{enter}2003{enter}8{enter}27{enter}12{enter}40{enter}{enter}"],
                                ["precise-magnification", "x200{enter}"]]) {
      keysSent += await typeKeys(page, keys);
      await settle(page, keysSent);
      fs.writeFileSync(path.join(work, `${name}.rgba`), await canvasBytes(page));
      script.push(keys, `{snap ${name}}`);
    }
    script.push("q");
    await page.goto(`${process.env.PAGE_URL}?site=52.52,13.405,34&zone=Europe/Berlin&night=2025-01-16&model=precise`);
    const shown = await planText(page);
    const wanted = tableOutput(["--site", "52.52,13.405,34", "--zone", "Europe/Berlin", "--night", "2025-01-16",
                                "--model", "precise"]);
    if (shown !== wanted) problems.push(`precise: the page's plan differs from vantrill-table --model precise's:\n${shown}`);
    await page.goto(`${process.env.PAGE_URL}?model=exact`);
    await page.waitForFunction(() => document.getElementById("message").textContent.startsWith("model="));
    const refused = await page.evaluate(() => ({ message: document.getElementById("message").textContent,
                                                 frames: vantrillPage.status().framesShown }));
    if (refused.message !== "model=exact: unknown model (classic or precise)" || refused.frames !== 0) {
      problems.push(`precise: ?model=exact gives ${JSON.stringify(refused)}`);
    }
    return { script: script.join(""), names: [{ dump: "precise-view", snap: "precise-view" },
                                              { dump: "precise-magnification", snap: "precise-magnification" }],
             problems };
  } finally {
    await browser.close();
  }
}

// vantrill-table's output for the arguments.
function tableOutput(args) {
  return execFileSync(process.env.TABLE, args, { encoding: "utf8", env: { ...process.env, TZ: "UTC" } });
}

// The plans that the page must make as vantrill-table makes them: Berlin in
// winter from the address; a night across the change to summer time and
// one across the change back; a zone of +05:45; and zones by the older
// names that browsers may still report, which the database keeps as links.
const plans = [
  { name: "Berlin from the address", site: "52.52,13.405,34", zone: "Europe/Berlin", night: "2025-01-16", address: true },
  { name: "Berlin, clocks forward", site: "52.52,13.405,34", zone: "Europe/Berlin", night: "2025-03-29" },
  { name: "New York, clocks back", site: "40.71,-74.01,10", zone: "America/New_York", night: "2024-11-02" },
  { name: "Kathmandu, +05:45", site: "27.7172,85.324,1400", zone: "Asia/Kathmandu", night: "2025-01-16" },
  { name: "Asia/Katmandu", site: "27.7172,85.324,1400", zone: "Asia/Katmandu", night: "2025-01-16" },
  { name: "Asia/Calcutta", site: "22.5726,88.3639,9", zone: "Asia/Calcutta", night: "2025-02-10" },
  { name: "Europe/Kiev", site: "50.45,30.52,179", zone: "Europe/Kiev", night: "2024-10-26" },
  { name: "America/Godthab", site: "64.18,-51.72,20", zone: "America/Godthab", night: "2025-03-28" },
  // No date: tonight, as the tool reads it at the browser's clock.
  { name: "Berlin tonight", site: "52.52,13.405,34", zone: "Europe/Berlin", night: "" },
];

const settleTimeoutPlans = 30000;  // ms for the planner to load and plan

// The plan's text, once the page has made a plan.
async function planText(page) {
  await page.waitForFunction((made) => vantrillPlanner.status().plansMade > made &&
                                       document.getElementById("plan-text").textContent !== "Planning\u2026",
                             { timeout: settleTimeoutPlans }, 0);
  return page.evaluate(() => document.getElementById("plan-text").textContent);
}

// Plans through the page's form (or address) and compares each with
// vantrill-table's text; the browser's own zone is the default.
async function plannerChecks(work) {
  const browser = await browserIn(work, "planner");
  const problems = [];
  try {
    for (const plan of plans) {
      const page = await browser.newPage();
      watch(page, problems, `planner ${plan.name}`);
      const night = plan.night || "tonight";
      const wanted = tableOutput(["--site", plan.site, "--zone", plan.zone, "--night", night]);
      if (plan.address) {
        await page.goto(`${process.env.PAGE_URL}?site=${plan.site}&zone=${plan.zone}&night=${plan.night}`);
      } else {
        await page.goto(process.env.PAGE_URL);
        await page.click("#show-planner");
        await page.$eval("#plan-site", (field, value) => { field.value = value; }, plan.site);
        await page.$eval("#plan-zone", (field, value) => { field.value = value; }, plan.zone);
        await page.$eval("#plan-night", (field, value) => { field.value = value; }, plan.night);
        await page.click("#plan-go");
      }
      const shown = await planText(page);
      if (shown !== wanted) problems.push(`planner ${plan.name}: the page's plan differs from vantrill-table's:\n${shown}\n--- vantrill-table:\n${wanted}`);
      const address = await page.evaluate(() => location.search);
      if (address !== `?site=${plan.site}&zone=${plan.zone}&night=${night}`) {
        problems.push(`planner ${plan.name}: the address carries ${address}`);
      }
      // The night chart and the finder chart at the night's best moment,
      // each as vantrill-table draws it, and a button for each moon that
      // has a best moment.
      await page.waitForFunction(() => document.querySelectorAll("#plan-chart img").length === 2,
                                 { timeout: settleTimeoutPlans });
      const charts = await page.$$eval("#plan-chart img", (images) =>
        Promise.all(images.map(async (image) => (await fetch(image.src)).text())));
      const chartArgs = [["--format", "svg"], ["--finder", "best"]];
      const chart = chartArgs.every((extra, k) =>
        charts[k] === tableOutput(["--site", plan.site, "--zone", plan.zone, "--night", night, ...extra]));
      const buttons = await page.$$eval("#plan-best button", (found) => found.map((button) => button.textContent));
      const best = JSON.parse(tableOutput(["--site", plan.site, "--zone", plan.zone, "--night", night,
                                           "--format", "json"])).best;
      const wantedButtons = Object.values(best).filter(Boolean).map((moment) => `${moment.moon}' best moment (${moment.local.slice(11, 16)})`);
      if (!chart || buttons.length !== wantedButtons.length ||
          !wantedButtons.every((text, k) => buttons[k].endsWith(text))) {
        problems.push(`planner ${plan.name}: ${chart ? "" : "charts differ from vantrill-table's; "}best moments ${JSON.stringify(buttons)}, ` +
                      `not ${JSON.stringify(wantedButtons)}`);
      }
      await page.close();
    }
    // The browser's location is asked for only when the button is pressed,
    // and fills in the site as the tool reads it.
    const located = await browser.newPage();
    watch(located, problems, "planner location");
    await browser.defaultBrowserContext().overridePermissions(process.env.PAGE_URL, ["geolocation"]);
    await located.setGeolocation({ latitude: 48.85661, longitude: 2.35222 });
    await located.evaluateOnNewDocument(() => {
      const ask = navigator.geolocation.getCurrentPosition.bind(navigator.geolocation);
      window.locationAsked = 0;
      navigator.geolocation.getCurrentPosition = (...args) => {
        window.locationAsked += 1;
        return ask(...args);
      };
    });
    await located.goto(`${process.env.PAGE_URL}?site=52.52,13.405,34&zone=Europe/Berlin&night=2025-01-16`);
    await planText(located);
    const askedBefore = await located.evaluate(() => window.locationAsked);
    await located.click("#plan-locate");
    await located.waitForFunction(() => document.getElementById("plan-site").value !== "52.52,13.405,34");
    const site = await located.evaluate(() => [window.locationAsked, document.getElementById("plan-site").value]);
    if (askedBefore !== 0 || site[0] !== 1 || site[1] !== "48.8566,2.3522") {
      problems.push(`planner location: asked ${askedBefore} times before the button, then the site ${JSON.stringify(site)}`);
    }
    await located.close();
    // With no zone typed, the browser's: here Kolkata's, which Chromium may
    // report by its older name.
    const page = await browser.newPage();
    watch(page, problems, "planner browser zone");
    await page.emulateTimezone("Asia/Kolkata");
    await page.goto(`${process.env.PAGE_URL}?site=22.5726,88.3639,9&night=2025-02-10`);
    const shown = await planText(page);
    const zone = await page.evaluate(() => Intl.DateTimeFormat().resolvedOptions().timeZone);
    const wanted = tableOutput(["--site", "22.5726,88.3639,9", "--zone", zone, "--night", "2025-02-10"]);
    if (shown !== wanted) problems.push(`planner in the browser's zone ${zone}: the plan differs from vantrill-table's`);
    // The best moment's button opens the telescope at that moment, in the
    // plan's sky model.
    await page.click("#plan-best button");
    await page.waitForFunction(() => typeof vantrillPage !== "undefined" && vantrillPage.status().framesShown > 0);
    const opened = await page.evaluate(() => ({ search: location.search,
                                                telescope: !document.getElementById("telescope").hidden }));
    const json = JSON.parse(tableOutput(["--site", "22.5726,88.3639,9", "--zone", zone, "--night", "2025-02-10",
                                         "--format", "json"]));
    const best = json.best.phobos;
    if (opened.search !== `?clock=${best.ut}&model=${json.model}` || !opened.telescope) {
      problems.push(`planner: the best moment's button opened ${JSON.stringify(opened)}, not the telescope at ${best.ut}`);
    }
    // A planner that could not be loaded (here its zone data not fetched)
    // says so, and is loaded again at the next plan.
    const retried = await browser.newPage();
    watch(retried, problems, "planner loaded again");
    await retried.evaluateOnNewDocument(() => {
      const fetchAll = window.fetch.bind(window);
      window.zonesFail = true;
      window.fetch = (address, ...rest) => (window.zonesFail && String(address).endsWith("vantrill-zones.bin")
        ? Promise.reject(new TypeError("no network")) : fetchAll(address, ...rest));
    });
    await retried.goto(`${process.env.PAGE_URL}?site=52.52,13.405,34&zone=Europe/Berlin&night=2025-01-16`);
    await retried.waitForFunction(() => document.getElementById("plan-problem").textContent !== "",
                                  { timeout: settleTimeoutPlans });
    const refusal = await retried.evaluate(() => [document.getElementById("plan-problem").textContent,
                                                   vantrillPlanner.status().plansMade]);
    await retried.evaluate(() => { window.zonesFail = false; });
    await retried.click("#plan-go");
    const again = await planText(retried);
    const berlin = tableOutput(["--site", "52.52,13.405,34", "--zone", "Europe/Berlin", "--night", "2025-01-16"]);
    const saysWhy = refusal[0].startsWith("The planner's time zone data could not be loaded");
    if (refusal[1] !== 0 || !saysWhy || again !== berlin) {
      problems.push(`planner loaded again: first ${JSON.stringify(refusal)}, then a plan ` +
                    `${again === berlin ? "equal to" : "unlike"} vantrill-table's`);
    }
    await retried.close();
  } finally {
    await browser.close();
  }
  return problems;
}

// Every pixel of a screenshot, as [red, green, blue] counts of those that
// are not a shade of red (green or blue above 0).
async function pixelsNotRed(page) {
  const base64 = await page.screenshot({ encoding: "base64" });
  return page.evaluate(async (png) => {
    const blob = await (await fetch(`data:image/png;base64,${png}`)).blob();
    const bitmap = await createImageBitmap(blob);
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext("2d");
    context.drawImage(bitmap, 0, 0);
    const data = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    let count = 0;
    let first = null;
    for (let at = 0; at < data.length; at += 4) {
      if (data[at + 1] !== 0 || data[at + 2] !== 0) {
        ++count;
        if (first === null) first = [at / 4 % bitmap.width, Math.floor(at / 4 / bitmap.width), data[at], data[at + 1], data[at + 2]];
      }
    }
    return { count, first, pixels: data.length / 4 };
  }, base64);
}

// Night mode, pressed in the telescope view, shows every pixel of the page
// in a shade of red, the planner's too, while the picture keeps the
// program's colours underneath; it is remembered on the next visit.
async function nightModeChecks(work) {
  const browser = await browserIn(work, "night");
  const problems = [];
  try {
    const page = await browser.newPage();
    watch(page, problems, "night mode");
    await page.setViewport({ width: 1024, height: 768 });
    await page.goto(`${process.env.PAGE_URL}?clock=${clock}`);
    await page.waitForFunction(() => typeof vantrillPage !== "undefined");
    await settle(page, 0);
    const keys = await typeKeys(page, "{enter}2003{enter}8{enter}27{enter}12{enter}40{enter}{enter}");
    await settle(page, keys);
    const before = await canvasBytes(page);
    await page.click("#night-mode");
    await page.evaluate(() => document.activeElement.blur());
    const telescope = await pixelsNotRed(page);
    if (telescope.count !== 0) problems.push(`night mode: ${telescope.count} pixels of the telescope view are not red (${telescope.first})`);
    if (!before.equals(await canvasBytes(page))) problems.push("night mode changed the program's own colours");
    await page.click("#show-planner");
    await page.$eval("#plan-site", (field) => { field.value = "52.52,13.405,34"; });
    await page.$eval("#plan-zone", (field) => { field.value = "Europe/Berlin"; });
    await page.$eval("#plan-night", (field) => { field.value = "2025-01-16"; });
    await page.click("#plan-go");
    await planText(page);
    await page.waitForFunction(() => document.querySelector("#plan-chart img")?.complete);
    await page.focus("#plan-zone");
    const planner = await pixelsNotRed(page);
    if (planner.count !== 0) problems.push(`night mode: ${planner.count} pixels of the planner are not red (${planner.first})`);
    await page.goto(`${process.env.PAGE_URL}?clock=${clock}`);
    await page.waitForFunction(() => typeof vantrillPage !== "undefined");
    await settle(page, 0);
    if (!(await page.evaluate(() => vantrillPage.status().nightMode))) problems.push("night mode is not remembered");
  } finally {
    await browser.close();
  }
  return problems;
}

// Once visited, the page opens and plans with the network off: its service
// worker has kept its files.
async function offlineChecks(work) {
  const browser = await browserIn(work, "offline");
  const problems = [];
  try {
    const page = await browser.newPage();
    watch(page, problems, "offline");
    await page.goto(`${process.env.PAGE_URL}?clock=${clock}`);
    await page.waitForFunction(() => typeof vantrillPage !== "undefined");
    await settle(page, 0);
    await page.evaluate(() => navigator.serviceWorker.ready);
    // Chromium's own judgement of the manifest, icons and service worker.
    const devtools = await page.target().createCDPSession();
    const { installabilityErrors } = await devtools.send("Page.getInstallabilityErrors");
    if (installabilityErrors.length > 0) {
      problems.push(`offline: the page is not installable: ${JSON.stringify(installabilityErrors)}`);
    }
    await page.setOfflineMode(true);
    await page.goto(`${process.env.PAGE_URL}?site=52.52,13.405,34&zone=Europe/Berlin&night=2025-01-16`);
    const shown = await planText(page);
    if (shown !== tableOutput(["--site", "52.52,13.405,34", "--zone", "Europe/Berlin", "--night", "2025-01-16"])) {
      problems.push("offline: the plan differs from vantrill-table's");
    }
    await page.click("#show-telescope");
    await page.waitForFunction(() => vantrillPage.status().framesShown > 0, { timeout: settleTimeoutPlans });
  } catch (error) {
    problems.push(`offline: ${error.message}`);
  } finally {
    await browser.close();
  }
  return problems;
}

const work = process.env.WORK;
const desktop = await runPage(work);
const touch = await touchSession(work);
const precise = await preciseModel(work);
const names = [...desktop.names, ...touch.names, ...precise.names];
const script = desktop.script;
const problems = [...desktop.problems, ...touch.problems, ...precise.problems];
const snapDirs = new Map();
const desktopSnaps = snapshots(work, desktop.script, "snaps");
const touchSnaps = snapshots(work, touch.script, "touch-snaps");
for (const { snap } of desktop.names) snapDirs.set(snap, desktopSnaps);
for (const { snap } of touch.names) snapDirs.set(snap, touchSnaps);
const preciseSnaps = snapshots(work, precise.script, "precise-snaps", ["--model", "precise"]);
for (const { snap } of precise.names) snapDirs.set(snap, preciseSnaps);
problems.push(...await refusedClock(work));
problems.push(...await plannerChecks(work));
problems.push(...await nightModeChecks(work));
problems.push(...await offlineChecks(work));
let failed = problems.length;
for (const problem of problems) console.error(`FAIL: ${problem}`);
for (const { dump, snap } of names) {
  const snapDir = snapDirs.get(snap);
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
  console.error(`page test: ${failed} failures; the key scripts were: ${script} and ${touch.script}`);
  process.exit(1);
}
console.log(`page test: ${names.length} steps, every canvas equals its snapshot; ${plans.length + 1} plans equal ` +
            `vantrill-table's, ${plans.length} with both charts; a failed load tried again; night mode all red; ` +
            "offline plan made");
