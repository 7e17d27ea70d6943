// SPDX-License-Identifier: GPL-3.0-or-later
// The presentation view, as the desktop's (presentation/): the run of a
// lesson over the whole screen, large counts, every flea a dot on its dog,
// the share over the jumps with its exact mean and band, New run, Pause,
// Step, the speed and playing backwards. Its run is its own in the core (kl_view_*), not the
// window's; every figure comes from there, this part only draws.
'use strict';

// `page`: $, the core's calls (text, call, json, core), kl_style, the
// texts (language, qsTranslate, fill), the link's settings (params), and
// analyse(run), which opens the analysis on the view's run (or, with null,
// gives it back to the window's).
globalThis.kormelaufPresent = (page) => {
    const { $, text, call, json, core, style, language, qsTranslate, fill } = page;
    const limits = style.limits;
    const colours = style.present;
    const tr = (source) => qsTranslate('PresentationWindow', source);
    const number = (x, decimals = 0) => text('kl_number', x, decimals, language);
    const view = $('present');
    const dogs = $('presentDogs');
    const trace = $('presentTrace');
    const speed = $('presentSpeed');
    const fleasBox = $('presentFleas');
    const startBox = $('presentStart');
    const seedBox = $('presentSeed');
    const numbers = $('presentNumbers');
    const backwards = $('presentBackwards');
    for (const [name, colour] of Object.entries(colours)) {
        document.documentElement.style.setProperty(
            `--present-${name.replace(/[A-Z]/g, (c) => `-${c.toLowerCase()}`)}`,
            colour,
        );
    }
    // Up to this many fleas each is a dot; above, the dogs show their counts.
    const MostDots = 100;

    // ---- The run ---------------------------------------------------------

    let run = { fleas: 0, start: 0, seed: 0 };
    let state = { left: 0, jumps: 0, flea: 0 };
    let running = true;
    let pace = limits.defaultPace;
    let owed = 0;
    let last = 0;
    let moving = null; // the flea on its way: { flea, since, ms }
    let frames = 0; // frames of the loop, for the tests: none while paused
    let timings = null; // the work of each frame, while measured

    const seedOf = (t) => (/^[0-9]{1,10}$/.test(t) && Number(t) <= limits.mostSeed ? Number(t) : null);
    const within = (box, low, high) => Math.min(Math.max(Math.round(Number(box.value) || low), low), high);

    function newRun() {
        const fleas = within(fleasBox, limits.fewestFleas, limits.mostFleas);
        fleasBox.value = String(fleas);
        startBox.max = String(fleas);
        const start = within(startBox, 0, fleas);
        startBox.value = String(start);
        const seed = seedOf(seedBox.value.trim());
        run = { fleas, start, seed: call('kl_view_start', fleas, start, seed ?? -1) };
        backwards.checked = false; // a new run plays forwards
        state = json('kl_view_jumps', 0);
        owed = 0;
        last = performance.now();
        moving = null;
        $('presentSeedShown').textContent = fill(tr('Startwert dieses Laufs: %1'), run.seed);
        traceCache.bound = -1; // the trace anew
        draw();
        schedule();
    }

    function jump(count) {
        state = json(backwards.checked ? 'kl_view_back' : 'kl_view_jumps', count);
        if (backwards.checked && state.jumps === 0 && running) {
            setRunning(false); // at the start: nothing more to undo
        }
        const slow = !running || pace <= limits.animatedPace;
        // Seen to move at slow paces and on a single step: most of the time
        // until the next jump, at most 0.4 s.
        moving =
            slow && run.fleas <= MostDots
                ? {
                      flea: state.flea,
                      since: performance.now(),
                      ms: running ? Math.min(400, 600 / Math.max(pace, 1)) : 400,
                  }
                : null;
    }

    function setRunning(on) {
        running = on;
        owed = 0;
        last = performance.now();
        if (!on && moving === null) {
            cancelAnimationFrame(pending); // the frame asked for, not wanted now
            pending = 0;
        }
        retranslate();
        schedule();
    }
    const togglePause = () => setRunning(!running);
    function step() {
        if (running) {
            setRunning(false);
        }
        jump(1);
        draw();
        schedule();
    }
    function setPosition(position) {
        speed.value = String(Math.min(Math.max(position, 0), limits.paceSteps));
        pace = call('kl_pace_at', Number(speed.value));
        retranslate();
    }
    // Backwards the clock and Step undo jumps; forwards again the run goes
    // on from where it stands. The trace shows the run as played now.
    function setBackwards(on) {
        backwards.checked = on;
        state = json(on ? 'kl_view_back' : 'kl_view_jumps', 0);
        traceCache.bound = -1;
        draw();
    }
    const faster = () => setPosition(Number(speed.value) + limits.paceKeyStep);
    const slower = () => setPosition(Number(speed.value) - limits.paceKeyStep);

    // ---- Frames ----------------------------------------------------------

    // A frame is asked for only while the run goes on or a flea is on its
    // way: paused, the view wakes nothing.
    let pending = 0;
    function schedule() {
        if (!pending && !view.hidden && (running || moving !== null)) {
            pending = requestAnimationFrame(frame);
        }
    }
    // A frame after a longer pause (a hidden tab) makes the jumps of this
    // much time only.
    const MostCaughtUp = 1000;
    function frame(now) {
        pending = 0;
        const began = performance.now();
        frames += 1;
        let changed = moving !== null;
        if (running) {
            owed += (Math.min(Math.max(now - last, 0), MostCaughtUp) * pace) / 1000;
            last = now;
            const due = Math.floor(owed);
            if (due > 0) {
                owed -= due;
                jump(due);
                changed = true;
            }
        }
        if (moving !== null && now - moving.since >= moving.ms) {
            moving = null;
        }
        if (changed) {
            draw();
        }
        timings?.push(performance.now() - began);
        schedule();
    }

    // ---- Drawing ---------------------------------------------------------

    // A canvas at the device's pixels for its CSS size; its 2D context
    // scaled to CSS pixels.
    // The canvases' CSS sizes, kept by a ResizeObserver: measured in a
    // frame, after the readouts' texts changed, they would lay the view out
    // anew every frame.
    const sizes = new Map();
    const resized = new ResizeObserver((entries) => {
        for (const entry of entries) {
            sizes.set(entry.target, { width: entry.contentRect.width, height: entry.contentRect.height });
        }
        traceCache.bound = -1;
        draw();
    });
    function fitted(canvas) {
        const ratio = window.devicePixelRatio || 1;
        if (!sizes.has(canvas)) {
            const { width, height } = canvas.getBoundingClientRect();
            sizes.set(canvas, { width, height });
        }
        const box = sizes.get(canvas);
        const w = Math.max(1, Math.round(box.width * ratio));
        const h = Math.max(1, Math.round(box.height * ratio));
        if (canvas.width !== w || canvas.height !== h) {
            canvas.width = w;
            canvas.height = h;
        }
        const g = canvas.getContext('2d');
        g.setTransform(ratio, 0, 0, ratio, 0, 0);
        return { g, width: box.width, height: box.height };
    }

    function showReadouts() {
        $('presentLeft').textContent = fill(tr('Links: %1'), number(state.left));
        $('presentRight').textContent = fill(tr('Rechts: %1'), number(run.fleas - state.left));
        $('presentJump').textContent = fill(tr('Sprung %1'), number(state.jumps));
    }

    function drawDogs() {
        const { g, width, height } = fitted(dogs);
        const gap = Math.max(8, width * 0.02);
        const w = (width - 3 * gap) / 2;
        const area = (left) => ({ x: left ? gap : 2 * gap + w, y: gap / 2, w, h: height - gap });
        g.fillStyle = colours.background;
        g.fillRect(0, 0, width, height);
        g.lineWidth = 3;
        for (const left of [true, false]) {
            const a = area(left);
            g.strokeStyle = left ? colours.left : colours.right;
            g.fillStyle = left ? colours.leftTint : colours.rightTint;
            g.beginPath();
            g.roundRect(a.x + 1.5, a.y + 1.5, a.w - 3, a.h - 3, 12);
            g.fill();
            g.stroke();
        }
        const n = run.fleas;
        if (n > MostDots) {
            g.font = `bold ${Math.max(16, Math.min(area(true).h * 0.35, 120))}px sans-serif`;
            g.textAlign = 'center';
            g.textBaseline = 'middle';
            for (const left of [true, false]) {
                const a = area(left);
                g.fillStyle = left ? colours.left : colours.right;
                g.fillText(number(left ? state.left : n - state.left), a.x + a.w / 2, a.y + a.h / 2);
            }
            return;
        }
        // The most square cells for n dots in a dog's area.
        const a0 = area(true);
        const columns = Math.min(Math.max(Math.ceil(Math.sqrt((n * a0.w) / Math.max(a0.h, 1))), 1), n);
        const rows = Math.ceil(n / columns);
        const cw = a0.w / columns;
        const ch = a0.h / rows;
        const r = Math.min(cw, ch) * 0.36;
        const centre = (i, left) => {
            const a = area(left);
            return [a.x + ((i % columns) + 0.5) * cw, a.y + (Math.floor(i / columns) + 0.5) * ch];
        };
        let travel = 1;
        if (moving !== null) {
            const s = Math.min(Math.max((performance.now() - moving.since) / moving.ms, 0), 1);
            travel = s * s * (3 - 2 * s); // eased
        }
        g.font = `bold ${Math.max(8, Math.round(r * 0.95))}px sans-serif`;
        g.textAlign = 'center';
        g.textBaseline = 'middle';
        for (let i = 0; i < n; ++i) {
            const left = core._kl_view_on_left(i + 1) === 1;
            let [x, y] = centre(i, left);
            if (moving !== null && i + 1 === moving.flea && travel < 1) {
                const [fx, fy] = centre(i, !left);
                x = fx + (x - fx) * travel;
                y = fy + (y - fy) * travel;
            }
            g.beginPath();
            g.arc(x, y, r, 0, 2 * Math.PI);
            g.fillStyle = left ? colours.left : colours.right;
            g.fill();
            if (i + 1 === state.flea) {
                g.lineWidth = Math.max(2, r * 0.3);
                g.strokeStyle = colours.jumped;
                g.stroke();
            }
            // Numbers no smaller than the view's smallest text: on dots too
            // small for that, none.
            if (numbers.checked && r * 0.95 >= 16) {
                g.fillStyle = colours.onDot;
                g.fillText(String(i + 1), x, y);
            }
        }
    }

    // The trace: the plot's frame, band, mean and labels drawn once per
    // bound and size onto a layer; the run's columns fetched from the
    // core as far as they changed.
    const traceCache = { bound: -1, width: 0, height: 0, layer: document.createElement('canvas'), run: [] };
    // The caption below the plot, in as many lines as the width asks for.
    function captionLines(g, width) {
        const caption = qsTranslate('ShareTrace', 'Sprünge → · Anteil links ↑ · gestrichelt: Erwartung, Band: ±2σ');
        const lines = [];
        for (const word of caption.split(' · ')) {
            const joined = lines.length > 0 ? `${lines.at(-1)} · ${word}` : word;
            if (lines.length > 0 && g.measureText(joined).width <= width - 8) {
                lines[lines.length - 1] = joined;
            } else {
                lines.push(word);
            }
        }
        return lines;
    }
    // The plot's frame in CSS pixels: the share's labels on the left, the
    // jumps' and the caption below, in 16 px type.
    function plotArea(g, width, height) {
        const em = 20;
        const left = g.measureText(fill(qsTranslate('ShareTrace', '%1 %'), 100)).width + em;
        const below = 2 * em + em * captionLines(g, width).length;
        return { x: left, y: em / 2, w: Math.max(1, width - left - em), h: Math.max(1, height - em / 2 - below) };
    }
    function drawTraceLayer(width, height, bound) {
        const layer = traceCache.layer;
        const ratio = window.devicePixelRatio || 1;
        layer.width = Math.max(1, Math.round(width * ratio));
        layer.height = Math.max(1, Math.round(height * ratio));
        const g = layer.getContext('2d');
        g.setTransform(ratio, 0, 0, ratio, 0, 0);
        g.font = '16px sans-serif';
        const area = plotArea(g, width, height);
        traceCache.area = area;
        g.fillStyle = colours.background;
        g.fillRect(0, 0, width, height);
        const columns = Math.max(1, Math.floor(area.w));
        const theory = json('kl_view_theory', columns).theory;
        const count = theory.length / 4;
        const x = (c) => area.x + (c / count) * area.w;
        const y = (share) => area.y + area.h - (share / 100) * area.h;
        if (count > 0) {
            g.beginPath();
            for (let c = 0; c < count; ++c) {
                g.lineTo(x(c), y(theory[4 * c + 3]));
                g.lineTo(x(c + 1), y(theory[4 * c + 3]));
            }
            for (let c = count - 1; c >= 0; --c) {
                g.lineTo(x(c + 1), y(theory[4 * c + 2]));
                g.lineTo(x(c), y(theory[4 * c + 2]));
            }
            g.fillStyle = colours.band;
            g.fill();
            g.beginPath();
            for (let c = 0; c < count; ++c) {
                g.lineTo(x(c + 0.5), y((theory[4 * c] + theory[4 * c + 1]) / 2));
            }
            g.setLineDash([6, 4]);
            g.lineWidth = 2;
            g.strokeStyle = colours.mean;
            g.stroke();
            g.setLineDash([]);
        }
        g.lineWidth = 1;
        g.strokeStyle = colours.axis;
        g.beginPath();
        g.moveTo(area.x - 0.5, area.y);
        g.lineTo(area.x - 0.5, area.y + area.h + 0.5);
        g.lineTo(area.x + area.w, area.y + area.h + 0.5);
        g.stroke();
        g.fillStyle = colours.text;
        g.textBaseline = 'middle';
        g.textAlign = 'right';
        for (const share of [0, 50, 100]) {
            g.fillText(fill(qsTranslate('ShareTrace', '%1 %'), share), area.x - 8, y(share));
        }
        g.textBaseline = 'top';
        g.textAlign = 'left';
        g.fillText('0', area.x, area.y + area.h + 4);
        g.textAlign = 'right';
        g.fillText(number(bound), area.x + area.w, area.y + area.h + 4);
        g.textAlign = 'center';
        captionLines(g, width).forEach((line, i) => g.fillText(line, width / 2, area.y + area.h + 28 + 20 * i));
    }

    function drawTrace() {
        const { g, width, height } = fitted(trace);
        const cache = traceCache;
        g.font = '16px sans-serif';
        // The plot's frame is measured (its caption laid out) once a size.
        const sized = width === cache.width && height === cache.height && cache.area !== undefined;
        const columns = Math.max(1, Math.floor((sized ? cache.area : plotArea(g, width, height)).w));
        // The columns from the one that held the last jump on: the earlier
        // ones are complete.
        const first = Math.max(cache.run.length / 2 - 1, 0);
        const fresh = json('kl_view_trace', columns, first);
        // Drawn anew for another bound or size; else only from the column
        // before the first fresh one, over the background put back there.
        const whole =
            fresh.bound !== cache.bound ||
            width !== cache.width ||
            height !== cache.height ||
            trace.width !== cache.layer.width;
        if (whole) {
            Object.assign(cache, { bound: fresh.bound, width, height, run: [] });
            drawTraceLayer(width, height, fresh.bound);
            Object.assign(fresh, json('kl_view_trace', columns, 0));
        } else {
            cache.run.length = 2 * first;
        }
        for (const value of fresh.run) {
            cache.run.push(value);
        }
        const area = cache.area;
        const step = area.w / fresh.spans;
        const from = whole ? 0 : Math.max(first - 1, 0);
        // In device pixels, each column on whole pixels of its own: a column
        // drawn again over the background put back is the column drawn once.
        const ratio = window.devicePixelRatio || 1;
        const layer = cache.layer;
        const x = (c) => Math.round((area.x + c * step) * ratio);
        const x0 = whole ? 0 : Math.min(Math.max(x(from), 0), layer.width - 1);
        g.setTransform(1, 0, 0, 1, 0, 0);
        g.drawImage(layer, x0, 0, layer.width - x0, layer.height, x0, 0, layer.width - x0, layer.height);
        const y = (share) => (area.y + area.h - (share / 100) * area.h) * ratio;
        // Each column from its low to its high, reaching to the one before:
        // an unbroken line at least 2.5 px thick.
        g.fillStyle = colours.left;
        const run = cache.run;
        const half = 1.25 * ratio;
        for (let c = from; 2 * c < run.length; ++c) {
            let low = run[2 * c];
            let high = run[2 * c + 1];
            if (c > 0) {
                low = Math.min(low, run[2 * c - 1]);
                high = Math.max(high, run[2 * c - 2]);
            }
            const top = y(high) - half;
            g.fillRect(x(c), top, x(c + 1) - x(c), y(low) + half - top);
        }
    }

    function draw() {
        if (view.hidden || run.fleas === 0) {
            return;
        }
        showReadouts();
        drawDogs();
        drawTrace();
    }

    // ---- Texts -----------------------------------------------------------

    function retranslate() {
        const title = tr('Kormelauf – Vorführung');
        $('presentTitle').textContent = title;
        if (!view.hidden) {
            document.title = title;
        }
        const set = (id, label, tip) => {
            $(id).textContent = label;
            if (tip) {
                $(id).title = tip;
            }
        };
        set('presentNew', tr('Neuer Lauf'), tr('Ein neuer Lauf mit Anzahl, Startaufteilung und Startwert (Taste N)'));
        set(
            'presentPause',
            running ? tr('Pause') : tr('Weiter'),
            tr('Hält den Lauf an oder lässt ihn weiterlaufen (Leertaste)'),
        );
        set('presentStep', tr('Schritt'), tr('Genau ein Sprung; ein laufender Lauf hält dafür an (Pfeil nach rechts)'));
        set('presentFull', qsTranslate('Page', 'Vollbild'));
        set('presentAnalysis', qsTranslate('Page', 'Analyse (F2)'));
        set('presentClose', qsTranslate('Page', 'Zurück zum Fenster'));
        set('presentSpeedLabel', fill(tr('Tempo: %1/s'), number(pace, pace < 10 ? 1 : 0)));
        speed.title = tr('Sprünge je Sekunde, von 0,5 bis 1000 (Tasten + und −)');
        speed.setAttribute('aria-label', tr('Tempo'));
        speed.setAttribute('aria-valuetext', fill(tr('Tempo: %1/s'), number(pace, pace < 10 ? 1 : 0)));
        set('presentFleasLabel', tr('Flöhe:'));
        fleasBox.title = tr('Anzahl der Flöhe, 2 bis 1000; gilt ab dem nächsten Lauf');
        fleasBox.setAttribute('aria-label', tr('Anzahl der Flöhe'));
        set('presentStartLabel', tr('Am Start links:'));
        startBox.title = tr('So viele Flöhe (Nummer 1 bis L₀) sitzen am Start auf dem linken Hund');
        startBox.setAttribute('aria-label', tr('Flöhe am Start links'));
        set('presentSeedLabel', tr('Startwert:'));
        seedBox.placeholder = tr('neu je Lauf');
        seedBox.title = tr('0 bis 4294967295: derselbe Startwert gibt denselben Lauf; leer: jeder Lauf einen neuen');
        seedBox.setAttribute('aria-label', tr('Startwert'));
        set('presentNumbersLabel', tr('Flöhe nummerieren'));
        numbers.title = tr('Zeigt die Nummer jedes Flohs (bis 100 Flöhe)');
        set('presentBackwardsLabel', tr('Rückwärts abspielen'));
        backwards.title = tr(
            'Spielt den Lauf Sprung für Sprung zurück bis zum Start: Jeder Sprung macht sich selbst rückgängig (Taste B)',
        );
        // The desktop's keys, then the page's own.
        const keys = tr(
            'Tasten: Leertaste Pause/Weiter · → ein Sprung · + / − Tempo · N neuer Lauf · F11 Vollbild · F2 Analyse',
        );
        const backKey = qsTranslate('Page', 'B rückwärts');
        const pageKeys = qsTranslate('Page', 'Esc zurück zum Fenster');
        $('presentKeys').textContent = `${keys} · ${backKey} · ${pageKeys}`;
        $('presentLeft').setAttribute('aria-label', tr('Flöhe links'));
        $('presentRight').setAttribute('aria-label', tr('Flöhe rechts'));
        $('presentJump').setAttribute('aria-label', tr('Sprünge'));
        dogs.setAttribute('aria-label', tr('Die beiden Hunde und ihre Flöhe'));
        trace.setAttribute('aria-label', tr('Anteil links über die Sprünge, mit Erwartung und Band'));
        view.setAttribute('aria-label', title);
    }

    // ---- Opening and closing -------------------------------------------

    let windowTitle = document.title;
    let returnTo = null; // the view comes back when the analysis of its run closes
    function toggle(open) {
        if (open === !view.hidden) {
            return;
        }
        if (open) {
            windowTitle = document.title;
        }
        view.hidden = !open;
        document.body.classList.toggle('presenting', open);
        // The link's note shows above the view while it is open.
        if (open) {
            view.prepend($('linkNote'));
        } else {
            document.body.prepend($('linkNote'));
        }
        if (open) {
            retranslate();
            if (run.fleas === 0) {
                newRun();
            }
            last = performance.now();
            draw();
            schedule();
            $('presentPause').focus();
        } else {
            cancelAnimationFrame(pending);
            pending = 0;
            document.title = windowTitle;
            if (document.fullscreenElement) {
                document.exitFullscreen().catch(() => {});
            }
        }
    }
    function analyse() {
        toggle(false);
        returnTo = true;
        page.analyse({ seed: run.seed, fleas: run.fleas });
    }
    // Closed, the analysis of the view's run gives the view back, and
    // the analysis the window's run.
    new MutationObserver(() => {
        if ($('analysis').hidden && returnTo) {
            returnTo = null;
            page.analyse(null);
            toggle(true);
        }
    }).observe($('analysis'), { attributes: true, attributeFilter: ['hidden'] });

    function toggleFullScreen() {
        if (document.fullscreenElement) {
            document.exitFullscreen().catch(() => {});
        } else {
            document.documentElement.requestFullscreen?.().catch(() => {});
        }
    }
    document.addEventListener('fullscreenchange', () => {
        $('presentFull').setAttribute('aria-pressed', String(document.fullscreenElement !== null));
    });

    $('openPresent').addEventListener('click', () => toggle(true));
    $('presentClose').addEventListener('click', () => {
        toggle(false);
        $('openPresent').focus();
    });
    $('presentNew').addEventListener('click', newRun);
    $('presentPause').addEventListener('click', togglePause);
    $('presentStep').addEventListener('click', step);
    $('presentFull').addEventListener('click', toggleFullScreen);
    $('presentAnalysis').addEventListener('click', analyse);
    speed.addEventListener('input', () => setPosition(Number(speed.value)));
    fleasBox.addEventListener('change', () => {
        fleasBox.value = String(within(fleasBox, limits.fewestFleas, limits.mostFleas));
        startBox.max = fleasBox.value;
    });
    numbers.addEventListener('change', draw);
    backwards.addEventListener('change', () => setBackwards(backwards.checked));
    resized.observe(dogs);
    resized.observe(trace);

    // Keys: in the view its own, F3 from the window; typing into a field
    // keeps its keys but Escape.
    document.addEventListener(
        'keydown',
        (e) => {
            if ($('handbook').open || $('error').open || $('share').open) {
                return;
            }
            if (view.hidden) {
                if (e.key === 'F3' && $('analysis').hidden) {
                    e.preventDefault();
                    toggle(true);
                }
                return;
            }
            const typing = e.target.matches?.('input[type="text"], input[type="number"]');
            // A check box keeps Space, to be ticked.
            const ticking = e.key === ' ' && (e.target === numbers || e.target === backwards);
            const keys = {
                Escape: () => {
                    toggle(false);
                    $('openPresent').focus();
                },
                F3: () => toggle(false),
                F2: analyse,
            };
            if (!typing && !ticking && !e.ctrlKey && !e.altKey && !e.metaKey) {
                Object.assign(keys, {
                    ' ': togglePause,
                    ArrowRight: step,
                    '+': faster,
                    '-': slower,
                    '−': slower,
                    n: newRun,
                    N: newRun,
                    b: () => setBackwards(!backwards.checked),
                    B: () => setBackwards(!backwards.checked),
                });
                if (e.target === speed) {
                    delete keys.ArrowRight;
                }
            }
            const act = keys[e.key];
            if (act) {
                e.preventDefault();
                e.stopPropagation();
                act();
            }
        },
        true,
    );

    // ---- The link's settings ----------------------------------------

    const params = page.params;
    const notes = [];
    // The core reads a setting as both editions take it (kl_setup): one
    // it rejects is named in the page's link note.
    const taken = (name) => {
        const value = params.get(name);
        if (value === null) {
            return null;
        }
        return json('kl_setup', `${name}=${encodeURIComponent(value)}`).rejected.length === 0 ? value : undefined;
    };
    const fleasParam = taken('fleas');
    if (fleasParam) {
        fleasBox.value = fleasParam;
        startBox.max = fleasParam;
    }
    const seedParam = taken('seed');
    if (seedParam) {
        seedBox.value = seedParam;
    }
    const startParam = taken('start');
    if (startParam !== null && (startParam === undefined || Number(startParam) > Number(fleasBox.value))) {
        notes.push(
            fill(
                qsTranslate('Page', 'Startaufteilung „%1“ im Link ist keine ganze Zahl von 0 bis %2; verwendet: 0.'),
                params.get('start'),
                fleasBox.value,
            ),
        );
    } else if (startParam) {
        startBox.value = startParam;
    }
    const speedParam = taken('speed');
    if (speedParam === undefined) {
        notes.push(
            fill(
                qsTranslate('Page', 'Tempo „%1“ im Link ist keine Zahl von %2 bis %3 je Sekunde; verwendet: %4.'),
                params.get('speed'),
                number(limits.slowestPace, 1),
                number(limits.fastestPace),
                number(limits.defaultPace),
            ),
        );
    }
    setPosition(call('kl_position_for', speedParam ? Number(speedParam) : limits.defaultPace));
    const viewParam = taken('view');
    if (viewParam === undefined) {
        notes.push(
            fill(
                qsTranslate('Page', 'Ansicht „%1“ im Link ist weder „present“ noch „window“; verwendet: das Fenster.'),
                params.get('view'),
            ),
        );
    }
    if (notes.length > 0) {
        $('linkNote').append(...notes.map((note) => Object.assign(document.createElement('p'), { textContent: note })));
        $('linkNote').hidden = false;
    }
    retranslate();

    // The view's set-up as a link's query and the desktop's command line,
    // both written by the core: {query, command, rejected}.
    const setup = () => {
        const query = new URLSearchParams({
            view: 'present',
            fleas: String(run.fleas || fleasBox.value),
            start: String(run.fleas ? run.start : startBox.value),
            seed: String(run.fleas ? run.seed : seedBox.value),
            // Four digits, as the core writes a speed.
            speed: String(Number(pace.toPrecision(4))),
        });
        if (params.get('lang') !== null && page.languages.includes(params.get('lang'))) {
            query.set('lang', params.get('lang'));
        }
        return json('kl_setup', query.toString());
    };

    if (viewParam === 'present') {
        toggle(true);
    }

    return {
        toggle,
        setup,
        isOpen: () => !view.hidden,
        // For the tests and the benchmark.
        test: {
            frames: () => frames,
            setup: () => setup(),
            // The trace's pixels as drawn, and as drawn anew from the whole run.
            trace() {
                const pixels = () =>
                    Array.from(trace.getContext('2d').getImageData(0, 0, trace.width, trace.height).data);
                const shown = pixels();
                traceCache.bound = -1;
                draw();
                return { shown, whole: pixels(), left: colours.left, width: trace.width };
            },
            state: () =>
                Object.assign({}, state, run, {
                    running,
                    pace,
                    position: Number(speed.value),
                    backwards: backwards.checked,
                }),
            measure(on) {
                const taken = timings ?? [];
                timings = on ? [] : null;
                return taken;
            },
        },
    };
};
