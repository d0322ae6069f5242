// The README's screenshots of the page, from headless Chromium, as PNG in
// OUTPUT_DIR: browser.png, the telescope view of 27 August 2003, 12:40 UT at
// 1024 x 768 with the line of keys under it; phone.png, the same view on a
// 390 x 844 touch screen with the on-screen keys; planner.png, the night
// plan of 16 January 2025 in Berlin, and planner-finder.png, its finder
// chart as the page shows it below; night-mode.png, the telescope view in
// night mode.
//
// Environment (set by scripts/web-screenshot.sh): PAGE_URL, CHROMIUM,
// NO_SANDBOX ("1" to pass --no-sandbox), WORK (an empty directory),
// OUTPUT_DIR.
import path from "node:path";
import { launchBrowser, openTelescopeView, phoneViewport } from "./page_driver.mjs";

const output = (name) => path.join(process.env.OUTPUT_DIR, name);
const browser = await launchBrowser(process.env.CHROMIUM, process.env.NO_SANDBOX === "1", process.env.WORK);
try {
  const desktop = await openTelescopeView(browser, process.env.PAGE_URL, 1024, 768);
  await desktop.screenshot({ path: output("browser.png") });
  await desktop.click("#night-mode");
  await desktop.screenshot({ path: output("night-mode.png") });
  await desktop.click("#night-mode");
  await desktop.close();

  const phone = await openTelescopeView(browser, process.env.PAGE_URL, phoneViewport);
  await phone.screenshot({ path: output("phone.png") });
  await phone.close();

  const planner = await browser.newPage();
  await planner.setViewport({ width: 1024, height: 900 });
  await planner.goto(`${process.env.PAGE_URL}?site=52.52,13.405,34&zone=Europe/Berlin&night=2025-01-16`);
  await planner.waitForFunction(() => vantrillPlanner.status().plansMade > 0 &&
                                      [...document.querySelectorAll("#plan-chart img")]
                                        .filter((image) => image.complete).length === 2);
  await planner.screenshot({ path: output("planner.png") });
  // Scrolled to the finder chart.
  await planner.evaluate(() => document.querySelectorAll("#plan-chart img")[1].scrollIntoView());
  await planner.screenshot({ path: output("planner-finder.png") });
} finally {
  await browser.close();
}
