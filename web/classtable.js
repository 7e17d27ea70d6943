// SPDX-License-Identifier: GPL-3.0-or-later
// Klasse: what groups of the class measured, held against the exact law,
// as the desktop's tab. The table is kept as the core's CSV, in the
// browser and in the file saved; every change goes through the core
// (kl_class_*), which answers with the table, its plot and its verdict,
// or with the table unchanged and the refusal naming the line.
'use strict';

// `page` as the analysis view has it; `drawPlot(name, plot)` and
// `download(name, blob)` the view's.
globalThis.kormelaufClass = (page, drawPlot, download) => {
    const { $, json, language, qsTranslate, fill, style } = page;
    const tr = (s, c) => qsTranslate('ClassTab', s, c).replace('&', '');
    const Colours = style.colours;
    const Stored = 'kormelauf-class-table';
    const Aside = 'kormelauf-class-table-unreadable';
    const el = (tag, props = {}, ...children) => {
        const e = Object.assign(document.createElement(tag), props);
        e.append(...children);
        return e;
    };
    const storage = () => {
        try {
            return globalThis.localStorage ?? null;
        } catch (error) {
            // A browser that keeps nothing: the table lives as long as the page.
            refusal.textContent = error.message;
            return null;
        }
    };

    const panel = $('panel-class');
    const quantity = el(
        'select',
        { id: 'classQuantity' },
        ...[
            'Erste Zeit bis zur gleichen Aufteilung',
            'Flöhe links nach t Sprüngen',
            'p-Wert eines fairen Laufs',
            'Handlauf mit Würfel oder Münze',
        ].map((s, i) => el('option', { value: String(i), textContent: tr(s) })),
    );
    const number = (id, min, max) => el('input', { id, type: 'number', min, max });
    const fleas = number('classFleas', 2, 1000);
    const start = number('classStart', 0, 1000);
    const jump = number('classJump', 0, 100000);
    const label = (words, input) => el('label', {}, `${tr(words)} `, input);
    const note = el('p', { id: 'classStartNote', className: 'figure' });
    const body = el('tbody');
    const grid = el(
        'table',
        { id: 'classTable' },
        el('caption', { className: 'hidden', textContent: tr('Klassentabelle') }),
        el(
            'thead',
            {},
            el(
                'tr',
                {},
                el('th', { scope: 'col', textContent: tr('Gruppe') }),
                el('th', { scope: 'col', textContent: tr('Wert') }),
                el('th', { scope: 'col', textContent: tr('Zeilen &löschen') }),
            ),
        ),
        body,
    );
    const lines = el('textarea', { id: 'classLines', rows: 3, cols: 30 });
    lines.setAttribute('aria-label', qsTranslate('Page', 'Zeilen zum Anfügen'));
    lines.title = tr('Werte aus der Zwischenablage anfügen: einer je Zeile, oder „Gruppe;Wert“, mit Komma oder Punkt');
    const button = (id, words) => el('button', { id, type: 'button', textContent: tr(words) });
    const add = button('classAdd', 'E&infügen');
    const clear = button('classClear', 'Lee&ren');
    const load = button('classLoad', 'La&den…');
    const save = button('classSave', '&Speichern…');
    const file = el('input', { id: 'classFile', type: 'file', accept: '.csv,text/csv', hidden: true });
    file.setAttribute('aria-label', tr('Klassentabelle laden'));
    const refusal = el('p', { id: 'classRefusal', className: 'refusal' });
    refusal.setAttribute('role', 'alert');
    const sentence = el('p', { id: 'classSentence', className: 'figure', tabIndex: 0 });
    sentence.setAttribute('aria-live', 'polite');
    panel.prepend(
        el(
            'p',
            { className: 'classForm' },
            label('Messgröße:', quantity),
            ' ',
            label('Flöhe N:', fleas),
            ' ',
            label('Start links L₀:', start),
            ' ',
            label('Sprünge t:', jump),
        ),
        note,
        el('div', { className: 'classGrid' }, grid),
        el('p', {}, lines),
        el('p', { className: 'exports' }, add, clear, load, save, file),
        refusal,
        el('p', {
            className: 'figure',
            textContent: qsTranslate('Page', 'Die Tabelle bleibt nur in diesem Browser gespeichert.'),
        }),
    );
    $('plot-class').after(sentence);

    let table = null; // the core's last answer
    const quantityIndex = (r) => ['first-even-time', 'left-at-jump', 'p-value', 'hand-run'].indexOf(r.quantity);

    // The core's answer taken: kept, drawn and stored, or its refusal shown.
    function take(answer, refused = (text) => text) {
        refusal.textContent = answer.refusal ? refused(answer.refusal) : '';
        if (!answer.refusal || table === null) {
            table = answer;
            try {
                storage()?.setItem(Stored, table.csv);
            } catch (error) {
                refusal.textContent = fill(tr('Die Tabelle ließ sich nicht sichern: %1'), error.message);
            }
        }
        render();
        return !answer.refusal;
    }

    function render() {
        const r = table;
        const hand = r.quantity === 'hand-run';
        quantity.value = String(quantityIndex(r));
        fleas.value = r.fleas;
        start.value = r.start;
        start.max = r.fleas;
        jump.value = r.jump;
        start.disabled = !(r.quantity === 'left-at-jump' || hand);
        jump.disabled = r.quantity !== 'left-at-jump';
        note.textContent =
            r.quantity === 'first-even-time'
                ? tr('Die erste Zeit bis zur gleichen Aufteilung zählt vom Start des Programms an: alle Flöhe rechts.')
                : hand
                  ? tr('Ein Handlauf: die Zahlen links einer Gruppe der Reihe nach, vom Start an.')
                  : '';
        // One row a value and an empty row below them for the next.
        body.replaceChildren(
            ...[...r.rows, { group: '', text: '' }].map((row, i) => {
                const cell = (value, words) => {
                    const input = el('input', { value, type: 'text' });
                    input.setAttribute('aria-label', `${tr(words)} ${i + 1}`);
                    input.addEventListener('change', () => setRow(i));
                    input.addEventListener('paste', (e) => {
                        const text = e.clipboardData.getData('text/plain');
                        if (/[\n;\t]/.test(text.trim())) {
                            e.preventDefault();
                            take(json('kl_class_paste', table.csv, text, language));
                        }
                    });
                    return el('td', {}, input);
                };
                const remove = el('button', { type: 'button', textContent: '✕' });
                remove.setAttribute('aria-label', fill(qsTranslate('Page', 'Zeile %1 löschen'), i + 1));
                remove.addEventListener('click', () => take(json('kl_class_remove', table.csv, i, language)));
                const last = i === r.rows.length; // the empty row has nothing to delete
                return el(
                    'tr',
                    {},
                    cell(row.group, 'Gruppe'),
                    cell(row.text, 'Wert'),
                    el('td', {}, ...(last ? [] : [remove])),
                );
            }),
        );
        sentence.textContent = r.sentence;
        draw(r, hand);
    }

    function setRow(i) {
        const [group, value] = [...body.rows[i].querySelectorAll('input')].map((input) => input.value);
        if (i < table.rows.length || value.trim() !== '') {
            take(json('kl_class_set_row', table.csv, i, group.trim(), value, language));
            body.rows[Math.min(i + 1, body.rows.length - 1)].querySelector('input').focus();
        }
    }

    function draw(r, hand) {
        const common = {
            caption: fill('N = %1', r.fleas),
            file: 'kormelauf-klasse',
            title: tr('Klasse: die gemessenen Werte der Gruppen neben dem exakten Gesetz'),
        };
        if (hand) {
            const b = r.band;
            drawPlot(
                'class',
                Object.assign(common, {
                    xLabel: tr('Sprünge t'),
                    yLabel: tr('Flöhe links L_t'),
                    x: [0, Math.max(1, b.mean.length - 1)],
                    y: [0, r.fleas],
                    series: [
                        {
                            kind: 'band',
                            name: r.lawName,
                            colour: Colours.band,
                            points: b.mean.map((_, t) => [t, b.low[t], b.high[t]]),
                        },
                        {
                            kind: 'line',
                            name: tr('Exakter Mittelwert E[L_t]'),
                            colour: Colours.theory,
                            points: b.mean.map((m, t) => [t, m]),
                        },
                        ...b.runs.map((run) => ({
                            kind: 'line',
                            name: run.group || tr('Handlauf'),
                            colour: Colours.run,
                            width: 2,
                            points: run.counts.map((c, t) => [t, c]),
                        })),
                    ],
                }),
            );
            return;
        }
        const pValues = r.quantity === 'p-value';
        const bins = r.bins;
        const spacing = bins.length > 1 ? bins[1].low - bins[0].low : pValues ? 0.1 : 2;
        const half = 0.4 * spacing;
        const centre = (bin) => (bin.low + bin.high) / 2;
        const highest = Math.max(0, ...bins.flatMap((bin) => [bin.observed, bin.exact]));
        const measured = bins.filter((bin) => bin.count > 0);
        drawPlot(
            'class',
            Object.assign(common, {
                xLabel:
                    r.quantity === 'first-even-time'
                        ? tr('Erste Zeit bis zur gleichen Aufteilung (Sprünge)')
                        : pValues
                          ? tr('p-Wert')
                          : tr('Flöhe links nach t Sprüngen'),
                yLabel: tr('Anteil (%)'),
                x: pValues ? [0, 1] : [bins[0].low - spacing / 2, bins.at(-1).high + spacing / 2],
                y: [0, Math.max(1, 100 * highest * 1.08)],
                series: [
                    // Each bar a band from 0 to its share, as wide as the desktop's.
                    ...measured.map((bin, i) => ({
                        kind: 'band',
                        name: i === 0 ? tr('Die Klasse: Anteil der Werte') : '',
                        colour: Colours.run,
                        points: [
                            [centre(bin) - half, 0, 100 * bin.observed],
                            [centre(bin) + half, 0, 100 * bin.observed],
                        ],
                    })),
                    {
                        kind: 'dots',
                        name: r.lawName,
                        colour: Colours.theory,
                        points: bins.map((bin) => [centre(bin), 100 * bin.exact]),
                    },
                ],
            }),
        );
    }

    const settings = () =>
        take(
            json(
                'kl_class_settings',
                table.csv,
                Number(quantity.value),
                Math.round(Number(fleas.value)),
                Math.round(Number(start.value)),
                Math.round(Number(jump.value)),
                language,
            ),
        );
    for (const input of [quantity, fleas, start, jump]) {
        input.addEventListener('change', settings);
    }
    add.addEventListener('click', () => {
        // Refused, the lines stay where they were typed.
        if (take(json('kl_class_paste', table.csv, lines.value, language))) {
            lines.value = '';
        }
    });
    clear.addEventListener('click', () => take(json('kl_class_remove', table.csv, -1, language)));
    save.addEventListener('click', () =>
        download(tr('kormelauf-klasse.csv', 'the file name offered'), new Blob([table.csv], { type: 'text/csv' })),
    );
    load.addEventListener('click', () => file.click());
    file.addEventListener('change', () => {
        const chosen = file.files[0];
        chosen?.text().then((csv) => {
            take(json('kl_class_load', csv, language), (text) =>
                fill(tr('„%1“ ist nicht geladen: %2'), chosen.name, text),
            );
            file.value = '';
        });
    });

    // The table of the last visit, where there is one; one that is not
    // readable is kept aside, not overwritten by the next change.
    function restore() {
        const kept = storage()?.getItem(Stored) ?? '';
        const answer = json('kl_class_load', kept, language);
        if (answer.refusal) {
            storage()?.setItem(Aside, kept);
        }
        table = null;
        take(answer, (text) =>
            fill(tr('Die gesicherte Tabelle war nicht lesbar und liegt nun in „%1“: %2'), Aside, text),
        );
    }

    return {
        show: () => {
            if (table === null) {
                restore();
            }
        },
        // The core's last answer, the table and its figures.
        answer: () => table,
    };
};
