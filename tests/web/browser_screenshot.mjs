// The README's screenshot of the page: headless Chromium at 1024 x 768
// showing the telescope view of 27 August 2003, 12:40 UT, with the line of
// keys under it, written as PNG to OUTPUT.
//
// Environment (set by scripts/web-screenshot.sh): PAGE_URL, CHROMIUM,
// NO_SANDBOX ("1" to pass --no-sandbox), WORK (an empty directory), OUTPUT.
import { launchBrowser, openTelescopeView } from "./page_driver.mjs";

const browser = await launchBrowser(process.env.CHROMIUM, process.env.NO_SANDBOX === "1", process.env.WORK);
try {
  const page = await openTelescopeView(browser, process.env.PAGE_URL, 1024, 768);
  await page.screenshot({ path: process.env.OUTPUT });
} finally {
  await browser.close();
}
