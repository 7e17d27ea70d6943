// SPDX-License-Identifier: GPL-3.0-or-later
// The main window in the browser: its controls and their handlers, as on
// the desktop. The model, its readout texts, the count conversion and the
// trace raster are the core's (KormelaufCore, the same C++ in WebAssembly);
// this script only shows what the core gives and paces the jumps.
'use strict';

(async () => {
    const $ = (id) => document.getElementById(id);
    // The core's WebAssembly, compiled off the main thread as it is
    // unpacked, while the window is laid out and painted in its initial
    // state; the core (and each ensemble's worker) is made from it.
    const wasm = fetch(`data:application/gzip;base64,${$('wasm').textContent}`).then((packed) =>
        WebAssembly.compileStreaming(new Response(packed.body.pipeThrough(new DecompressionStream('gzip')),
            { headers: { 'Content-Type': 'application/wasm' } })));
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
    const countOf = (t) => (core.ccall('kl_count', 'number', ['string', 'number'], [t, numberSlot])
        ? core.HEAP32[numberSlot >> 2] : null);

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

    // Screen readers hear the counts politely: at once on a command, and
    // every few seconds while a run goes on, not at the pace of the jumps.
    let announced = 0;
    function announce(now) {
        announced = now;
        status.textContent = `${labels[0].textContent}, ${labels[1].textContent}, ${labels[3].textContent}`;
    }

    // ---- The window's size --------------------------------------------

    // With the analysis open, the window takes what the analysis leaves.
    function layOut() {
        const width = document.body.classList.contains('analysing')
            ? window.innerWidth - Math.max(560, 0.55 * window.innerWidth) : window.innerWidth;
        const s = Math.max(0.5, Math.min(width / 548, window.innerHeight / 1004));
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
    core = await coreReady;
    const coreModule = await wasm;
    numberSlot = core._malloc(4);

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
                jumps(due);
            }
            if (now - announced > 3000) {
                announce(now);
            }
            if (tab !== 'ensemble' && now - analysisShown > 500) {
                showAnalysis();
            }
        }
        requestAnimationFrame(frame);
    }

    // ---- Commands -------------------------------------------------------

    const params = new URLSearchParams(location.search);
    const seedParam = params.get('seed');
    const fixedSeed = /^[0-9]{1,10}$/.test(seedParam ?? '') && Number(seedParam) <= 0xFFFFFFFF
        ? Number(seedParam) : null;
    let seed = fixedSeed;
    let fleas = null;

    function showRun() {
        $('seedText').textContent = `Startwert: ${seed ?? '–'}`;
        if (seed === null || fleas === null) {
            return;
        }
        const link = new URL(location.href);
        link.search = `?fleas=${fleas}&seed=${seed}&tempo=${tempo.value}`;
        link.hash = '';
        $('repeat').href = link.href;
        $('repeat').hidden = false;
        // The desktop window opens prepared with the same seed and count:
        // Start there makes the same run.
        $('desktopLine').textContent = `kormelauf --seed ${seed} --fleas ${fleas}`;
        $('desktopLine').hidden = false;
    }

    function showError(message) {
        // As the desktop's error box: a full stop appended where the text's
        // last character sorts after it.
        $('errorText').textContent = message + (message.slice(-1) > '.' ? '.' : '');
        $('error').showModal();
    }

    // Outside 2..1000 a number becomes the nearer bound; other texts stay.
    function bound() {
        const n = countOf(box.value);
        if (n !== null && (n < 2 || n > 1000)) {
            box.value = String(Math.min(Math.max(n, 2), 1000));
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

    function start() {
        bound();
        box.disabled = true;
        const n = countOf(box.value);
        if (n === null) {
            showError(text('kl_not_a_number', box.value));
            return;
        }
        fleas = Math.min(Math.max(n, 2), 1000);
        seed = fixedSeed ?? call('kl_clock_seed');
        show(text('kl_start', fleas, seed));
        if (!running) {
            running = true;
            last = performance.now();
            owed = 0;
        }
        showRun();
        announce(performance.now());
        showAnalysis();
    }

    function stop() {
        running = false;
        box.disabled = false;
        call('kl_stop');
        announce(performance.now());
    }

    function setTempo(position) {
        if (Number(tempo.value) !== position) {
            tempo.value = String(position);
            tempoChange();
        }
    }

    function tempoChange() {
        interval = 51 - Number(tempo.value);
        showRun();
    }

    function refresh() {
        show(text('kl_refresh'));
        setTempo(10);
        drawTrace();
        announce(performance.now());
    }

    function step(by) {
        const n = countOf(box.value) ?? 2;
        box.value = String(Math.min(Math.max(n + by, 2), 1000));
        updateSpinValue();
    }

    $('start').addEventListener('click', start);
    $('stop').addEventListener('click', stop);
    $('refresh').addEventListener('click', refresh);
    $('exit').addEventListener('click', () => {
        // A page may only close a window that a script opened; where it
        // cannot, the run ends and the page says that it has.
        running = false;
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
        if (e.key === 'ArrowUp' || e.key === 'ArrowDown') {
            e.preventDefault();
            step(e.key === 'ArrowUp' ? 1 : -1);
        } else if (e.key === 'Enter') {
            e.preventDefault();
            start();
        }
    });
    // Typing takes digits, signs and the decimal separator; pasting anything.
    box.addEventListener('beforeinput', (e) => {
        if (e.inputType === 'insertText' && e.data !== null &&
            [...e.data].some((c) => !/[0-9+-]/.test(c) && c !== separator)) {
            e.preventDefault();
        }
    });
    box.addEventListener('input', updateSpinValue);
    box.addEventListener('blur', bound);
    // The small buttons: one step a click; held, again after 400 ms and then
    // every 100 ms.
    document.querySelectorAll('.steps div').forEach((button) => {
        let timer = null;
        const end = () => {
            clearTimeout(timer);
            timer = null;
        };
        button.addEventListener('pointerdown', (e) => {
            if (box.disabled) {
                return;
            }
            e.preventDefault();
            box.focus();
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
        button.addEventListener('pointerup', end);
        button.addEventListener('pointerleave', end);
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

    // ---- The analysis view ----------------------------------------------
    //
    // Verlauf, Verteilung, Entropie, Wiederkehr and Ensemble, as in the
    // desktop's analysis window. Every figure comes from the core (kl_history
    // and the others, as JSON); this part only draws and words them. A plot
    // is drawn as SVG, shown as it is and exported as SVG or, drawn onto a
    // canvas, as PNG.

    const analysis = $('analysis');
    const tabs = [...document.querySelectorAll('[role="tab"]')];
    const de = (digits) => new Intl.NumberFormat('de-DE',
        { minimumFractionDigits: digits, maximumFractionDigits: digits });
    const decimal = (x, digits) => de(digits).format(x);
    const whole = (x) => de(0).format(x);
    const superscript = (n) => String(n).replace(/[-0-9]/g, (c) => '⁻⁰¹²³⁴⁵⁶⁷⁸⁹'['-0123456789'.indexOf(c)]);
    // A number of jumps that may be far beyond a double's integers:
    // 1.234 as is, from a million on as m · 10^e.
    const jumpsText = (p) => (p.value !== null && p.value < 1e6
        ? `${decimal(p.value, p.value < 100 ? 1 : 0)} Sprünge`
        : `${decimal(p.mantissa, 2)} · 10${superscript(p.exponent)} Sprünge`);
    const power = (x) => {
        const exponent = Math.floor(Math.log10(x));
        return { value: x, mantissa: x / 10 ** exponent, exponent };
    };
    const chiText = (c) => `χ² = ${decimal(c.statistic ?? Infinity, 2)} bei ${c.dof} Freiheitsgraden, `
        + `p = ${c.p < 0.001 ? decimal(c.p, 6) : decimal(c.p, 3)}`
        + (c.p < 0.05 ? ' (auffällig: p unter 0,05)' : ' (verträglich mit dem Gesetz)');
    const json = (name, ...args) => JSON.parse(text(name, ...args));

    const Colours = { run: '#1f5fbf', theory: '#000000', band: '#c9c9c9', bars: '#7ea6e0', ensemble: '#c0392b' };
    const PlotWidth = 720;
    const PlotHeight = 300;
    const plots = {}; // name -> { svg, title }

    // Round steps for an axis from `low` to `high`, about `count` of them.
    function ticks(low, high, count) {
        const span = high - low || 1;
        const raw = span / count;
        const magnitude = 10 ** Math.floor(Math.log10(raw));
        const step = [1, 2, 5, 10].map((m) => m * magnitude).find((s) => s >= raw);
        const out = [];
        for (let v = Math.ceil(low / step) * step; v <= high + step * 1e-9; v += step) {
            out.push(Math.abs(v) < step * 1e-9 ? 0 : v);
        }
        return { values: out, step };
    }
    const escape = (s) => String(s).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/"/g, '&quot;');

    // One plot as SVG: `series` of { kind: 'band' | 'line' | 'bars' |
    // 'dots', points: [[x, y] or [x, low, high]], colour, name, dash }, the
    // axes linear, or logarithmic in y (log: true, values > 0).
    function drawPlot(name, { title, xLabel, yLabel, x, y, log, series }) {
        const left = 70, right = 20, top = 52, bottom = 46;
        const w = PlotWidth - left - right, h = PlotHeight - top - bottom;
        const ty = (v) => (log ? Math.log10(v) : v);
        const [y0, y1] = [ty(y[0]), ty(y[1])];
        const px = (v) => left + ((v - x[0]) / (x[1] - x[0] || 1)) * w;
        const py = (v) => top + h - ((ty(v) - y0) / (y1 - y0 || 1)) * h;
        const f = (v) => v.toFixed(2);
        const parts = [];
        parts.push(`<rect x="0" y="0" width="${PlotWidth}" height="${PlotHeight}" fill="#ffffff"/>`);
        parts.push(`<text x="${left}" y="16" font-size="13" font-weight="bold">${escape(title)}</text>`);
        // Axes and grid.
        const xt = ticks(x[0], x[1], 6);
        const xDigits = xt.step < 1 ? 1 : 0;
        for (const v of xt.values) {
            parts.push(`<line x1="${f(px(v))}" x2="${f(px(v))}" y1="${top}" y2="${top + h}" stroke="#e4e4e4"/>`);
            parts.push(`<text x="${f(px(v))}" y="${top + h + 16}" font-size="11" text-anchor="middle">${whole(v) === decimal(v, xDigits) ? whole(v) : decimal(v, xDigits)}</text>`);
        }
        const yValues = log
            ? Array.from({ length: Math.floor(y1) - Math.ceil(y0) + 1 }, (_, i) => 10 ** (Math.ceil(y0) + i))
            : ticks(y[0], y[1], 5).values;
        const yStep = log ? 1 : ticks(y[0], y[1], 5).step;
        for (const v of yValues) {
            const label = log ? `10${superscript(Math.round(Math.log10(v)))}` : decimal(v, yStep < 1 ? (yStep < 0.1 ? 2 : 1) : 0);
            parts.push(`<line x1="${left}" x2="${left + w}" y1="${f(py(v))}" y2="${f(py(v))}" stroke="#e4e4e4"/>`);
            parts.push(`<text x="${left - 6}" y="${f(py(v) + 4)}" font-size="11" text-anchor="end">${label}</text>`);
        }
        parts.push(`<rect x="${left}" y="${top}" width="${w}" height="${h}" fill="none" stroke="#000000"/>`);
        parts.push(`<text x="${left + w / 2}" y="${PlotHeight - 8}" font-size="12" text-anchor="middle">${escape(xLabel)}</text>`);
        parts.push(`<text transform="translate(16 ${top + h / 2}) rotate(-90)" font-size="12" text-anchor="middle">${escape(yLabel)}</text>`);
        // The series, clipped to the plot area.
        parts.push(`<clipPath id="clip-${name}"><rect x="${left}" y="${top}" width="${w}" height="${h}"/></clipPath>`);
        parts.push(`<g clip-path="url(#clip-${name})">`);
        let legendX = left;
        const legend = [];
        for (const s of series) {
            const p = s.points.filter((q) => q.slice(1).every((v) => v !== null && Number.isFinite(v)));
            if (s.kind === 'band' && p.length > 0) {
                const upper = p.map((q) => `${f(px(q[0]))},${f(py(q[2]))}`);
                const lower = p.slice().reverse().map((q) => `${f(px(q[0]))},${f(py(Math.max(q[1], log ? 1e-300 : -Infinity)))}`);
                parts.push(`<polygon points="${upper.concat(lower).join(' ')}" fill="${s.colour}" stroke="none"/>`);
            } else if (s.kind === 'line' && p.length > 0) {
                // A column's smallest and largest value joined by a stroke.
                const pts = p.flatMap((q) => (q.length > 2 && q[1] !== q[2]
                    ? [[q[0], q[1]], [q[0], q[2]]] : [[q[0], q[1]]]));
                parts.push(`<polyline points="${pts.map((q) => `${f(px(q[0]))},${f(py(q[1]))}`).join(' ')}" fill="none" stroke="${s.colour}" stroke-width="${s.width ?? 1.5}"${s.dash ? ' stroke-dasharray="6 4"' : ''}/>`);
            } else if (s.kind === 'bars') {
                const half = Math.max(0.5, (w / (x[1] - x[0])) * 0.4);
                for (const q of p) {
                    parts.push(`<rect x="${f(px(q[0]) - half)}" y="${f(py(q[1]))}" width="${f(2 * half)}" height="${f(Math.max(0, py(y[0]) - py(q[1])))}" fill="${s.colour}"/>`);
                }
            } else if (s.kind === 'dots') {
                for (const q of p) {
                    parts.push(`<circle cx="${f(px(q[0]))}" cy="${f(py(q[1]))}" r="3" fill="${s.colour}"/>`);
                }
            }
            if (!s.name) {
                continue; // drawn with a series named before it
            }
            legend.push(`<rect x="${legendX}" y="28" width="14" height="10" fill="${s.colour}"/><text x="${legendX + 18}" y="37" font-size="11">${escape(s.name)}</text>`);
            legendX += 30 + s.name.length * 6;
        }
        parts.push('</g>', ...legend);
        const svg = `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${PlotWidth} ${PlotHeight}" width="${PlotWidth}" height="${PlotHeight}" role="img" aria-label="${escape(title)}" font-family="Liberation Sans, Arial, sans-serif">${parts.join('')}</svg>`;
        plots[name] = { svg, title };
        $(`plot-${name}`).innerHTML = svg;
    }

    // The run's tabs: the record of the run the window shows.
    const columnsOf = () => 360;
    function showHistory() {
        const r = json('kl_history', columnsOf());
        if (!r.columns) {
            $('historyText').textContent = 'Noch kein Lauf: Start im Hauptfenster beginnt einen.';
            $('plot-history').innerHTML = '';
            return;
        }
        const n = r.fleas;
        const share = (v) => (100 * v) / n;
        const cols = r.columns.concat([[r.end[0], r.current, r.current, r.end[1], r.end[2]]]);
        drawPlot('history', {
            title: 'Verlauf: Anteil der Flöhe links über den ganzen Lauf',
            xLabel: 'Sprünge', yLabel: 'Anteil links (%)', x: [0, Math.max(r.jumps, 1)], y: [0, 100],
            series: [
                { kind: 'band', name: 'Erwartungswert ± 2 Standardabweichungen (exakt)', colour: Colours.band,
                    points: cols.map((c) => [c[0], share(Math.max(0, c[3] - 2 * c[4])), share(Math.min(n, c[3] + 2 * c[4]))]) },
                { kind: 'line', name: 'Dieser Lauf: Anteil links', colour: Colours.run, width: 1,
                    points: cols.map((c) => [c[0], share(c[1]), share(c[2])]) },
                { kind: 'line', name: 'Erwartungswert (exakt)', colour: Colours.theory, points: cols.map((c) => [c[0], share(c[3])]) },
            ],
        });
        $('historyText').textContent = `Nach ${whole(r.jumps)} Sprüngen: ${r.current} von ${n} Flöhen links `
            + `(${decimal(share(r.current), 1)} %); erwartet ${decimal(r.end[1], 2)} `
            + `± ${decimal(r.end[2], 2)} (Standardabweichung, exakt). Startwert ${r.seed}.`;
    }

    function showDistribution() {
        const r = json('kl_distribution');
        if (!r.time) {
            $('burnInText').textContent = 'Noch kein Lauf: Start im Hauptfenster beginnt einen.';
            $('agreementText').textContent = '';
            $('plot-distribution').innerHTML = '';
            return;
        }
        const n = r.fleas;
        const peak = r.law[Math.floor(n / 2)];
        let first = n, last = 0;
        r.law.forEach((p, k) => {
            if (p >= 1e-4 * peak || r.time[k] > 0) {
                first = Math.min(first, k);
                last = Math.max(last, k);
            }
        });
        const ks = Array.from({ length: last - first + 1 }, (_, i) => first + i);
        const shares = ks.map((k) => [k, r.counted > 0 ? (100 * r.time[k]) / r.counted : 0]);
        const law = ks.map((k) => [k, 100 * r.law[k]]);
        const highest = Math.max(...shares.map((q) => q[1]), ...law.map((q) => q[1]));
        drawPlot('distribution', {
            title: 'Verteilung: Zeit bei jeder Aufteilung nach der Einschwingzeit',
            xLabel: 'Flöhe links k', yLabel: 'Anteil der Zeit (%)', x: [first - 0.5, last + 0.5], y: [0, highest * 1.08],
            series: [
                { kind: 'bars', name: 'Dieser Lauf', colour: Colours.bars, points: shares },
                { kind: 'line', name: 'Binomialgesetz π(k) = C(N, k) / 2ᴺ', colour: Colours.theory, points: law },
                ...(last - first <= 60 ? [{ kind: 'dots', name: '', colour: Colours.theory, points: law }] : []),
            ],
        });
        const rule = `(N/4)·ln N + N für N = ${n}`;
        if (r.counted === 0) {
            $('burnInText').textContent = `Einschwingzeit: ${whole(r.burnIn)} Sprünge (${rule}). Gezählt wird ab `
                + `Sprung ${whole(r.burnIn)}; der Lauf steht bei Sprung ${whole(r.jumps)}.`;
            $('agreementText').textContent = 'Übereinstimmung mit dem Binomialgesetz: noch nichts gezählt.';
        } else {
            $('burnInText').textContent = `Einschwingzeit: ${whole(r.burnIn)} Sprünge (${rule}) zählen nicht; gezählt `
                + `sind die Zeitpunkte ${whole(r.burnIn)} bis ${whole(r.jumps)}, ${whole(r.counted)} Werte.`;
            $('agreementText').textContent = `Übereinstimmung mit dem Binomialgesetz: ${chiText(r.agreement)}`;
        }
    }
    $('agreementText').title = text('kl_agreement_explained');

    function showEntropy() {
        const r = json('kl_entropy', columnsOf());
        if (!r.columns) {
            $('entropyText').textContent = 'Noch kein Lauf: Start im Hauptfenster beginnt einen.';
            $('plot-entropy').innerHTML = '';
            return;
        }
        const cols = r.columns.concat([[r.end[0], r.end[1], r.end[1], r.end[2]]]);
        drawPlot('entropy', {
            title: 'Entropie: ln C(N, L) über den ganzen Lauf',
            xLabel: 'Sprünge', yLabel: 'ln C(N, L)', x: [0, Math.max(r.jumps, 1)], y: [0, Math.max(r.maximum * 1.08, 1)],
            series: [
                { kind: 'line', name: 'Dieser Lauf: ln C(N, L)', colour: Colours.run, width: 1, points: cols.map((c) => [c[0], c[1], c[2]]) },
                { kind: 'line', name: 'Erwartungswert E[ln C(N, L)] (exakt)', colour: Colours.theory, points: cols.map((c) => [c[0], c[3]]) },
                { kind: 'line', name: 'Maximum ln C(N, ⌊N/2⌋)', colour: Colours.theory, width: 1, dash: true,
                    points: [[0, r.maximum], [Math.max(r.jumps, 1), r.maximum]] },
            ],
        });
        $('entropyText').textContent = `Nach ${whole(r.jumps)} Sprüngen: ln C(${r.fleas}, ${r.current}) = `
            + `${decimal(r.end[1], 3)}; erwartet ${decimal(r.end[2], 3)}; höchstens ${decimal(r.maximum, 3)}.`;
    }

    function showReturns() {
        const r = json('kl_returns');
        const body = $('returnTable').tBodies[0];
        if (!r.rows) {
            body.innerHTML = '';
            $('relaxationText').textContent = 'Noch kein Lauf: Start im Hauptfenster beginnt einen.';
            $('firstEvenText').textContent = '';
            $('returnsNote').textContent = '';
            $('plot-returns').innerHTML = '';
            return;
        }
        const n = r.fleas;
        const even = Math.floor(n / 2);
        const names = [`Start: 0 links`, `${n % 2 === 0 ? 'Gleichverteilung' : 'Mitte'}: ${even} links`, `Jetzt: ${r.current} links`];
        body.replaceChildren(...r.rows.map((row, i) => {
            const tr = document.createElement('tr');
            const th = document.createElement('th');
            th.scope = 'row';
            th.textContent = names[i];
            tr.append(th);
            for (const cell of [jumpsText(row.kac), whole(row.returns),
                row.observed === null ? '–' : jumpsText(power(row.observed))]) {
                const td = document.createElement('td');
                td.textContent = cell;
                tr.append(td);
            }
            return tr;
        }));
        $('relaxationText').textContent = `Relaxationszeit −1 / ln(1 − 2/N): ${jumpsText(power(r.relaxation))}. `
            + 'In dieser Zeit schrumpft der Abstand des Mittels zu N/2 auf 1/e.';
        $('firstEvenText').textContent = `Erstes Erreichen von ${even} links: erwartet nach `
            + `${decimal(r.firstEvenExpected, 1)} Sprüngen, ${r.firstEven >= 0
                ? `in diesem Lauf nach ${whole(r.firstEven)} Sprüngen`
                : `in diesem Lauf noch nicht (nach ${whole(r.jumps)} Sprüngen)`}.`;
        if (r.plotted.length > 0) {
            const ks = r.plotted.map((q) => q[0]);
            const values = r.plotted.flatMap((q) => [q[1], q[2]]).filter((v) => v !== null && v > 0);
            drawPlot('returns', {
                title: 'Wiederkehr: mittlere Wiederkehrzeit je Aufteilung, nach Kac und in diesem Lauf',
                xLabel: 'Flöhe links k', yLabel: 'Sprünge', log: true,
                x: [ks[0] - 0.5, ks[ks.length - 1] + 0.5],
                y: [10 ** Math.floor(Math.log10(Math.min(...values))), 10 ** Math.ceil(Math.log10(Math.max(...values)) + 1e-9)],
                series: [
                    { kind: 'line', name: 'Nach Kac: 2ᴺ / C(N, k)', colour: Colours.theory, points: r.plotted.map((q) => [q[0], q[1]]) },
                    { kind: 'dots', name: 'Dieser Lauf: mittlere Wiederkehrzeit', colour: Colours.run, points: r.plotted.map((q) => [q[0], q[2]]) },
                ],
            });
            $('returnsNote').textContent = `Im Diagramm: die Aufteilungen von ${ks[0]} bis ${ks[ks.length - 1]} links, `
                + `zu denen der Lauf nach der Einlaufzeit von ${whole(r.burnIn)} Sprüngen nach Kac mindestens `
                + `${r.plottedReturns}-mal zurückgekehrt sein sollte.`;
        } else {
            $('plot-returns').innerHTML = '';
            delete plots.returns;
            $('returnsNote').textContent = `Das Diagramm vergleicht die Aufteilungen, zu denen der Lauf nach der `
                + `Einlaufzeit von ${whole(r.burnIn)} Sprüngen nach Kac mindestens ${r.plottedReturns}-mal `
                + `zurückgekehrt sein sollte: ab etwa ${whole(Math.ceil(r.burnIn + r.plottedReturns * r.middleKac))} Sprüngen.`;
        }
    }

    function showEnsemble() {
        const r = json('kl_ensemble', columnsOf());
        if (!r.columns) {
            return;
        }
        const n = r.fleas;
        const top = Math.max(1, ...r.columns.map((c) => Math.max(c[2], c[3] + c[4])));
        drawPlot('ensembleMean', {
            title: 'Ensemble: Mittel der Flöhe links über die Läufe, neben E[L_t]',
            xLabel: 'Sprünge t', yLabel: 'Flöhe links', x: [0, Math.max(r.jumps, 1)], y: [0, top * 1.08],
            series: [
                { kind: 'band', name: 'E[L_t] ± 2 √(Var L_t / M)', colour: Colours.band,
                    points: r.columns.map((c) => [c[0], Math.max(0, c[3] - c[4]), c[3] + c[4]]) },
                { kind: 'line', name: 'Mittel über die Läufe', colour: Colours.ensemble, width: 1, points: r.columns.map((c) => [c[0], c[1], c[2]]) },
                { kind: 'line', name: 'E[L_t] exakt', colour: Colours.theory, points: r.columns.map((c) => [c[0], c[3]]) },
            ],
        });
        const peak = Math.max(...r.law);
        let first = n, last = 0;
        r.law.forEach((p, k) => {
            if (p >= 1e-4 * peak || r.final[k] > 0) {
                first = Math.min(first, k);
                last = Math.max(last, k);
            }
        });
        const ks = Array.from({ length: last - first + 1 }, (_, i) => first + i);
        const shares = ks.map((k) => [k, (100 * r.final[k]) / r.runs]);
        const law = ks.map((k) => [k, 100 * r.law[k]]);
        drawPlot('ensembleFinal', {
            title: 'Ensemble: Verteilung der Flöhe links nach T Sprüngen, neben dem exakten Gesetz p_T',
            xLabel: 'Flöhe links k', yLabel: 'Anteil der Läufe (%)', x: [first - 0.5, last + 0.5],
            y: [0, Math.max(...shares.map((q) => q[1]), ...law.map((q) => q[1])) * 1.08],
            series: [
                { kind: 'bars', name: 'Anteil der Läufe mit k links', colour: Colours.bars, points: shares },
                { kind: 'dots', name: 'p_T(k) exakt', colour: Colours.theory, points: law },
            ],
        });
        $('ensZ').textContent = `Mittel bei T: ${decimal(r.meanAtEnd, 3)}, exakt ${decimal(r.expectedAtEnd, 3)}; `
            + `z-Wert ${decimal(r.z, 2)} (|z| < 2 bei etwa 95 % der Ensembles, die der Theorie folgen).`;
        $('ensParity').textContent = `Parität: L_T hat die Parität von T = ${whole(r.jumps)}, also ist nur eine `
            + `${r.jumps % 2 === 0 ? 'gerade' : 'ungerade'} Zahl von Flöhen links möglich; p_T ist bei den anderen `
            + 'Aufteilungen 0 und strebt nie gegen das Binomialgesetz.';
        $('ensChi').textContent = r.chi.dof > 0
            ? `L_T gegen p_T (Aufteilungen der Parität von T, zu mindestens 5 erwarteten Läufen zusammengefasst): ${chiText(r.chi)}`
            : 'L_T gegen p_T: zu wenige Läufe oder mögliche Aufteilungen für einen Chi-Quadrat-Test.';
        $('ensCommand').textContent = `Dasselbe Ensemble auf dem Desktop: kormelauf --simulate --fleas ${n} `
            + `--jumps ${r.jumps} --runs ${r.runs} --seed ${r.seed}`;
    }

    const shows = { history: showHistory, distribution: showDistribution, entropy: showEntropy, returns: showReturns, ensemble: showEnsemble };
    let tab = 'history';
    let analysisShown = 0;
    const analysisOpen = () => !analysis.hidden;
    function showAnalysis() {
        if (analysisOpen()) {
            shows[tab]();
            analysisShown = performance.now();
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
        layOut();
        if (open) {
            if (seed !== null && fleas !== null && !ensembleEdited) {
                $('ensFleas').value = String(fleas);
                $('ensSeed').value = String(seed);
            }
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
    const fileStem = (name) => `kormelauf-${name}`;
    document.querySelectorAll('[data-svg]').forEach((b) => b.addEventListener('click', () => {
        const p = plots[b.dataset.svg];
        if (p) {
            download(`${fileStem(b.dataset.svg)}.svg`, new Blob([p.svg], { type: 'image/svg+xml' }));
        }
    }));
    // PNG: the SVG drawn onto a canvas at twice its size, for print.
    document.querySelectorAll('[data-png]').forEach((b) => b.addEventListener('click', () => {
        const p = plots[b.dataset.png];
        if (!p) {
            return;
        }
        const image = new Image();
        image.onload = () => {
            const canvas = document.createElement('canvas');
            canvas.width = 2 * PlotWidth;
            canvas.height = 2 * PlotHeight;
            canvas.getContext('2d').drawImage(image, 0, 0, canvas.width, canvas.height);
            canvas.toBlob((png) => download(`${fileStem(b.dataset.png)}.png`, png), 'image/png');
        };
        image.src = `data:image/svg+xml;base64,${btoa(unescape(encodeURIComponent(p.svg)))}`;
    }));
    // The run as CSV: the columns of `kormelauf --simulate` for its seed,
    // count and the jumps made so far.
    document.querySelectorAll('.runCsv').forEach((b) => b.addEventListener('click', () => {
        if (seed === null || fleas === null) {
            return;
        }
        const jumpsMade = JSON.parse(text('kl_history', 1)).jumps;
        download(`kormelauf-lauf-${fleas}-${seed}-${jumpsMade}.csv`,
            new Blob([text('kl_record_csv')], { type: 'text/csv' }));
    }));

    // ---- Ensembles in workers -------------------------------------------
    //
    // A page from a file cannot share memory between threads, so the runs
    // are split into shards, one a worker, each computed by the core on its
    // own; the core merges their texts exactly as `kormelauf --merge`.

    const workerSource = URL.createObjectURL(new Blob(
        [$('core').textContent, '\n', $('worker').textContent], { type: 'text/javascript' }));
    let workers = [];
    let ensembleEdited = false;
    ['ensFleas', 'ensRuns', 'ensJumps', 'ensSeed'].forEach((id) => $(id).addEventListener('input', () => {
        ensembleEdited = true;
    }));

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
            shards.push({ fleas: n, jumps: t, seed: s, firstRun: first, runs: Math.floor(((i + 1) * m) / count) - first });
        }
        const done = new Array(count).fill(0);
        const texts = new Array(count).fill(null);
        $('ensStart').disabled = true;
        $('ensCancel').disabled = false;
        $('ensProgress').value = 0;
        $('ensStatus').textContent = `Ensemble läuft: ${whole(m)} Läufe zu je ${whole(t)} Sprüngen, `
            + `${count === 1 ? 'in einem Worker' : `auf ${count} Worker verteilt`}.`;
        workers = shards.map((shard, i) => {
            const w = new Worker(workerSource);
            w.onmessage = (e) => {
                if ('progress' in e.data) {
                    done[i] = e.data.progress * shard.runs;
                    $('ensProgress').value = done.reduce((a, b) => a + b, 0) / m;
                    return;
                }
                texts[i] = e.data.shard;
                done[i] = shard.runs;
                if (texts.every((x) => x !== null)) {
                    endEnsemble();
                    try {
                        texts.forEach((x, j) => core.FS.writeFile(`/shard-${j}`, x));
                        call('kl_ensemble_merge', count);
                        texts.forEach((x, j) => core.FS.unlink(`/shard-${j}`));
                    } catch (error) {
                        // Out of memory, or shards that do not fit: the
                        // core ends (the WebAssembly build throws nothing).
                        $('ensStatus').textContent = `Das Ensemble ist fehlgeschlagen: ${error.message}`;
                        return;
                    }
                    $('ensProgress').value = 1;
                    $('ensCsv').disabled = false;
                    $('ensStatus').textContent = `Fertig: ${whole(m)} Läufe zu je ${whole(t)} Sprüngen, `
                        + `${n} Flöhe, Startwert ${s}.`;
                    showAnalysis();
                }
            };
            w.onerror = (e) => {
                endEnsemble();
                $('ensStatus').textContent = `Das Ensemble ist fehlgeschlagen: ${e.message}`;
            };
            w.postMessage({ ...shard, module: coreModule });
            return w;
        });
    }

    $('ensembleForm').addEventListener('submit', (e) => {
        e.preventDefault();
        const settings = {
            fleas: Number($('ensFleas').value), runs: Number($('ensRuns').value),
            jumps: Number($('ensJumps').value), seed: Number($('ensSeed').value),
        };
        startEnsemble(settings, Math.max(1, Math.min(navigator.hardwareConcurrency || 2, 8, settings.runs)));
    });
    $('ensCancel').addEventListener('click', () => {
        endEnsemble();
        $('ensProgress').value = 0;
        $('ensStatus').textContent = 'Abgebrochen; gezeigt ist weiter das letzte fertige Ensemble.';
    });
    $('ensCsv').addEventListener('click', () => {
        const r = JSON.parse(text('kl_ensemble', 1));
        download(`kormelauf-ensemble-${r.fleas}-${r.jumps}-${r.runs}-${r.seed}.csv`,
            new Blob([text('kl_ensemble_csv')], { type: 'text/csv' }));
    });

    // ---- Start-up -------------------------------------------------------

    let separator = '.';
    function readSeparator() {
        const part = new Intl.NumberFormat(navigator.language).formatToParts(1.5)
            .find((p) => p.type === 'decimal');
        separator = part ? part.value : '.';
        call('kl_set_separator', separator);
    }
    readSeparator();
    window.addEventListener('languagechange', readSeparator);

    // A link that sets the page up: ?fleas=N&seed=S&tempo=P.
    if (params.has('fleas')) {
        box.value = params.get('fleas');
        updateSpinValue();
    }
    const tempoParam = Number(params.get('tempo'));
    if (Number.isInteger(tempoParam) && tempoParam >= 1 && tempoParam <= 50) {
        tempo.value = String(tempoParam);
        interval = 51 - tempoParam;
    }

    call('kl_create');
    window.addEventListener('resize', layOut);
    layOut();
    showRun();
    requestAnimationFrame(frame);

    // For the tests in the browser: hold the pace, and make exactly
    // `count` jumps as one frame would.
    window.kormelaufTest = {
        hold(on) {
            held = on;
        },
        jumps(count) {
            jumps(count);
            showAnalysis();
        },
        startEnsemble,
        showAnalysis,
    };
    performance.mark('kormelauf-ready');
    document.documentElement.dataset.ready = 'true';
})();
