// SPDX-License-Identifier: GPL-3.0-or-later
// Time's arrow on the page, in Debian's chromium:
//   node timearrow-test.mjs KORMELAUF.html
// the Verlauf plot read backwards, the quiz's score and verdict after ten
// bets (the same words and band as the desktop's), and axe on the quiz.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launch, openPage, axeSource, axeFindings } from './chromium.mjs';

const [htmlFile] = process.argv.slice(2);
const pageUrl = pathToFileURL(resolve(htmlFile)).href;
const browser = await launch();
after(() => browser.close());

async function analysedRun(fleas, seed, jumps, lang = 'de') {
    const page = await openPage(browser, `${pageUrl}?fleas=${fleas}&seed=${seed}&lang=${lang}`, {
        viewport: { width: 1400, height: 900 },
    });
    await page.evaluate(() => window.kormelaufTest.hold(true));
    await page.click('#start');
    await page.evaluate((k) => window.kormelaufTest.jumps(k), jumps);
    await page.keyboard.press('F2');
    assert.ok(await page.isVisible('#analysis'));
    return page;
}

// The points of the first line of a plot (the run's), in pixels.
const runLine = (page, plot) =>
    page
        .locator(`#plot-${plot} svg polyline`)
        .first()
        .getAttribute('points')
        .then((p) => p.split(' ').map((xy) => xy.split(',').map(Number)));

test('Rückwärts draws the run from its last jump to its first', async () => {
    const page = await analysedRun(20, 5, 150);
    const forward = await runLine(page, 'history');
    await page.check('#historyBackwards');
    const backward = await runLine(page, 'history');
    // One point per jump 0..150, then the last jump again, where the plot's
    // curves end: the same abscissae, the heights read from the other end.
    assert.equal(forward.length, 152);
    assert.equal(backward.length, forward.length);
    for (let s = 0; s <= 150; s++) {
        assert.equal(backward[s][0], forward[s][0], `x at ${s}`);
        assert.equal(backward[s][1], forward[150 - s][1], `y at ${s}`);
    }
    assert.equal(backward[151][1], forward[0][1]); // ends where the run began
    const note = await page.textContent('#historyText');
    assert.ok(note.startsWith('Rückwärts: Bei Schritt s steht der Stand nach Sprung 150 − s'), note);
    assert.ok(note.endsWith('bei 0 Flöhen links.'), note);
    await page.uncheck('#historyBackwards');
    assert.deepEqual(await runLine(page, 'history'), forward);
    await page.context().close();
});

// From the start the answer is on the plot: forwards the share starts at
// 0 % (the plot's bottom), backwards it ends there.
async function betTen(page, rightOnes) {
    for (let bet = 0; bet < 10; bet++) {
        const line = await runLine(page, 'quiz');
        const backward = line.at(-1)[1] > line[0][1]; // lower on screen: nearer 0 %
        const right = bet < rightOnes;
        await page.click(backward === right ? '#quizBackward' : '#quizForward');
        const outcome = await page.textContent('#quizOutcome');
        assert.ok(/^(Richtig|Right)/.test(outcome) === right, outcome);
    }
}

test('the quiz keeps the score and judges it against guessing after ten bets', async () => {
    const page = await analysedRun(20, 1, 10);
    await page.click('#tab-quiz');
    await page.selectOption('#quizFrom', '0');
    assert.equal(await page.textContent('#quizVerdict'), 'Nach 10 Wetten steht hier, was das Ergebnis sagt.');
    await betTen(page, 9);
    assert.equal(
        await page.textContent('#quizScore'),
        '9 von 10 Wetten richtig (90 %). Mit Raten (50 %) liegen mit 97,9 % Wahrscheinlichkeit 2 bis 8 richtig (20 bis 80 %).',
    );
    assert.equal(
        await page.textContent('#quizVerdict'),
        'Öfter richtig, als Raten erklärt: Diese Ausschnitte verraten die Richtung der Zeit.',
    );
    await page.click('#quizRestart');
    assert.equal(await page.textContent('#quizScore'), '0 von 0 Wetten richtig (0 %).');
    await betTen(page, 5);
    assert.ok((await page.textContent('#quizVerdict')).startsWith('So oft liegt man auch mit Raten richtig'));

    await page.addScriptTag({ content: readFileSync(axeSource, 'utf8') });
    const { violations } = await axeFindings(page);
    assert.deepEqual(violations, []);
    await page.context().close();
});

test('in English the quiz speaks English', async () => {
    const page = await analysedRun(20, 1, 10, 'en');
    await page.click('#tab-quiz');
    await page.selectOption('#quizFrom', '0');
    await betTen(page, 10);
    assert.equal(
        await page.textContent('#quizVerdict'),
        'Right more often than guessing explains: these stretches give away the direction of time.',
    );
    assert.equal(await page.textContent('#tab-quiz'), "Time's arrow");
    await page.context().close();
});
