// SPDX-License-Identifier: GPL-3.0-or-later
// The main window in the browser: its controls and their handlers, as on
// the desktop. The model, its readout texts, the count conversion and the
// trace raster are the core's (KormelaufCore, the same C++ in WebAssembly);
// this script only shows what the core gives and paces the jumps.
'use strict';

(async () => {
    const core = await KormelaufCore();
    const $ = (id) => document.getElementById(id);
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
    const numberSlot = core._malloc(4);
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

    function layOut() {
        const s = Math.max(0.5, Math.min(window.innerWidth / 548, window.innerHeight / 1004));
        document.documentElement.style.setProperty('--s', String(s));
        const d = s * (window.devicePixelRatio || 1);
        gauge.width = Math.round(402 * d);
        gauge.height = Math.round(25 * d);
        trace.width = Math.round(400 * d);
        trace.height = Math.round(401 * d);
        drawGauge();
        drawTrace();
    }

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
        jumps,
    };
    performance.mark('kormelauf-ready');
    document.documentElement.dataset.ready = 'true';
})();
