// SPDX-License-Identifier: GPL-3.0-or-later
// Sharing a set-up, in Debian's chromium: the dialog "Teilen" with the
// link and the desktop's command line, one click each to copy, and the
// prepared copy, saved, opened from a file with no link, and saved again.
//   node share-test.mjs KORMELAUF.html
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launch, openPage, axeSource, axeFindings } from './chromium.mjs';

const [htmlFile] = process.argv.slice(2);
const pageUrl = pathToFileURL(resolve(htmlFile)).href;
const browser = await launch();
after(() => browser.close());
const folder = mkdtempSync(join(tmpdir(), 'kormelauf-share-'));

// Saves the open page's prepared copy to `name` in the test's folder.
async function saveCopy(page, name) {
    await page.click('#openShare');
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#saveCopy')]);
    const file = join(folder, name);
    await download.saveAs(file);
    await page.click('#closeShare');
    return file;
}

// What the window and its analysis show of a set-up.
const setUp = (page) =>
    page.evaluate(() => ({
        fleas: document.getElementById('flohzahl').value,
        tempo: document.getElementById('tempo').value,
        lang: document.documentElement.lang,
        analysis: !document.getElementById('analysis').hidden,
        tab: document.querySelector('[role="tab"][aria-selected="true"]').id,
        notes: document.getElementById('linkNote').hidden ? '' : document.getElementById('linkNote').textContent,
    }));

test('the dialog shows the core’s link and command line and copies each with one click', async () => {
    const page = await openPage(browser, `${pageUrl}?tempo=33&seed=7&fleas=77&lang=de&tab=entropy`, {
        permissions: ['clipboard-read', 'clipboard-write'],
    });
    await page.evaluate(() => window.kormelaufTest.hold(true));
    await page.click('#start');
    await page.click('#openShare');
    const link = new URL(await page.inputValue('#shareLink'));
    assert.equal(link.search, '?fleas=77&seed=7&tempo=33&lang=de&tab=entropy');
    assert.equal(link.pathname, new URL(pageUrl).pathname);
    const command = 'kormelauf --fleas 77 --seed 7 --tempo 33 --lang de --tab entropy';
    assert.equal(await page.inputValue('#shareCommand'), command);
    for (const [button, wanted] of [
        ['#copyLink', link.href],
        ['#copyCommand', command],
    ]) {
        await page.click(button);
        assert.equal(await page.evaluate(() => navigator.clipboard.readText()), wanted);
        assert.equal(await page.textContent('#shareCopied'), 'Kopiert.');
    }
    await page.addScriptTag({ content: readFileSync(axeSource, 'utf8') });
    const { violations } = await axeFindings(page);
    assert.deepEqual(violations, []);
    // Escape closes it, as any dialog.
    await page.keyboard.press('Escape');
    assert.ok(!(await page.isVisible('#share')));
    await page.context().close();
});

test('a prepared copy opens from a file in its set-up, with no link, and is its own copy', async () => {
    const page = await openPage(browser, `${pageUrl}?fleas=77&seed=4294967295&tempo=33&lang=en&tab=ensemble`);
    const wanted = { fleas: '77', tempo: '33', lang: 'en', analysis: true, tab: 'tab-ensemble', notes: '' };
    assert.deepEqual(await setUp(page), wanted);
    const first = await saveCopy(page, 'first.html');
    assert.ok(statSync(first).size <= 1024 * 1024, `${statSync(first).size} bytes`);
    await page.context().close();

    // Opened as a file from a stick: no query, the set-up from the file.
    const copy = await openPage(browser, pathToFileURL(first).href);
    assert.deepEqual(await setUp(copy), wanted);
    await copy.evaluate(() => window.kormelaufTest.hold(true));
    await copy.click('#start');
    assert.equal(await copy.textContent('#seedText'), 'Seed: 4294967295');
    // Its own copy again, byte for byte: nothing of a run or of the
    // language's texts creeps into the file.
    const second = await saveCopy(copy, 'second.html');
    assert.ok(readFileSync(second).equals(readFileSync(first)));
    // A link still wins over what the file carries.
    await copy.goto(`${pathToFileURL(first).href}?fleas=30`);
    await copy.waitForSelector('html[data-ready="true"]');
    assert.equal((await setUp(copy)).fleas, '30');
    assert.equal((await setUp(copy)).lang, 'de');
    await copy.context().close();
});

test('the copy of a plain page is the page, with only its count as the set-up', async () => {
    const page = await openPage(browser, pageUrl);
    const file = await saveCopy(page, 'plain.html');
    const built = readFileSync(htmlFile, 'utf8');
    const saved = readFileSync(file, 'utf8');
    // Nothing chosen but the count in the box.
    assert.equal(/<script type="text\/plain" id="setup">([^<]*)<\/script>/.exec(saved)?.[1], 'fleas=20');
    // The same file, but for how a browser writes what it read: the
    // scripts and data, nearly all of it, are there as built.
    for (const id of ['wasm', 'core', 'worker', 'page', 'catalogue']) {
        const element = new RegExp(`<script[^>]* id="${id}">([\\s\\S]*?)</script>`);
        // (Compared, not printed: each is up to half a megabyte.)
        assert.ok(element.exec(saved)?.[1] === element.exec(built)[1], id);
    }
    await page.context().close();
    const opened = await openPage(browser, pathToFileURL(file).href);
    assert.deepEqual(await setUp(opened), {
        fleas: '20',
        tempo: '10',
        lang: 'de',
        analysis: false,
        tab: 'tab-history',
        notes: '',
    });
    await opened.context().close();
});

test('a link with an unknown analysis tab gets a note and the analysis stays shut', async () => {
    const page = await openPage(browser, `${pageUrl}?tab=Verlauf`);
    const shown = await setUp(page);
    assert.equal(shown.analysis, false);
    assert.match(shown.notes, /„Verlauf“/);
    await page.context().close();
});
