// SPDX-License-Identifier: GPL-3.0-or-later
// The core's WebAssembly build under node, through the page's binding:
// the model's cases, the readout texts, the count table of the desktop's
// tests, and the trace raster and CSV against the desktop build's.
//   node core-test.mjs KORMELAUF-CORE.js DESKTOP_STATE KORMELAUF
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { loadCore } from '../../web/node-core.mjs';
import { countTable } from './count-table.mjs';

const [coreFile, desktopState, kormelauf] = process.argv.slice(2);
const { core, text, number } = await loadCore(coreFile);

function startRun(fleas, seed) {
    core._kl_create();
    core.ccall('kl_set_separator', null, ['string'], ['.']);
    return JSON.parse(text('kl_start', fleas, seed));
}
const jumps = (k) => JSON.parse(text('kl_jumps', k));
const leftFleas = (fleas) => Array.from({ length: fleas }, (_, i) => number('kl_on_left', i + 1));

test('the first ten jumps from seed 0 with 20 fleas move fleas 1, 1, 18, 5, 6, 14, 7, 4, 8, 9', () => {
    startRun(20, 0);
    const moved = [];
    for (let i = 0; i < 10; ++i) {
        const before = leftFleas(20);
        jumps(1);
        const after = leftFleas(20);
        const changed = after.flatMap((onLeft, k) => (onLeft !== before[k] ? [k + 1] : []));
        assert.equal(changed.length, 1);
        moved.push(changed[0]);
    }
    assert.deepEqual(moved, [1, 1, 18, 5, 6, 14, 7, 4, 8, 9]);
});

test('the texts at Start, after the first jump, and at Refresh', () => {
    assert.deepEqual(startRun(20, 0), { progress: 100, foreColor: '#0000ff', sprungZahl: '' });
    assert.deepEqual(jumps(1), {
        progress: 5,
        label2: 'Flohzahl links = 1',
        label3: 'Flohzahl rechts = 19',
        labelMax: 'Max. links = 1 = 5.0%',
        sprungZahl: 'Anzahl Sprünge: 1',
    });
    assert.deepEqual(JSON.parse(text('kl_refresh')), {
        label2: 'Flohzahl links = ',
        label3: 'Flohzahl rechts = ',
        labelMax: 'Max. links = ',
        sprungZahl: 'Anzahl Sprünge =',
    });
});

test("the maximum after one jump: one decimal, half away from zero, the reader's separator", () => {
    const cases = [
        [2, '50.0'],
        [3, '33.3'],
        [16, '6.3'],
        [400, '0.3'],
        [1000, '0.1'],
    ];
    for (const [fleas, percent] of cases) {
        startRun(fleas, 7);
        assert.equal(jumps(1).labelMax, `Max. links = 1 = ${percent}%`, `${fleas} fleas`);
    }
    startRun(16, 7);
    core.ccall('kl_set_separator', null, ['string'], [',']);
    assert.equal(jumps(1).labelMax, 'Max. links = 1 = 6,3%');
});

test('Stop resets the maximum, a new Start keeps it, and the jump count starts again', () => {
    startRun(2, 3);
    jumps(50);
    const before = jumps(1);
    assert.match(before.labelMax, /^Max\. links = 2 = 100\.0%$/);
    text('kl_start', 2, 3);
    assert.equal(jumps(1).labelMax, 'Max. links = 2 = 100.0%');
    number('kl_stop');
    text('kl_start', 2, 3);
    const after = jumps(1);
    assert.equal(after.labelMax, 'Max. links = 1 = 50.0%');
    assert.equal(after.sprungZahl, 'Anzahl Sprünge: 1');
});

test("the count texts of the desktop's table", () => {
    const slot = core._malloc(4);
    const count = (t) =>
        core.ccall('kl_count', 'number', ['string', 'number'], [t, slot]) ? core.HEAP32[slot >> 2] : null;
    const { accepted, rejected } = countTable();
    for (const { text: t, value } of accepted) {
        assert.equal(count(t), value, JSON.stringify(t));
    }
    for (const t of rejected) {
        assert.equal(count(t), null, JSON.stringify(t));
    }
    assert.equal(text('kl_not_a_number', 'abc'), "'abc' ist kein gültiger Integerwert");
    core._free(slot);
});

// The raster's blue pixels, as indices y * 400 + x; all others must be
// transparent (TraceKey).
function bluePixels() {
    const at = core._kl_trace_rgba();
    const rgba = core.HEAPU8.subarray(at, at + 4 * 400 * 401);
    const blue = [];
    for (let i = 0; i < 400 * 401; ++i) {
        const [r, g, b, a] = rgba.subarray(4 * i, 4 * i + 4);
        if (a !== 0) {
            assert.deepEqual([r, g, b, a], [0, 0, 255, 255], `pixel ${i}`);
            blue.push(i);
        }
    }
    return blue;
}

test("readouts and trace raster equal the desktop build's after K jumps", () => {
    for (const seed of [0, 12345]) {
        for (const fleas of [20, 1000]) {
            for (const k of [1, 199, 5000]) {
                const desktop = JSON.parse(execFileSync(desktopState, [fleas, seed, k, '.'].map(String)));
                startRun(fleas, seed);
                const shown = jumps(k);
                const { blue, ...readouts } = desktop;
                assert.deepEqual(shown, readouts, `seed ${seed}, ${fleas} fleas, ${k} jumps`);
                assert.deepEqual(bluePixels(), blue, `seed ${seed}, ${fleas} fleas, ${k} jumps`);
                assert.ok(k === 1 || blue.length > 0); // 0 % on the left does not show
            }
        }
    }
});

// The theory's columns too, byte for byte: the closed forms take nothing
// from the platform's mathematical library (glibc's on the desktop, musl's
// here), whose exp and log1p differ in the last digit for about half of
// the flea counts (N = 31, jump 2: 1.9354838709677415 against ...418).
const simulate = (...args) =>
    execFileSync(kormelauf, ['--simulate', ...args.map(String)], { maxBuffer: 1 << 28 }).toString('utf8');

test('a run as CSV is the one kormelauf --simulate writes, byte for byte', () => {
    for (const [fleas, seed, k] of [
        [20, 0, 3000],
        [1000, 12345, 20000],
        [2, 4294967295, 500],
        [31, 7, 2],
    ]) {
        const desktop = simulate('--seed', seed, '--fleas', fleas, '--jumps', k);
        assert.ok(text('kl_run_csv', fleas, k, seed) === desktop, `${fleas} fleas from seed ${seed}, ${k} jumps`);
    }
});

test('every flea count from 2 to 1000 gives the CSV of kormelauf --simulate', () => {
    const differ = [];
    for (let fleas = 2; fleas <= 1000; ++fleas) {
        const desktop = simulate('--seed', fleas, '--fleas', fleas, '--jumps', 40);
        if (text('kl_run_csv', fleas, 40, fleas) !== desktop) {
            differ.push(fleas);
        }
    }
    assert.deepEqual(differ, []);
});

test('an ensemble merged from shards is the one kormelauf --simulate --runs writes', () => {
    for (const [fleas, jumps, runs, seed] of [
        [1000, 2000, 100, 5],
        [31, 500, 40, 2],
    ]) {
        const halves = [
            [0, Math.floor(runs / 2)],
            [Math.floor(runs / 2), runs - Math.floor(runs / 2)],
        ];
        halves.forEach(([first, count], i) => {
            const shard = core.ccall(
                'kl_ensemble_shard',
                'string',
                ['number', 'number', 'number', 'number', 'number'],
                [fleas, jumps, count, seed, first],
            );
            core.FS.writeFile(`/shard-${i}`, shard);
        });
        core.ccall('kl_ensemble_merge', 'number', ['number'], [2]);
        const desktop = simulate('--fleas', fleas, '--jumps', jumps, '--runs', runs, '--seed', seed);
        assert.ok(core.ccall('kl_ensemble_csv', 'string', [], []) === desktop, `N ${fleas}, T ${jumps}, M ${runs}`);
    }
});

test("numbers as every face writes them: the core's one formatter, in German and English", () => {
    // The table the desktop's and the handbook's numbers are tested by too.
    const numbers = JSON.parse(readFileSync(new URL('../numbers.json', import.meta.url), 'utf8'));
    for (const language of ['de', 'en']) {
        const expected = numbers[language];
        numbers.whole.forEach((value, i) =>
            assert.equal(text('kl_number', value, 0, language), expected.whole[i], `${value} in ${language}`),
        );
        numbers.decimal.forEach(([value, decimals], i) =>
            assert.equal(text('kl_number', value, decimals, language), expected.decimal[i], `${value} in ${language}`),
        );
    }
    // Beyond the table: a minus, and a language the program has not.
    assert.equal(text('kl_number', -2.25, 2, 'de'), '\u22122,25');
    assert.equal(text('kl_number', -2.25, 2, 'en'), '\u22122.25');
    assert.equal(text('kl_number', 12098.5, 1, 'xx'), '12.098,5');
    assert.equal(text('kl_decimal_mark', 'de'), ',');
    assert.equal(text('kl_decimal_mark', 'en'), '.');
});

test("an axis's round labels come from the core, as the desktop's", () => {
    const axis = (...args) => JSON.parse(text('kl_axis', ...args));
    assert.deepEqual(axis(0, 4783, 6, 0), {
        low: 0,
        high: 4783,
        step: 1000,
        places: 0,
        labels: [0, 1000, 2000, 3000, 4000],
    });
    assert.deepEqual(axis(0, 1, 6, 1).labels, [0, 1]); // counts: whole steps
    assert.equal(axis(0, 0.05, 6, 0).places, 2);
});

test("a link's set-up and the desktop's command line come from the core's one table", () => {
    const setup = (query) => JSON.parse(text('kl_setup', query));
    assert.deepEqual(setup('tab=ensemble&lang=en&speed=31.6227766&seed=7&start=3&fleas=20&view=present'), {
        query: 'view=present&fleas=20&start=3&seed=7&speed=31.62&lang=en&tab=ensemble',
        command: 'kormelauf --present --fleas 20 --start 3 --seed 7 --speed 31.62 --lang en --tab ensemble',
        rejected: [],
    });
    assert.deepEqual(setup('fleas=1001&tempo=9&colour=red&lang=fr&x%22=1'), {
        query: 'tempo=9',
        command: 'kormelauf --tempo 9',
        rejected: ['fleas', 'colour', 'lang', '?'],
    });
    const limits = JSON.parse(text('kl_style')).limits;
    assert.equal(number('kl_pace_at', 0), limits.slowestPace);
    assert.equal(number('kl_position_for', limits.defaultPace), number('kl_position_for', 2));
    assert.equal(number('kl_position_for', number('kl_pace_at', 437)), 437);
});

test("the view's run: the flea it names is the one that changed dog, the window's run untouched", () => {
    startRun(20, 0);
    jumps(30);
    const windowFleas = leftFleas(20);
    const viewFleas = (fleas) => Array.from({ length: fleas }, (_, i) => number('kl_view_on_left', i + 1));
    for (const [fleas, start, seed] of [
        [20, 0, 0],
        [20, 20, 0],
        [7, 3, 4294967295],
        [1000, 500, 12],
    ]) {
        const where = `${fleas} fleas from ${start}, seed ${seed}`;
        assert.equal(number('kl_view_start', fleas, start, seed), seed, where);
        let before = viewFleas(fleas);
        assert.deepEqual(
            before.map((left, i) => (i < start ? 1 : 0)),
            before,
            `${where}: fleas 1..L0 on the left`,
        );
        assert.deepEqual(JSON.parse(text('kl_view_jumps', 0)), { left: start, jumps: 0, flea: 0 }, where);
        for (let t = 1; t <= 25; ++t) {
            const shown = JSON.parse(text('kl_view_jumps', 1));
            const after = viewFleas(fleas);
            const moved = after.flatMap((left, i) => (left !== before[i] ? [i + 1] : []));
            assert.deepEqual(moved, [shown.flea], `${where}, jump ${t}`);
            assert.equal(
                shown.left,
                after.reduce((a, b) => a + b),
                `${where}, jump ${t}`,
            );
            assert.equal(shown.jumps, t, where);
            before = after;
        }
        // Several jumps at once name the last one's flea.
        const many = JSON.parse(text('kl_view_jumps', 40));
        assert.equal(many.jumps, 65, where);
        assert.ok(many.flea >= 1 && many.flea <= fleas, where);
    }
    // Out of range: nothing started, the last run kept.
    assert.equal(number('kl_view_start', 1, 0, 5), -1);
    assert.equal(number('kl_view_start', 20, 21, 5), -1);
    assert.equal(JSON.parse(text('kl_view_jumps', 0)).jumps, 65);
    // The window's fleas where its run left them, from seed 0 with 20 fleas.
    assert.deepEqual(leftFleas(20), windowFleas);
});

test("kl_view_back undoes the view's jumps down to its start; forwards again redoes the same ones", () => {
    const viewFleas = (fleas) => Array.from({ length: fleas }, (_, i) => number('kl_view_on_left', i + 1));
    const view = (name, k) => JSON.parse(text(name, k));
    // The trace's share per jump (one span a jump for so short a run).
    const traced = () => {
        const t = JSON.parse(text('kl_view_trace', 2000, 0));
        return { jumps: t.jumps, shares: t.run.filter((_, i) => i % 2 === 0).slice(0, t.jumps + 1) };
    };
    for (const [fleas, start, seed] of [
        [20, 0, 3],
        [7, 7, 4294967295],
        [1000, 400, 12],
    ]) {
        const where = `${fleas} fleas from ${start}, seed ${seed}`;
        number('kl_view_start', fleas, start, seed);
        const forward = [{ state: view('kl_view_jumps', 0), fleas: viewFleas(fleas) }];
        for (let t = 1; t <= 30; ++t) {
            forward.push({ state: view('kl_view_jumps', 1), fleas: viewFleas(fleas) });
        }
        const share = (t) => forward[t].state.left * (100 / fleas); // as the core reckons it
        // Backwards one jump at a time: each state is the forward one before
        // it, the flea named the one that jumped there.
        for (let t = 29; t >= 0; --t) {
            const back = view('kl_view_back', 1);
            assert.deepEqual([back.left, back.jumps], [forward[t].state.left, t], `${where}, back to ${t}`);
            assert.equal(back.flea, forward[t + 1].state.flea, `${where}, back to ${t}`);
            assert.deepEqual(viewFleas(fleas), forward[t].fleas, `${where}, back to ${t}`);
        }
        // The trace shows the run played back: L_30, L_29, ..., L_0.
        const reversed = traced();
        assert.equal(reversed.jumps, 30, where);
        assert.deepEqual(
            reversed.shares,
            forward.map((_, s) => share(30 - s)),
            where,
        );
        // At the start nothing more is undone.
        assert.deepEqual(view('kl_view_back', 5), { left: start, jumps: 0, flea: forward[1].state.flea }, where);
        assert.deepEqual(viewFleas(fleas), forward[0].fleas, where);
        // Forwards to 20, back by many at once to 8, then forwards again:
        // the same jumps as the run without the turns, and its trace.
        view('kl_view_jumps', 20);
        const many = view('kl_view_back', 12);
        assert.deepEqual([many.left, many.jumps, many.flea], [forward[8].state.left, 8, forward[9].state.flea], where);
        for (let t = 9; t <= 30; ++t) {
            assert.deepEqual(view('kl_view_jumps', 1), forward[t].state, `${where}, forwards to ${t}`);
        }
        assert.deepEqual(viewFleas(fleas), forward[30].fleas, where);
        assert.deepEqual(traced(), { jumps: 30, shares: forward.map((_, t) => share(t)) }, where);
    }
    // A new run plays forwards, and nothing to undo before it starts.
    number('kl_view_start', 10, 2, 1);
    assert.deepEqual(JSON.parse(text('kl_view_back', 3)), { left: 2, jumps: 0, flea: 0 });
    assert.equal(JSON.parse(text('kl_view_trace', 100, 0)).jumps, 0);
});
