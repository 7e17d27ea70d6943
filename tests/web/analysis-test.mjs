// SPDX-License-Identifier: GPL-3.0-or-later
// The page's analysis view in Debian's chromium:
//   node analysis-test.mjs KORMELAUF.html ANALYSIS_STATE KORMELAUF
// each tab's figures for a seeded run against the core built natively
// (analysis_state), the ensemble from the page's workers against
// `kormelauf --simulate --runs`, the downloads, the keyboard, no request
// but to itself, and axe.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launch, openPage, axeSource, watchRequests, axeFindings } from './chromium.mjs';

const [htmlFile, analysisState, kormelauf] = process.argv.slice(2);
const pageUrl = pathToFileURL(resolve(htmlFile)).href;
const browser = await launch();
after(() => browser.close());

// German numbers as every face writes them: four digits together, groups
// from five on, the minus sign U+2212.
const de = (digits) => (x) =>
    new Intl.NumberFormat('de-DE', {
        minimumFractionDigits: digits,
        maximumFractionDigits: digits,
        useGrouping: Math.abs(x) >= 9999.5,
    })
        .format(x)
        .replace('-', '\u2212');
const whole = de(0);
const superscript = (n) => String(n).replace(/[-0-9]/g, (c) => '⁻⁰¹²³⁴⁵⁶⁷⁸⁹'['-0123456789'.indexOf(c)]);
// Jump counts as the page words them: plainly below a million, else m · 10^e.
const jumpsText = (p) =>
    p.value < 1e6
        ? `${de(p.value < 100 ? 1 : 0)(p.value)} Sprünge`
        : `${de(2)(p.mantissa)} · 10${superscript(p.exponent)} Sprünge`;
const power = (x) => ({ value: x, mantissa: x / 10 ** Math.floor(Math.log10(x)), exponent: Math.floor(Math.log10(x)) });

// A page with a run of `fleas` from `seed` held after `jumps` jumps, the
// analysis open (F2).
async function analysedRun(fleas, seed, jumps, options = {}) {
    const page = await openPage(browser, `${pageUrl}?fleas=${fleas}&seed=${seed}`, {
        viewport: { width: 1400, height: 900 },
        ...options,
    });
    await page.evaluate(() => window.kormelaufTest.hold(true));
    await page.click('#start');
    for (let left = jumps; left > 0; left -= 5000) {
        await page.evaluate((k) => window.kormelaufTest.jumps(k), Math.min(left, 5000));
    }
    await page.keyboard.press('F2');
    assert.ok(await page.isVisible('#analysis'));
    return page;
}

async function download(page, click) {
    const [file] = await Promise.all([page.waitForEvent('download'), click()]);
    return { name: file.suggestedFilename(), bytes: readFileSync(await file.path()) };
}

test("each tab shows the core's figures for a seeded run", async () => {
    for (const [fleas, seed, jumps] of [
        [50, 12345, 3000],
        [7, 0, 20000],
        [1000, 4, 1200],
        [20, 7, 2000],
    ]) {
        const where = `${fleas} fleas, seed ${seed}, ${jumps} jumps`;
        const want = JSON.parse(execFileSync(analysisState, [fleas, seed, jumps].map(String)));
        const page = await analysedRun(fleas, seed, jumps);

        const history = await page.textContent('#historyText');
        assert.ok(history.includes(`${want.current} von ${fleas} Flöhen links`), `${where}: ${history}`);
        assert.ok(history.includes(`erwartet ${de(2)(want.expected)} ± ${de(2)(want.sd)}`), `${where}: ${history}`);
        assert.equal(await page.locator('#plot-history svg polyline').count(), 2, where);

        await page.click('#tab-distribution');
        const burnIn = await page.textContent('#burnInText');
        const agreement = await page.textContent('#agreementText');
        if (want.counted > 0) {
            assert.ok(burnIn.includes(`${whole(want.counted)} Werte`), `${where}: ${burnIn}`);
            assert.ok(
                agreement.includes(
                    `χ² = ${de(2)(want.chi.statistic)} bei ${want.chi.dof} Freiheitsgraden, p = ` +
                        `${want.chi.p < 0.001 ? de(6)(want.chi.p) : de(3)(want.chi.p)}`,
                ),
                `${where}: ${agreement}`,
            );
        } else {
            assert.ok(agreement.endsWith('noch nichts gezählt.'), `${where}: ${agreement}`);
        }
        assert.ok(burnIn.includes(`Einschwingzeit: ${whole(want.burnIn)} Sprünge`), `${where}: ${burnIn}`);

        await page.keyboard.press('ArrowRight'); // the tab strip has the focus
        assert.equal(await page.getAttribute('#tab-entropy', 'aria-selected'), 'true');
        const entropy = await page.textContent('#entropyText');
        assert.ok(
            entropy.includes(
                `ln C(${fleas}, ${want.current}) = ${de(3)(want.entropy)}; ` +
                    `erwartet ${de(3)(want.expectedEntropy)}; höchstens ${de(3)(want.maxEntropy)}`,
            ),
            `${where}: ${entropy}`,
        );

        await page.click('#tab-returns');
        const rows = await page.$$eval('#returnTable tbody tr', (trs) =>
            trs.map((tr) => [...tr.cells].map((c) => c.textContent)),
        );
        const row = (name, label) => [
            label,
            jumpsText(want[name]),
            whole(want[`${name}Returns`]),
            want[`${name}Observed`] < 0 ? '–' : jumpsText(power(want[`${name}Observed`])),
        ];
        assert.deepEqual(
            rows,
            [
                row('start', 'Start: 0 links'),
                row('middle', `${fleas % 2 === 0 ? 'Gleichstand' : 'Mitte'}: ${Math.floor(fleas / 2)} links`),
                row('now', `Jetzt: ${want.current} links`),
            ],
            where,
        );
        const firstEven = await page.textContent('#firstEvenText');
        assert.ok(
            firstEven.includes(`erwartet nach ${de(1)(want.firstEvenExpected)} Sprüngen`),
            `${where}: ${firstEven}`,
        );
        assert.ok(
            firstEven.includes(want.firstEven >= 0 ? `nach ${whole(want.firstEven)} Sprüngen.` : 'noch nicht'),
            `${where}: ${firstEven}`,
        );
        assert.ok((await page.textContent('#relaxationText')).includes(jumpsText(power(want.relaxation))), where);
        // The Wiederkehr plot: the desktop's splits, and a dot where the run
        // has come back often enough after its burn-in, at the desktop's place.
        const note = await page.textContent('#returnsNote');
        const dots = await page.$$eval('#plot-returns svg circle', (cs) => cs.length);
        if (want.plotted.length > 0) {
            const splits = want.plotted.map((q) => q.k);
            assert.ok(note.includes(`von ${splits[0]} bis ${splits[splits.length - 1]} links`), `${where}: ${note}`);
            assert.equal(dots, want.plotted.filter((q) => q.jumpsPerVisit > 0).length, where);
        } else {
            assert.equal(dots, 0, where);
        }
        await page.context().close();
    }
});

test("the plots take the desktop's colours from the core", async () => {
    const page = await analysedRun(20, 7, 2000);
    const style = await page.evaluate(() => {
        const css = getComputedStyle(document.documentElement);
        return ['run', 'right', 'theory', 'band'].map((name) => css.getPropertyValue(`--plot-${name}`).trim());
    });
    assert.deepEqual(style, ['#0000ff', '#ff0000', '#202020', '#d5d5d5']);
    const paints = (id) =>
        page.$$eval(`#plot-${id} svg :is(polyline, polygon, circle, rect[width="14"])`, (es) => [
            ...new Set(es.map((e) => e.getAttribute(e.localName === 'polyline' ? 'stroke' : 'fill'))),
        ]);
    assert.deepEqual((await paints('history')).sort(), ['#0000ff', '#202020', '#d5d5d5']);
    await page.click('#tab-distribution');
    assert.deepEqual((await paints('distribution')).sort(), ['#0000ff', '#202020']);
    await page.context().close();
});

test('the analysis follows the run and the keyboard', async () => {
    const page = await analysedRun(20, 99, 100);
    const before = await page.textContent('#historyText');
    assert.ok(before.startsWith('Nach 100 Sprüngen'), before);
    await page.evaluate(() => window.kormelaufTest.jumps(50));
    assert.ok((await page.textContent('#historyText')).startsWith('Nach 150 Sprüngen'));
    // End and Home in the tab strip; Escape closes, F2 opens again.
    await page.focus('#tab-history');
    await page.keyboard.press('End');
    assert.equal(await page.getAttribute('#tab-class', 'aria-selected'), 'true');
    assert.ok(await page.isVisible('#panel-class'));
    assert.ok(!(await page.isVisible('#panel-history')));
    await page.keyboard.press('Home');
    assert.equal(await page.getAttribute('#tab-history', 'aria-selected'), 'true');
    await page.keyboard.press('Escape');
    assert.ok(!(await page.isVisible('#analysis')));
    assert.equal(await page.getAttribute('#openAnalysis', 'aria-expanded'), 'false');
    await page.keyboard.press('F2');
    assert.ok(await page.isVisible('#analysis'));
    await page.context().close();
});

test("an ensemble from the page's workers is the one kormelauf --simulate writes", async () => {
    const page = await analysedRun(20, 1, 10);
    await page.click('#tab-ensemble');
    const cases = [
        // fleas, jumps, runs, seed, workers (null: the page's choice)
        [10, 300, 37, 7, null],
        [10, 300, 37, 7, 5],
        [3, 1001, 2, 4294967295, 2],
    ];
    for (const [fleas, jumps, runs, seed, workers] of cases) {
        const where = `N ${fleas}, T ${jumps}, M ${runs}, seed ${seed}, workers ${workers}`;
        const desktop = execFileSync(
            kormelauf,
            ['--simulate', '--fleas', fleas, '--jumps', jumps, '--runs', runs, '--seed', seed].map(String),
        );
        if (workers === null) {
            await page.fill('#ensFleas', String(fleas));
            await page.fill('#ensJumps', String(jumps));
            await page.fill('#ensRuns', String(runs));
            await page.fill('#ensSeed', String(seed));
            await page.click('#ensStart');
        } else {
            await page.evaluate((s) => window.kormelaufTest.startEnsemble(s.settings, s.workers), {
                settings: { fleas, jumps, runs, seed },
                workers,
            });
        }
        await page.waitForFunction(() => document.getElementById('ensStatus').textContent.startsWith('Fertig'));
        assert.equal(await page.$eval('#ensProgress', (p) => p.value), 1, where);
        const csv = await download(page, () => page.click('#ensCsv'));
        assert.equal(csv.name, `kormelauf-ensemble-${fleas}-${jumps}-${runs}-${seed}.csv`);
        assert.ok(csv.bytes.equals(desktop), where);
        assert.ok(
            (await page.textContent('#ensCommand')).endsWith(
                `kormelauf --simulate --fleas ${fleas} --jumps ${jumps} --runs ${runs} --seed ${seed}`,
            ),
            where,
        );
        assert.match(await page.textContent('#ensZ'), /^Mittel bei T: .* z-Wert \u2212?\d+,\d\d /, where);
        // Its plots say which ensemble they show, and their files too.
        const svg = await download(page, () => page.click('[data-svg="ensembleFinal"]'));
        assert.equal(svg.name, `kormelauf-ensembleFinal-N${fleas}-M${runs}-T${jumps}-seed${seed}.svg`);
        const caption = `N = ${fleas}, M = ${runs} Läufe, T = ${whole(jumps)} Sprünge, Startwert ${seed}`;
        assert.ok(svg.bytes.toString('utf8').includes(`>${caption}</text>`), `${where}: ${caption}`);
    }
    await page.context().close();
});

test('an ensemble shows its progress and can be cancelled', async () => {
    const page = await analysedRun(20, 1, 10);
    await page.click('#tab-ensemble');
    await page.fill('#ensFleas', '1000');
    await page.fill('#ensJumps', '1000000');
    await page.fill('#ensRuns', '100000');
    await page.click('#ensStart');
    assert.ok(await page.isDisabled('#ensStart'));
    await page.waitForFunction(() => document.getElementById('ensProgress').value > 0);
    await page.click('#ensCancel');
    assert.equal(await page.textContent('#ensStatus'), 'Abgebrochen; gezeigt ist weiter das letzte fertige Ensemble.');
    assert.equal(await page.$eval('#ensProgress', (p) => p.value), 0);
    assert.ok(await page.isEnabled('#ensStart'));
    assert.ok(await page.isDisabled('#ensCancel'));
    await page.context().close();
});

test('the downloads: the run as CSV, each plot as SVG and PNG', async () => {
    const page = await analysedRun(30, 2024, 4321);
    const csv = await download(page, () => page.click('#panel-history .runCsv'));
    assert.equal(csv.name, 'kormelauf-lauf-30-2024-4321.csv');
    assert.ok(
        csv.bytes.equals(execFileSync(kormelauf, ['--simulate', '--seed', '2024', '--fleas', '30', '--jumps', '4321'])),
    );

    for (const name of ['history', 'distribution', 'entropy', 'returns']) {
        await page.click(`#tab-${name}`);
        const svg = await download(page, () => page.click(`[data-svg="${name}"]`));
        assert.equal(svg.name, `kormelauf-${name}-N30-seed2024-4321.svg`);
        // The desktop's caption: which run the plot shows.
        assert.ok(svg.bytes.toString('utf8').includes('>N = 30, 4321 Sprünge, Startwert 2024</text>'), name);
        // The file is the plot on the screen, and valid SVG.
        const same = await page.evaluate(
            ([text, id]) => {
                const file = new DOMParser().parseFromString(text, 'image/svg+xml');
                const shown = document.querySelector(`#plot-${id} svg`);
                const lines = (doc) =>
                    [...doc.querySelectorAll('polyline, polygon, rect, circle')].map((e) =>
                        [e.localName, ...[...e.attributes].map((x) => `${x.name}=${x.value}`)].join(' '),
                    );
                return (
                    file.querySelector('parsererror') === null &&
                    file.documentElement.localName === 'svg' &&
                    JSON.stringify(lines(file)) === JSON.stringify(lines(shown)) &&
                    lines(shown).length > 5
                );
            },
            [svg.bytes.toString('utf8'), name],
        );
        assert.ok(same, name);

        const png = await download(page, () => page.click(`[data-png="${name}"]`));
        assert.equal(png.name, `kormelauf-${name}-N30-seed2024-4321.png`);
        assert.equal(png.bytes.subarray(1, 4).toString('latin1'), 'PNG');
        assert.equal(png.bytes.readUInt32BE(16), 1440, name); // twice the plot's 720 x 322 with its caption
        assert.equal(png.bytes.readUInt32BE(20), 644, name);
        // Drawn: pixels of the theory's near-black and of the run's blue,
        // the desktop's #202020 and #0000ff.
        const colours = await page.evaluate(async (b64) => {
            const image = new Image();
            image.src = `data:image/png;base64,${b64}`;
            await image.decode();
            const c = document.createElement('canvas');
            c.width = image.width;
            c.height = image.height;
            const g = c.getContext('2d');
            g.drawImage(image, 0, 0);
            const d = g.getImageData(0, 0, c.width, c.height).data;
            let black = 0,
                blue = 0;
            for (let i = 0; i < d.length; i += 4) {
                black += d[i] < 40 && d[i + 1] < 40 && d[i + 2] < 40 ? 1 : 0;
                blue += d[i] < 20 && d[i + 1] < 20 && d[i + 2] > 235 ? 1 : 0;
            }
            return { black, blue };
        }, png.bytes.toString('base64'));
        assert.ok(colours.black > 1000, `${name}: ${JSON.stringify(colours)}`);
        assert.ok(colours.blue > 100, `${name}: ${JSON.stringify(colours)}`);
    }
    await page.context().close();
});

test('from a file, with the analysis and an ensemble, the page asks for nothing but itself', async () => {
    const context = await browser.newContext({ viewport: { width: 1400, height: 900 }, locale: 'de-DE' });
    const page = await context.newPage();
    const watched = watchRequests(page, pageUrl);
    await page.goto(`${pageUrl}?tempo=50&seed=3`);
    await page.waitForSelector('html[data-ready="true"]');
    await page.click('#start');
    await page.click('#openAnalysis');
    await page.waitForFunction(() => /Nach [1-9]/.test(document.getElementById('historyText').textContent));
    await page.click('#tab-ensemble');
    await page.fill('#ensRuns', '50');
    await page.click('#ensStart');
    await page.waitForFunction(() => document.getElementById('ensStatus').textContent.startsWith('Fertig'));
    assert.deepEqual(watched.others(), []);
    assert.deepEqual(watched.refused, []);
    await context.close();
});

// Verlauf with more runs, a line each under one legend entry, and runs of
// other N; the Ensemble's d(t) with the runs' observed distance at the
// sample times, read at t as the core computes it; and axe on both.
test('Verlauf draws more runs, and the Ensemble its distance to equilibrium', async () => {
    const page = await analysedRun(20, 7, 2000);
    await page.addScriptTag({ content: readFileSync(axeSource, 'utf8') });
    const lines = () => page.locator('#plot-history svg polyline').count();
    assert.equal(await lines(), 2);
    await page.fill('#historyRuns', '4');
    await page.waitForFunction(() => document.querySelectorAll('#plot-history svg polyline').length === 5);
    const legend = await page.textContent('#plot-history svg');
    assert.ok(legend.includes('Läufe mit den Startwerten 8 bis 10'), legend);
    await page.check('#historySeveral');
    await page.waitForFunction(() => document.querySelectorAll('#plot-history svg polyline').length === 8);
    assert.ok((await page.textContent('#plot-history svg')).includes('1000 Flöhe, Startwert 7'));
    assert.deepEqual((await axeFindings(page)).violations, [], 'Verlauf');

    await page.click('#tab-ensemble');
    const [fleas, jumps, runs, seed, at] = [10, 300, 37, 7, 100];
    await page.fill('#ensFleas', String(fleas));
    await page.fill('#ensJumps', String(jumps));
    await page.fill('#ensRuns', String(runs));
    await page.fill('#ensSeed', String(seed));
    await page.click('#ensStart');
    await page.waitForFunction(() => document.getElementById('ensStatus').textContent.startsWith('Fertig'));
    assert.equal(await page.locator('#plot-ensembleDistance svg circle').count(), 201);
    await page.fill('#ensDistanceTime', String(at));
    const want = JSON.parse(execFileSync(analysisState, ['distance', fleas, jumps, runs, seed, 360, at].map(String)));
    const readout = await page.textContent('#ensDistance');
    assert.ok(readout.startsWith(`d(${at}) exakt ${de(4)(want.exactAt)} bei ${fleas} Flöhen`), readout);
    assert.ok(readout.includes(`Cut-off (N/4) ln N ≈ ${whole(want.cutOff)} Sprünge`), readout);
    assert.ok(
        readout.endsWith(
            `Über die ${runs} Läufe beobachtet bei t = ${want.observedAt.t}: ` +
                `${de(4)(want.observedAt.observed)} (Boden ${de(4)(want.observedAt.floor)}).`,
        ),
        readout,
    );
    const svg = await download(page, () => page.click('[data-svg="ensembleDistance"]'));
    assert.equal(svg.name, `kormelauf-ensembleDistance-N${fleas}-M${runs}-T${jumps}-seed${seed}.svg`);
    assert.deepEqual((await axeFindings(page)).violations, [], 'Ensemble');
    await page.context().close();
});

test('axe-core finds no violation in the analysis view, on each tab', async () => {
    const page = await analysedRun(40, 8, 6000);
    await page.addScriptTag({ content: readFileSync(axeSource, 'utf8') });
    for (const name of ['history', 'distribution', 'entropy', 'returns', 'ensemble']) {
        await page.click(`#tab-${name}`);
        if (name === 'ensemble') {
            await page.fill('#ensRuns', '20');
            await page.click('#ensStart');
            await page.waitForFunction(() => document.getElementById('ensStatus').textContent.startsWith('Fertig'));
        }
        const { violations, passes } = await axeFindings(page);
        assert.deepEqual(violations, [], name);
        assert.ok(passes > 10);
    }
    await page.context().close();
});

// The jumps the window shows and the jumps the Verlauf tab's text is of, read
// in one go.
const windowAndAnalysis = (page) =>
    page.evaluate(() => {
        const count = (t) => Number((/(\d[\d.]*)/.exec(t)?.[1] ?? '-1').replace(/\./g, ''));
        return [
            count(document.getElementById('sprungZahl').textContent),
            count(document.getElementById('historyText').textContent),
        ];
    });

test('running, the analysis is at most 100 ms behind; after Stop it shows the run as it ended', async () => {
    // At position 50 a jump a millisecond: 100 ms are 100 jumps.
    const page = await openPage(browser, `${pageUrl}?fleas=20&seed=3&tempo=50`, {
        viewport: { width: 1400, height: 900 },
    });
    await page.click('#openAnalysis');
    await page.click('#start');
    await page.waitForFunction(() => /Nach [1-9]/.test(document.getElementById('historyText').textContent));
    const behind = [];
    for (let i = 0; i < 25; ++i) {
        const [shown, analysed] = await windowAndAnalysis(page);
        behind.push(shown - analysed);
        await page.waitForTimeout(23 + 7 * (i % 5));
    }
    assert.ok(Math.max(...behind) <= 100 && Math.min(...behind) >= 0, behind.join(' '));
    await page.click('#stop');
    const [shown, analysed] = await windowAndAnalysis(page);
    assert.ok(shown > 1000, String(shown));
    assert.equal(analysed, shown);
    // Its CSV has the jumps its plot has.
    const csv = await download(page, () => page.click('#panel-history .runCsv'));
    assert.match(csv.name, new RegExp(`-${shown}\\.csv$`));
    await page.context().close();
});

test("Exit closes the analysis and stops a running ensemble's workers", async () => {
    const page = await analysedRun(20, 1, 10);
    await page.click('#tab-ensemble');
    await page.fill('#ensFleas', '1000');
    await page.fill('#ensJumps', '1000000');
    await page.fill('#ensRuns', '100000');
    await page.click('#ensStart');
    await page.waitForFunction(() => document.getElementById('ensProgress').value > 0);
    assert.ok(page.workers().length > 0);
    await page.click('#exit');
    assert.ok(await page.isVisible('#ended'));
    assert.ok(!(await page.isVisible('#analysis')));
    for (let i = 0; i < 50 && page.workers().length > 0; ++i) {
        await page.waitForTimeout(100);
    }
    assert.equal(page.workers().length, 0);
    await page.context().close();
});

test('before any run the exports are disabled, and disabled buttons look it', async () => {
    const page = await openPage(browser, pageUrl, { viewport: { width: 1400, height: 900 } });
    await page.keyboard.press('F2');
    const exports = '#panel-history .exports button';
    for (const b of await page.$$(exports)) {
        assert.ok(await b.isDisabled(), await b.textContent());
    }
    await page.click('#tab-ensemble');
    for (const id of ['#ensCancel', '#ensCsv', '[data-png="ensembleMean"]']) {
        assert.ok(await page.isDisabled(id), id);
    }
    // Disabled and enabled differ in their text's colour and their face.
    const look = (selector) =>
        page.$eval(selector, (e) => {
            const style = getComputedStyle(e);
            return `${style.color} ${style.backgroundColor}`;
        });
    assert.notEqual(await look('#ensCancel'), await look('#ensStart'));
    assert.notEqual(await look('#ensCsv'), await look('#ensStart'));
    // A run enables the run's exports, not yet the ensemble's.
    await page.click('#tab-history');
    await page.evaluate(() => window.kormelaufTest.hold(true));
    await page.click('#start');
    await page.evaluate(() => window.kormelaufTest.jumps(10));
    for (const b of await page.$$(exports)) {
        assert.ok(await b.isEnabled(), await b.textContent());
    }
    assert.ok(await page.isDisabled('[data-svg="ensembleFinal"]'));
    await page.context().close();
});

test("a long run's CSV is written in pieces: every jump, or every K-th for a spreadsheet", async () => {
    const [fleas, seed, jumps] = [1000, 77, 3000000];
    const page = await openPage(browser, `${pageUrl}?fleas=${fleas}&seed=${seed}`, {
        viewport: { width: 1400, height: 900 },
    });
    await page.evaluate(() => window.kormelaufTest.hold(true));
    await page.click('#start');
    await page.evaluate((k) => window.kormelaufTest.jumps(k), jumps);
    await page.keyboard.press('F2');
    // Past a spreadsheet's rows the page offers every 10th jump.
    assert.equal(await page.inputValue('#panel-history .csvEvery'), '10');
    const simulate = `'${kormelauf}' --simulate --fleas ${fleas} --seed ${seed} --jumps ${jumps}`;
    const shell = (command) => execFileSync('sh', ['-c', command]).toString('utf8').trim();

    await page.selectOption('#panel-history .csvEvery', '1');
    const all = await download(page, () => page.click('#panel-history .runCsv'));
    assert.equal(all.name, `kormelauf-lauf-${fleas}-${seed}-${jumps}.csv`);
    assert.equal(all.bytes.length, Number(shell(`${simulate} | wc -c`)));
    const lastLine = (bytes) =>
        bytes
            .subarray(bytes.lastIndexOf(10, bytes.length - 2) + 1)
            .toString('utf8')
            .trim();
    assert.equal(lastLine(all.bytes), shell(`${simulate} | tail -n 1`));
    assert.ok(all.bytes.subarray(0, 4096).equals(Buffer.from(shell(`${simulate} | head -c 4096`))));

    await page.selectOption('#panel-history .csvEvery', '1000');
    const some = await download(page, () => page.click('#panel-history .runCsv'));
    assert.equal(some.name, `kormelauf-lauf-${fleas}-${seed}-${jumps}-every1000.csv`);
    const rows = some.bytes.toString('utf8').trimEnd().split('\n');
    assert.equal(rows.length, 1 + jumps / 1000 + 1);
    assert.equal(rows[0], shell(`${simulate} | head -n 1`));
    assert.equal(rows[2], shell(`${simulate} | sed -n 1002p`));
    assert.equal(rows.at(-1), lastLine(all.bytes));

    // A failure is said, not swallowed.
    await page.evaluate(() => {
        window.Blob = class {
            constructor() {
                throw new Error('kein Platz mehr');
            }
        };
    });
    await page.click('#panel-history .runCsv');
    await page.waitForSelector('#error[open]');
    assert.equal(
        await page.textContent('#errorText'),
        'Die CSV-Datei des Laufs konnte nicht geschrieben werden: kein Platz mehr.',
    );
    await page.context().close();
});

test("one jump: the singular, whole ticks; the ensemble form in the page's language; the print", async () => {
    // A browser in English, the page asked for German.
    const page = await openPage(browser, `${pageUrl}?fleas=10&seed=2&lang=de`, {
        viewport: { width: 1400, height: 900 },
        locale: 'en-US',
    });
    await page.evaluate(() => window.kormelaufTest.hold(true));
    await page.click('#start');
    await page.evaluate(() => window.kormelaufTest.jumps(1));
    await page.keyboard.press('F2');
    assert.match(await page.textContent('#historyText'), /^Nach 1 Sprung: /);
    // The x axis of a one-jump run: 0 and 1, no 0,2 or 0,4.
    const ticks = await page.$$eval('#plot-history svg text[text-anchor="middle"][font-size="11"]', (t) =>
        t.map((e) => e.textContent),
    );
    assert.deepEqual(ticks, ['0', '1']);

    // Printed: the window and the open tab's plot with its caption, no button.
    await page.emulateMedia({ media: 'print' });
    for (const hidden of ['#start', '#exit', '#tab-history', '#panel-history .exports', '#closeAnalysis']) {
        assert.ok(!(await page.isVisible(hidden)), hidden);
    }
    for (const shown of ['#prozent', '#trace', '#plot-history svg', '#historyText']) {
        assert.ok(await page.isVisible(shown), shown);
    }
    assert.ok((await page.textContent('#plot-history svg')).includes('N = 10, 1 Sprung, Startwert 2'));
    await page.emulateMedia({ media: 'screen' });

    await page.click('#tab-ensemble');
    const cases = [
        ['#ensRuns', '1', 'Läufe M: bitte eine ganze Zahl von 2 bis 100.000 eingeben.'],
        ['#ensFleas', '1001', 'Flohzahl N: bitte eine ganze Zahl von 2 bis 1000 eingeben.'],
        ['#ensJumps', '', 'Sprünge je Lauf T: bitte eine ganze Zahl von 1 bis 1.000.000 eingeben.'],
        ['#ensSeed', '1.5', 'Startwert: bitte eine ganze Zahl von 0 bis 4.294.967.295 eingeben.'],
    ];
    for (const [field, value, message] of cases) {
        const before = await page.inputValue(field);
        await page.fill(field, value);
        await page.click('#ensStart');
        assert.equal(await page.textContent('#ensStatus'), message);
        assert.equal(await page.evaluate(() => `#${document.activeElement.id}`), field);
        assert.equal(await page.getAttribute(field, 'aria-invalid'), 'true');
        await page.fill(field, before);
    }
    // Two runs of one jump each, in the singular.
    await page.fill('#ensRuns', '2');
    await page.fill('#ensJumps', '1');
    await page.click('#ensStart');
    await page.waitForFunction(() => document.getElementById('ensStatus').textContent.startsWith('Fertig'));
    assert.match(await page.textContent('#ensStatus'), /^Fertig: 2 Läufe zu je 1 Sprung, /);
    assert.equal(await page.getAttribute('#ensRuns', 'aria-invalid'), 'false');
    await page.context().close();
});
