// SPDX-License-Identifier: GPL-3.0-or-later
// Ensembles in workers. A page from a file cannot share memory between
// threads, so the runs are split into shards, one a worker, each computed
// by the core on its own; the core merges their texts exactly as
// `kormelauf --merge`, and the analysis view's Ensemble tab shows the
// result.
'use strict';

// `page`: $, the core's calls (text, call, core), the compiled core
// (coreModule) for the workers, the ranges of the form's fields
// (style.limits), the texts (qsTranslate, fill) and the analysis view
// (view: show, download, format).
globalThis.kormelaufEnsemble = (page) => {
    const { $, text, call, core, coreModule, style, qsTranslate, fill, view } = page;
    const { whole, jumpsDative } = view.format;
    const showAnalysis = view.show;
    const download = view.download;
    const limits = style.limits;

    const workerSource = URL.createObjectURL(
        new Blob([$('core').textContent, '\n', $('worker').textContent], { type: 'text/javascript' }),
    );
    let workers = [];
    let ensembleEdited = false;
    ['ensFleas', 'ensRuns', 'ensJumps', 'ensSeed'].forEach((id) =>
        $(id).addEventListener('input', () => {
            ensembleEdited = true;
        }),
    );

    function endEnsemble() {
        workers.forEach((w) => w.terminate());
        workers = [];
        $('ensStart').disabled = false;
        $('ensCancel').disabled = true;
    }

    function startEnsemble(settings, count) {
        endEnsemble();
        const { fleas: n, runs: m, jumps: t, seed: s } = settings;
        const shards = [];
        for (let i = 0; i < count; ++i) {
            const first = Math.floor((i * m) / count);
            shards.push({
                fleas: n,
                jumps: t,
                seed: s,
                firstRun: first,
                runs: Math.floor(((i + 1) * m) / count) - first,
            });
        }
        const done = new Array(count).fill(0);
        const texts = new Array(count).fill(null);
        const samples = new Array(count).fill('');
        $('ensStart').disabled = true;
        $('ensCancel').disabled = false;
        $('ensProgress').value = 0;
        $('ensStatus').textContent =
            count === 1
                ? fill(
                      qsTranslate('Page', 'Ensemble läuft: %1 Läufe zu je %2, in einem Worker.'),
                      whole(m),
                      jumpsDative(t),
                  )
                : fill(
                      qsTranslate('Page', 'Ensemble läuft: %1 Läufe zu je %2, auf %3 Worker verteilt.'),
                      whole(m),
                      jumpsDative(t),
                      count,
                  );
        workers = shards.map((shard, i) => {
            const w = new Worker(workerSource);
            w.onmessage = (e) => {
                if ('progress' in e.data) {
                    done[i] = e.data.progress * shard.runs;
                    $('ensProgress').value = done.reduce((a, b) => a + b, 0) / m;
                    return;
                }
                texts[i] = e.data.shard;
                samples[i] = e.data.samples ?? '';
                done[i] = shard.runs;
                if (texts.every((x) => x !== null)) {
                    endEnsemble();
                    try {
                        texts.forEach((x, j) => core.FS.writeFile(`/shard-${j}`, x));
                        samples.forEach((x, j) => core.FS.writeFile(`/samples-${j}`, x));
                        call('kl_ensemble_merge', count);
                        texts.forEach((x, j) => core.FS.unlink(`/shard-${j}`));
                        samples.forEach((x, j) => core.FS.unlink(`/samples-${j}`));
                    } catch (error) {
                        // Out of memory, or shards that do not fit: the
                        // core ends (the WebAssembly build throws nothing).
                        $('ensStatus').textContent = fill(
                            qsTranslate('Page', 'Das Ensemble ist fehlgeschlagen: %1'),
                            error.message,
                        );
                        return;
                    }
                    $('ensProgress').value = 1;
                    $('ensCsv').disabled = false;
                    $('ensStatus').textContent = fill(
                        qsTranslate('Page', 'Fertig: %1 Läufe zu je %2, %3 Flöhe, Startwert %4.'),
                        whole(m),
                        jumpsDative(t),
                        n,
                        s,
                    );
                    showAnalysis();
                }
            };
            w.onerror = (e) => {
                endEnsemble();
                $('ensStatus').textContent = fill(
                    qsTranslate('Page', 'Das Ensemble ist fehlgeschlagen: %1'),
                    e.message,
                );
            };
            w.postMessage(Object.assign({ module: coreModule }, shard));
            return w;
        });
    }

    // The form's fields checked here, with the page's own words in its
    // language: the browser's bubbles speak the browser's.
    const ensembleFields = [
        ['ensFleas', qsTranslate('EnsembleTab', 'Flohzahl N'), limits.fewestFleas, limits.mostFleas],
        ['ensRuns', qsTranslate('Page', 'Läufe M'), limits.fewestRuns, limits.mostRuns],
        ['ensJumps', qsTranslate('EnsembleTab', 'Sprünge je Lauf T'), limits.fewestJumps, limits.mostJumps],
        //: The ensemble form's field (a label, capitalised; the core's
        //: "Startwert" is a word inside its sentences).
        ['ensSeed', qsTranslate('Page', 'Startwert'), 0, limits.mostSeed],
    ];
    for (const [id, , low, high] of ensembleFields) {
        $(id).min = String(low);
        $(id).max = String(high);
    }
    function ensembleFieldsValid() {
        for (const [id, name, low, high] of ensembleFields) {
            const value = $(id).value.trim();
            const ok = /^[0-9]{1,10}$/.test(value) && Number(value) >= low && Number(value) <= high;
            $(id).setAttribute('aria-invalid', String(!ok));
            if (!ok) {
                $('ensStatus').textContent = fill(
                    qsTranslate('Page', '%1: bitte eine ganze Zahl von %2 bis %3 eingeben.'),
                    name,
                    whole(low),
                    whole(high),
                );
                $(id).focus();
                return false;
            }
        }
        return true;
    }
    $('ensembleForm').addEventListener('submit', (e) => {
        e.preventDefault();
        if (!ensembleFieldsValid()) {
            return;
        }
        const settings = {
            fleas: Number($('ensFleas').value),
            runs: Number($('ensRuns').value),
            jumps: Number($('ensJumps').value),
            seed: Number($('ensSeed').value),
        };
        startEnsemble(settings, Math.max(1, Math.min(navigator.hardwareConcurrency || 2, 8, settings.runs)));
    });
    $('ensCancel').addEventListener('click', () => {
        endEnsemble();
        $('ensProgress').value = 0;
        $('ensStatus').textContent = qsTranslate(
            'Page',
            'Abgebrochen; gezeigt ist weiter das letzte fertige Ensemble.',
        );
    });
    $('ensCsv').addEventListener('click', () => {
        const r = JSON.parse(text('kl_ensemble', 1));
        download(
            `kormelauf-ensemble-${r.fleas}-${r.jumps}-${r.runs}-${r.seed}.csv`,
            new Blob([text('kl_ensemble_csv')], { type: 'text/csv' }),
        );
    });

    // Opened on a run, the form offers that run's count and seed, until it
    // is edited.
    function offerRun({ seed, fleas }) {
        if (seed !== null && fleas !== null && !ensembleEdited) {
            $('ensFleas').value = String(fleas);
            $('ensSeed').value = String(seed);
        }
    }

    return { start: startEnsemble, end: endEnsemble, offerRun };
};
