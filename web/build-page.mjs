// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the page as one file: the frame web/page.html with the styles, the
// scripts (charts, analysis, ensemble, window), the core's JavaScript, its WebAssembly (gzip-compressed, in
// base64) and the pictures put in its marked places, the pictures as data:
// addresses.
//   node web/build-page.mjs CORE.js CORE.wasm OUT.html [CATALOGUE.ts]
//        [--handbook DIR --convert CONVERT]
// CATALOGUE.ts, for the tests, stands in for the English catalogue (the
// pseudo-language of translations/make-pseudo). DIR is the generated
// handbook (build/handbook, a folder per language); CONVERT is
// ImageMagick's convert, which shrinks its pictures for the page.
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { existsSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const args = process.argv.slice(2);
const option = (name) => {
    const at = args.indexOf(name);
    return at < 0 ? undefined : args.splice(at, 2)[1];
};
const handbookDir = option('--handbook');
const convert = option('--convert') ?? 'convert';
const [coreFile, wasmFile, outFile, catalogueFile] = args;
const web = dirname(fileURLToPath(import.meta.url));
const assets = join(web, '..', 'assets');
const read = (file) => readFileSync(file);
const dataUrl = (type, bytes) => `data:${type};base64,${bytes.toString('base64')}`;
// The dogs stretched to their boxes, as on the desktop.
const stretched = (file) =>
    Buffer.from(read(file).toString('utf8').replace('<svg ', '<svg preserveAspectRatio="none" '));

// The catalogues of the program's languages but German, the source: the
// codes of the one list in common/Language.h (as CMake reads them), each
// translations/kormelauf_<code>.ts (the Qt Linguist file of the program and
// the page) as { code: { context: { source: translation } } }, unfinished
// and dropped entries left out.
const unescape = (text) =>
    text.replace(/&(?:#x([0-9a-f]+)|#([0-9]+)|(amp|lt|gt|quot|apos));/gi, (all, hex, dec, name) =>
        hex
            ? String.fromCodePoint(parseInt(hex, 16))
            : dec
              ? String.fromCodePoint(Number(dec))
              : { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" }[name],
    );
function languages() {
    const list = read(join(web, '..', 'common', 'Language.h')).toString('utf8');
    return [...list.matchAll(/^ *\{"([a-z][a-z])",/gm)].map((m) => m[1]);
}
function catalogue() {
    const translations = join(web, '..', 'translations');
    const files = catalogueFile
        ? [['en', catalogueFile]]
        : languages()
              .filter((code) => code !== 'de')
              .map((code) => [code, join(translations, `kormelauf_${code}.ts`)]);
    const all = {};
    for (const [code, file] of files) {
        const out = (all[code] = {});
        const ts = read(file).toString('utf8');
        for (const [, context] of ts.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
            const name = unescape(/<name>([\s\S]*?)<\/name>/.exec(context)[1]);
            for (const [, message] of context.matchAll(/<message[^>]*>([\s\S]*?)<\/message>/g)) {
                const source = /<source>([\s\S]*?)<\/source>/.exec(message);
                const translation = /<translation(?: type="([a-z]+)")?>([\s\S]*?)<\/translation>/.exec(message);
                if (
                    source &&
                    translation &&
                    !translation[1] &&
                    translation[2] !== '' &&
                    !translation[2].includes('<numerusform')
                ) {
                    (out[name] ??= {})[unescape(source[1])] = unescape(translation[2]);
                }
            }
        }
    }
    // Inside a script element: no "</" that could end it.
    return JSON.stringify(all).replace(/</g, '\\u003c');
}

// The handbook, as the desktop shows it, for the page's handbook view
// (handbook.js): its text { css, languages: { code: { page: { title, body } } } }
// as JSON, gzip-compressed, in base64 (a third of its size); its pictures
// { key: data address } as JSON. The pictures are the desktop's
// screenshots at half their size as JPEG, each once however many pages or
// languages show it; an <img> names its picture by data-picture. The
// style sheet's `body` is the view's `.body`. Without a handbook both are
// empty.
function handbook() {
    if (!handbookDir) {
        return { text: '', pictures: '{}' };
    }
    const out = { css: '', languages: {} };
    const pictures = {};
    const shrunk = new Map();
    const picture = (file) => {
        if (!shrunk.has(file)) {
            const jpeg = execFileSync(convert, [file, '-resize', '50%', '-strip', '-quality', '60', 'jpg:-']);
            const key = createHash('sha256').update(jpeg).digest('hex').slice(0, 12);
            pictures[key] = dataUrl('image/jpeg', jpeg);
            shrunk.set(file, key);
        }
        return shrunk.get(file);
    };
    for (const code of languages()) {
        const folder = join(handbookDir, code);
        if (!existsSync(join(folder, 'index.html'))) {
            continue;
        }
        out.css ||= read(join(folder, 'handbook.css'))
            .toString('utf8')
            .replace(/(^|[\s,}])body(?=[\s,{])/g, '$1.body');
        const pages = (out.languages[code] = {});
        for (const name of readdirSync(folder)
            .filter((f) => f.endsWith('.html'))
            .sort()) {
            const html = read(join(folder, name)).toString('utf8');
            const title = /<title>([\s\S]*?)<\/title>/.exec(html)?.[1] ?? name;
            const body = /<body[^>]*>([\s\S]*)<\/body>/.exec(html)?.[1] ?? '';
            pages[name] = {
                title: unescape(title),
                body: body.replace(/src="images\/([^"]+)"/g, (all, file) => {
                    return `data-picture="${picture(join(folder, 'images', file))}"`;
                }),
            };
        }
    }
    if (Object.keys(out.languages).length === 0) {
        throw new Error(`${handbookDir} holds no handbook`);
    }
    return {
        text: gzipSync(JSON.stringify(out), { level: 9 }).toString('base64'),
        pictures: JSON.stringify(pictures),
    };
}
const book = handbook();

// The page's script, its modules joined in this order into the one
// script of the page: each sets up its part when the window (window.js,
// last) calls it, once the core is there.
const PageScripts = [
    'charts.js',
    'analysis.js',
    'classtable.js',
    'ensemble.js',
    'handbook.js',
    'share.js',
    'present.js',
    'window.js',
];

const parts = {
    '@STYLE@': read(join(web, 'page.css')).toString('utf8'),
    '@SCRIPT@': PageScripts.map((file) => read(join(web, file)).toString('utf8')).join('\n'),
    '@TEXTS@': read(join(web, 'texts.js')).toString('utf8'),
    '@CATALOGUE@': catalogue(),
    '@HANDBOOK@': book.text,
    '@HANDBOOK_PICTURES@': book.pictures,
    '@CORE@': read(coreFile).toString('utf8'),
    // A third of its size compressed; the page unpacks it as it compiles.
    '@WASM@': gzipSync(read(wasmFile), { level: 9 }).toString('base64'),
    '@WORKER@': read(join(web, 'worker.js')).toString('utf8'),
    '@ICON@': dataUrl('image/x-icon', read(join(assets, 'insect.ico'))),
    '@DOG_LEFT@': dataUrl('image/svg+xml', stretched(join(assets, 'dog-left.svg'))),
    '@DOG_RIGHT@': dataUrl('image/svg+xml', stretched(join(assets, 'dog-right.svg'))),
    '@FLEA@': dataUrl('image/jpeg', read(join(assets, 'flea.jpg'))),
};
let page = read(join(web, 'page.html')).toString('utf8');
for (const [mark, content] of Object.entries(parts)) {
    if (!page.includes(mark)) {
        throw new Error(`page.html has no ${mark}`);
    }
    page = page.split(mark).join(content);
}
const MostBytes = 1024 * 1024;
if (Buffer.byteLength(page) > MostBytes) {
    throw new Error(`the page has ${Buffer.byteLength(page)} bytes, more than ${MostBytes}`);
}
writeFileSync(outFile, page);
console.log(`${outFile}: ${Buffer.byteLength(page)} bytes`);
