// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ShapedWords.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace {

// More words than a few lines of changing numbers ever hold: then all are
// forgotten, and those shown are laid out again.
constexpr qsizetype KeptWords = 256;

} // namespace

const QStaticText& ShapedWords::Shaped(const QString& word, const QFont& font) {
    if (font != font_) {
        shaped_.clear();
        font_ = font;
    }
    auto found = shaped_.find(word);
    if (found == shaped_.end()) {
        if (shaped_.size() >= KeptWords) {
            shaped_.clear();
        }
        QStaticText text(word);
        text.setTextFormat(Qt::PlainText);
        text.prepare(QTransform(), font);
        found = shaped_.insert(word, text);
    }
    return *found;
}

std::vector<ShapedWords::Word> ShapedWords::LayOut(const QString& line, const QFont& font) {
    std::vector<Word> words;
    const qreal space = QFontMetricsF(font).horizontalAdvance(QLatin1Char(' '));
    qreal x = 0;
    for (const QString& text : line.split(QLatin1Char(' '))) {
        const qreal width = text.isEmpty() ? 0.0 : Shaped(text, font).size().width();
        words.push_back({text, x, width});
        x += width + space;
    }
    return words;
}

qreal ShapedWords::Width(const std::vector<Word>& words) {
    return words.empty() ? 0.0 : words.back().x + words.back().width;
}

qreal ShapedWords::Top(const QRectF& box, Qt::Alignment alignment, const QFont& font) {
    const qreal line = QFontMetricsF(font).height();
    return alignment & Qt::AlignTop      ? box.top()
           : alignment & Qt::AlignBottom ? box.bottom() - line
                                         : box.center().y() - line / 2;
}

void ShapedWords::Draw(QPainter& painter, const QPointF& origin, const std::vector<Word>& words,
                       const QFont& font, const QRegion& area) {
    painter.setFont(font);
    for (const Word& word : words) {
        const qreal x = origin.x() + word.x;
        const bool reached = std::any_of(area.begin(), area.end(), [&](const QRect& part) {
            return x <= part.right() + 1 && x + word.width >= part.left() - 1;
        });
        if (!word.text.isEmpty() && reached) {
            painter.drawStaticText(QPointF(x, origin.y()), Shaped(word.text, font));
        }
    }
}
