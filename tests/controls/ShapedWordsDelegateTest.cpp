// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ShapedWordsDelegate.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// A cell's text, how it is aligned, and whether its row is selected.
struct Cell {
    const char* text;
    Qt::Alignment alignment;
    bool selected;
};

// A table of one column, in a font and colours of its own, painted by the
// styled delegate or by the one that keeps the words' glyphs.
struct DelegateFixture : ::testing::Test {
    explicit DelegateFixture(int columnWidth = 260) {
        table.setColumnCount(1);
        table.horizontalHeader()->hide();
        table.verticalHeader()->hide();
        table.setColumnWidth(0, columnWidth);
        table.resize(columnWidth + 20, 240);
        QPalette colours = table.palette();
        colours.setColor(QPalette::Base, Qt::white);
        colours.setColor(QPalette::Text, Qt::black);
        colours.setColor(QPalette::Highlight, QColor(0, 0, 160));
        colours.setColor(QPalette::HighlightedText, Qt::white);
        table.setPalette(colours);
        SetPixelSize(13);
        table.show();
    }
    void SetPixelSize(int pixels) {
        QFont font = table.font();
        font.setPixelSize(pixels);
        table.setFont(font);
    }
    void Fill(const std::vector<Cell>& cells) {
        table.clearSelection();
        table.setRowCount(static_cast<int>(cells.size()));
        for (int row = 0; row < table.rowCount(); ++row) {
            const Cell& cell = cells[static_cast<std::size_t>(row)];
            auto* item = new QTableWidgetItem(QString::fromUtf8(cell.text));
            item->setTextAlignment(cell.alignment);
            table.setItem(row, 0, item);
            item->setSelected(cell.selected);
        }
    }
    // The table's cells as painted by the styled delegate and by the one
    // under test.
    std::pair<QImage, QImage> Paint() {
        table.setItemDelegate(&styled);
        const QImage before = table.viewport()->grab().toImage();
        table.setItemDelegate(&shaped);
        const QImage after = table.viewport()->grab().toImage();
        table.setItemDelegate(&styled);
        return {before.convertToFormat(QImage::Format_RGB32),
                after.convertToFormat(QImage::Format_RGB32)};
    }
    QRect CellRect(int row) { return table.visualItemRect(table.item(row, 0)); }

    QTableWidget table;
    QStyledItemDelegate styled;
    ShapedWordsDelegate shaped;
};

// The pixels of `area` that differ from its background (its top left
// corner's colour).
QRect Ink(const QImage& image, const QRect& area) {
    const QRgb background = image.pixel(area.topLeft());
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != background) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

bool HasColour(const QImage& image, const QRect& area, QRgb colour) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) == colour) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(DelegateFixture, TheTextStandsWhereTheStyledDelegatePutsItInItsColours) {
    const std::vector<Cell> cells = {
        {"Start: 0 links", Qt::AlignLeft | Qt::AlignVCenter, false},
        {"1,05·10⁶ Sprünge", Qt::AlignRight | Qt::AlignVCenter, false},
        {"Jetzt: 12 links", Qt::AlignHCenter | Qt::AlignVCenter, false},
        {"123 456", Qt::AlignRight | Qt::AlignVCenter, true},
        {"3·10²⁹⁰ Jahre", Qt::AlignLeft | Qt::AlignVCenter, true},
    };
    Fill(cells);
    // In the font it first painted with, then in a larger one.
    for (int pixels : {13, 19}) {
        SCOPED_TRACE(pixels);
        SetPixelSize(pixels);
        table.resizeRowsToContents();
        const auto [styledImage, shapedImage] = Paint();
        for (int row = 0; row < table.rowCount(); ++row) {
            SCOPED_TRACE(cells[static_cast<std::size_t>(row)].text);
            // A pixel inside, off the grid line and the focus frame.
            const QRect area = CellRect(row).adjusted(1, 1, -2, -2);
            const QRect wanted = Ink(styledImage, area), drawn = Ink(shapedImage, area);
            ASSERT_FALSE(wanted.isEmpty());
            EXPECT_LE(std::abs(drawn.left() - wanted.left()), 1);
            EXPECT_LE(std::abs(drawn.right() - wanted.right()), 2);
            EXPECT_LE(std::abs(drawn.top() - wanted.top()), 1);
            EXPECT_LE(std::abs(drawn.bottom() - wanted.bottom()), 1);
            // The cell's background, and the text in the colour of a
            // selected or a plain cell.
            EXPECT_EQ(shapedImage.pixel(area.topLeft()), styledImage.pixel(area.topLeft()));
            const QRgb ink =
                cells[static_cast<std::size_t>(row)].selected ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
            EXPECT_TRUE(HasColour(shapedImage, area, ink));
        }
    }
}

TEST_F(DelegateFixture, ANewTextInACellShowsTheNewTextOnly) {
    Fill({{"Rückkehren: 1.234", Qt::AlignRight | Qt::AlignVCenter, false}});
    Paint();
    // The same words' glyphs kept, a new number among them.
    table.item(0, 0)->setText(QStringLiteral("Rückkehren: 12"));
    const auto [styledImage, shapedImage] = Paint();
    const QRect area = CellRect(0).adjusted(1, 1, -2, -2);
    const QRect wanted = Ink(styledImage, area), drawn = Ink(shapedImage, area);
    ASSERT_FALSE(wanted.isEmpty());
    EXPECT_LE(std::abs(drawn.left() - wanted.left()), 1);
    EXPECT_LE(std::abs(drawn.right() - wanted.right()), 2);
}

// Texts the delegate leaves to the styled delegate: painted exactly alike.
struct NarrowFixture : DelegateFixture {
    NarrowFixture() : DelegateFixture(70) {}
};

TEST_F(NarrowFixture, TextsTooWideOrOfSeveralLinesArePaintedAsTheStyledDelegatePaintsThem) {
    Fill({{"Mittlere Wiederkehrzeit", Qt::AlignLeft | Qt::AlignVCenter, false},
          {"Rückkehren\nin diesem Lauf", Qt::AlignLeft | Qt::AlignVCenter, false},
          {"zu breit für die Zelle", Qt::AlignRight | Qt::AlignVCenter, true}});
    table.resizeRowsToContents();
    const auto [styledImage, shapedImage] = Paint();
    EXPECT_EQ(styledImage, shapedImage);
}

} // namespace
