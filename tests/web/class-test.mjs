// SPDX-License-Identifier: GPL-3.0-or-later
// The Klasse tab of the page in Debian's chromium:
//   node class-test.mjs KORMELAUF.html ANALYSIS_STATE
// values pasted: the plot and the verdict those of the core built
// natively (analysis_state class); refusals naming the line with nothing
// lost; the CSV saved and loaded back; the table kept over a reload; axe.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launch, openPage, axeSource, axeFindings } from './chromium.mjs';

const [htmlFile, analysisState] = process.argv.slice(2);
const pageUrl = pathToFileURL(resolve(htmlFile)).href;
const folder = mkdtempSync(join(tmpdir(), 'kormelauf-class-'));
const browser = await launch();
after(() => browser.close());

async function classTab(lang = 'de', context = null) {
    const url = `${pageUrl}?lang=${lang}`;
    const page = context
        ? await context.newPage()
        : await openPage(browser, url, { viewport: { width: 1400, height: 1000 } });
    if (context) {
        await page.goto(url);
        await page.waitForSelector('html[data-ready="true"]');
    }
    await page.keyboard.press('F2');
    await page.click('#tab-class');
    return page;
}
const answer = (page) => page.evaluate(() => window.kormelaufTest.classAnswer());
const rows = async (page) => (await answer(page)).rows.map((r) => [r.group, r.value]);
async function paste(page, lines) {
    await page.fill('#classLines', lines);
    await page.click('#classAdd');
}
// The desktop build's figures for the table the page keeps.
function desktop(csv) {
    const file = join(folder, 'table.csv');
    writeFileSync(file, csv);
    const [figures, words] = execFileSync(analysisState, ['class', file], { encoding: 'utf8' }).trim().split('\n');
    return { ...JSON.parse(figures), ...JSON.parse(words) };
}

test("pasted values: the plot and the verdict are the core's", async () => {
    const page = await classTab();
    const cases = [
        // quantity, N, L0, t, lines, the verdict's kind
        [0, 10, 0, 10, 'A;5\nB;7\nC;9\nD;5\nE;11\nF;7\nG;13', 'agree'],
        [0, 10, 0, 10, 'A;5\nB;5\nC;5', 'too-few'],
        [1, 20, 0, 6, 'A\t6\nB\t4\nC\t6\nD\t2\nE\t6\nF\t4', 'agree'],
        [2, 10, 0, 10, '0,5\n0,25\n0.9\n0,01\n0,02\n0,03\n0,04\n0,05', 'deviate'],
        [3, 6, 0, 10, 'A;0\nA;1\nA;2\nA;1\nA;2\nB;0\nB;1', 'band'],
    ];
    for (const [quantity, fleas, start, jump, lines, kind] of cases) {
        await page.click('#classClear');
        await page.selectOption('#classQuantity', String(quantity));
        for (const [id, value] of [
            ['#classFleas', fleas],
            ['#classStart', start],
            ['#classJump', jump],
        ]) {
            if (await page.isEnabled(id)) {
                await page.fill(id, String(value));
                await page.dispatchEvent(id, 'change');
            }
        }
        await paste(page, lines);
        const got = await answer(page);
        assert.equal(got.refusal, '', lines);
        assert.equal(got.rows.length, lines.split('\n').length);
        const want = desktop(got.csv);
        assert.equal(got.verdict.kind, kind, lines);
        assert.deepEqual(got.bins, want.bins, lines);
        assert.deepEqual({ mean: got.band.mean, low: got.band.low, high: got.band.high }, want.band);
        for (const field of ['values', 'distance', 'pValue', 'inBand']) {
            assert.equal(got.verdict[field], want.verdict[field], `${field} of ${lines}`);
        }
        assert.equal(got.sentence, want.sentence);
        assert.equal(await page.textContent('#classSentence'), want.sentence);
        // Drawn: a dot of the law per bar, a bar per value measured, a
        // line per hand run.
        const svg = '#plot-class svg';
        if (kind === 'band') {
            assert.equal(await page.locator(`${svg} polyline`).count(), 1 + got.band.runs.length);
            assert.deepEqual(
                got.band.runs.map((r) => r.counts),
                [
                    [0, 1, 2, 1, 2],
                    [0, 1],
                ],
            );
        } else {
            assert.equal(await page.locator(`${svg} circle`).count(), want.bins.length);
            assert.equal(await page.locator(`${svg} polygon`).count(), want.bins.filter((b) => b.count > 0).length);
        }
    }
    await page.context().close();
});

test('a refusal names the line and loses nothing', async () => {
    const page = await classTab();
    await paste(page, 'A;5\nB;7\nC;9');
    const kept = await rows(page);
    const refusals = [
        // what is done, the refusal
        [
            () => paste(page, 'D;11\nE;8'),
            'Zeile 2: Bei 10 Flöhen wird die gleiche Aufteilung nur nach einer ungeraden Zahl von Sprüngen erreicht, nicht nach 8.',
        ],
        [() => paste(page, 'D;x'), 'Zeile 1: „x“ ist keine Zahl.'],
        [
            async () => {
                await page.fill('#classTable tbody tr:nth-child(4) td:nth-child(2) input', 'zwölf');
                await page.dispatchEvent('#classTable tbody tr:nth-child(4) td:nth-child(2) input', 'change');
            },
            'Zeile 4: „zwölf“ ist keine Zahl.',
        ],
        [
            async () => {
                await page.fill('#classTable tbody tr:nth-child(2) td:nth-child(2) input', '3');
                await page.dispatchEvent('#classTable tbody tr:nth-child(2) td:nth-child(2) input', 'change');
            },
            'Zeile 2: Bei 10 Flöhen ist die gleiche Aufteilung frühestens nach 5 Sprüngen erreicht, nicht nach 3.',
        ],
        [
            async () => {
                await page.fill('#classFleas', '12');
                await page.dispatchEvent('#classFleas', 'change');
            },
            'Zeile 1: Bei 12 Flöhen ist die gleiche Aufteilung frühestens nach 6 Sprüngen erreicht, nicht nach 5.',
        ],
    ];
    for (const [act, refusal] of refusals) {
        await act();
        assert.equal(await page.textContent('#classRefusal'), refusal);
        assert.deepEqual(await rows(page), kept, refusal);
        assert.equal((await answer(page)).fleas, 10);
    }
    // The lines refused stay where they were typed, to be mended.
    assert.equal(await page.inputValue('#classLines'), 'D;x');
    assert.equal(await page.inputValue('#classFleas'), '10');
    // A value typed into the empty last row is one more; an accepted change
    // takes the refusal away.
    await page.fill('#classTable tbody tr:nth-child(4) td:nth-child(2) input', '11');
    await page.dispatchEvent('#classTable tbody tr:nth-child(4) td:nth-child(2) input', 'change');
    assert.deepEqual(await rows(page), [...kept, ['', 11]]);
    assert.equal(await page.textContent('#classRefusal'), '');
    await page.click('#classTable tbody tr:nth-child(2) button');
    assert.deepEqual(await rows(page), [kept[0], kept[2], ['', 11]]);
    await page.context().close();
});

test('the table is saved as CSV, loaded back and kept over a reload', async () => {
    const page = await classTab();
    await paste(page, 'Gruppe 1;5\nTisch, hinten;7\nC;9\nD;7\nE;5');
    const table = await answer(page);
    const [file] = await Promise.all([page.waitForEvent('download'), page.click('#classSave')]);
    assert.equal(file.suggestedFilename(), 'kormelauf-klasse.csv');
    const saved = readFileSync(await file.path(), 'utf8');
    assert.equal(saved, table.csv);
    assert.ok(saved.startsWith('quantity,fleas,start,jump\nfirst-even-time,10,0,10\ngroup,value\n'), saved);

    await page.click('#classClear');
    assert.deepEqual(await rows(page), []);
    const path = join(folder, 'saved.csv');
    writeFileSync(path, saved);
    await page.setInputFiles('#classFile', path);
    await page.waitForFunction((n) => window.kormelaufTest.classAnswer().rows.length === n, table.rows.length);
    assert.deepEqual(await answer(page), table);

    // A file that is no table is refused; the table stays.
    const bad = join(folder, 'bad.csv');
    writeFileSync(bad, 'quantity,fleas,start,jump\nfirst-even-time,10,0,10\ngroup,value\nA,6\n');
    await page.setInputFiles('#classFile', bad);
    await page.waitForFunction(() => document.querySelector('#classRefusal').textContent !== '');
    assert.ok((await page.textContent('#classRefusal')).startsWith('„bad.csv“ ist nicht geladen: Zeile 4:'));
    assert.deepEqual(await answer(page), { ...table, refusal: (await answer(page)).refusal });

    // Kept in this browser: the same table after a reload.
    await page.reload();
    await page.waitForSelector('html[data-ready="true"]');
    await page.keyboard.press('F2');
    await page.click('#tab-class');
    assert.deepEqual(await answer(page), table);
    assert.equal(await page.inputValue('#classTable tbody tr:nth-child(2) td:nth-child(1) input'), 'Tisch, hinten');
    assert.ok(
        (await page.textContent('#panel-class')).includes('Die Tabelle bleibt nur in diesem Browser gespeichert.'),
    );

    // What the browser kept but cannot read is put aside and said so.
    await page.evaluate(() => localStorage.setItem('kormelauf-class-table', 'kein CSV'));
    await page.reload();
    await page.waitForSelector('html[data-ready="true"]');
    await page.keyboard.press('F2');
    await page.click('#tab-class');
    assert.ok((await page.textContent('#classRefusal')).startsWith('Die gesicherte Tabelle war nicht lesbar'));
    assert.equal(await page.evaluate(() => localStorage.getItem('kormelauf-class-table-unreadable')), 'kein CSV');
    assert.deepEqual(await rows(page), []);

    await page.addScriptTag({ content: readFileSync(axeSource, 'utf8') });
    await paste(page, 'A;5\nB;7\nC;9\nD;7\nE;5');
    const { violations } = await axeFindings(page);
    assert.deepEqual(violations, []);
    await page.context().close();
});

test('in English the tab speaks English, numbers with a point', async () => {
    const page = await classTab('en');
    await page.selectOption('#classQuantity', '2');
    await paste(page, '0,5\n0.25\n0.75\n0.1\n0.9');
    assert.equal(await page.textContent('#tab-class'), 'Class');
    assert.equal(await page.inputValue('#classTable tbody tr:nth-child(1) td:nth-child(2) input'), '0.5');
    assert.ok(
        (await page.textContent('#classSentence')).startsWith("The class's 5 values agree"),
        await page.textContent('#classSentence'),
    );
    assert.ok((await page.textContent('#panel-class')).includes('The table is kept in this browser only.'));
    await page.context().close();
});
