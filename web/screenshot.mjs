// SPDX-License-Identifier: GPL-3.0-or-later
// A picture of the page in Debian's chromium, after a few seconds of a run:
//   node web/screenshot.mjs build/web/kormelauf.html out.png [SCALE] [SECONDS] [QUERY] [TAB]
// SCALE is the device pixel ratio (1 or 2), QUERY the link's setup
// (default fleas=20&seed=12345&tempo=50; add &lang=en for English); TAB (history, distribution,
// entropy, returns, ensemble, quiz, class; backwards: Verlauf read backwards) opens the analysis on that tab, in a wider
// window; TAB handbook opens the handbook (F1) at its contents, at 1366 x 768.
import { createRequire } from 'node:module';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const { chromium } = createRequire(import.meta.url)('playwright-core');
const [file, out, scale = '1', seconds = '3', query = 'fleas=20&seed=12345&tempo=50', tab] = process.argv.slice(2);
const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-sync'];
if (process.getuid && process.getuid() === 0) {
    args.push('--no-sandbox');
}
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args });
const page = await browser.newPage({
    viewport:
        tab === 'handbook'
            ? { width: 1366, height: 768 }
            : tab
              ? { width: 1400, height: 900 }
              : { width: 548, height: 1004 },
    deviceScaleFactor: Number(scale),
    locale: 'de-DE',
});
await page.goto(`${pathToFileURL(resolve(file)).href}?${query}`);
await page.waitForSelector('html[data-ready="true"]');
if (Number(seconds) > 0) {
    await page.click('#start');
    await page.waitForTimeout(1000 * Number(seconds));
}
if (tab === 'handbook') {
    await page.keyboard.press('F1');
    await page.waitForSelector('#handbook[data-page="index.html"]');
    await page.waitForTimeout(300);
} else if (tab) {
    await page.keyboard.press('F2');
    await page.click(`#tab-${tab === 'backwards' ? 'history' : tab}`);
    if (tab === 'quiz') {
        // Ten bets, forwards and backwards in turn.
        for (let bet = 0; bet < 10; bet++) {
            await page.click(bet % 2 ? '#quizBackward' : '#quizForward');
        }
    }
    if (tab === 'class') {
        // Twelve groups' first times to the even split of 10 fleas, two each.
        await page.fill(
            '#classLines',
            'A;9\nA;7\nB;13\nB;5\nC;11\nC;7\nD;9\nD;15\nE;7\nE;9\nF;5\nF;11\nG;9\nG;7\nH;19\nH;7\nI;9\nI;13\nJ;5\nJ;9\nK;7\nK;11\nL;9\nL;25',
        );
        await page.click('#classAdd');
    }
    if (tab === 'backwards') {
        await page.click('#tab-history');
        await page.check('#historyBackwards');
    }
    if (tab === 'ensemble') {
        await page.click('#ensStart');
        await page.waitForFunction(() => document.getElementById('ensProgress').value === 1);
    }
    await page.waitForTimeout(600);
}
await page.screenshot({ path: out });
await browser.close();
