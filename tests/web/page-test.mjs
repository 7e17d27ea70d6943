// SPDX-License-Identifier: GPL-3.0-or-later
// The page in Debian's chromium, as a user meets it:
//   node page-test.mjs KORMELAUF.html DESKTOP_STATE KORMELAUF
// replays against the desktop build and --simulate, the count texts of the
// desktop's error table, the keyboard, no request but to itself, and axe.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { countTable } from './count-table.mjs';
import { launch, openPage, axeSource, watchRequests, axeFindings } from './chromium.mjs';

const [htmlFile, desktopState, kormelauf] = process.argv.slice(2);
const pageUrl = pathToFileURL(resolve(htmlFile)).href;
const browser = await launch();
after(() => browser.close());

// What the page shows: the four labels, the gauge's value, the colours of
// the gauge's interior in its second row, and the trace canvas's blue
// pixels (y * 400 + x), failing on any pixel neither blue nor transparent.
async function shown(page) {
    return page.evaluate(() => {
        const $ = (id) => document.getElementById(id);
        const gauge = $('prozent');
        const row = gauge.getContext('2d').getImageData(0, 2, gauge.width, 1).data;
        const gaugeRow = [];
        for (let x = 1; x <= 400; ++x) {
            gaugeRow.push(row[4 * x + 2] === 255 && row[4 * x] === 0 ? 'blue' : row[4 * x] === 255 ? 'red' : 'other');
        }
        const t = $('trace');
        const pixels = t.getContext('2d').getImageData(0, 0, t.width, t.height).data;
        const blue = [];
        const odd = [];
        for (let i = 0; i < t.width * t.height; ++i) {
            const [r, g, b, a] = pixels.subarray(4 * i, 4 * i + 4);
            if (a === 255 && r === 0 && g === 0 && b === 255) {
                blue.push(i);
            } else if (a !== 0) {
                odd.push(i);
            }
        }
        return {
            label2: $('label2').textContent,
            label3: $('label3').textContent,
            labelMax: $('labelMax').textContent,
            sprungZahl: $('sprungZahl').textContent,
            progress: Number(gauge.getAttribute('aria-valuenow')),
            gaugeRow: gaugeRow.join(' '),
            size: [t.width, t.height],
            blue,
            odd,
        };
    });
}

test('replay: after K jumps the page shows what the desktop and --simulate show', async () => {
    for (const seed of [0, 12345]) {
        for (const fleas of [20, 1000]) {
            const page = await openPage(browser, `${pageUrl}?fleas=${fleas}&seed=${seed}`);
            await page.evaluate(() => window.kormelaufTest.hold(true));
            await page.click('#start');
            const csv = execFileSync(kormelauf, [
                '--simulate',
                '--seed',
                String(seed),
                '--fleas',
                String(fleas),
                '--jumps',
                '6000',
            ])
                .toString('utf8')
                .split('\n');
            let made = 0;
            for (const k of [1, 250, 6000]) {
                await page.evaluate((n) => window.kormelaufTest.jumps(n), k - made);
                made = k;
                const where = `seed ${seed}, ${fleas} fleas, ${k} jumps`;
                const desktop = JSON.parse(execFileSync(desktopState, [fleas, seed, k, ','].map(String)));
                const s = await shown(page);
                assert.equal(s.label2, desktop.label2, where);
                assert.equal(s.label3, desktop.label3, where);
                assert.equal(s.labelMax, desktop.labelMax, where);
                assert.equal(s.sprungZahl, desktop.sprungZahl, where);
                assert.equal(s.progress, desktop.progress, where);
                const [jump, left, right, percent] = csv[k + 1].split(',').map(Number);
                assert.equal(jump, k);
                assert.equal(s.label2, `Flohzahl links = ${left}`, where);
                assert.equal(s.label3, `Flohzahl rechts = ${right}`, where);
                assert.equal(s.progress, percent, where);
                // Blue from column 1 up to trunc(401 P / 100), red after it.
                const end = Math.trunc(401 * percent * 0.01);
                const expected = Array.from({ length: 400 }, (_, i) => (i + 1 < end ? 'blue' : 'red')).join(' ');
                assert.equal(s.gaugeRow, expected, where);
                assert.deepEqual(s.size, [400, 401]);
                assert.deepEqual(s.odd, [], where);
                assert.deepEqual(s.blue, desktop.blue, where);
            }
            await page.context().close();
        }
    }
});

test("the count texts of the desktop's table: a number starts, anything else shows the error", async () => {
    const page = await openPage(browser, pageUrl);
    await page.evaluate(() => window.kormelaufTest.hold(true));
    // As pasted: the box takes any text that way.
    const paste = (t) =>
        page.evaluate((value) => {
            const box = document.getElementById('flohzahl');
            box.value = value;
            box.dispatchEvent(new Event('input'));
        }, t);
    const { accepted, rejected } = countTable();
    for (const t of rejected) {
        await paste(t);
        await page.click('#start');
        assert.ok(await page.isVisible('#error'), JSON.stringify(t));
        assert.equal(await page.textContent('#errorText'), `'${t}' ist kein gültiger Integerwert.`);
        assert.ok(await page.isDisabled('#flohzahl'));
        await page.click('#error button');
        assert.ok(!(await page.isVisible('#error')));
        await page.click('#stop');
    }
    for (const { text: t, value } of accepted) {
        await paste(t);
        await page.click('#start');
        assert.ok(!(await page.isVisible('#error')), JSON.stringify(t));
        const bounded = Math.min(Math.max(value, 2), 1000);
        // A number outside 2..1000 shows as its bound; the run has that many.
        assert.equal(await page.inputValue('#flohzahl'), value === bounded ? t : String(bounded));
        assert.match(await page.getAttribute('#repeat', 'href'), new RegExp(`\\?fleas=${bounded}&`));
        assert.equal(await page.textContent('#sprungZahl'), '');
        await page.click('#stop');
    }
    await page.context().close();
});

test("the keyboard: the tab order, Enter in the count box, the arrows, the slider's steps", async () => {
    const page = await openPage(browser, pageUrl);
    await page.evaluate(() => window.kormelaufTest.hold(true));
    await page.focus('#memo');
    const order = [];
    for (let i = 0; i < 7; ++i) {
        await page.keyboard.press('Tab');
        order.push(await page.evaluate(() => document.activeElement.id));
    }
    assert.deepEqual(order, ['refresh', 'feedback', 'flohzahl', 'exit', 'start', 'stop', 'tempo']);

    // The web link, with Space as on the desktop's button, in a new tab.
    await page.focus('#feedback');
    await page.context().route('https://kormelauf.de/**', (route) => route.fulfill({ body: 'kormelauf.de' }));
    const [tab] = await Promise.all([page.context().waitForEvent('page'), page.keyboard.press(' ')]);
    await tab.waitForURL('https://kormelauf.de/');
    assert.equal(await tab.textContent('body'), 'kormelauf.de');
    await tab.close();

    await page.fill('#flohzahl', '');
    await page.focus('#flohzahl');
    await page.keyboard.type('5a0,00'); // the letter is refused
    assert.equal(await page.inputValue('#flohzahl'), '50,00');
    await page.keyboard.press('ArrowUp'); // not a number: counts as 2
    assert.equal(await page.inputValue('#flohzahl'), '3');
    await page.fill('#flohzahl', '5000');
    await page.keyboard.press('Enter');
    assert.equal(await page.inputValue('#flohzahl'), '1000');
    assert.ok(await page.isDisabled('#flohzahl'));
    assert.equal(await page.textContent('#sprungZahl'), '');
    // The desktop's command line for the same set-up as the link's.
    const search = new URL(await page.getAttribute('#repeat', 'href')).searchParams;
    assert.match(search.get('seed'), /^\d+$/);
    const tempo = search.has('tempo') ? ` --tempo ${search.get('tempo')}` : '';
    assert.equal(await page.textContent('#desktopLine'), `kormelauf --fleas 1000 --seed ${search.get('seed')}${tempo}`);

    await page.focus('#tempo');
    await page.keyboard.press('PageUp');
    await page.keyboard.press('ArrowRight');
    assert.equal(await page.inputValue('#tempo'), '12');
    await page.click('#refresh');
    assert.equal(await page.inputValue('#tempo'), '10');
    assert.equal(await page.textContent('#sprungZahl'), 'Anzahl Sprünge =');
    await page.context().close();
});

test('a link sets the page up and the page offers the link that repeats its run', async () => {
    const page = await openPage(browser, `${pageUrl}?fleas=77&seed=4294967295&tempo=33&lang=de`);
    assert.equal(await page.inputValue('#flohzahl'), '77');
    assert.equal(await page.inputValue('#tempo'), '33');
    assert.ok(!(await page.isVisible('#linkNote')));
    await page.evaluate(() => window.kormelaufTest.hold(true));
    await page.click('#start');
    assert.equal(await page.textContent('#seedText'), 'Startwert: 4294967295');
    assert.equal(await page.textContent('#desktopLine'), 'kormelauf --fleas 77 --seed 4294967295 --tempo 33 --lang de');
    const repeat = new URL(await page.getAttribute('#repeat', 'href'));
    assert.equal(repeat.search, '?fleas=77&seed=4294967295&tempo=33&lang=de');
    assert.equal(repeat.pathname, new URL(pageUrl).pathname);
    // From a file the link works for others only once the file is shared.
    assert.ok(await page.isVisible('#fileNote'));
    assert.match(await page.textContent('#fileNote'), /Webserver/);
    await page.context().close();

    // The slider untouched, the pace is the designed 50 ms a jump, which no
    // position gives: the link leaves the pace out, and so keeps it.
    const untouched = await openPage(browser, `${pageUrl}?seed=3`);
    await untouched.evaluate(() => window.kormelaufTest.hold(true));
    await untouched.click('#start');
    assert.equal(new URL(await untouched.getAttribute('#repeat', 'href')).search, '?fleas=20&seed=3');
    await untouched.focus('#tempo');
    await untouched.keyboard.press('ArrowLeft');
    assert.equal(new URL(await untouched.getAttribute('#repeat', 'href')).search, '?fleas=20&seed=3&tempo=9');
    await untouched.context().close();
});

test('a bad link value gets a note naming it and what the page uses instead', async () => {
    const clockSeed = /^Startwert: \d+$/;
    const cases = [
        // query, words the note must hold, the count box, the slider, the seed shown after Start
        ['seed=-1', ['„-1“', 'von der Uhr'], '20', '10', clockSeed],
        ['seed=4294967296', ['„4294967296“', 'von der Uhr'], '20', '10', clockSeed],
        ['seed=1e5', ['„1e5“', 'von der Uhr'], '20', '10', clockSeed],
        ['seed=%2012345', ['„ 12345“', 'von der Uhr'], '20', '10', clockSeed],
        [`seed=${encodeURIComponent('١٢٣')}`, ['„١٢٣“', 'von der Uhr'], '20', '10', clockSeed],
        ['tempo=0', ['Tempo „0“', 'verwendet: 10'], '20', '10', clockSeed],
        ['tempo=51', ['Tempo „51“', 'verwendet: 10'], '20', '10', clockSeed],
        ['tempo=abc', ['Tempo „abc“', 'verwendet: 10'], '20', '10', clockSeed],
        ['tempo=10.5', ['Tempo „10.5“', 'verwendet: 10'], '20', '10', clockSeed],
        ['fleas=0x10', ['Flohzahl „0x10“', 'verwendet: 20'], '20', '10', clockSeed],
        ['fleas=1001&seed=4', ['Flohzahl „1001“', 'verwendet: 20'], '20', '10', /^Startwert: 4$/],
        ['seed=7&seed=8&tempo=30', ['„seed“ steht 2-mal', '„7“'], '20', '30', /^Startwert: 7$/],
        ['fleas=30&tempo=5&fleas=40', ['„fleas“ steht 2-mal', '„30“'], '30', '5', clockSeed],
        ['lang=fr&seed=2', ['Sprache „fr“', 'verwendet: de'], '20', '10', /^Startwert: 2$/],
    ];
    for (const [query, words, count, position, seedShown] of cases) {
        const page = await openPage(browser, `${pageUrl}?${query}`);
        assert.ok(await page.isVisible('#linkNote'), query);
        const note = await page.textContent('#linkNote');
        for (const w of words) {
            assert.ok(note.includes(w), `${query}: ${note}`);
        }
        assert.equal(await page.inputValue('#flohzahl'), count, query);
        assert.equal(await page.inputValue('#tempo'), position, query);
        await page.evaluate(() => window.kormelaufTest.hold(true));
        await page.click('#start');
        assert.match(await page.textContent('#seedText'), seedShown, query);
        await page.context().close();
    }
});

test('Exit ends the run and, where the page cannot close itself, says so', async () => {
    const page = await openPage(browser, `${pageUrl}?tempo=50&seed=5`);
    await page.click('#start');
    await page.waitForFunction(() => /\d/.test(document.getElementById('sprungZahl').textContent));
    await page.click('#exit');
    assert.ok(await page.isVisible('#ended'));
    assert.ok(!(await page.isVisible('#window')));
    const jumps = await page.textContent('#sprungZahl');
    await page.waitForTimeout(100);
    assert.equal(await page.textContent('#sprungZahl'), jumps);
    assert.equal(new URL(await page.$eval('#again', (a) => a.href)).search, '?tempo=50&seed=5');
    await page.context().close();
});

test('opened from a file, running, the page asks for nothing but itself', async () => {
    const context = await browser.newContext({ viewport: { width: 548, height: 1004 }, locale: 'de-DE' });
    const page = await context.newPage();
    const watched = watchRequests(page, pageUrl);
    await page.goto(`${pageUrl}?tempo=50`);
    await page.waitForSelector('html[data-ready="true"]');
    await page.click('#start');
    await page.waitForFunction(() => Number(/\d+$/.exec(document.getElementById('sprungZahl').textContent)?.[0]) > 200);
    await page.click('#refresh');
    await page.click('#stop');
    assert.deepEqual(watched.others(), []);
    assert.deepEqual(watched.refused, []);
    assert.ok(watched.requests.some((u) => u.startsWith(pageUrl)));
    await context.close();
});

test('axe-core finds no violation in the main view, at rest, running and with the error shown', async () => {
    const page = await openPage(browser, `${pageUrl}?tempo=50`);
    await page.addScriptTag({ content: readFileSync(axeSource, 'utf8') });
    const check = async (where) => {
        const { violations, passes } = await axeFindings(page);
        assert.deepEqual(violations, [], where);
        assert.ok(passes > 10);
    };
    await check('at rest');
    await page.click('#start');
    await page.waitForFunction(() => /\d/.test(document.getElementById('sprungZahl').textContent));
    await check('running');
    await page.click('#stop');
    await page.fill('#flohzahl', '20,5');
    await page.click('#start');
    await page.waitForSelector('#error[open]');
    await check('error shown');
    await page.context().close();
});

test("by touch: the count box's step buttons, the buttons, the slider and the analysis's tabs", async () => {
    const page = await openPage(browser, `${pageUrl}?seed=9`, {
        hasTouch: true,
        viewport: { width: 1400, height: 1004 },
    });
    await page.evaluate(() => window.kormelaufTest.hold(true));
    const count = () => page.inputValue('#flohzahl');
    await page.tap('.steps [data-step="1"]');
    assert.equal(await count(), '21');
    await page.tap('.steps [data-step="1"]');
    await page.tap('.steps [data-step="-1"]');
    assert.equal(await count(), '21');
    await page.tap('.steps [data-step="-1"]');
    assert.equal(await count(), '20');
    // The slider: a tap at its right end sets the highest pace.
    const slider = await page.locator('#tempo').boundingBox();
    await page.touchscreen.tap(slider.x + slider.width - 2, slider.y + slider.height / 2);
    assert.equal(await page.inputValue('#tempo'), '50');
    await page.tap('#start');
    assert.ok(await page.isDisabled('#flohzahl'));
    assert.equal(await page.textContent('#seedText'), 'Startwert: 9');
    await page.tap('#stop');
    assert.ok(await page.isEnabled('#flohzahl'));
    await page.tap('#refresh');
    assert.equal(await page.inputValue('#tempo'), '10');
    await page.tap('#openAnalysis');
    assert.ok(await page.isVisible('#analysis'));
    await page.tap('#tab-entropy');
    assert.equal(await page.getAttribute('#tab-entropy', 'aria-selected'), 'true');
    await page.tap('#closeAnalysis');
    assert.ok(!(await page.isVisible('#analysis')));
    await page.context().close();
});

test("a screen reader hears commands, not every few seconds of a run, and the slider's pace", async () => {
    const page = await openPage(browser, `${pageUrl}?seed=4`);
    // Every text the status region gets, and every change of the gauge's value.
    await page.evaluate(() => {
        window.heard = [];
        window.gaugeValues = 0;
        new MutationObserver(() => window.heard.push(document.getElementById('status').textContent)).observe(
            document.getElementById('status'),
            { childList: true, characterData: true, subtree: true },
        );
        new MutationObserver(() => ++window.gaugeValues).observe(document.getElementById('prozent'), {
            attributes: true,
            attributeFilter: ['aria-valuenow'],
        });
    });
    const pace = () =>
        page.$eval('#tempo', (t) => document.getElementById(t.getAttribute('aria-describedby')).textContent);
    assert.equal(await pace(), '50 Millisekunden je Sprung'); // the designed pace, before the slider moves
    await page.focus('#tempo');
    await page.keyboard.press('End');
    assert.equal(await pace(), '1 Millisekunde je Sprung');
    await page.keyboard.press('Home');
    await page.keyboard.press('PageUp');
    assert.equal(await page.inputValue('#tempo'), '2');
    assert.equal(await pace(), '49 Millisekunden je Sprung');
    await page.keyboard.press('End');

    await page.click('#start');
    await page.waitForTimeout(4500);
    const [heardRunning, valuesRunning] = await page.evaluate(() => [window.heard.slice(), window.gaugeValues]);
    await page.click('#stop');
    const heard = await page.evaluate(() => window.heard);
    assert.deepEqual(
        heardRunning,
        ['Flohzahl links: 0, Flohzahl rechts: 20'],
        'Start alone is announced while running',
    );
    assert.ok(valuesRunning >= 2 && valuesRunning <= 7, `the gauge's value changed ${valuesRunning} times in 4.5 s`);
    assert.equal(heard.length, 2);
    assert.match(heard[1], /^Flohzahl links = \d+, Flohzahl rechts = \d+, Anzahl Sprünge: \d+$/);
    await page.context().close();
});

test('focus stays with the count box and shows as a 3 px ring; a long error text is not cut off', async () => {
    const page = await openPage(browser, `${pageUrl}?seed=1`);
    await page.evaluate(() => window.kormelaufTest.hold(true));
    const focused = () => page.evaluate(() => document.activeElement.id);
    // Enter starts the run; the box is off but keeps the focus.
    await page.focus('#flohzahl');
    await page.keyboard.press('Enter');
    assert.ok(await page.isDisabled('#flohzahl'));
    assert.equal(await focused(), 'flohzahl');
    await page.keyboard.type('7');
    await page.keyboard.press('ArrowUp');
    assert.equal(await page.inputValue('#flohzahl'), '20', 'the box is off while running');
    await page.click('#stop');
    // Closing the error gives the focus back to the box, from Start or Enter.
    const long = `${'9'.repeat(150)}x${'8'.repeat(250)}`;
    await page.evaluate((value) => {
        // as pasted
        const box = document.getElementById('flohzahl');
        box.value = value;
        box.dispatchEvent(new Event('input'));
    }, long);
    await page.click('#start');
    await page.waitForSelector('#error[open]');
    const fits = await page.evaluate(() => {
        const text = document.getElementById('errorText');
        const dialog = document.getElementById('error').getBoundingClientRect();
        const r = text.getBoundingClientRect();
        return (
            text.scrollWidth <= text.clientWidth &&
            r.right <= dialog.right &&
            dialog.right <= window.innerWidth &&
            dialog.left >= 0
        );
    });
    assert.ok(fits, 'the error text fits its dialog and the dialog the window');
    assert.ok((await page.textContent('#errorText')).includes(long));
    await page.keyboard.press('Enter');
    assert.ok(!(await page.isVisible('#error')));
    // The dialog's close event comes as a task of its own, after the key.
    await page.waitForFunction(() => document.activeElement.id === 'flohzahl', null, { timeout: 2000 });
    // The ring of the focused control, reached by the keyboard.
    await page.click('#stop');
    await page.focus('#memo');
    for (const id of ['refresh', 'feedback', 'flohzahl', 'exit', 'start', 'stop', 'tempo']) {
        await page.keyboard.press('Tab');
        assert.equal(await focused(), id);
        const ring = await page.evaluate(() => {
            const style = getComputedStyle(document.activeElement);
            return `${style.outlineStyle} ${style.outlineWidth}`;
        });
        assert.equal(ring, 'solid 3px', id);
    }
    await page.context().close();
});

test("the browser's zoom enlarges the window, and the page scrolls where it no longer fits", async () => {
    // A 1366 x 768 laptop's browser at 100 % and at 150 % (Ctrl+plus): at
    // 150 % a CSS pixel is 1.5 device pixels and the window has 2/3 the CSS
    // pixels. The labels' size on the screen, in device pixels:
    const sizes = [];
    for (const [zoom, width, height] of [
        [1, 1366, 768],
        [1.5, 911, 512],
    ]) {
        const page = await openPage(browser, pageUrl, { viewport: { width, height }, deviceScaleFactor: zoom });
        const shown = await page.evaluate(() => ({
            font: parseFloat(getComputedStyle(document.getElementById('label2')).fontSize) * devicePixelRatio,
            trace: document.getElementById('trace').width,
            scrolls: document.scrollingElement.scrollHeight > innerHeight,
        }));
        sizes.push(shown);
        assert.ok(shown.scrolls, `at ${zoom * 100} % the window is taller than the browser's`);
        // Scrolled down, Start is there to be clicked.
        await page.evaluate(() => window.kormelaufTest.hold(true));
        await page.click('#start');
        assert.equal((await page.textContent('#seedText')) !== 'Startwert: –', true);
        await page.context().close();
    }
    assert.equal(sizes[0].font, 13);
    assert.equal(sizes[1].font, 19.5);
    assert.equal(sizes[1].trace, 600); // the trace drawn at the device's pixels
});
