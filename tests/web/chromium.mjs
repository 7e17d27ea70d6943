// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's chromium, headless, through playwright-core from web/node_modules;
// no browser of Playwright's own. Flags that keep it off the network.
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const web = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'web');
const { chromium } = createRequire(join(web, 'package.json'))('playwright-core');

export const axeSource = createRequire(join(web, 'package.json')).resolve('axe-core/axe.min.js');

export function launch() {
    const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                  '--disable-component-update', '--disable-sync'];
    if (process.getuid && process.getuid() === 0) {
        args.push('--no-sandbox'); // chromium's sandbox refuses to run as root
    }
    return chromium.launch({ executablePath: '/usr/bin/chromium', headless: true, args });
}

// A page of the window's design size at scale 1, German, opened at `url`
// and ready (the core loaded).
export async function openPage(browser, url, options = {}) {
    const context = await browser.newContext({
        viewport: { width: 548, height: 1004 }, deviceScaleFactor: 1, locale: 'de-DE', ...options,
    });
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForSelector('html[data-ready="true"]');
    return page;
}
