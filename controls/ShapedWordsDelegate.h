// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/ShapedWords.h"

#include <QStyledItemDelegate>

// Paints the text of an item view's cells from the glyphs of its words,
// kept from one repaint to the next (ShapedWords): a table whose figures
// change with every frame shapes the new words only, not the text of each
// cell it repaints. Background, selection and focus are the style's. A
// text of several lines, one too wide for its cell, or a cell with an icon
// or a check box is painted by the styled delegate, as before.
class ShapedWordsDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    mutable ShapedWords shaped_;
};
