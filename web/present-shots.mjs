// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the presentation view in Debian's chromium, for docs/:
//   node web/present-shots.mjs build/web/kormelauf.html docs
// writes web-present-<width>x<height>-<lang>.png at 1024 x 768,
// 1920 x 1080, 768 x 1024 and 390 x 844, German and English: 40 fleas,
// 10 of them on the left at the start, numbered, after 60 jumps; and
// web-present-backwards-<lang>.png at 1024 x 768, the same run played
// back by 20 jumps (B, then Step).
import { createRequire } from 'node:module';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const { chromium } = createRequire(import.meta.url)('playwright-core');
const [file, folder] = process.argv.slice(2);
const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-sync'];
if (process.getuid && process.getuid() === 0) {
    args.push('--no-sandbox');
}
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args });
for (const [width, height, back] of [
    [1024, 768],
    [1920, 1080],
    [768, 1024],
    [390, 844],
    [1024, 768, 20],
]) {
    for (const lang of ['de', 'en']) {
        const page = await browser.newPage({ viewport: { width, height }, locale: 'de-DE' });
        await page.goto(`${pathToFileURL(resolve(file)).href}?view=present&fleas=40&start=10&seed=12345&lang=${lang}`);
        await page.waitForSelector('html[data-ready="true"]');
        await page.keyboard.press('Space');
        await page.keyboard.press('n');
        await page.check('#presentNumbers');
        for (let i = 0; i < 60; ++i) {
            await page.keyboard.press('ArrowRight');
        }
        if (back) {
            await page.keyboard.press('b');
            for (let i = 0; i < back; ++i) {
                await page.keyboard.press('ArrowRight');
            }
        }
        await page.waitForTimeout(500);
        await page.focus('#presentNew');
        const name = back ? `backwards-${lang}` : `${width}x${height}-${lang}`;
        await page.screenshot({ path: join(folder, `web-present-${name}.png`) });
        await page.close();
    }
}
await browser.close();
