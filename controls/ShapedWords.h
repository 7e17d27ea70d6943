// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QHash>
#include <QPointF>
#include <QRectF>
#include <QRegion>
#include <QStaticText>
#include <QString>

#include <vector>

class QPainter;

// The words of lines of text laid out in one font, each word's glyphs kept
// (QStaticText) from one line to the next. A line of which only the numbers
// change lays out its new numbers only, not the whole line again. A new
// font forgets the words laid out in the old one.
class ShapedWords {
public:
    // A word of a line, and where it stands from the line's left end.
    struct Word {
        QString text;
        qreal x = 0, width = 0;
    };

    // The words of `line`, split at its spaces, in `font`.
    std::vector<Word> LayOut(const QString& line, const QFont& font);
    // The width of a line laid out.
    static qreal Width(const std::vector<Word>& words);
    // The top of a line in `font` aligned in `box` as `alignment` says
    // (top, bottom, or else centred).
    static qreal Top(const QRectF& box, Qt::Alignment alignment, const QFont& font);
    // Draws the words of a line laid out in `font` with the line's top left
    // at `origin`, in the painter's pen; only the words that reach into a
    // column of one of the rectangles of `area`.
    // Two numbers far apart that change make two narrow rectangles, and the
    // words between them stay as they are.
    void Draw(QPainter& painter, const QPointF& origin, const std::vector<Word>& words,
              const QFont& font, const QRegion& area);

private:
    const QStaticText& Shaped(const QString& word, const QFont& font);

    QFont font_;
    QHash<QString, QStaticText> shaped_;
};
