// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the analysis view's several runs, as web/screenshot.mjs makes
// the others, in Debian's chromium: Verlauf with RUNS runs together after
// SECONDS of a run, and the Ensemble's d(t) after an ensemble of N, M, T
// from a seed, read at t = AT, the d(t) plot scrolled into view:
//   node web/screenshot-runs.mjs build/web/kormelauf.html OUT_PREFIX [LANG] [RUNS] [SECONDS] [AT]
// gives OUT_PREFIX-verlauf.png and OUT_PREFIX-abstand.png, e.g.
//   node web/screenshot-runs.mjs build/web/kormelauf.html docs/web-analysis-runs de 10 4 40
import { createRequire } from 'node:module';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const { chromium } = createRequire(import.meta.url)('playwright-core');
const [file, prefix, lang = 'de', runs = '10', seconds = '4', at = '40'] = process.argv.slice(2);
const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-sync'];
if (process.getuid && process.getuid() === 0) {
    args.push('--no-sandbox');
}
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args });
const page = await browser.newPage({ viewport: { width: 1400, height: 900 }, locale: 'de-DE' });
await page.goto(`${pathToFileURL(resolve(file)).href}?fleas=100&seed=7&tempo=50&lang=${lang}`);
await page.waitForSelector('html[data-ready="true"]');
await page.click('#start');
await page.waitForTimeout(1000 * Number(seconds));
await page.click('#stop');
await page.keyboard.press('F2');
await page.fill('#historyRuns', runs);
await page.waitForTimeout(600);
await page.screenshot({ path: `${prefix}-verlauf.png` });
await page.click('#tab-ensemble');
await page.fill('#ensFleas', '100');
await page.fill('#ensRuns', '1000');
await page.fill('#ensJumps', '300');
await page.fill('#ensSeed', '7');
await page.click('#ensStart');
await page.waitForFunction(() => document.getElementById('ensProgress').value === 1);
await page.fill('#ensDistanceTime', at);
await page.locator('#ensDistance').scrollIntoViewIfNeeded();
await page.waitForTimeout(600);
await page.screenshot({ path: `${prefix}-abstand.png` });
await browser.close();
