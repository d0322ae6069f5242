// The README's screenshot of the page: headless Chromium at 1024 x 768
// showing the telescope view of 27 August 2003, 12:40 UT, with the line of
// keys under it, written as PNG to OUTPUT.
//
// Environment (set by scripts/web-screenshot.sh): PAGE_URL, CHROMIUM,
// NO_SANDBOX ("1" to pass --no-sandbox), WORK (an empty directory), OUTPUT.
import { launchBrowser, settle, typeKeys } from "./page_driver.mjs";

const browser = await launchBrowser(process.env.CHROMIUM, process.env.NO_SANDBOX === "1", process.env.WORK);
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 1024, height: 768 });
  await page.goto(`${process.env.PAGE_URL}?clock=2003-08-27T12:40:00`);
  await page.waitForFunction(() => typeof vantrillPage !== "undefined");
  await settle(page, 0);
  const keys = await typeKeys(page, "{enter}2003{enter}8{enter}27{enter}12{enter}40{enter}{enter}");
  await settle(page, keys);
  await page.screenshot({ path: process.env.OUTPUT });
} finally {
  await browser.close();
}
