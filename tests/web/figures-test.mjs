// SPDX-License-Identifier: GPL-3.0-or-later
// Both editions, the same figures: every tab's figures of a run, and the
// Ensemble tab's of an ensemble, as the page's binding hands them over from
// the core's WebAssembly build (under node), against those the desktop's
// tabs draw, from the core built by the desktop's compiler
// (analysis_state), field by field, by name:
//   node figures-test.mjs KORMELAUF-CORE.js ANALYSIS_STATE
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { loadCore } from '../../web/node-core.mjs';

const [coreFile, analysisState] = process.argv.slice(2);
const { core, text } = await loadCore(coreFile);
const figures = (name, ...args) => JSON.parse(text(name, ...args));
const desktop = (...args) => JSON.parse(execFileSync(analysisState, args.map(String)));
// The page's plots have this many columns (analysis.js).
const Columns = 360;

// The same fields with the same values, to the last bit: the closed forms
// take nothing from the platform's mathematical library (core-test.mjs),
// and the binding writes the shortest text that reads back to its double.
// A field one side lacks, or a value in another field's place, fails.
const assertSame = (got, want, where) => assert.deepEqual(got, want, where);

test("every tab's figures of a run are the desktop build's", () => {
    for (const [fleas, seed, jumps] of [
        [20, 7, 2000],
        [2, 7, 2000],
        [1000, 7, 30000],
        [20, 7, 100],
        [5, 3, 0],
        [50, 12345, 100000],
    ]) {
        const where = `${fleas} fleas, seed ${seed}, ${jumps} jumps`;
        core._kl_create();
        text('kl_start', fleas, seed);
        for (let left = jumps; left > 0; left -= 50000) {
            text('kl_jumps', Math.min(left, 50000));
        }
        const want = desktop('figures', fleas, seed, jumps, Columns);
        const page = {
            history: figures('kl_history', Columns),
            distribution: figures('kl_distribution'),
            entropy: figures('kl_entropy', Columns),
            returns: figures('kl_returns'),
        };
        assertSame(page, want, where);
        // Plots of a column per span of the run, and one at its last jump.
        const columns = Math.min(jumps + 1, Columns) + 1;
        assert.equal(page.history.run.length, columns, where);
        assert.equal(page.entropy.expected.length, columns, where);
        assert.equal(page.history.run.at(-1).from, jumps, where);
        assert.ok(page.distribution.bars.length > 0, where);
    }
});

test("the presentation view's run, analysed, has the desktop's figures from its start", () => {
    core._kl_create();
    text('kl_start', 20, 7);
    text('kl_jumps', 500);
    const windowFigures = figures('kl_history', Columns);
    for (const [fleas, start, seed, jumps] of [
        [20, 20, 7, 2000],
        [20, 0, 7, 2000],
        [2, 1, 3, 100],
        [1000, 700, 9, 30000],
        [30, 12, 5, 0],
    ]) {
        const where = `${fleas} fleas from ${start}, seed ${seed}, ${jumps} jumps`;
        assert.equal(core._kl_view_start(fleas, start, seed), seed, where);
        if (jumps > 0) {
            const last = figures('kl_view_jumps', jumps);
            assert.equal(last.jumps, jumps, where);
        }
        core._kl_analyse(1);
        const page = {
            history: figures('kl_history', Columns),
            distribution: figures('kl_distribution'),
            entropy: figures('kl_entropy', Columns),
            returns: figures('kl_returns'),
        };
        assertSame(page, desktop('figures', fleas, seed, jumps, Columns, start), where);
        // The theory starts where the run does.
        const first = page.history.theory[0];
        const share = (100 * start) / fleas;
        assert.ok(Math.min(Math.abs(first.meanLow - share), Math.abs(first.meanHigh - share)) < 1e-9, where);
        core._kl_analyse(0);
        assertSame(figures('kl_history', Columns), windowFigures, `${where}: the window's run`);
    }
});

test("Verlauf's other runs are the desktop's, each replayed from its seed", () => {
    for (const [fleas, seed, jumps, runs, several] of [
        [20, 7, 2000, 4, 0],
        [20, 7, 2000, 1, 1],
        [1000, 4294967294, 30000, 3, 1],
        [5, 3, 0, 20, 0],
    ]) {
        const where = `${fleas} fleas, seed ${seed}, ${jumps} jumps, ${runs} runs, several N ${several}`;
        core._kl_create();
        text('kl_start', fleas, seed);
        for (let left = jumps; left > 0; left -= 50000) {
            text('kl_jumps', Math.min(left, 50000));
        }
        const page = figures('kl_history_runs', Columns, runs, several);
        assertSame(page, desktop('runs', fleas, seed, jumps, Columns, runs, several), where);
        assert.equal(page.others.length, runs - 1 + (several ? 3 : 0), where);
        for (const other of page.others) {
            assert.equal(other.run.length, Math.min(jumps + 1, Columns) + 1, where);
        }
    }
});

test("the Ensemble tab's figures from the page's shards are the desktop's", () => {
    for (const [fleas, jumps, runs, seed, shards] of [
        [20, 2000, 50, 7, 3],
        [2, 1000, 10, 7, 2],
        [1000, 3000, 4, 7, 1],
        [10, 300, 37, 4294967295, 5],
    ]) {
        const where = `N ${fleas}, T ${jumps}, M ${runs}, seed ${seed}, ${shards} shards`;
        for (let i = 0; i < shards; ++i) {
            const first = Math.floor((i * runs) / shards);
            const count = Math.floor(((i + 1) * runs) / shards) - first;
            core.FS.writeFile(`/shard-${i}`, text('kl_ensemble_shard', fleas, jumps, count, seed, first));
        }
        core.ccall('kl_ensemble_merge', 'number', ['number'], [shards]);
        const page = figures('kl_ensemble', Columns);
        assertSame(page, desktop('ensemble', fleas, jumps, runs, seed, Columns), where);
        assert.equal(page.columns.length, Math.min(jumps + 1, Columns), where);
        assert.equal(page.runs, runs, where);
    }
});

test("the Ensemble tab's d(t) from the page's shards is the desktop's", () => {
    for (const [fleas, jumps, runs, seed, shards, at] of [
        [20, 2000, 50, 7, 3, 100],
        [2, 150, 10, 7, 2, 1000000],
        [1000, 3000, 4, 7, 1, 1727],
        [10, 300, 37, 4294967295, 5, 0],
    ]) {
        const where = `N ${fleas}, T ${jumps}, M ${runs}, seed ${seed}, ${shards} shards, at ${at}`;
        for (let i = 0; i < shards; ++i) {
            const first = Math.floor((i * runs) / shards);
            const count = Math.floor(((i + 1) * runs) / shards) - first;
            core.FS.writeFile(`/shard-${i}`, text('kl_ensemble_shard', fleas, jumps, count, seed, first));
            core.FS.writeFile(`/samples-${i}`, text('kl_ensemble_samples'));
        }
        core.ccall('kl_ensemble_merge', 'number', ['number'], [shards]);
        const page = figures('kl_distance', Columns, at);
        assertSame(page, desktop('distance', fleas, jumps, runs, seed, Columns, at), where);
        assert.equal(page.exact.length, Math.min(jumps + 1, Columns), where);
        assert.equal(page.observed.length, Math.min(jumps + 1, 201), where);
        // Without the counts the ensemble shows d(t) and the floor alone.
        core.FS.unlink(`/samples-${shards - 1}`);
        core.ccall('kl_ensemble_merge', 'number', ['number'], [shards]);
        const bare = figures('kl_distance', Columns, at);
        assert.deepEqual(bare.observed, [], where);
        assert.deepEqual(bare.exact, page.exact, where);
        for (let i = 0; i < shards - 1; ++i) {
            core.FS.unlink(`/samples-${i}`);
        }
    }
});

test("the page takes its colours and ranges from the core, the desktop's", () => {
    const style = figures('kl_style');
    assert.deepEqual(style, {
        colours: {
            run: '#0000ff',
            right: '#ff0000',
            theory: '#202020',
            band: '#d5d5d5',
            fleas10: '#e67800',
            fleas100: '#00963c',
            fleas1000: '#9600aa',
        },
        // The presentation view's, presentation/PresentationColours.h's.
        present: {
            background: '#ffffff',
            text: '#1a1a1a',
            left: '#1f4fa3',
            right: '#b02418',
            mean: '#555555',
            band: '#dce3ee',
            axis: '#595959',
            jumped: '#000000',
            leftTint: '#eef2fa',
            rightTint: '#fbeeec',
            onDot: '#ffffff',
        },
        limits: {
            fewestFleas: 2,
            mostFleas: 1000,
            fewestRuns: 2,
            mostRuns: 100000,
            fewestJumps: 1,
            mostJumps: 1000000,
            mostSeed: 4294967295,
            slowestTempo: 1,
            fastestTempo: 50,
            slowestPace: 0.5,
            fastestPace: 1000,
            defaultPace: 2,
            animatedPace: 5,
            paceSteps: 1000,
            paceKeyStep: 91,
        },
    });
});
