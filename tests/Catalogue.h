// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The catalogue's German texts, for tests that an English reader meets
// none of them: read from translations/kormelauf_en.ts itself, so that a
// text added to the program is checked without a list to keep.

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <vector>

struct CatalogueEntry {
    QString context, source, translation;
};

inline std::vector<CatalogueEntry> ReadCatalogue(const QString& path) {
    std::vector<CatalogueEntry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return entries;
    }
    QXmlStreamReader xml(&file);
    QString context;
    CatalogueEntry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                entries.push_back(entry);
            }
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            entry = {context, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // A plural message holds its forms as child elements: all of
            // them, one after the other (without this the reader would stop
            // at the first such message).
            entry.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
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
        for (QString piece : e.source.split(cuts)) {
            piece = piece.trimmed();
            if (piece.size() < 4 || !piece.contains(letter) || e.translation.contains(piece) ||
                piece.compare(QLatin1String("kormelauf"), Qt::CaseInsensitive) == 0) {
                continue;
            }
            pieces << piece;
        }
    }
    pieces.removeDuplicates();
    return pieces;
}
