// SPDX-License-Identifier: GPL-3.0-or-later
// The page's language and its texts; run in the page's head, so that the
// window first paints in its language: under English the frame stays
// hidden until translateFrame(), called right after its markup.
// German is the texts' source and the default; every other language of the
// program (the list in common/Language.h) comes from its catalogue
// (translations/kormelauf_<code>.ts, put into the page by build-page.mjs as
// { code: { context: { German source: translation } } }). The first of the
// browser's languages that is one of them decides, any other or none means
// German; the link's ?lang=de, ?lang=en, ... overrides that.
//
// Scripts ask for a text with qsTranslate('Context', 'German source'), as
// Qt's lupdate reads them: 'TForm1' for the desktop window's texts,
// 'Core' for the core's, 'Page' for the page's own.
'use strict';

(() => {
    // The settings of the link the page was opened with; with none, those a
    // prepared copy carries in its #setup element (the same query).
    const linkParams = () =>
        new URLSearchParams(location.search || (document.getElementById('setup')?.textContent.trim() ?? ''));
    const catalogue = JSON.parse(document.getElementById('catalogue').textContent);
    const languages = ['de', ...Object.keys(catalogue)];
    const asked = linkParams().get('lang');
    const preferred = (navigator.languages?.length ? navigator.languages : [navigator.language ?? ''])
        .map((tag) => String(tag).toLowerCase().split('-')[0])
        .find((code) => languages.includes(code));
    const language = languages.includes(asked) ? asked : (preferred ?? 'de');
    const texts = catalogue[language] ?? {};

    const qsTranslate = (context, source) => texts[context]?.[source] || source;
    // `text` with %1, %2, ... replaced by the arguments, the first for %1.
    const fill = (text, ...args) =>
        text.replace(/%(\d+)/g, (all, n) => (n >= 1 && n <= args.length ? String(args[n - 1]) : all));
    const QT_TRANSLATE_NOOP = (context, source) => [context, source];

    // The texts the page's frame (page.html) shows in German, wherever they
    // stand: as an element's text, its markup, or an attribute.
    const frameTexts = [
        QT_TRANSLATE_NOOP('TForm1', 'Beschreibung'),
        QT_TRANSLATE_NOOP(
            'TForm1',
            'Simulation zum Kormelaufssatz\noder vom Ziel der max. Unordnung. (Entropie)\n\n' +
                'Zu Beginn hat der Hund rechts alle Flöhe und der Hund links keine.\n' +
                'Beim zufälligen Aufruf eines Flohs wechselt dieser jeweils den Hund.',
        ),
        QT_TRANSLATE_NOOP('TForm1', 'Hund links'),
        QT_TRANSLATE_NOOP('TForm1', 'Hund rechts'),
        QT_TRANSLATE_NOOP('TForm1', 'Floh'),
        QT_TRANSLATE_NOOP('TForm1', 'Max. links = 0'),
        QT_TRANSLATE_NOOP('TForm1', 'Anzahl Sprünge = '),
        QT_TRANSLATE_NOOP('TForm1', 'Flohzahl links: 0'),
        QT_TRANSLATE_NOOP('TForm1', 'Flohzahl rechts: 20'),
        QT_TRANSLATE_NOOP('TForm1', 'Anteil links'),
        QT_TRANSLATE_NOOP('TForm1', 'Verlauf des Anteils links über die letzten 200 Sprünge'),
        QT_TRANSLATE_NOOP('TForm1', 'Anzahl Flöhe (min. 2; max. 1000):'),
        QT_TRANSLATE_NOOP('TForm1', 'Tempo:'),
        QT_TRANSLATE_NOOP('TForm1', 'Refresh'),
        QT_TRANSLATE_NOOP('TForm1', 'Exit'),
        QT_TRANSLATE_NOOP('TForm1', 'Start'),
        QT_TRANSLATE_NOOP('TForm1', 'Stop'),
        QT_TRANSLATE_NOOP('Page', 'Link zu diesem Lauf'),
        QT_TRANSLATE_NOOP(
            'Page',
            'Der Link zu diesem Lauf wirkt bei anderen, sobald diese Datei auf einem Webserver liegt ' +
                'oder mit dem Link mitgeschickt wird.',
        ),
        QT_TRANSLATE_NOOP('Page', 'Hinweis zum Link'),
        QT_TRANSLATE_NOOP('Page', 'Analyse (F2)'),
        QT_TRANSLATE_NOOP('Page', 'Handbuch (F1)'),
        QT_TRANSLATE_NOOP('Page', 'Teilen…'),
        QT_TRANSLATE_NOOP('Page', 'Teilen'),
        QT_TRANSLATE_NOOP('Page', 'Link zu dieser Seite mit diesen Einstellungen:'),
        QT_TRANSLATE_NOOP('Page', 'Link kopieren'),
        QT_TRANSLATE_NOOP('Page', 'Befehl für das Programm auf dem Rechner:'),
        QT_TRANSLATE_NOOP('Page', 'Befehl kopieren'),
        QT_TRANSLATE_NOOP(
            'Page',
            'Eine vorbereitete Kopie ist diese Seite als eine Datei, die diese Einstellungen in sich trägt: ' +
                'per E-Mail, Chat oder USB-Stick weitergegeben, öffnet sie so, auch ohne Link.',
        ),
        QT_TRANSLATE_NOOP('Page', 'Vorbereitete Kopie speichern'),
        QT_TRANSLATE_NOOP('Page', 'Vorführung (F3)'),
        QT_TRANSLATE_NOOP('Page', 'Handbuch'),
        QT_TRANSLATE_NOOP('Page', 'Inhalt'),
        QT_TRANSLATE_NOOP('Page', 'Zurück zum Fenster'),
        QT_TRANSLATE_NOOP('Page', 'Kormelauf ist beendet. Sie können dieses Fenster jetzt schließen.'),
        QT_TRANSLATE_NOOP('Page', 'Neu beginnen'),
        QT_TRANSLATE_NOOP('Page', 'Analyse des Laufs'),
        QT_TRANSLATE_NOOP('Page', 'Schließen'),
        QT_TRANSLATE_NOOP('Page', 'Ansichten der Analyse'),
        QT_TRANSLATE_NOOP('Page', 'Verlauf'),
        QT_TRANSLATE_NOOP('Page', 'Verteilung'),
        QT_TRANSLATE_NOOP('Page', 'Entropie'),
        QT_TRANSLATE_NOOP('Page', 'Wiederkehr'),
        QT_TRANSLATE_NOOP('Page', 'Ensemble'),
        QT_TRANSLATE_NOOP('Page', 'Lauf als CSV'),
        QT_TRANSLATE_NOOP('Page', 'Zeilen der CSV-Datei'),
        QT_TRANSLATE_NOOP('Page', 'Wiederkehr zu drei Aufteilungen'),
        QT_TRANSLATE_NOOP('Page', 'Aufteilung'),
        QT_TRANSLATE_NOOP('Page', 'Mittlere Wiederkehrzeit nach Kac, 2<sup>N</sup> / C(N, k)'),
        QT_TRANSLATE_NOOP('Page', 'Rückkehren in diesem Lauf'),
        QT_TRANSLATE_NOOP('Page', 'Mittlere Wiederkehrzeit in diesem Lauf'),
        QT_TRANSLATE_NOOP('Page', 'Flohzahl N'),
        QT_TRANSLATE_NOOP('Page', 'Läufe M'),
        QT_TRANSLATE_NOOP('Page', 'Sprünge je Lauf T'),
        QT_TRANSLATE_NOOP('Page', 'Startwert'),
        QT_TRANSLATE_NOOP('Page', 'Ensemble starten'),
        QT_TRANSLATE_NOOP('Page', 'Zeitpfeil'),
        QT_TRANSLATE_NOOP('Page', 'Klasse'),
        QT_TRANSLATE_NOOP('Page', 'Rückwärts'),
        QT_TRANSLATE_NOOP('Page', 'Flöhe'),
        QT_TRANSLATE_NOOP('TimeArrowTab', 'Ausschnitt'),
        QT_TRANSLATE_NOOP('TimeArrowTab', 'vom Start an (alle Flöhe rechts)'),
        QT_TRANSLATE_NOOP('TimeArrowTab', 'nach der Einschwingzeit'),
        QT_TRANSLATE_NOOP('Page', 'Läuft vorwärts'),
        QT_TRANSLATE_NOOP('Page', 'Läuft rückwärts'),
        QT_TRANSLATE_NOOP('Page', 'Wertung neu beginnen'),
        QT_TRANSLATE_NOOP('Page', 'Abbrechen'),
        QT_TRANSLATE_NOOP('Page', 'Fortschritt'),
        QT_TRANSLATE_NOOP('Page', 'Noch kein Ensemble: N, M, T und Startwert wählen und „Ensemble starten“.'),
        QT_TRANSLATE_NOOP('Page', 'Mittel als PNG'),
        QT_TRANSLATE_NOOP('Page', 'Mittel als SVG'),
        QT_TRANSLATE_NOOP('Page', 'Verteilung als PNG'),
        QT_TRANSLATE_NOOP('Page', 'Verteilung als SVG'),
        QT_TRANSLATE_NOOP('Page', 'Ensemble als CSV'),
    ];

    document.documentElement.lang = language;
    document.documentElement.classList.toggle('translating', language !== 'de');
    function translateFrame() {
        if (language === 'de') {
            return;
        }
        const translations = new Map(
            frameTexts.map(([context, source]) => [source.trim(), qsTranslate(context, source).trim()]),
        );
        const translated = (s) => translations.get(s.trim());
        // Texts with markup first, then each text (its blanks kept) and
        // each attribute that names or describes.
        for (const element of document.querySelectorAll('th, td, p, label, button, a, div, span, h2, caption')) {
            const html = translations.get(element.innerHTML);
            if (html !== undefined && element.children.length > 0) {
                element.innerHTML = html;
            }
        }
        const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
        for (let node = walker.nextNode(); node !== null; node = walker.nextNode()) {
            const to = translated(node.data);
            if (to !== undefined && node.parentElement.tagName !== 'SCRIPT') {
                node.data = node.data.replace(node.data.trim(), to);
            }
        }
        for (const element of document.querySelectorAll('[aria-label], [alt], [title]')) {
            for (const name of ['aria-label', 'alt', 'title']) {
                const to = element.hasAttribute(name) ? translated(element.getAttribute(name)) : undefined;
                if (to !== undefined) {
                    element.setAttribute(name, to);
                }
            }
        }
        document.documentElement.classList.remove('translating');
    }

    // The page as it came, for a prepared copy (share.js): taken by the
    // #pristine script at the end of the frame, before any script changed
    // the frame, with the two marks above taken off again.
    const kept = {};
    function keepPristine() {
        const clone = document.documentElement.cloneNode(true);
        clone.lang = 'de';
        clone.classList.remove('translating');
        if (clone.classList.length === 0) {
            clone.removeAttribute('class');
        }
        kept.pristine = clone;
    }

    // The core's texts for its table (kl_set_text): none in German.
    const coreTexts = Object.entries(texts.Core ?? {});
    globalThis.kormelaufTexts = {
        language,
        languages,
        qsTranslate,
        fill,
        coreTexts,
        translateFrame,
        linkParams,
        keepPristine,
        get pristine() {
            return kept.pristine;
        },
    };
})();
