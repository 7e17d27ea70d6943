// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's chromium, headless, through playwright-core from web/node_modules;
// no browser of Playwright's own. Flags that keep it off the network.
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const web = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'web');
const { chromium } = createRequire(join(web, 'package.json'))('playwright-core');

export const axeSource = createRequire(join(web, 'package.json')).resolve('axe-core/axe.min.js');

export function launch() {
    const args = [
        '--disable-gpu',
        '--disable-quic',
        '--no-first-run',
        '--disable-background-networking',
        '--disable-component-update',
        '--disable-sync',
    ];
    if (process.getuid && process.getuid() === 0) {
        args.push('--no-sandbox'); // chromium's sandbox refuses to run as root
    }
    return chromium.launch({ executablePath: '/usr/bin/chromium', headless: true, args });
}

// A page of the window's design size at scale 1, German, opened at `url`
// and ready (the core loaded).
export async function openPage(browser, url, options = {}) {
    const context = await browser.newContext({
        viewport: { width: 548, height: 1004 },
        deviceScaleFactor: 1,
        locale: 'de-DE',
        ...options,
    });
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForSelector('html[data-ready="true"]');
    return page;
}

// Watches `page` from now on: every request it makes, and every load its
// security policy refused; `others()` lists the requests to anything but
// `pageUrl` itself, data: and blob:.
export function watchRequests(page, pageUrl) {
    const requests = [];
    const refused = [];
    page.on('request', (r) => requests.push(r.url()));
    page.on('console', (m) => {
        if (/Refused|Content Security Policy/.test(m.text())) {
            refused.push(m.text());
        }
    });
    const others = () => requests.filter((u) => !u.startsWith(pageUrl) && !/^(data|blob):/.test(u));
    return { requests, refused, others };
}

// axe-core's findings on the page as it is now (axe's script added before):
// the violations, one line each, and how many rules passed.
export async function axeFindings(page) {
    const result = await page.evaluate(() => window.axe.run(document));
    return {
        violations: result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`),
        passes: result.passes.length,
    };
}

// Every text a reader sees or hears now: the shown text nodes, the
// names, descriptions and values of the elements, and the title; the
// program's name left out.
export const readable = (page) =>
    page.evaluate(() => {
        const out = [document.title];
        const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
        for (let node = walker.nextNode(); node !== null; node = walker.nextNode()) {
            const parent = node.parentElement;
            if (!parent.closest('script, style') && parent.checkVisibility()) {
                out.push(node.data);
            }
        }
        for (const element of document.body.querySelectorAll('*')) {
            if (element.closest('script, style')) {
                continue;
            }
            for (const name of ['aria-label', 'alt', 'title', 'aria-valuetext', 'placeholder']) {
                if (element.hasAttribute(name)) {
                    out.push(element.getAttribute(name));
                }
            }
            // A box's value ("on") is neither shown nor read out.
            if (element.matches('textarea, input:not([type="checkbox"], [type="radio"])')) {
                out.push(element.value);
            }
        }
        return out.map((t) => t.replaceAll('Kormelauf', ''));
    });
