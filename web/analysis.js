// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis view: Verlauf, Verteilung, Entropie, Wiederkehr and
// Ensemble, as in the desktop's analysis window, its tabs, its exports and
// the run's CSV. Every figure comes from the core (kl_history and the
// others, as JSON objects with named fields); this part only draws them
// (charts.js) and words them.
'use strict';

// `page`: what the view needs of the page: $, the core's calls (text,
// call, json, core), its style (kl_style), the texts (language,
// qsTranslate, fill), the run the window shows (run(): { seed, fleas }),
// showError, layOut, and onOpen, called as the view opens.
globalThis.kormelaufAnalysis = (page) => {
    const { $, text, call, json, core, style, language, qsTranslate, fill } = page;
    const { PlotWidth, plotSvg, superscript } = globalThis.kormelaufCharts;
    const Colours = style.colours;

    const analysis = $('analysis');
    const tabs = [...document.querySelectorAll('[role="tab"]')];
    // Numbers as the desktop writes them, by the core's one formatter.
    const decimal = (x, digits) => text('kl_number', x, digits, language);
    const whole = (x) => decimal(x, 0);
    // An axis's round labels, as the desktop's (analysis/PlotAxis).
    const axis = (low, high, ticks, counts) => json('kl_axis', low, high, ticks, counts ? 1 : 0);
    // A number of jumps that may be far beyond a double's integers:
    // 1.234 as is, from a million on as m · 10^e.
    //: A number of jumps, %1 already written out; the page's own text, as the
    //: desktop's has plural forms that the page does not choose between.
    const jumpsText = (p) =>
        p.value !== null && p.value < 1e6
            ? fill(qsTranslate('Page', '%1 Sprünge'), decimal(p.value, p.value < 100 ? 1 : 0))
            : fill(qsTranslate('Page', '%1 Sprünge'), `${decimal(p.mantissa, 2)} · 10${superscript(p.exponent)}`);
    const power = (x) => {
        const exponent = Math.floor(Math.log10(x));
        return { value: x, mantissa: x / 10 ** exponent, exponent };
    };
    const chiText = (c) =>
        fill(
            c.p < 0.05
                ? qsTranslate('Page', 'χ² = %1 bei %2 Freiheitsgraden, p = %3 (auffällig: p unter %4)')
                : qsTranslate('Page', 'χ² = %1 bei %2 Freiheitsgraden, p = %3 (verträglich mit dem Gesetz)'),
            decimal(c.statistic ?? Infinity, 2),
            c.dof,
            c.p < 0.001 ? decimal(c.p, 6) : decimal(c.p, 3),
            decimal(0.05, 2),
        );
    // The desktop's captions and the names of the files, which tell runs
    // apart: kormelauf-history-N20-seed7-2000.png.
    const jumpsCaption = (t) =>
        t === 1 ? qsTranslate('AnalysisTexts', '1 Sprung') : fill(qsTranslate('AnalysisTexts', '%1 Sprünge'), whole(t));
    // After "nach" or "zu je": "1 Sprung", "1.024 Sprüngen".
    const jumpsDative = (t) =>
        t === 1
            ? qsTranslate('AnalysisTexts', '1 Sprung')
            : fill(qsTranslate('AnalysisTexts', '%1 Sprüngen', 'after "nach" or "von"'), whole(t));
    const runCaption = (r) =>
        fill(qsTranslate('Export', 'N = %1, %2, Startwert %3'), r.fleas, jumpsCaption(r.jumps), r.seed);
    const runFile = (name, r) => `kormelauf-${name}-N${r.fleas}-seed${r.seed}-${r.jumps}`;
    const ensembleCaption = (r) =>
        fill(
            qsTranslate('Export', 'N = %1, M = %2 Läufe, T = %3, Startwert %4'),
            r.fleas,
            whole(r.runs),
            jumpsCaption(r.jumps),
            r.seed,
        );
    const ensembleFile = (name, r) => `kormelauf-${name}-N${r.fleas}-M${r.runs}-T${r.jumps}-seed${r.seed}`;

    // Verlauf's other runs: how many runs of this N together, and runs of
    // 10, 100 and 1000 fleas beside them; below its plot.
    {
        const row = document.createElement('p');
        row.className = 'historyRuns';
        const runsLabel = document.createElement('label');
        runsLabel.textContent = qsTranslate('HistoryTab', 'Läufe im Verlauf') + ' ';
        const runs = document.createElement('input');
        Object.assign(runs, { id: 'historyRuns', type: 'number', min: 1, max: 20, value: 1 });
        runs.title = qsTranslate(
            'HistoryTab',
            'Wie viele Läufe gleicher Flohzahl und gleichen Starts zusammen: dieser und die mit den folgenden Startwerten (1 bis 20)',
        );
        runsLabel.append(runs);
        const severalLabel = document.createElement('label');
        const several = document.createElement('input');
        Object.assign(several, { id: 'historySeveral', type: 'checkbox' });
        severalLabel.append(several, ` ${qsTranslate('HistoryTab', 'Da&zu N = 10, 100 und 1000').replace('&', '')}`);
        row.append(runsLabel, ' ', severalLabel);
        $('plot-history').after(row);
        runs.addEventListener('input', () => showAnalysis());
        several.addEventListener('change', () => showAnalysis());
    }

    // The Ensemble's distance to equilibrium d(t): its plot, the time to
    // read it at and what it reads, below the ensemble's figures; made
    // here, before the export buttons are bound.
    {
        const after = $('ensChi');
        const plot = document.createElement('div');
        plot.className = 'plot';
        plot.id = 'plot-ensembleDistance';
        const row = document.createElement('p');
        const label = document.createElement('label');
        label.textContent = qsTranslate('EnsembleTab', 'Zeitpunkt t für d(t)') + ' ';
        const input = document.createElement('input');
        Object.assign(input, { id: 'ensDistanceTime', type: 'number', min: 0, max: 1000000, value: 0 });
        label.append(input);
        row.append(label);
        const readout = document.createElement('p');
        readout.id = 'ensDistance';
        readout.className = 'figure';
        readout.setAttribute('aria-live', 'polite');
        const exports = document.createElement('p');
        exports.className = 'exports';
        for (const [kind, words] of [
            ['png', qsTranslate('Page', 'd(t) als PNG')],
            ['svg', qsTranslate('Page', 'd(t) als SVG')],
        ]) {
            const b = document.createElement('button');
            b.type = 'button';
            b.disabled = true;
            b.dataset[kind] = 'ensembleDistance';
            b.textContent = words;
            exports.append(b, ' ');
        }
        after.after(plot, row, readout, exports);
        input.addEventListener('input', () => showDistance());
    }

    // Klasse: the class's own results (classtable.js).
    const classView = globalThis.kormelaufClass(page, (name, plot) => drawPlot(name, plot), download);

    const plots = {}; // name -> { svg, title, file, height }
    function drawPlot(name, plot) {
        const { svg, height } = plotSvg(name, plot, { decimal, whole, axis });
        plots[name] = { svg, title: plot.title, file: plot.file, height };
        $(`plot-${name}`).innerHTML = svg;
    }

    // The run's tabs: the record of the run the window shows.
    const columnsOf = () => 360;
    function showHistory() {
        const backwards = $('historyBackwards').checked;
        const r = json(backwards ? 'kl_reversed_history' : 'kl_history', columnsOf());
        if (!r.run) {
            $('historyText').textContent = qsTranslate('Page', 'Noch kein Lauf: Start im Hauptfenster beginnt einen.');
            $('plot-history').innerHTML = '';
            delete plots.history;
            return;
        }
        const n = r.fleas;
        // The other runs, each a line; the desktop's colours: this N's
        // runs a paler blue under one legend entry, the other N each its own.
        const runs = Math.min(20, Math.max(1, Math.round(Number($('historyRuns').value) || 1)));
        const several = $('historySeveral').checked;
        const others = runs > 1 || several ? json('kl_history_runs', columnsOf(), runs, several ? 1 : 0).others : [];
        const companions = others.slice(0, runs - 1);
        const otherColours = { 10: Colours.fleas10, 100: Colours.fleas100, 1000: Colours.fleas1000 };
        const otherSeries = others.map((o, i) => {
            const companion = i < runs - 1;
            return {
                kind: 'line',
                name: companion
                    ? i === 0
                        ? fill(
                              qsTranslate('HistoryTab', 'Läufe mit den Startwerten %1 bis %2'),
                              o.seed,
                              companions.at(-1).seed,
                          )
                        : ''
                    : fill(qsTranslate('HistoryTab', '%1 Flöhe, Startwert %2'), o.fleas, o.seed),
                colour: companion ? '#9999ff' : otherColours[o.fleas],
                width: 1,
                points: o.run.map((c) => [c.from, c.low, c.high]),
            };
        });
        drawPlot('history', {
            caption: runCaption(r),
            file: runFile('history', r),
            title: qsTranslate('HistoryTab', 'Verlauf: Anteil der Flöhe links über den ganzen Lauf'),
            xLabel: qsTranslate('RunPlotTab', 'Sprünge'),
            yLabel: qsTranslate('HistoryTab', 'Anteil links (%)'),
            x: [0, Math.max(r.jumps, 1)],
            y: [0, 100],
            series: [
                {
                    kind: 'band',
                    name: qsTranslate('HistoryTab', 'Erwartungswert ± 2 Standardabweichungen (exakt)'),
                    colour: Colours.band,
                    points: r.theory.map((c) => [c.from, c.bandLow, c.bandHigh]),
                },
                ...otherSeries,
                {
                    kind: 'line',
                    name: qsTranslate('HistoryTab', 'Dieser Lauf: Anteil links'),
                    colour: Colours.run,
                    width: 1,
                    points: r.run.map((c) => [c.from, c.low, c.high]),
                },
                {
                    kind: 'line',
                    name: qsTranslate('HistoryTab', 'Erwartungswert (exakt)'),
                    colour: Colours.theory,
                    points: r.theory.map((c) => [c.from, c.meanLow, c.meanHigh]),
                },
            ],
        });
        if (backwards) {
            $('historyText').textContent = fill(
                qsTranslate(
                    'HistoryTab',
                    'Rückwärts: Bei Schritt s steht der Stand nach Sprung %1 − s, die exakten Kurven laufen mit. Der Lauf endet, wo er begann: bei %2 Flöhen links.',
                ),
                whole(r.jumps),
                r.start,
            );
            return;
        }
        $('historyText').textContent = fill(
            qsTranslate(
                'Page',
                'Nach %1: %2 von %3 Flöhen links (%4 %); erwartet %5 ± %6 (Standardabweichung, exakt). Startwert %7.',
            ),
            jumpsDative(r.jumps),
            r.current,
            n,
            decimal(r.run.at(-1).low, 1), // the last column: the last jump alone
            decimal(r.expected, 2),
            decimal(r.sd, 2),
            r.seed,
        );
    }

    $('historyBackwards').addEventListener('change', () => showAnalysis());

    // Zeitpfeil: which way does the film run? Rounds and score from the
    // core (kl_quiz_round, kl_quiz_score); the page keeps the count.
    const quiz = { seed: Math.floor(Math.random() * 2 ** 32), right: 0, bets: 0, round: null };
    function newQuizRound() {
        const fleas = Math.min(1000, Math.max(2, Math.round(Number($('quizFleas').value) || 100)));
        quiz.round = json('kl_quiz_round', fleas, Number($('quizFrom').value), quiz.seed, 0);
        quiz.seed = (quiz.seed + 1) % 2 ** 32;
        drawPlot('quiz', {
            caption: '',
            file: 'kormelauf-zeitpfeil',
            title: qsTranslate('TimeArrowTab', 'Läuft der Film vorwärts oder rückwärts?'),
            xLabel: qsTranslate('TimeArrowTab', 'Schritte des Ausschnitts'),
            yLabel: qsTranslate('TimeArrowTab', 'Anteil links (%)'),
            x: [0, quiz.round.share.length - 1],
            y: [0, 100],
            series: [
                {
                    kind: 'line',
                    name: qsTranslate('TimeArrowTab', 'Anteil der Flöhe links'),
                    colour: Colours.run,
                    width: 1.5,
                    points: quiz.round.share.map((y, s) => [s, y, y]),
                },
            ],
        });
    }
    function showQuizScore() {
        const r = json('kl_quiz_score', quiz.right, quiz.bets);
        let score = fill(
            qsTranslate('TimeArrowTab', '%1 von %2 Wetten richtig (%3 %).'),
            r.right,
            r.bets,
            decimal(r.share, 0),
        );
        if (r.judged) {
            score += ` ${fill(
                qsTranslate(
                    'TimeArrowTab',
                    'Mit Raten (50 %) liegen mit %1 % Wahrscheinlichkeit %2 bis %3 richtig (%4 bis %5 %).',
                ),
                decimal(100 * r.probability, 1),
                r.low,
                r.high,
                decimal((100 * r.low) / r.bets, 0),
                decimal((100 * r.high) / r.bets, 0),
            )}`;
        }
        $('quizScore').textContent = score;
        $('quizVerdict').textContent = r.verdict;
    }
    function showQuiz() {
        if (!quiz.round) {
            newQuizRound();
            showQuizScore();
        }
    }
    function bet(backward) {
        const right = backward === quiz.round.backward;
        quiz.right += right ? 1 : 0;
        quiz.bets += 1;
        const way = quiz.round.backward
            ? qsTranslate('TimeArrowTab', 'rückwärts')
            : qsTranslate('TimeArrowTab', 'vorwärts');
        $('quizOutcome').textContent = fill(
            right
                ? qsTranslate('TimeArrowTab', 'Richtig: Der Film lief %1.')
                : qsTranslate('TimeArrowTab', 'Falsch: Der Film lief %1.'),
            way,
        );
        showQuizScore();
        newQuizRound();
        enableExports();
    }
    $('quizForward').addEventListener('click', () => bet(false));
    $('quizBackward').addEventListener('click', () => bet(true));
    $('quizRestart').addEventListener('click', () => {
        quiz.right = 0;
        quiz.bets = 0;
        $('quizOutcome').textContent = '';
        showQuizScore();
    });
    for (const id of ['quizFleas', 'quizFrom']) {
        $(id).addEventListener('change', () => newQuizRound());
    }

    function showDistribution() {
        const r = json('kl_distribution');
        if (!r.bars) {
            $('burnInText').textContent = qsTranslate('Page', 'Noch kein Lauf: Start im Hauptfenster beginnt einen.');
            $('agreementText').textContent = '';
            $('plot-distribution').innerHTML = '';
            delete plots.distribution;
            return;
        }
        const n = r.fleas;
        const first = r.bars[0].k;
        const last = r.bars.at(-1).k;
        const shares = r.bars.map((b) => [b.k, b.share]);
        const law = r.bars.map((b) => [b.k, b.law]);
        const highest = Math.max(...r.bars.map((b) => Math.max(b.share, b.law)));
        drawPlot('distribution', {
            caption: runCaption(r),
            file: runFile('distribution', r),
            title: qsTranslate('Page', 'Verteilung: Zeit bei jeder Aufteilung nach der Einschwingzeit'),
            xLabel: qsTranslate('Page', 'Flöhe links k'),
            yLabel: qsTranslate('DistributionTab', 'Anteil der Zeit (%)'),
            x: [first - 0.5, last + 0.5],
            y: [0, highest * 1.08],
            series: [
                { kind: 'bars', name: qsTranslate('Page', 'Dieser Lauf'), colour: Colours.run, points: shares },
                {
                    kind: 'line',
                    name: qsTranslate('DistributionTab', 'Binomialgesetz π(k) = C(N, k) / 2ᴺ'),
                    colour: Colours.theory,
                    points: law,
                },
                ...(last - first <= 60 ? [{ kind: 'dots', name: '', colour: Colours.theory, points: law }] : []),
            ],
        });
        const rule = fill(qsTranslate('DistributionTab', '(N/4)·ln N + N für N = %1'), n);
        if (r.counted === 0) {
            $('burnInText').textContent = fill(
                qsTranslate(
                    'Page',
                    'Einschwingzeit: %1 Sprünge (%2). Gezählt wird ab Sprung %1; der Lauf steht bei Sprung %3.',
                ),
                whole(r.burnIn),
                rule,
                whole(r.jumps),
            );
            $('agreementText').textContent = qsTranslate(
                'DistributionTab',
                'Übereinstimmung mit dem Binomialgesetz: noch nichts gezählt.',
            );
        } else {
            $('burnInText').textContent = fill(
                qsTranslate(
                    'Page',
                    'Einschwingzeit: %1 Sprünge (%2) zählen nicht; gezählt sind die Zeitpunkte %1 bis %3, %4 Werte.',
                ),
                whole(r.burnIn),
                rule,
                whole(r.jumps),
                whole(r.counted),
            );
            $('agreementText').textContent = fill(
                qsTranslate('Page', 'Übereinstimmung mit dem Binomialgesetz: %1'),
                chiText(r.agreement),
            );
        }
    }
    $('agreementText').title =
        language === 'de'
            ? text('kl_agreement_explained')
            : qsTranslate(
                  'Page',
                  'Die Zahl vergleicht, wie lange dieser eine Lauf bei jeder Aufteilung der Flöhe war, mit der Binomialverteilung. ' +
                      'Weil bei jedem Sprung nur ein Floh den Hund wechselt, hängen aufeinanderfolgende Aufteilungen voneinander ab; ' +
                      'ein gewöhnlicher Chi-Quadrat-Test übersieht das und meldet viel zu oft eine Abweichung, diese Prüfung rechnet es mit ein. ' +
                      'Ein p-Wert unter 5 % kommt bei einem Lauf, der der Theorie folgt, nur etwa bei jedem zwanzigsten Lauf vor, ' +
                      'sofern der Lauf viel mehr Sprünge hat als Flöhe.',
              );

    function showEntropy() {
        const r = json('kl_entropy', columnsOf());
        if (!r.run) {
            $('entropyText').textContent = qsTranslate('Page', 'Noch kein Lauf: Start im Hauptfenster beginnt einen.');
            $('plot-entropy').innerHTML = '';
            delete plots.entropy;
            return;
        }
        drawPlot('entropy', {
            caption: runCaption(r),
            file: runFile('entropy', r),
            title: qsTranslate('Page', 'Entropie: ln C(N, L) über den ganzen Lauf'),
            xLabel: qsTranslate('RunPlotTab', 'Sprünge'),
            yLabel: 'ln C(N, L)',
            x: [0, Math.max(r.jumps, 1)],
            y: [0, Math.max(r.maximum * 1.08, 1)],
            series: [
                {
                    kind: 'line',
                    name: qsTranslate('EntropyTab', 'Dieser Lauf: ln C(N, L)'),
                    colour: Colours.run,
                    width: 1,
                    points: r.run.map((c) => [c.from, c.low, c.high]),
                },
                {
                    kind: 'line',
                    name: qsTranslate('EntropyTab', 'Erwartungswert E[ln C(N, L)] (exakt)'),
                    colour: Colours.theory,
                    points: r.expected.map((c) => [c.from, c.low, c.high]),
                },
                {
                    kind: 'line',
                    name: qsTranslate('EntropyTab', 'Maximum ln C(N, ⌊N/2⌋)'),
                    colour: Colours.theory,
                    width: 1,
                    dash: true,
                    points: [
                        [0, r.maximum],
                        [Math.max(r.jumps, 1), r.maximum],
                    ],
                },
            ],
        });
        $('entropyText').textContent = fill(
            qsTranslate('Page', 'Nach %1: ln C(%2, %3) = %4; erwartet %5; höchstens %6.'),
            jumpsDative(r.jumps),
            r.fleas,
            r.current,
            decimal(r.entropy, 3),
            decimal(r.expectedEntropy, 3),
            decimal(r.maximum, 3),
        );
    }

    function showReturns() {
        const r = json('kl_returns');
        const body = $('returnTable').tBodies[0];
        if (!r.rows) {
            body.innerHTML = '';
            $('relaxationText').textContent = qsTranslate(
                'Page',
                'Noch kein Lauf: Start im Hauptfenster beginnt einen.',
            );
            $('firstEvenText').textContent = '';
            $('returnsNote').textContent = '';
            $('plot-returns').innerHTML = '';
            return;
        }
        const n = r.fleas;
        const even = Math.floor(n / 2);
        const names = [
            fill(qsTranslate('ReturnTab', 'Start: %1 links'), 0),
            fill(
                n % 2 === 0
                    ? qsTranslate('ReturnTab', 'Gleichstand: %1 links')
                    : qsTranslate('ReturnTab', 'Mitte: %1 links'),
                even,
            ),
            fill(qsTranslate('ReturnTab', 'Jetzt: %1 links'), r.current),
        ];
        body.replaceChildren(
            ...r.rows.map((row, i) => {
                const tr = document.createElement('tr');
                const th = document.createElement('th');
                th.scope = 'row';
                th.textContent = names[i];
                tr.append(th);
                for (const cell of [
                    jumpsText(row.kac),
                    whole(row.returns),
                    row.observed === null ? '–' : jumpsText(power(row.observed)),
                ]) {
                    const td = document.createElement('td');
                    td.textContent = cell;
                    tr.append(td);
                }
                return tr;
            }),
        );
        $('relaxationText').textContent = fill(
            qsTranslate(
                'Page',
                'Relaxationszeit −1 / ln(1 − 2/N): %1. In dieser Zeit schrumpft der Abstand des Mittels zu N/2 auf 1/e.',
            ),
            jumpsText(power(r.relaxation)),
        );
        $('firstEvenText').textContent =
            r.firstEven >= 0
                ? fill(
                      qsTranslate(
                          'Page',
                          'Erstes Erreichen von %1 links: erwartet nach %2 Sprüngen, in diesem Lauf nach %3.',
                      ),
                      even,
                      decimal(r.firstEvenExpected, 1),
                      jumpsDative(r.firstEven),
                  )
                : fill(
                      qsTranslate(
                          'Page',
                          'Erstes Erreichen von %1 links: erwartet nach %2 Sprüngen, in diesem Lauf noch nicht (nach %3).',
                      ),
                      even,
                      decimal(r.firstEvenExpected, 1),
                      jumpsDative(r.jumps),
                  );
        if (r.plotted.length > 0) {
            const ks = r.plotted.map((q) => q.k);
            const visited = r.plotted.filter((q) => q.jumpsPerVisit !== null);
            const values = [...r.plotted.map((q) => q.kac), ...visited.map((q) => q.jumpsPerVisit)];
            drawPlot('returns', {
                caption: runCaption(r),
                file: runFile('returns', r),
                title: qsTranslate(
                    'ReturnTab',
                    'Wiederkehr: mittlere Wiederkehrzeit je Aufteilung, nach Kac und in diesem Lauf',
                ),
                xLabel: qsTranslate('Page', 'Flöhe links k'),
                yLabel: qsTranslate('RunPlotTab', 'Sprünge'),
                log: true,
                x: [ks[0] - 0.5, ks[ks.length - 1] + 0.5],
                y: [
                    10 ** Math.floor(Math.log10(Math.min(...values))),
                    10 ** Math.ceil(Math.log10(Math.max(...values)) + 1e-9),
                ],
                series: [
                    {
                        kind: 'line',
                        name: qsTranslate('ReturnTab', 'Nach Kac: 2ᴺ / C(N, k)'),
                        colour: Colours.theory,
                        points: r.plotted.map((q) => [q.k, q.kac]),
                    },
                    {
                        kind: 'dots',
                        name: qsTranslate('Page', 'Dieser Lauf: mittlere Wiederkehrzeit'),
                        colour: Colours.run,
                        points: visited.map((q) => [q.k, q.jumpsPerVisit]),
                    },
                ],
            });
            $('returnsNote').textContent = fill(
                qsTranslate(
                    'Page',
                    'Im Diagramm: die Aufteilungen von %1 bis %2 links, ' +
                        'zu denen der Lauf nach der Einschwingzeit von %3 Sprüngen nach Kac mindestens %4-mal zurückgekehrt sein sollte.',
                ),
                ks[0],
                ks[ks.length - 1],
                whole(r.burnIn),
                r.plottedReturns,
            );
        } else {
            $('plot-returns').innerHTML = '';
            delete plots.returns;
            $('returnsNote').textContent = fill(
                qsTranslate(
                    'Page',
                    'Das Diagramm vergleicht die Aufteilungen, zu denen der Lauf nach der ' +
                        'Einschwingzeit von %1 Sprüngen nach Kac mindestens %2-mal zurückgekehrt sein sollte: ab etwa %3 Sprüngen.',
                ),
                whole(r.burnIn),
                r.plottedReturns,
                whole(r.firstPlotted),
            );
        }
    }

    function showEnsemble() {
        const r = json('kl_ensemble', columnsOf());
        if (!r.columns) {
            return;
        }
        const n = r.fleas;
        const top = Math.max(1, ...r.columns.map((c) => Math.max(c.meanHigh, c.expected + c.error)));
        drawPlot('ensembleMean', {
            caption: ensembleCaption(r),
            file: ensembleFile('ensembleMean', r),
            title: qsTranslate('Page', 'Ensemble: Mittel der Flöhe links über die Läufe, neben E[L_t]'),
            //: The ensemble plot's axis: the time t in jumps (the handbook's
            //: heading of the same words is lower-case in English).
            xLabel: qsTranslate('Page', 'Sprünge t'),
            yLabel: qsTranslate('EnsembleTab', 'Flöhe links'),
            x: [0, Math.max(r.jumps, 1)],
            y: [0, top * 1.08],
            series: [
                {
                    kind: 'band',
                    name: 'E[L_t] ± 2 √(Var L_t / M)',
                    colour: Colours.band,
                    points: r.columns.map((c) => [c.from, Math.max(0, c.expected - c.error), c.expected + c.error]),
                },
                {
                    kind: 'line',
                    name: qsTranslate('EnsembleTab', 'Mittel über die Läufe'),
                    colour: Colours.run,
                    width: 1,
                    points: r.columns.map((c) => [c.from, c.meanLow, c.meanHigh]),
                },
                {
                    kind: 'line',
                    name: qsTranslate('EnsembleTab', 'E[L_t] exakt'),
                    colour: Colours.theory,
                    points: r.columns.map((c) => [c.from, c.expected]),
                },
            ],
        });
        const first = r.bars[0].k;
        const last = r.bars.at(-1).k;
        const shares = r.bars.map((b) => [b.k, b.share]);
        const law = r.bars.map((b) => [b.k, b.law]);
        drawPlot('ensembleFinal', {
            caption: ensembleCaption(r),
            file: ensembleFile('ensembleFinal', r),
            title: qsTranslate(
                'Page',
                'Ensemble: Verteilung der Flöhe links nach T Sprüngen, neben dem exakten Gesetz p_T',
            ),
            xLabel: qsTranslate('Page', 'Flöhe links k'),
            yLabel: qsTranslate('EnsembleTab', 'Anteil der Läufe (%)'),
            x: [first - 0.5, last + 0.5],
            y: [0, Math.max(...r.bars.map((b) => Math.max(b.share, b.law))) * 1.08],
            series: [
                {
                    kind: 'bars',
                    name: qsTranslate('Page', 'Anteil der Läufe mit k links'),
                    colour: Colours.run,
                    points: shares,
                },
                { kind: 'dots', name: qsTranslate('Page', 'p_T(k) exakt'), colour: Colours.theory, points: law },
            ],
        });
        $('ensZ').textContent = fill(
            qsTranslate(
                'EnsembleTab',
                'Mittel bei T: %1, exakt %2; z-Wert %3 (|z| < 2 bei etwa 95 % der Ensembles, die der Theorie folgen).',
            ),
            decimal(r.meanAtEnd, 3),
            decimal(r.expectedAtEnd, 3),
            decimal(r.z, 2),
        );
        $('ensParity').textContent = fill(
            r.jumps % 2 === 0
                ? qsTranslate(
                      'Page',
                      'Parität: L_T hat die Parität von T = %1, also ist nur eine gerade Zahl von Flöhen links ' +
                          'möglich; p_T ist bei den anderen Aufteilungen 0 und strebt nie gegen das Binomialgesetz.',
                  )
                : qsTranslate(
                      'Page',
                      'Parität: L_T hat die Parität von T = %1, also ist nur eine ungerade Zahl von Flöhen links ' +
                          'möglich; p_T ist bei den anderen Aufteilungen 0 und strebt nie gegen das Binomialgesetz.',
                  ),
            whole(r.jumps),
        );
        $('ensChi').textContent =
            r.chi.dof > 0
                ? fill(
                      qsTranslate(
                          'Page',
                          'L_T gegen p_T (Aufteilungen der Parität von T, zu mindestens 5 erwarteten Läufen ' +
                              'zusammengefasst): %1',
                      ),
                      chiText(r.chi),
                  )
                : qsTranslate(
                      'EnsembleTab',
                      'L_T gegen p_T: zu wenige Läufe oder mögliche Aufteilungen für einen Chi-Quadrat-Test.',
                  );
        $('ensCommand').textContent = fill(
            qsTranslate('Page', 'Dasselbe Ensemble auf dem Desktop: %1'),
            `kormelauf --simulate --fleas ${n} --jumps ${r.jumps} --runs ${r.runs} --seed ${r.seed}`,
        );
        showDistance();
    }

    // d(t): exact per column, the floor of M runs and, where the core has
    // the runs' counts, the observed distance; the cut-off; the reading at t.
    function showDistance() {
        const input = $('ensDistanceTime');
        const at = Math.min(1000000, Math.max(0, Math.round(Number(input.value) || 0)));
        const r = json('kl_distance', columnsOf(), at);
        if (!r.exact) {
            return;
        }
        const series = [
            {
                kind: 'line',
                name: qsTranslate('EnsembleTab', 'd(t) exakt'),
                colour: Colours.theory,
                width: 2,
                points: r.exact.map((c) => [c.from, c.low, c.high]),
            },
            {
                kind: 'line',
                name: qsTranslate('EnsembleTab', 'Boden'),
                colour: Colours.run,
                dash: true,
                points: r.floor.map((f) => [f.t, f.floor]),
            },
        ];
        if (r.observed.length > 0) {
            series.push({
                kind: 'dots',
                name: qsTranslate('EnsembleTab', 'beobachtet'),
                colour: Colours.run,
                points: r.observed.map((o) => [o.t, o.observed]),
            });
        }
        if (r.observedAt) {
            series.push({ kind: 'line', colour: Colours.run, width: 1, points: [[r.at, 0, 1]] });
        }
        if (r.cutOff <= r.jumps) {
            series.push({
                kind: 'line',
                name: qsTranslate('EnsembleTab', 'Cut-off'),
                colour: Colours.band,
                width: 2,
                points: [[r.cutOff, 0, 1]],
            });
        }
        drawPlot('ensembleDistance', {
            caption: ensembleCaption(r),
            file: ensembleFile('ensembleDistance', r),
            title: qsTranslate('EnsembleTab', 'Abstand zum Gleichgewicht d(t)'),
            xLabel: qsTranslate('Page', 'Sprünge t'),
            yLabel: qsTranslate('EnsembleTab', 'Abstand d(t)'),
            x: [0, Math.max(r.jumps, 1)],
            y: [0, 1],
            series,
        });
        const exactText = fill(
            qsTranslate('EnsembleTab', 'd(%1) exakt %2 bei %3 Flöhen; Cut-off (N/4) ln N ≈ %4 Sprünge.'),
            whole(r.at),
            decimal(r.exactAt, 4),
            r.fleas,
            decimal(r.cutOff, 0),
        );
        const o = r.observedAt;
        $('ensDistance').textContent = o
            ? `${exactText} ${fill(
                  qsTranslate('EnsembleTab', 'Über die %1 Läufe beobachtet bei t = %2: %3 (Boden %4).'),
                  whole(r.runs),
                  whole(o.t),
                  decimal(o.observed, 4),
                  decimal(o.floor, 4),
              )}`
            : r.observed.length > 0
              ? `${exactText} ${fill(qsTranslate('EnsembleTab', 'Beobachtet nur bis T = %1.'), whole(r.jumps))}`
              : exactText;
        enableExports();
    }

    const shows = {
        history: showHistory,
        distribution: showDistribution,
        entropy: showEntropy,
        returns: showReturns,
        ensemble: showEnsemble,
        quiz: showQuiz,
        class: () => classView.show(),
    };
    let tab = 'history';
    let analysisShown = 0;
    const analysisOpen = () => !analysis.hidden;
    // `at`: the time of the jumps shown, the frame's.
    function showAnalysis(at = performance.now()) {
        if (analysisOpen()) {
            shows[tab]();
            analysisShown = at;
            enableExports();
        }
    }
    // A button that cannot act is disabled: an export without its plot,
    // the run's CSV before any run.
    function enableExports() {
        const { seed, fleas } = page.run();
        document.querySelectorAll('[data-svg], [data-png]').forEach((b) => {
            b.disabled = !plots[b.dataset.svg ?? b.dataset.png];
        });
        document.querySelectorAll('.runCsv, .csvEvery').forEach((b) => {
            b.disabled = seed === null || fleas === null;
        });
        if (fleas !== null) {
            offerEvery(call('kl_record_jumps'));
        }
    }

    function selectTab(name, focus) {
        tab = name;
        for (const t of tabs) {
            const on = t.id === `tab-${name}`;
            t.setAttribute('aria-selected', String(on));
            t.tabIndex = on ? 0 : -1;
            $(t.getAttribute('aria-controls')).hidden = !on;
            if (on && focus) {
                t.focus();
            }
        }
        showAnalysis();
    }
    tabs.forEach((t, i) => {
        t.addEventListener('click', () => selectTab(t.id.slice(4), false));
        t.addEventListener('keydown', (e) => {
            const to = { ArrowRight: i + 1, ArrowLeft: i - 1, Home: 0, End: tabs.length - 1 }[e.key];
            if (to !== undefined) {
                e.preventDefault();
                selectTab(tabs[(to + tabs.length) % tabs.length].id.slice(4), true);
            }
        });
    });

    function toggleAnalysis(open) {
        analysis.hidden = !open;
        document.body.classList.toggle('analysing', open);
        $('openAnalysis').setAttribute('aria-expanded', String(open));
        page.layOut();
        if (open) {
            page.onOpen();
            showAnalysis();
            tabs.find((t) => t.tabIndex === 0).focus();
        } else {
            $('openAnalysis').focus();
        }
    }
    $('openAnalysis').addEventListener('click', () => toggleAnalysis(analysis.hidden));
    $('closeAnalysis').addEventListener('click', () => toggleAnalysis(false));
    // F2 opens and closes it, as on the desktop; Escape closes it.
    document.addEventListener('keydown', (e) => {
        // The handbook and the share dialog over the window keep their keys
        // to themselves.
        if ($('handbook').open || $('share').open) {
            return;
        }
        if (e.key === 'F2') {
            e.preventDefault();
            toggleAnalysis(analysis.hidden);
        } else if (e.key === 'Escape' && analysisOpen() && !$('error').open) {
            toggleAnalysis(false);
        }
    });

    // ---- Downloads ------------------------------------------------------

    function download(name, blob) {
        const a = document.createElement('a');
        a.href = URL.createObjectURL(blob);
        a.download = name;
        document.body.append(a);
        a.click();
        a.remove();
        setTimeout(() => URL.revokeObjectURL(a.href), 10000);
    }
    document.querySelectorAll('[data-svg]').forEach((b) =>
        b.addEventListener('click', () => {
            const p = plots[b.dataset.svg];
            if (p) {
                download(`${p.file}.svg`, new Blob([p.svg], { type: 'image/svg+xml' }));
            }
        }),
    );
    // PNG: the SVG drawn onto a canvas at twice its size, for print.
    document.querySelectorAll('[data-png]').forEach((b) =>
        b.addEventListener('click', () => {
            const p = plots[b.dataset.png];
            if (!p) {
                return;
            }
            const image = new Image();
            image.onload = () => {
                const canvas = document.createElement('canvas');
                canvas.width = 2 * PlotWidth;
                canvas.height = 2 * p.height;
                canvas.getContext('2d').drawImage(image, 0, 0, canvas.width, canvas.height);
                canvas.toBlob((png) => download(`${p.file}.png`, png), 'image/png');
            };
            image.src = `data:image/svg+xml;base64,${btoa(unescape(encodeURIComponent(p.svg)))}`;
        }),
    );
    // The run as CSV: the columns of `kormelauf --simulate` for its seed,
    // count and the jumps made so far; or every K-th jump of them, for a
    // spreadsheet's 1 048 576 rows (one row a jump passes them after 17
    // minutes at top speed). The core hands the file over in pieces of a
    // megabyte, each a part of the Blob: the whole text is never held in
    // one piece, not in the core and not here.
    const SpreadsheetRows = 1048576;
    const everyChoices = [1, 10, 100, 1000, 10000];
    document.querySelectorAll('.csvEvery').forEach((select) => {
        select.replaceChildren(
            ...everyChoices.map((k) =>
                Object.assign(document.createElement('option'), {
                    value: String(k),
                    textContent:
                        k === 1
                            ? qsTranslate('Page', 'jeder Sprung')
                            : fill(qsTranslate('Page', 'jeder %1. Sprung'), whole(k)),
                }),
            ),
        );
        select.addEventListener('change', () => {
            document.querySelectorAll('.csvEvery').forEach((other) => {
                other.value = select.value;
            });
        });
    });
    // The choice that fits a spreadsheet, offered as the run grows past it.
    let everyChosen = false;
    document.querySelectorAll('.csvEvery').forEach((select) =>
        select.addEventListener('change', () => {
            everyChosen = true;
        }),
    );
    function offerEvery(jumpsMade) {
        if (everyChosen) {
            return;
        }
        const k = everyChoices.find((c) => Math.floor(jumpsMade / c) + 2 <= SpreadsheetRows) ?? everyChoices.at(-1);
        document.querySelectorAll('.csvEvery').forEach((select) => {
            select.value = String(k);
        });
    }
    function saveRunCsv(every) {
        const { seed, fleas } = page.run();
        if (seed === null || fleas === null) {
            return;
        }
        const jumpsMade = call('kl_record_jumps');
        const parts = [];
        core.onCsvPiece = (bytes) => {
            parts.push(new Blob([bytes]));
            return true;
        };
        try {
            if (!call('kl_record_csv_pieces', every)) {
                throw new Error(qsTranslate('Page', 'ein Teil der Datei wurde nicht angenommen'));
            }
            download(
                `kormelauf-lauf-${fleas}-${seed}-${jumpsMade}${every > 1 ? `-every${every}` : ''}.csv`,
                new Blob(parts, { type: 'text/csv' }),
            );
        } catch (error) {
            page.showError(
                fill(
                    qsTranslate('Page', 'Die CSV-Datei des Laufs konnte nicht geschrieben werden: %1'),
                    error.message || String(error),
                ),
            );
        } finally {
            core.onCsvPiece = null;
        }
    }
    document.querySelectorAll('.runCsv').forEach((b) =>
        b.addEventListener('click', () => {
            saveRunCsv(Number(b.parentElement.querySelector('.csvEvery').value));
        }),
    );

    // The window follows a run with the view at most 100 ms behind it, as
    // on the desktop: with the first frame this many milliseconds after the
    // frame whose jumps it last showed, the jumps it lacks are those of
    // less time than that, however long a frame or a refresh takes. (A
    // refresh of a tab takes 2 to 20 ms at 1000 fleas: about every sixth
    // frame.) The Ensemble tab does not follow the run.
    const AnalysisBehind = 90;
    function follow(now) {
        if (tab !== 'ensemble' && tab !== 'class' && now - analysisShown >= AnalysisBehind) {
            showAnalysis(now);
        }
    }

    return {
        show: showAnalysis,
        follow,
        // The tab shown, by its name in links (history, ..., ensemble).
        tab: () => tab,
        selectTab,
        isOpen: analysisOpen,
        toggle: toggleAnalysis,
        download,
        format: { whole, jumpsDative },
        classAnswer: () => classView.answer(),
    };
};
