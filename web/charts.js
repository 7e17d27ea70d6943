// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis view's plots as SVG, shown as they are and saved as SVG or,
// drawn onto a canvas, as PNG: axes with round ticks, bands, lines
// through each column's smallest and largest value, bars and dots. It
// draws the figures it is handed and computes none.
'use strict';

globalThis.kormelaufCharts = (() => {
    const superscript = (n) => String(n).replace(/[-0-9]/g, (c) => '⁻⁰¹²³⁴⁵⁶⁷⁸⁹'['-0123456789'.indexOf(c)]);
    const PlotWidth = 720;
    const PlotHeight = 300;
    // Below the plot, the run it shows, as the desktop's exports say it.
    const CaptionHeight = 22;

    const escape = (s) => String(s).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/"/g, '&quot;');

    // One plot as SVG: `series` of { kind: 'band' | 'line' | 'bars' |
    // 'dots', points: [[x, y] or [x, low, high]], colour, name, dash }, the
    // axes linear, or logarithmic in y (log: true, values > 0); its numbers
    // written by `decimal` (x, digits) and `whole` (x), its axes' round
    // labels from `axis` (low, high, ticks, whole): the core's RoundAxis, as
    // the desktop's. `name` tells the plots of a page apart. Returns the SVG
    // and its height.
    function plotSvg(name, { title, caption, xLabel, yLabel, x, y, log, series }, { decimal, whole, axis }) {
        // The legend in rows below the title, as many as its names need;
        // the plot starts below them.
        const legendRows = [];
        {
            let at = 70;
            let row = 0;
            for (const s of series) {
                if (!s.name) {
                    continue; // drawn with a series named before it
                }
                const width = 30 + s.name.length * 6;
                if (at > 70 && at + width > PlotWidth - 10) {
                    at = 70;
                    ++row;
                }
                legendRows.push({ name: s.name, colour: s.colour, x: at, y: 28 + 14 * row });
                at += width;
            }
        }
        const left = 70,
            right = 20,
            top = 52 + (legendRows.at(-1)?.y ?? 28) - 28,
            bottom = 46;
        const w = PlotWidth - left - right,
            h = PlotHeight - top - bottom;
        const ty = (v) => (log ? Math.log10(v) : v);
        const [y0, y1] = [ty(y[0]), ty(y[1])];
        const px = (v) => left + ((v - x[0]) / (x[1] - x[0] || 1)) * w;
        const py = (v) => top + h - ((ty(v) - y0) / (y1 - y0 || 1)) * h;
        const f = (v) => v.toFixed(2);
        const parts = [];
        const height = PlotHeight + CaptionHeight;
        parts.push(`<rect x="0" y="0" width="${PlotWidth}" height="${height}" fill="#ffffff"/>`);
        parts.push(`<text x="${left}" y="${height - 6}" font-size="12" class="caption">${escape(caption)}</text>`);
        parts.push(`<text x="${left}" y="16" font-size="13" font-weight="bold">${escape(title)}</text>`);
        // Axes and grid.
        // Every x axis counts jumps or fleas: whole numbers only, also
        // for a run of one jump.
        const xt = axis(x[0], x[1], 6, true);
        const xDigits = 0;
        for (const v of xt.labels) {
            parts.push(`<line x1="${f(px(v))}" x2="${f(px(v))}" y1="${top}" y2="${top + h}" stroke="#e4e4e4"/>`);
            parts.push(
                `<text x="${f(px(v))}" y="${top + h + 16}" font-size="11" text-anchor="middle">${whole(v) === decimal(v, xDigits) ? whole(v) : decimal(v, xDigits)}</text>`,
            );
        }
        const yValues = log
            ? Array.from({ length: Math.floor(y1) - Math.ceil(y0) + 1 }, (_, i) => 10 ** (Math.ceil(y0) + i))
            : axis(y[0], y[1], 6, false).labels;
        const yPlaces = log ? 0 : axis(y[0], y[1], 6, false).places;
        for (const v of yValues) {
            const label = log ? `10${superscript(Math.round(Math.log10(v)))}` : decimal(v, yPlaces);
            parts.push(`<line x1="${left}" x2="${left + w}" y1="${f(py(v))}" y2="${f(py(v))}" stroke="#e4e4e4"/>`);
            parts.push(`<text x="${left - 6}" y="${f(py(v) + 4)}" font-size="11" text-anchor="end">${label}</text>`);
        }
        parts.push(`<rect x="${left}" y="${top}" width="${w}" height="${h}" fill="none" stroke="#000000"/>`);
        parts.push(
            `<text x="${left + w / 2}" y="${PlotHeight - 8}" font-size="12" text-anchor="middle">${escape(xLabel)}</text>`,
        );
        parts.push(
            `<text transform="translate(16 ${top + h / 2}) rotate(-90)" font-size="12" text-anchor="middle">${escape(yLabel)}</text>`,
        );
        // The series, clipped to the plot area.
        parts.push(`<clipPath id="clip-${name}"><rect x="${left}" y="${top}" width="${w}" height="${h}"/></clipPath>`);
        parts.push(`<g clip-path="url(#clip-${name})">`);
        const legend = legendRows.map(
            (l) =>
                `<rect x="${l.x}" y="${l.y}" width="14" height="10" fill="${l.colour}"/><text x="${l.x + 18}" y="${l.y + 9}" font-size="11">${escape(l.name)}</text>`,
        );
        for (const s of series) {
            const p = s.points.filter((q) => q.slice(1).every((v) => v !== null && Number.isFinite(v)));
            if (s.kind === 'band' && p.length > 0) {
                const upper = p.map((q) => `${f(px(q[0]))},${f(py(q[2]))}`);
                const lower = p
                    .slice()
                    .reverse()
                    .map((q) => `${f(px(q[0]))},${f(py(Math.max(q[1], log ? 1e-300 : -Infinity)))}`);
                parts.push(`<polygon points="${upper.concat(lower).join(' ')}" fill="${s.colour}" stroke="none"/>`);
            } else if (s.kind === 'line' && p.length > 0) {
                // A column's smallest and largest value joined by a stroke.
                const pts = p.flatMap((q) =>
                    q.length > 2 && q[1] !== q[2]
                        ? [
                              [q[0], q[1]],
                              [q[0], q[2]],
                          ]
                        : [[q[0], q[1]]],
                );
                parts.push(
                    `<polyline points="${pts.map((q) => `${f(px(q[0]))},${f(py(q[1]))}`).join(' ')}" fill="none" stroke="${s.colour}" stroke-width="${s.width ?? 1.5}"${s.dash ? ' stroke-dasharray="6 4"' : ''}/>`,
                );
            } else if (s.kind === 'bars') {
                const half = Math.max(0.5, (w / (x[1] - x[0])) * 0.4);
                for (const q of p) {
                    parts.push(
                        `<rect x="${f(px(q[0]) - half)}" y="${f(py(q[1]))}" width="${f(2 * half)}" height="${f(Math.max(0, py(y[0]) - py(q[1])))}" fill="${s.colour}"/>`,
                    );
                }
            } else if (s.kind === 'dots') {
                for (const q of p) {
                    parts.push(`<circle cx="${f(px(q[0]))}" cy="${f(py(q[1]))}" r="3" fill="${s.colour}"/>`);
                }
            }
        }
        parts.push('</g>', ...legend);
        const svg = `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${PlotWidth} ${height}" width="${PlotWidth}" height="${height}" role="img" aria-label="${escape(`${title} (${caption})`)}" font-family="Liberation Sans, Arial, sans-serif">${parts.join('')}</svg>`;
        return { svg, height };
    }

    return { PlotWidth, plotSvg, superscript };
})();
