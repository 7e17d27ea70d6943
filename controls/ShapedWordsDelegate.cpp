// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ShapedWordsDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

void ShapedWordsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    if (cell.text.contains(QLatin1Char('\n')) || cell.text.contains(QChar::LineSeparator) ||
        cell.features.testAnyFlags(QStyleOptionViewItem::HasDecoration |
                                   QStyleOptionViewItem::HasCheckIndicator)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QWidget* widget = cell.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    // The style's own margin around a cell's text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRectF box = QRectF(cell.rect).adjusted(margin, 0, -margin, 0);
    const std::vector<ShapedWords::Word> words = shaped_.LayOut(cell.text, cell.font);
    const qreal width = ShapedWords::Width(words);
    if (width > box.width()) { // to be elided
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }

    cell.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

    const Qt::Alignment align = QStyle::visualAlignment(cell.direction, cell.displayAlignment);
    const qreal x = align & Qt::AlignRight     ? box.right() - width
                    : align & Qt::AlignHCenter ? box.center().x() - width / 2
                                               : box.left();
    const qreal y = ShapedWords::Top(box, align, cell.font);
    const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : cell.state & QStyle::State_Active   ? QPalette::Normal
                                                                             : QPalette::Inactive;
    painter->save();
    painter->setPen(cell.palette.color(
        group, cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    shaped_.Draw(*painter, QPointF(x, y), words, cell.font, cell.rect);
    painter->restore();
}
