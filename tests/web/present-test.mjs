// SPDX-License-Identifier: GPL-3.0-or-later
// The page's presentation view in Debian's chromium, as a lesson meets it:
//   node present-test.mjs KORMELAUF.html KORMELAUF
// its sizes on four screens (with touch on the upright ones), pause, step,
// keys and taps, its run against kormelauf --simulate --start (forwards
// and backwards), F2 to the
// analysis of its run with the theory from its start, the link's notes,
// and axe.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launch, openPage, axeSource, axeFindings } from './chromium.mjs';

const [htmlFile, kormelauf] = process.argv.slice(2);
const pageUrl = pathToFileURL(resolve(htmlFile)).href;
const browser = await launch();
after(() => browser.close());

const open = (query, viewport, options = {}) => openPage(browser, `${pageUrl}?${query}`, { viewport, ...options });
const state = (page) => page.evaluate(() => window.kormelaufTest.present.state());
const frames = (page) => page.evaluate(() => window.kormelaufTest.present.frames());
// The rows of --simulate: jump,left,right,left_percent,expected_left,sd_left,entropy.
const simulate = (...args) =>
    execFileSync(kormelauf, ['--simulate', ...args.map(String)], { maxBuffer: 1 << 28 })
        .toString('utf8')
        .trim()
        .split('\n')
        .slice(1)
        .map((line) => line.split(','));

const Screens = [
    { name: '1024x768', viewport: { width: 1024, height: 768 }, touch: false, readout: 32 },
    { name: '1920x1080', viewport: { width: 1920, height: 1080 }, touch: false, readout: 32 },
    { name: '768x1024', viewport: { width: 768, height: 1024 }, touch: true, readout: 16 },
    { name: '390x844', viewport: { width: 390, height: 844 }, touch: true, readout: 16 },
];

// What the view measures: the readouts' type, the trace's width, the
// scroll widths, every control's box and name, the smallest type shown.
const measure = (page) =>
    page.evaluate(() => {
        const view = document.getElementById('present');
        const box = (e) => e.getBoundingClientRect();
        const readouts = ['presentLeft', 'presentJump', 'presentRight'].map((id) => {
            const e = document.getElementById(id);
            return { id, font: parseFloat(getComputedStyle(e).fontSize), height: box(e).height, text: e.textContent };
        });
        const controls = [...view.querySelectorAll('button, input')]
            .filter((e) => e.checkVisibility())
            .map((e) => ({
                id: e.id,
                width: box(e).width,
                height: box(e).height,
                name: (e.getAttribute('aria-label') ?? e.labels?.[0]?.textContent ?? e.textContent).trim(),
            }));
        let smallest = Infinity;
        const walker = document.createTreeWalker(view, NodeFilter.SHOW_TEXT);
        for (let node = walker.nextNode(); node !== null; node = walker.nextNode()) {
            if (node.data.trim() !== '' && node.parentElement.checkVisibility()) {
                smallest = Math.min(smallest, parseFloat(getComputedStyle(node.parentElement).fontSize));
            }
        }
        const root = document.documentElement;
        return {
            readouts,
            controls,
            smallest,
            trace: box(document.getElementById('presentTrace')).width,
            dogs: box(document.getElementById('presentDogs')).height,
            scroll: [root.scrollWidth, root.clientWidth, view.scrollWidth, view.clientWidth],
            title: document.title,
        };
    });

test('on every screen the view fills it: large counts, wide trace, big named controls, no sideways scroll', async () => {
    for (const screen of Screens) {
        const page = await open('view=present&fleas=1000&seed=7', screen.viewport, { hasTouch: screen.touch });
        await page.waitForFunction(() => window.kormelaufTest.present.state().jumps > 0);
        const m = await measure(page);
        const where = screen.name;
        assert.equal(m.title, 'Kormelauf – Vorführung', where);
        for (const r of m.readouts) {
            assert.ok(r.font >= screen.readout, `${where} ${r.id}: ${r.font} px`);
            assert.ok(r.height >= screen.readout, `${where} ${r.id}: ${r.height} px high`);
            assert.match(r.text, /\d/, `${where} ${r.id}`);
        }
        assert.ok(m.trace >= 0.9 * screen.viewport.width, `${where}: trace ${m.trace} px wide`);
        assert.ok(m.dogs >= 80, `${where}: dogs ${m.dogs} px high`);
        const [rootWidth, rootClient, viewWidth, viewClient] = m.scroll;
        assert.ok(rootWidth <= rootClient && viewWidth <= viewClient, `${where}: scrolls sideways ${m.scroll}`);
        assert.ok(m.smallest >= 16, `${where}: text of ${m.smallest} px`);
        assert.equal(m.controls.length, 13, where); // with "Teilen…"
        for (const c of m.controls) {
            assert.ok(c.width >= 44 && c.height >= 44, `${where} ${c.id}: ${c.width} x ${c.height}`);
            assert.notEqual(c.name, '', `${where} ${c.id} has no name`);
        }
        await page.context().close();
    }
});

test('axe-core finds no violation in the view, with dots and with counts', async () => {
    for (const fleas of [30, 500]) {
        const page = await open(`view=present&fleas=${fleas}&start=3`, { width: 1024, height: 768 });
        await page.addScriptTag({ content: readFileSync(axeSource, 'utf8') });
        await page.check('#presentNumbers');
        await page.check('#presentBackwards');
        const { violations, passes } = await axeFindings(page);
        assert.deepEqual(violations, [], `${fleas} fleas`);
        assert.ok(passes > 10);
        await page.context().close();
    }
});

test('pause stops the jumps and the frames; Step and → make exactly one jump; keys and speed', async () => {
    const page = await open('view=present&fleas=20&seed=5&speed=1000', { width: 1024, height: 768 });
    await page.waitForFunction(() => window.kormelaufTest.present.state().jumps > 50);
    await page.keyboard.press('Space');
    const paused = await state(page);
    assert.equal(paused.running, false);
    assert.equal(await page.textContent('#presentPause'), 'Weiter');
    const framesPaused = await frames(page);
    await page.waitForTimeout(600);
    assert.equal((await state(page)).jumps, paused.jumps, 'a jump while paused');
    assert.equal((await frames(page)) - framesPaused, 0, 'frames go on while paused');
    await page.click('#presentStep');
    await page.keyboard.press('ArrowRight');
    await page.waitForTimeout(500); // the flea's way from dog to dog
    assert.equal((await state(page)).jumps, paused.jumps + 2);
    assert.equal(await page.textContent('#presentJump'), `Sprung ${(paused.jumps + 2).toLocaleString('de-DE')}`);
    // The stepped flea was seen on its way (frames while it moved), and
    // once it arrived the loop asks for none.
    const arrived = await frames(page);
    assert.ok(arrived - framesPaused >= 5, `${arrived - framesPaused} frames of the flea's way`);
    await page.waitForTimeout(300);
    assert.equal(await frames(page), arrived);
    // Step while running pauses the run first, then one jump.
    await page.keyboard.press('Space');
    assert.equal((await state(page)).running, true);
    await page.keyboard.press('ArrowRight');
    const stepped = await state(page);
    assert.equal(stepped.running, false);
    await page.waitForTimeout(300);
    assert.equal((await state(page)).jumps, stepped.jumps);

    // + and − move the slider by the core's key step; the pace is the
    // core's at that position.
    const position = stepped.position;
    await page.keyboard.press('-');
    await page.keyboard.press('-');
    const slower = await state(page);
    await page.keyboard.press('+');
    const faster = await state(page);
    assert.equal(faster.position - slower.position, position - faster.position);
    assert.ok(faster.pace > slower.pace && slower.pace > 0);
    assert.match(await page.textContent('#presentSpeedLabel'), /^Tempo: [\d.,]+\/s$/);

    // The full-screen button: on, off, and off with the view.
    await page.click('#presentFull');
    await page.waitForFunction(() => document.fullscreenElement !== null);
    await page.waitForSelector('#presentFull[aria-pressed="true"]');
    await page.click('#presentFull');
    await page.waitForFunction(() => document.fullscreenElement === null);
    await page.waitForSelector('#presentFull[aria-pressed="false"]');
    await page.click('#presentFull');
    await page.waitForFunction(() => document.fullscreenElement !== null);
    await page.click('#presentClose');
    await page.waitForFunction(() => document.fullscreenElement === null);
    await page.click('#openPresent');

    // N: a new run from the field's seed, from its start.
    await page.fill('#presentStart', '20');
    await page.keyboard.press('Escape'); // leaves the view
    assert.equal(await page.isHidden('#present'), true);
    assert.equal(await page.title(), 'Kormelauf');
    await page.keyboard.press('F3');
    assert.equal(await page.isVisible('#present'), true);
    await page.keyboard.press('n');
    const fresh = await state(page);
    assert.deepEqual([fresh.jumps, fresh.left, fresh.seed, fresh.start], [0, 20, 5, 20]);
    await page.context().close();
});

test('the trace drawn frame by frame is the trace drawn at once, the run in the left colour', async () => {
    for (const [fleas, start] of [
        [20, 0],
        [1000, 1000],
    ]) {
        const page = await open(`view=present&fleas=${fleas}&start=${start}&seed=9&speed=1000`, {
            width: 1024,
            height: 768,
        });
        // Past a change of the plot's bound (75 → 100 → ...) and on.
        await page.waitForFunction(() => window.kormelaufTest.present.state().jumps > 1600);
        await page.keyboard.press('Space');
        const { shown, whole, left, width } = await page.evaluate(() => window.kormelaufTest.present.trace());
        const differ = shown.filter((v, i) => v !== whole[i]).length;
        assert.equal(differ, 0, `${fleas} fleas: ${differ} bytes differ`);
        const rgb = [1, 3, 5].map((i) => parseInt(left.slice(i, i + 2), 16));
        let run = 0;
        for (let i = 0; i < whole.length; i += 4) {
            run += whole[i] === rgb[0] && whole[i + 1] === rgb[1] && whole[i + 2] === rgb[2] ? 1 : 0;
        }
        assert.ok(run > 1000, `${fleas} fleas: ${run} pixels of the run`);
        // The share's labels left of the plot: dark pixels in its first 30 columns.
        let labels = 0;
        for (let i = 0; i < whole.length; i += 4) {
            labels += (i / 4) % width < 30 && whole[i] < 100 && whole[i + 3] === 255 ? 1 : 0;
        }
        assert.ok(labels > 50, `${fleas} fleas: ${labels} pixels of the labels`);
        await page.context().close();
    }
});

test('touch: taps pause, step and start anew on a phone', async () => {
    const page = await open('view=present&fleas=8&seed=3', { width: 390, height: 844 }, { hasTouch: true });
    await page.tap('#presentPause');
    const paused = await state(page);
    assert.equal(paused.running, false);
    await page.tap('#presentStep');
    await page.tap('#presentStep');
    assert.equal((await state(page)).jumps, paused.jumps + 2);
    await page.tap('#presentNew');
    assert.equal((await state(page)).jumps, 0);
    await page.tap('#presentClose');
    assert.equal(await page.isHidden('#present'), true);
    await page.tap('#openPresent');
    assert.equal(await page.isVisible('#present'), true);
    await page.context().close();
});

test("the view's run is kormelauf --simulate --start's, jump for jump; the window's run untouched", async () => {
    for (const [fleas, start, seed] of [
        [20, 0, 12345],
        [20, 20, 7],
        [101, 40, 0],
        [1000, 999, 4294967295],
    ]) {
        const where = `N ${fleas}, L0 ${start}, seed ${seed}`;
        const page = await open(`view=present&fleas=${fleas}&start=${start}&seed=${seed}`, {
            width: 1024,
            height: 768,
        });
        const windowBefore = await page.textContent('#sprungZahl');
        await page.keyboard.press('Space');
        await page.keyboard.press('n');
        const counts = [(await state(page)).left];
        for (let i = 0; i < 40; ++i) {
            await page.keyboard.press('ArrowRight');
            counts.push((await state(page)).left);
        }
        const rows = simulate('--seed', seed, '--fleas', fleas, '--start', start, '--jumps', 40);
        assert.deepEqual(
            counts,
            rows.map((r) => Number(r[1])),
            where,
        );
        // At the top pace for a while: the count at the jump it paused at.
        await page.click('#presentPause');
        await page.evaluate(() => {
            const speed = document.getElementById('presentSpeed');
            speed.value = speed.max;
            speed.dispatchEvent(new Event('input'));
        });
        await page.waitForFunction(() => window.kormelaufTest.present.state().jumps > 300);
        await page.keyboard.press('Space');
        const { jumps, left } = await state(page);
        const row = simulate('--seed', seed, '--fleas', fleas, '--start', start, '--jumps', jumps).at(-1);
        assert.deepEqual([Number(row[0]), Number(row[1])], [jumps, left], where);
        assert.equal(await page.textContent('#sprungZahl'), windowBefore, where);
        await page.context().close();
    }
});

test('backwards: Step and the clock retrace the run to its start and pause; forwards it goes on the same', async () => {
    const [fleas, start, seed] = [20, 5, 21];
    const page = await open(`view=present&fleas=${fleas}&start=${start}&seed=${seed}`, { width: 1024, height: 768 });
    await page.keyboard.press('Space');
    await page.keyboard.press('n');
    const rows = simulate('--seed', seed, '--fleas', fleas, '--start', start, '--jumps', 30).map((r) => Number(r[1]));
    // `count` steps: the jumps and counts they reach.
    const steps = async (count) => {
        const seen = [];
        for (let i = 0; i < count; ++i) {
            await page.keyboard.press('ArrowRight');
            const s = await state(page);
            seen.push([s.jumps, s.left]);
        }
        return seen;
    };
    const rowsFrom = (from, to) => {
        const picked = [];
        for (let t = from; from <= to ? t <= to : t >= to; t += from <= to ? 1 : -1) {
            picked.push([t, rows[t]]);
        }
        return picked;
    };
    assert.deepEqual(await steps(30), rowsFrom(1, 30));
    await page.keyboard.press('b');
    assert.equal((await state(page)).backwards, true);
    assert.equal(await page.isChecked('#presentBackwards'), true);
    assert.deepEqual(await steps(12), rowsFrom(29, 18), 'Step backwards');
    assert.equal(await page.textContent('#presentJump'), 'Sprung 18');
    assert.equal(await page.textContent('#presentLeft'), `Links: ${rows[18]}`);
    // The trace of the run played back, drawn step by step as drawn at once.
    const traceDiffers = async () => {
        const { shown, whole } = await page.evaluate(() => window.kormelaufTest.present.trace());
        return shown.filter((v, i) => v !== whole[i]).length;
    };
    assert.equal(await traceDiffers(), 0, 'the backwards trace');
    await page.keyboard.press('B');
    assert.equal(await page.isChecked('#presentBackwards'), false);
    assert.deepEqual(await steps(12), rowsFrom(19, 30), 'forwards again');

    // Backwards on the clock at the top pace: down to the start, then it pauses.
    await page.click('#presentBackwards');
    await page.evaluate(() => {
        const speed = document.getElementById('presentSpeed');
        speed.value = speed.max;
        speed.dispatchEvent(new Event('input'));
    });
    await page.click('#presentPause');
    await page.waitForFunction(() => !window.kormelaufTest.present.state().running);
    const stopped = await state(page);
    assert.deepEqual([stopped.jumps, stopped.left, stopped.backwards], [0, start, true]);
    assert.equal(await page.textContent('#presentPause'), 'Weiter');
    // At the start Step undoes nothing.
    assert.deepEqual(await steps(1), [[0, start]]);
    // Forwards from the start: the run's own jumps once more.
    await page.click('#presentBackwards');
    assert.deepEqual(await steps(30), rowsFrom(1, 30), 'forwards from the start');
    // Turns within the plot's first bound (10 jumps), where the trace's
    // frame stays: drawn anew all the same.
    await page.keyboard.press('n');
    await steps(8);
    for (const turn of ['backwards', 'forwards']) {
        await page.keyboard.press('b');
        await steps(3);
        assert.equal(await traceDiffers(), 0, `the trace after turning ${turn}`);
    }
    // A new run plays forwards.
    await page.keyboard.press('b');
    await page.keyboard.press('n');
    assert.equal((await state(page)).backwards, false);
    assert.equal(await page.isChecked('#presentBackwards'), false);
    await page.context().close();
});

test("F2 analyses the view's run with the exact theory from its start; closing it gives the view back", async () => {
    const [fleas, start, seed, jumps] = [30, 30, 11, 25];
    const page = await open(`view=present&fleas=${fleas}&start=${start}&seed=${seed}`, { width: 1280, height: 900 });
    await page.keyboard.press('Space');
    await page.keyboard.press('n');
    for (let i = 0; i < jumps; ++i) {
        await page.keyboard.press('ArrowRight');
    }
    await page.keyboard.press('F2');
    assert.equal(await page.isVisible('#analysis'), true);
    assert.equal(await page.isHidden('#present'), true);
    const history = await page.textContent('#historyText');
    const row = simulate('--seed', seed, '--fleas', fleas, '--start', start, '--jumps', jumps).at(-1);
    const german = (x) => Number(x).toFixed(2).replace('.', ',');
    // "Nach 25 Sprüngen: L von 30 Flöhen links (..); erwartet E ± S ... Startwert 11."
    assert.match(history, new RegExp(`: ${row[1]} von ${fleas} Flöhen links`));
    assert.ok(history.includes(`erwartet ${german(row[4])} ± ${german(row[5])}`), history);
    assert.ok(history.endsWith(`Startwert ${seed}.`), history);
    // The theory from L0 = N starts at the top, not at 0: E[L_1] = N - 1.
    assert.ok(Number(row[4]) > fleas / 2);
    await page.click('#closeAnalysis');
    assert.equal(await page.isVisible('#present'), true);
    // Closed, the analysis reads the window's run again: none yet.
    await page.keyboard.press('Escape');
    await page.click('#openAnalysis');
    assert.match(await page.textContent('#historyText'), /Noch kein Lauf/);
    await page.context().close();
});

test("the link's settings: a bad start or speed gets a note; English titles", async () => {
    const page = await open('view=present&fleas=10&start=11&speed=5000', { width: 1024, height: 768 });
    const notes = await page.$$eval('#linkNote p', (ps) => ps.map((p) => p.textContent));
    assert.ok(
        notes.some((n) => n.startsWith('Startaufteilung „11“')),
        notes.join(' | '),
    );
    assert.ok(
        notes.some((n) => n.startsWith('Tempo „5000“')),
        notes.join(' | '),
    );
    const s = await state(page);
    assert.deepEqual([s.fleas, s.start], [10, 0]);
    // The default pace, at the slider position nearest to it.
    assert.ok(Math.abs(s.pace - 2) < 0.02, String(s.pace));
    assert.equal(await page.textContent('#presentSpeedLabel'), 'Tempo: 2,0/s');
    assert.equal(await page.isVisible('#linkNote'), true);
    await page.context().close();

    // The view's set-up as the core writes it opens the same view: the
    // same run at the same slider position.
    const first = await open('view=present&fleas=37&start=5&speed=31.6&lang=en', { width: 1024, height: 768 });
    const shown = await state(first);
    const setup = await first.evaluate(() => window.kormelaufTest.present.setup());
    assert.deepEqual(setup.rejected, []);
    assert.match(setup.query, new RegExp(`^view=present&fleas=37&start=5&seed=${shown.seed}&speed=[0-9.]+&lang=en$`));
    assert.ok(setup.command.startsWith(`kormelauf --present --fleas 37 --start 5 --seed ${shown.seed} --speed `));
    await first.context().close();
    const again = await open(setup.query, { width: 1024, height: 768 });
    const replayed = await state(again);
    assert.deepEqual(
        [replayed.fleas, replayed.start, replayed.seed, replayed.position],
        [37, 5, shown.seed, shown.position],
    );
    await again.context().close();

    const english = await open('view=present&lang=en&speed=0.5', { width: 1024, height: 768 });
    assert.equal(await english.title(), 'Kormelauf – Presentation');
    assert.equal(await english.textContent('#presentNew'), 'New run');
    assert.equal((await state(english)).position, 0);
    await english.keyboard.press('Escape');
    assert.equal(await english.textContent('#openPresent'), 'Presentation (F3)');
    await english.context().close();
});
