// SPDX-License-Identifier: GPL-3.0-or-later
// The page in the pseudo-language that translations/make-pseudo makes from
// the catalogue, built into a page of its own in place of English:
//   node pseudo-test.mjs KORMELAUF-PSEUDO.html
// Every text a reader sees or hears, in the window and on every tab of the
// analysis, stands in the pseudo-language's brackets: none escapes the
// catalogue.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launch, openPage, readable } from './chromium.mjs';

const [htmlFile] = process.argv.slice(2);
const pageUrl = pathToFileURL(resolve(htmlFile)).href;
const browser = await launch();
after(() => browser.close());

// The words of a text outside the brackets: "[Flóhžáhl lîñkš = ··] 12"
// has none. Numbers, symbols, formula letters, names and the options of a
// command line (with a word as value: --lang en) need no catalogue.
function outsideTheBrackets(text) {
    let depth = 0;
    let outside = '';
    for (const c of text) {
        if (c === '[') {
            ++depth;
        } else if (c === ']' && depth > 0) {
            --depth;
        } else if (depth === 0) {
            outside += c;
        }
    }
    return outside
        .replace(
            /kormelauf(\.de|\.html)?|Borvendel|PNG|SVG|CSV|--[a-z-]+(?: [a-z]+\b)?|\b[NMTLSk]\b|ln C|\bVar\b|\bp_T\b|[χσπ]²?/gi,
            '',
        )
        .match(/\p{L}{2,}/gu);
}

async function assertAllFromTheCatalogue(page, where) {
    const texts = await readable(page);
    const escaped = texts.filter((t) => outsideTheBrackets(t)).map((t) => JSON.stringify(t));
    assert.deepEqual(escaped, [], where);
    assert.ok(texts.filter((t) => t.includes('[')).length >= 5, `${where}: the pseudo-language's texts are shown`);
}

test('no text of the window or of the analysis escapes the catalogue', async () => {
    const page = await openPage(browser, `${pageUrl}?lang=en&seed=7`, { locale: 'en-GB' });
    await assertAllFromTheCatalogue(page, 'opened');
    await page.click('#start');
    await page.evaluate(() => window.kormelaufTest.jumps(2000));
    await page.click('#stop');
    await assertAllFromTheCatalogue(page, 'after a run');
    await page.keyboard.press('F2');
    for (const tab of ['history', 'distribution', 'entropy', 'returns', 'ensemble']) {
        await page.click(`#tab-${tab}`);
        await assertAllFromTheCatalogue(page, tab);
    }
    await page.fill('#ensRuns', '200');
    await page.click('#ensStart');
    await page.waitForFunction(() => document.getElementById('ensProgress').value === 1);
    await assertAllFromTheCatalogue(page, 'ensemble done');
    await page.context().close();
});

test('no text of the presentation view escapes the catalogue', async () => {
    const page = await openPage(browser, `${pageUrl}?lang=en&view=present&fleas=30&seed=7&start=40`, {
        locale: 'en-GB',
        viewport: { width: 1024, height: 768 },
    });
    // The link's note on the start too.
    await assertAllFromTheCatalogue(page, 'presentation view');
    await page.keyboard.press('Space');
    await page.keyboard.press('ArrowRight');
    await assertAllFromTheCatalogue(page, 'presentation view, paused');
    await page.context().close();
});
