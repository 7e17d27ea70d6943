// SPDX-License-Identifier: GPL-3.0-or-later
// A set-up shared three ways, from the dialog "Teilen": a link to this page
// with the settings in its query, the desktop's command line for the same
// set-up, and a prepared copy, this very file with the settings baked into
// its #setup element, which opens in that set-up from a download folder, a
// chat or a stick, where a link's query is lost. The query and the command
// line are the core's (kl_setup, from the one table of analysis/LessonSetup.h).
//
// The copy is written from the page as it came: texts.js keeps a clone of
// the document taken before any script changed it (#pristine, at the end
// of the frame); the scripts that follow it, which no script changes, are
// taken as they stand, up to the page's own script (#page).
'use strict';

globalThis.kormelaufShare = (page) => {
    const { $, json, qsTranslate, download } = page;
    const dialog = $('share');
    let query = '';

    // The link for `search`: this page's address with that query.
    const linkFor = (search) => {
        const link = new URL(location.href);
        link.search = search ? `?${search}` : '';
        link.hash = '';
        return link.href;
    };

    // The settings the core takes from `wanted` (a query), in its order,
    // and the desktop's command line for them.
    function forms(wanted) {
        const setup = json('kl_setup', wanted);
        return { query: setup.query, link: linkFor(setup.query), command: setup.command };
    }

    // The page as it came, with `search` as its baked set-up.
    function preparedCopy(search) {
        const { pristine } = globalThis.kormelaufTexts;
        const copy = pristine.cloneNode(true);
        const body = copy.querySelector('body');
        for (let node = $('pristine').nextSibling; node !== null; node = node.nextSibling) {
            body.append(node.cloneNode(true));
            if (node.id === 'page') {
                break;
            }
        }
        copy.querySelector('#setup').textContent = search;
        const parts = [...document.childNodes].map((node) => {
            if (node.nodeType === Node.DOCUMENT_TYPE_NODE) {
                return `<!DOCTYPE ${node.name}>`;
            }
            if (node.nodeType === Node.COMMENT_NODE) {
                return `<!--${node.data}-->`;
            }
            return node === document.documentElement ? copy.outerHTML : '';
        });
        return `${parts.join('\n')}\n`;
    }

    function open(wanted) {
        const f = forms(wanted);
        query = f.query;
        $('shareLink').value = f.link;
        $('shareCommand').value = f.command;
        $('shareCopied').textContent = '';
        dialog.showModal();
        $('shareLink').select();
    }

    // One click copies; where the browser refuses the clipboard, the text
    // stays selected for Ctrl+C.
    async function copy(field) {
        field.select();
        try {
            await navigator.clipboard.writeText(field.value);
            $('shareCopied').textContent = qsTranslate('Page', 'Kopiert.');
        } catch {
            $('shareCopied').textContent = qsTranslate('Page', 'Markiert: mit Strg+C kopieren.');
        }
    }
    $('copyLink').addEventListener('click', () => copy($('shareLink')));
    $('copyCommand').addEventListener('click', () => copy($('shareCommand')));
    $('saveCopy').addEventListener('click', () => {
        download(
            qsTranslate('Page', 'kormelauf-vorbereitet.html'),
            new Blob([preparedCopy(query)], { type: 'text/html' }),
        );
    });
    $('closeShare').addEventListener('click', () => dialog.close());

    return { open, forms, preparedCopy };
};
