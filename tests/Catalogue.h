// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The catalogue's messages, read from translations/kormelauf_en.ts itself,
// so that a text added to the program is checked without a list to keep:
// for tests that an English reader meets none of the German texts, and for
// tests of the catalogue's English.

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <vector>

struct CatalogueEntry {
    QString context, source, comment;
    QStringList translations; // the English, one text per plural form
};

// Every message of the file, as lupdate wrote it; nothing when the file
// cannot be read or is not well-formed.
inline std::vector<CatalogueEntry> ReadCatalogue(const QString& path) {
    std::vector<CatalogueEntry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return entries;
    }
    QXmlStreamReader xml(&file);
    QString context;
    bool numerus = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            entries.push_back({context, {}, {}, {}});
        } else if (entries.empty()) {
            continue;
        } else if (name == QLatin1String("source")) {
            entries.back().source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            entries.back().comment = xml.readElementText();
        } else if ((name == QLatin1String("translation") && !numerus) ||
                   name == QLatin1String("numerusform")) {
            entries.back().translations << xml.readElementText();
        }
    }
    if (xml.hasError()) {
        entries.clear();
    }
    return entries;
}

// The German pieces of the catalogue's texts in `contexts`: each source's
// lines, cut at its placeholders, that its English does not share (a piece
// such as "--simulate" or "Start" is both languages). A piece is kept when
// it has at least four characters and a letter, and is not the program's name.
inline QStringList GermanPieces(const std::vector<CatalogueEntry>& entries,
                                const QStringList& contexts) {
    static const QRegularExpression cuts(QStringLiteral("%\\d+|\\n"));
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    QStringList pieces;
    for (const CatalogueEntry& e : entries) {
        if (!contexts.contains(e.context)) {
            continue;
        }
        const QString english = e.translations.join(QLatin1Char('\n'));
        for (QString piece : e.source.split(cuts)) {
            piece = piece.trimmed();
            if (piece.size() < 4 || !piece.contains(letter) || english.contains(piece) ||
                piece.compare(QLatin1String("kormelauf"), Qt::CaseInsensitive) == 0) {
                continue;
            }
            pieces << piece;
        }
    }
    pieces.removeDuplicates();
    return pieces;
}
