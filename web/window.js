// SPDX-License-Identifier: GPL-3.0-or-later
// The main window in the browser: its controls and their handlers, as on
// the desktop. The model, its readout texts, the count conversion and the
// trace raster are the core's (KormelaufCore, the same C++ in WebAssembly);
// this script only shows what the core gives and paces the jumps. It
// starts the page: the analysis view (analysis.js, drawn by charts.js)
// and the ensembles (ensemble.js) come after it in the page's one script,
// but are made here once the core is there (build-page.mjs joins them).
'use strict';

(() => {
    const $ = (id) => document.getElementById(id);
    // The texts and numbers in the page's language (texts.js).
    const { language, languages, qsTranslate, fill, coreTexts } = globalThis.kormelaufTexts;
    // The core's WebAssembly, compiled off the main thread as it is
    // unpacked, while the window is laid out and painted in its initial
    // state; the core (and each ensemble's worker) is made from it.
    const wasm = fetch(`data:application/gzip;base64,${$('wasm').textContent}`).then((packed) =>
        WebAssembly.compileStreaming(
            new Response(packed.body.pipeThrough(new DecompressionStream('gzip')), {
                headers: { 'Content-Type': 'application/wasm' },
            }),
        ),
    );
    const coreReady = KormelaufCore({
        instantiateWasm(imports, done) {
            wasm.then((module) => WebAssembly.instantiate(module, imports)).then((instance) => done(instance));
            return {};
        },
    });
    let core = null;
    const types = (args) => args.map((a) => (typeof a === 'string' ? 'string' : 'number'));
    const call = (name, ...args) => core.ccall(name, 'number', types(args), args);
    const text = (name, ...args) => core.ccall(name, 'string', types(args), args);

    const labels = ['label2', 'label3', 'labelMax', 'sprungZahl'].map($);
    const gauge = $('prozent');
    const trace = $('trace');
    const box = $('flohzahl');
    const tempo = $('tempo');
    const status = $('status');

    // The count box's text as a number, or null; the core's conversion.
    let numberSlot = 0;
    const countOf = (t) =>
        core.ccall('kl_count', 'number', ['string', 'number'], [t, numberSlot]) ? core.HEAP32[numberSlot >> 2] : null;

    // ---- Readouts -------------------------------------------------------

    let progress = 100;
    let foreColor = '#ff0000';
    const backColor = '#ff0000';

    // Inside a black frame the back colour, then the fore colour up to (not
    // including) column trunc(401 * P / 100) of the 402 design columns; the
    // percentage in white combined by exclusive-or (difference does that to
    // white): yellow over blue, cyan over red.
    function drawGauge() {
        const g = gauge.getContext('2d');
        const k = gauge.width / 402;
        const h = gauge.height;
        g.globalCompositeOperation = 'source-over';
        g.fillStyle = '#000000';
        g.fillRect(0, 0, gauge.width, h);
        g.fillStyle = backColor;
        g.fillRect(Math.round(k), Math.round(k), Math.round(400 * k), h - 2 * Math.round(k));
        const end = Math.trunc(401 * progress * 0.01);
        g.fillStyle = foreColor;
        g.fillRect(Math.round(k), Math.round(k), Math.round((end - 1) * k), h - 2 * Math.round(k));
        g.globalCompositeOperation = 'difference';
        g.fillStyle = '#ffffff';
        g.font = `${13 * k}px "MS Sans Serif", "Liberation Sans", Arial, sans-serif`;
        g.textAlign = 'center';
        g.textBaseline = 'middle';
        g.fillText(`${progress}%`, gauge.width / 2, h / 2);
        g.globalCompositeOperation = 'source-over';
        if (!pacing) {
            tellGauge();
        }
    }

    // The gauge's value for screen readers: at once on a command, while a
    // run goes on at most once a second, not with each of 60 frames.
    let pacing = false; // the frames' jumps are being shown
    let toldAt = -Infinity;
    function tellGauge() {
        toldAt = performance.now();
        gauge.setAttribute('aria-valuenow', String(progress));
    }

    // The core's 400 x 401 raster, its key colour transparent, drawn onto
    // the trace canvas, stretched to its size.
    const raster = document.createElement('canvas');
    raster.width = 400;
    raster.height = 401;
    const rasterImage = new ImageData(400, 401);
    function drawTrace() {
        if (core === null) {
            return; // an empty trace until the core is there
        }
        const at = core._kl_trace_rgba();
        rasterImage.data.set(core.HEAPU8.subarray(at, at + rasterImage.data.length));
        raster.getContext('2d').putImageData(rasterImage, 0, 0);
        const t = trace.getContext('2d');
        // Enlarged, each pixel stays a square; made smaller, a pixel-wide
        // line would fall between the pixels kept, so the raster is
        // averaged down instead.
        t.imageSmoothingEnabled = trace.width < raster.width;
        t.imageSmoothingQuality = 'high';
        t.clearRect(0, 0, trace.width, trace.height);
        t.drawImage(raster, 0, 0, trace.width, trace.height);
    }

    // New contents from the core: only the targets it names change.
    function show(readouts) {
        const r = JSON.parse(readouts);
        labels.forEach((label) => {
            if (label.id in r) {
                label.textContent = r[label.id];
            }
        });
        if ('progress' in r || 'foreColor' in r) {
            progress = r.progress ?? progress;
            foreColor = r.foreColor ?? foreColor;
            drawGauge();
        }
    }

    // Screen readers hear the counts politely on a command (Start, Stop,
    // Refresh), as the desktop's labels tell them; while a run goes on they
    // read the labels when asked, and the status says nothing: a voice
    // every few seconds for a whole lesson is more than anyone can follow.
    function announce() {
        status.textContent = [labels[0], labels[1], labels[3]]
            .map((l) => l.textContent.trim())
            .filter((t) => t !== '' && !t.endsWith('='))
            .join(', ');
        tellGauge();
    }

    // ---- The window's size --------------------------------------------

    // The window at its design size in CSS pixels, so that the browser's
    // zoom (Ctrl+plus, Ctrl+minus) enlarges and shrinks it as any page, and
    // the page scrolls where it no longer fits; fitted to the browser's
    // window instead, it kept its size whatever the zoom. The canvases
    // follow the device pixels, which the zoom changes too (a resize).
    function layOut() {
        const s = 1;
        document.documentElement.style.setProperty('--s', String(s));
        const d = s * (window.devicePixelRatio || 1);
        gauge.width = Math.round(402 * d);
        gauge.height = Math.round(25 * d);
        trace.width = Math.round(400 * d);
        trace.height = Math.round(401 * d);
        drawGauge();
        drawTrace();
    }

    // The window at its size with its gauge, before the core is there; the
    // controls answer once it is.
    layOut();
    Promise.all([coreReady, wasm]).then(([readyCore, coreModule]) => {
        core = readyCore;
        numberSlot = core._malloc(4);
        const json = (name, ...args) => JSON.parse(text(name, ...args));
        // The analysis plots' colours and the ranges of the counts, the
        // desktop's, from the core: the colours as CSS custom properties too.
        const style = json('kl_style');
        const limits = style.limits;
        for (const [name, colour] of Object.entries(style.colours)) {
            document.documentElement.style.setProperty(`--plot-${name}`, colour);
        }
        // Made below, once the window's handlers are there.
        let view = null;
        let ensemble = null;
        let share = null;
        // The run the analysis reads: the window's, or the presentation
        // view's while it is analysed from there ({ seed, fleas }).
        let viewRun = null;

        // ---- The pace -------------------------------------------------------

        // Milliseconds per jump: the designed 50 until the slider is first
        // operated, then 51 - position (50 at 1, 1 at 50).
        let interval = 50;
        let running = false;
        let held = false; // for tests: frames make no jumps
        let last = 0;
        let owed = 0;
        // A frame after a longer pause (a hidden tab, a suspended machine)
        // makes the jumps of this much time only, and the pace goes on from it;
        // slow frames on a busy machine are all caught up.
        const MostCaughtUp = 1000;

        function jumps(count) {
            show(text('kl_jumps', count));
            drawTrace();
        }

        function frame(now) {
            if (running && !held) {
                owed += Math.min(Math.max(now - last, 0), MostCaughtUp) / interval;
                last = now;
                const due = Math.floor(owed);
                if (due > 0) {
                    owed -= due;
                    pacing = true;
                    jumps(due);
                    pacing = false;
                }
                if (now - toldAt >= 1000) {
                    tellGauge();
                }
                // The analysis at most 100 ms behind the window, as on the
                // desktop: a frame later would be too late.
                view.follow(now);
            }
            requestAnimationFrame(frame);
        }

        // ---- Commands -------------------------------------------------------

        // A link that sets the page up: ?fleas=N&seed=S&tempo=P&lang=L. A
        // value the page cannot take is named in a short note, with what the
        // page uses instead; so is a parameter given twice (the first counts).
        const params = globalThis.kormelaufTexts.linkParams();
        const linkNotes = [];
        const linkValue = (name) => {
            const all = params.getAll(name);
            if (all.length > 1) {
                linkNotes.push(
                    fill(
                        qsTranslate('Page', '„%1“ steht %2-mal im Link; verwendet: der erste Wert, „%3“.'),
                        name,
                        all.length,
                        all[0],
                    ),
                );
            }
            return all.length > 0 ? all[0] : null;
        };
        // Plain decimal digits only: no sign, blank, exponent, hex or other
        // script's digits.
        const wholeIn = (value, low, high) =>
            /^[0-9]{1,10}$/.test(value ?? '') && Number(value) >= low && Number(value) <= high ? Number(value) : null;
        const seedParam = linkValue('seed');
        const fixedSeed = wholeIn(seedParam, 0, limits.mostSeed);
        if (seedParam !== null && fixedSeed === null) {
            linkNotes.push(
                fill(
                    qsTranslate(
                        'Page',
                        'Startwert „%1“ im Link ist keine ganze Zahl von 0 bis %2; ' +
                            'verwendet: bei jedem Start ein Startwert von der Uhr.',
                    ),
                    seedParam,
                    limits.mostSeed,
                ),
            );
        }
        const fleasParam = linkValue('fleas');
        const linkFleas = wholeIn(fleasParam, limits.fewestFleas, limits.mostFleas);
        if (fleasParam !== null && linkFleas === null) {
            linkNotes.push(
                fill(
                    qsTranslate('Page', 'Flohzahl „%1“ im Link ist keine ganze Zahl von %3 bis %4; verwendet: %2.'),
                    fleasParam,
                    box.value,
                    limits.fewestFleas,
                    limits.mostFleas,
                ),
            );
        }
        const tempoParam = linkValue('tempo');
        const linkTempo = wholeIn(tempoParam, 1, 50);
        if (tempoParam !== null && linkTempo === null) {
            linkNotes.push(
                fill(
                    qsTranslate('Page', 'Tempo „%1“ im Link ist keine ganze Zahl von 1 bis 50; verwendet: %2.'),
                    tempoParam,
                    tempo.value,
                ),
            );
        }
        const langParam = linkValue('lang');
        if (langParam !== null && !languages.includes(langParam)) {
            linkNotes.push(
                fill(
                    qsTranslate('Page', 'Sprache „%1“ im Link ist keine von %2; verwendet: %3.'),
                    langParam,
                    languages.join(', '),
                    language,
                ),
            );
        }
        // Whether the slider set the pace (by the link or by hand); until
        // then the pace is the designed 50 ms, whatever the slider shows.
        let paceSet = false;
        let seed = fixedSeed;
        let fleas = null;

        function showRun() {
            $('seedText').textContent = fill(qsTranslate('Page', 'Startwert: %1'), seed ?? '–');
            if (seed === null || fleas === null) {
                return;
            }
            // The same run at the same pace, in the same language as asked,
            // with the analysis at the tab open: the core's query and the
            // desktop's command line for it (the desktop opens prepared with
            // the same seed and count, so that Start there makes the same run).
            const { link, command } = share.forms(setupQuery());
            // From a file the link names the file on this machine only.
            $('fileNote').hidden = location.protocol !== 'file:';
            $('repeat').href = link;
            $('repeat').hidden = false;
            $('desktopLine').textContent = command;
            $('desktopLine').hidden = false;
        }

        // The window's set-up as a link's query.
        function setupQuery() {
            const search = new URLSearchParams();
            // Before the first run, the count in the box, if it is one.
            const count = fleas ?? countOf(box.value);
            if (count !== null) {
                search.set('fleas', count);
            }
            if (seed !== null) {
                search.set('seed', seed);
            }
            if (paceSet) {
                search.set('tempo', tempo.value);
            }
            if (languages.includes(langParam)) {
                search.set('lang', langParam);
            }
            if (view?.isOpen()) {
                search.set('tab', view.tab());
            }
            return search.toString();
        }

        // Closed, the error gives the focus back to the count box, whose
        // text it was about.
        $('error').addEventListener('close', () => box.focus());

        function showError(message) {
            // As the desktop's error box: a full stop appended where the text's
            // last character sorts after it.
            $('errorText').textContent = message + (message.slice(-1) > '.' ? '.' : '');
            $('error').showModal();
        }

        // Outside the counts a run can have (2..1000) a number becomes the
        // nearer bound; other texts stay.
        const clampFleas = (n) => Math.min(Math.max(n, limits.fewestFleas), limits.mostFleas);
        function bound() {
            const n = countOf(box.value);
            if (n !== null && (n < limits.fewestFleas || n > limits.mostFleas)) {
                box.value = String(clampFleas(n));
            }
            updateSpinValue();
        }

        function updateSpinValue() {
            const n = countOf(box.value);
            if (n === null) {
                box.removeAttribute('aria-valuenow');
            } else {
                box.setAttribute('aria-valuenow', String(n));
            }
        }

        // The count box is off while a run goes on (and after a count that
        // is not a number, until Stop), as on the desktop; but it keeps the
        // focus it has, so focus never falls to the page itself: read-only
        // and marked disabled rather than disabled, and out of the tab order.
        let boxOff = false;
        function enableBox(on) {
            boxOff = !on;
            box.readOnly = !on;
            box.tabIndex = on ? 0 : -1;
            box.setAttribute('aria-disabled', String(!on));
        }

        function start() {
            bound();
            enableBox(false);
            const n = countOf(box.value);
            if (n === null) {
                showError(text('kl_not_a_number', box.value));
                return;
            }
            fleas = clampFleas(n);
            seed = fixedSeed ?? call('kl_clock_seed');
            show(text('kl_start', fleas, seed));
            if (!running) {
                running = true;
                last = performance.now();
                owed = 0;
            }
            showRun();
            announce();
            view.show();
        }

        function stop() {
            running = false;
            enableBox(true);
            call('kl_stop');
            announce();
            view.show(); // the run as it ended
        }

        function setTempo(position) {
            if (Number(tempo.value) !== position) {
                tempo.value = String(position);
                tempoChange();
            }
        }

        // The slider's position is no time: a screen reader hears the pace
        // it gives, as on the desktop.
        function describePace() {
            $('tempoPace').textContent =
                interval === 1
                    ? qsTranslate('TForm1', '1 Millisekunde je Sprung')
                    : fill(qsTranslate('TForm1', '%1 Millisekunden je Sprung'), interval);
        }

        function tempoChange() {
            paceSet = true;
            interval = 51 - Number(tempo.value);
            describePace();
            showRun();
        }

        function refresh() {
            show(text('kl_refresh'));
            setTempo(10);
            drawTrace();
            announce();
        }

        function step(by) {
            const n = countOf(box.value) ?? limits.fewestFleas;
            box.value = String(clampFleas(n + by));
            updateSpinValue();
        }

        $('start').addEventListener('click', start);
        $('stop').addEventListener('click', stop);
        $('refresh').addEventListener('click', refresh);
        $('exit').addEventListener('click', () => {
            // A page may only close a window that a script opened; where it
            // cannot, the run ends and the page says that it has. Whatever
            // else the page started ends with it: the analysis closes and an
            // ensemble's workers stop.
            running = false;
            ensemble.end();
            if (view.isOpen()) {
                view.toggle(false);
            }
            window.close();
            $('window').hidden = true;
            $('ended').hidden = false;
        });

        // The web link is a button on the desktop: Space opens it too.
        $('feedback').addEventListener('keydown', (e) => {
            if (e.key === ' ') {
                e.preventDefault();
                $('feedback').click();
            }
        });

        box.addEventListener('keydown', (e) => {
            if (boxOff) {
                return;
            } else if (e.key === 'ArrowUp' || e.key === 'ArrowDown') {
                e.preventDefault();
                step(e.key === 'ArrowUp' ? 1 : -1);
            } else if (e.key === 'Enter') {
                e.preventDefault();
                start();
            }
        });
        // Typing takes digits, signs and the decimal separator; pasting anything.
        box.addEventListener('beforeinput', (e) => {
            if (
                e.inputType === 'insertText' &&
                e.data !== null &&
                [...e.data].some((c) => !/[0-9+-]/.test(c) && c !== separator)
            ) {
                e.preventDefault();
            }
        });
        box.addEventListener('input', updateSpinValue);
        box.addEventListener('blur', bound);
        // The small buttons: one step a click; held, again after 400 ms and then
        // every 100 ms.
        document.querySelectorAll('.steps button').forEach((button) => {
            let timer = null;
            const end = () => {
                clearTimeout(timer);
                timer = null;
            };
            button.addEventListener('pointerdown', (e) => {
                if (boxOff) {
                    return;
                }
                e.preventDefault();
                // A finger's tap leaves the on-screen keyboard closed.
                if (e.pointerType !== 'touch') {
                    box.focus();
                }
                const by = Number(button.dataset.step);
                step(by);
                const repeat = (delay) => {
                    timer = setTimeout(() => {
                        step(by);
                        repeat(100);
                    }, delay);
                };
                repeat(400);
            });
            for (const type of ['pointerup', 'pointerleave', 'pointercancel']) {
                button.addEventListener(type, end);
            }
        });

        // Any operation of the slider sets the pace, even one that leaves it
        // where it stood. Page Up and Page Down step by one, as the arrows do.
        for (const type of ['input', 'change', 'pointerup', 'keyup']) {
            tempo.addEventListener(type, tempoChange);
        }
        tempo.addEventListener('keydown', (e) => {
            if (e.key === 'PageUp' || e.key === 'PageDown') {
                e.preventDefault();
                tempo.value = String(Number(tempo.value) + (e.key === 'PageUp' ? 1 : -1));
            }
        });

        // ---- Start-up -------------------------------------------------------

        // The decimal separator of the texts' language, in the readouts and in
        // the count box; the core's texts in that language.
        const separator = text('kl_decimal_mark', language);
        call('kl_set_separator', separator);
        for (const [source, translation] of coreTexts) {
            core.ccall('kl_set_text', null, ['string', 'string'], [source, translation]);
        }

        box.setAttribute('aria-valuemin', String(limits.fewestFleas));
        box.setAttribute('aria-valuemax', String(limits.mostFleas));

        // The link's settings, and a note on what it asked for in vain.
        if (linkFleas !== null) {
            box.value = String(linkFleas);
            updateSpinValue();
        }
        if (linkTempo !== null) {
            tempo.value = String(linkTempo);
            interval = 51 - linkTempo;
            paceSet = true;
        }
        describePace();
        if (linkNotes.length > 0) {
            $('linkNote').replaceChildren(
                ...linkNotes.map((note) => Object.assign(document.createElement('p'), { textContent: note })),
            );
            $('linkNote').hidden = false;
        }

        view = globalThis.kormelaufAnalysis({
            $,
            text,
            call,
            json,
            core,
            style,
            language,
            qsTranslate,
            fill,
            run: () => viewRun ?? { seed, fleas },
            showError,
            layOut,
            onOpen: () => ensemble.offerRun({ seed, fleas }),
        });
        share = globalThis.kormelaufShare({ $, json, qsTranslate, download: view.download });
        $('openShare').addEventListener('click', () => share.open(setupQuery()));
        ensemble = globalThis.kormelaufEnsemble({
            $,
            text,
            call,
            core,
            coreModule,
            style,
            qsTranslate,
            fill,
            view,
        });

        const present = globalThis.kormelaufPresent({
            $,
            text,
            call,
            json,
            core,
            style,
            language,
            languages,
            qsTranslate,
            fill,
            params,
            analyse(run) {
                viewRun = run;
                call('kl_analyse', run ? 1 : 0);
                if (run && !view.isOpen()) {
                    view.toggle(true);
                }
                view.show();
            },
        });

        // The view's set-up shared as the window's is: its link opens the view.
        $('presentShareOpen').addEventListener('click', () => share.open(present.setup().query));

        call('kl_create');
        window.addEventListener('resize', layOut);
        layOut();
        showRun();
        // A link's analysis tab: the analysis open there.
        const tabParam = linkValue('tab');
        if (tabParam !== null) {
            if (json('kl_setup', new URLSearchParams({ tab: tabParam }).toString()).rejected.length === 0) {
                view.selectTab(tabParam, false);
                view.toggle(true);
            } else {
                linkNotes.push(fill(qsTranslate('Page', 'Ansicht „%1“ im Link ist keine der Analyse.'), tabParam));
                $('linkNote').replaceChildren(
                    ...linkNotes.map((note) => Object.assign(document.createElement('p'), { textContent: note })),
                );
                $('linkNote').hidden = false;
            }
        }
        requestAnimationFrame(frame);

        // For the tests in the browser: hold the pace, and make exactly
        // `count` jumps as one frame would.
        window.kormelaufTest = {
            hold(on) {
                held = on;
            },
            jumps(count) {
                jumps(count);
                view.show();
            },
            startEnsemble: (settings, count) => ensemble.start(settings, count),
            showAnalysis: () => view.show(),
            present: present.test,
            classAnswer: () => view.classAnswer(),
        };
        performance.mark('kormelauf-ready');
        document.documentElement.dataset.ready = 'true';
    });
})();
