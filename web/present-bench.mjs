// SPDX-License-Identifier: GPL-3.0-or-later
// Figures of the presentation view in Debian's chromium, headless
// (measurements, not tests; run them on a machine with nothing else to do):
//   node web/present-bench.mjs build/web/kormelauf.html [SECONDS]
// - a frame's work at 1000 jumps a second (performance.now() around the
//   view's requestAnimationFrame callback: the jumps due, the readouts, the
//   dogs and the trace drawn), median, 99th percentile and largest over
//   SECONDS (10), at 1024 x 768 and 1920 x 1080, for 20 fleas (dots) and
//   1000 fleas (counts);
// - the jumps made in that time, against the 1000 a second asked;
// - the frames of the view's loop while it is paused for SECONDS / 5.
import { createRequire } from 'node:module';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const { chromium } = createRequire(import.meta.url)('playwright-core');
const [file, seconds = '10'] = process.argv.slice(2);
const url = pathToFileURL(resolve(file)).href;
const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-sync'];
if (process.getuid && process.getuid() === 0) {
    args.push('--no-sandbox');
}
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args });
const ms = (x) => `${x.toFixed(2)} ms`;

for (const viewport of [
    { width: 1024, height: 768 },
    { width: 1920, height: 1080 },
]) {
    for (const fleas of [20, 1000]) {
        const page = await browser.newPage({ viewport, locale: 'de-DE' });
        await page.goto(`${url}?view=present&fleas=${fleas}&seed=1&speed=1000`);
        await page.waitForSelector('html[data-ready="true"]');
        const jumpsBefore = await page.evaluate(() => window.kormelaufTest.present.state().jumps);
        await page.evaluate(() => window.kormelaufTest.present.measure(true));
        await page.waitForTimeout(1000 * Number(seconds));
        const times = (await page.evaluate(() => window.kormelaufTest.present.measure(false))).sort((a, b) => a - b);
        const jumps = (await page.evaluate(() => window.kormelaufTest.present.state().jumps)) - jumpsBefore;
        const at = (q) => times[Math.min(times.length - 1, Math.floor(q * times.length))];
        console.log(
            `${viewport.width}x${viewport.height}, ${fleas} fleas, 1000/s: ${times.length} frames, ` +
                `median ${ms(at(0.5))}, p99 ${ms(at(0.99))}, largest ${ms(times.at(-1))}; ` +
                `${jumps} jumps in ${seconds} s`,
        );
        await page.keyboard.press('Space');
        const framesPaused = await page.evaluate(() => window.kormelaufTest.present.frames());
        await page.waitForTimeout((1000 * Number(seconds)) / 5);
        const framesAfter = await page.evaluate(() => window.kormelaufTest.present.frames());
        console.log(`  paused for ${Number(seconds) / 5} s: ${framesAfter - framesPaused} frames of the view's loop`);
        await page.close();
    }
}
await browser.close();
