// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/FramePacer.h"
#include "controls/Label.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QTest>

#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

namespace {

class CountingWidget : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// A shown widget whose pacer has a long frame, so that "within one frame"
// holds however slow the machine is.
struct FramePacerFixture : ::testing::Test {
    FramePacerFixture() {
        widget.resize(50, 20);
        widget.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget));
        QApplication::processEvents();
        widget.paints = 0;
        pacer.setFrameInterval(300);
    }
    CountingWidget widget;
    FramePacer pacer{&widget};
};

TEST_F(FramePacerFixture, ManyRequestsInOneFrameMakeOneRepaintAtItsEnd) {
    pacer.request(); // the first repaints at once
    QApplication::processEvents();
    EXPECT_EQ(widget.paints, 1);
    EXPECT_FALSE(pacer.isWaiting());

    for (int i = 0; i < 100; ++i) {
        pacer.request();
    }
    QApplication::processEvents();
    EXPECT_EQ(widget.paints, 1); // held back to the end of the frame
    EXPECT_TRUE(pacer.isWaiting());

    EXPECT_TRUE(QTest::qWaitFor([&] { return widget.paints == 2; }, 5000));
    QTest::qWait(50);
    EXPECT_EQ(widget.paints, 2);
    EXPECT_FALSE(pacer.isWaiting());
}

TEST_F(FramePacerFixture, ARequestAfterAQuietFrameRepaintsAtOnce) {
    pacer.setFrameInterval(20);
    pacer.request();
    QApplication::processEvents();
    QTest::qWait(60); // a frame without requests
    widget.paints = 0;
    pacer.request();
    EXPECT_FALSE(pacer.isWaiting());
    QApplication::processEvents();
    EXPECT_EQ(widget.paints, 1);
}

// The smallest rectangle around the pixels of `image` that are not white.
QRect Ink(const QImage& image) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != QColor(255, 255, 255)) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

struct LabelFixture : ::testing::Test {
    LabelFixture() {
        parent.resize(200, 40);
        label.setGeometry(0, 0, 185, 25);
        QPalette pal = label.palette();
        pal.setColor(QPalette::WindowText, QColor(0, 0, 255));
        pal.setColor(QPalette::Window, QColor(255, 255, 255));
        label.setPalette(pal);
        label.setAutoFillBackground(true);
        QFont font = label.font();
        font.setPixelSize(13);
        label.setFont(font);
        parent.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&parent));
    }
    // The rows of the label that hold text pixels, top and bottom (-1 for
    // none).
    std::pair<int, int> TextRows() {
        const QRect ink = Ink(label.grab().toImage());
        return {ink.top(), ink.bottom()};
    }
    QWidget parent;
    Label label{&parent};
};

TEST_F(LabelFixture, ShowsItsTextInItsColourWhereItIsAligned) {
    label.setText(QStringLiteral("Flohzahl links = 7"));
    EXPECT_EQ(label.text(), QStringLiteral("Flohzahl links = 7")); // at once, painted later

    label.setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    const auto [top, bottom] = TextRows();
    ASSERT_GE(bottom, 0);
    EXPECT_GE(bottom, 20); // at the bottom of the 25 rows
    EXPECT_GT(top, 3);

    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const auto [top2, bottom2] = TextRows();
    EXPECT_LE(top2, 3);
    EXPECT_LT(bottom2, 20);

    const QImage image = label.grab().toImage();
    bool blue = false;
    for (int y = 0; y < image.height() && !blue; ++y) {
        for (int x = 0; x < image.width() && !blue; ++x) {
            blue = image.pixelColor(x, y) == QColor(0, 0, 255);
        }
    }
    EXPECT_TRUE(blue);
}

// The parts of a widget that its paint events asked to repaint.
struct Repaints : QObject {
    QRegion region;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            region += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

// A label painting word by word, showing a sentence with a number in it.
struct WordByWordFixture : LabelFixture {
    WordByWordFixture() {
        label.setRepaintsChangedWords(true);
        label.setText(QStringLiteral("Nach 1.234 Sprüngen: 10,00 links"));
        QTest::qWait(50);
    }
    // What the label repaints after `change`.
    QRect RepaintedAfter(const std::function<void()>& change) {
        Repaints repaints;
        label.installEventFilter(&repaints);
        change();
        QTest::qWait(50);
        label.removeEventFilter(&repaints);
        return repaints.region.boundingRect();
    }
};

TEST_F(LabelFixture, WordByWordTheTextStandsWhereTheWholeLineStands) {
    const QString text = QStringLiteral("Nach 1.234 Sprüngen: 10,00 links");
    label.setText(text);
    const QRect whole = Ink(label.grab().toImage());
    label.setRepaintsChangedWords(true);
    const QRect byWord = Ink(label.grab().toImage());
    ASSERT_FALSE(whole.isEmpty());
    EXPECT_LE(std::abs(byWord.left() - whole.left()), 1);
    EXPECT_LE(std::abs(byWord.right() - whole.right()), 2);
    EXPECT_LE(std::abs(byWord.top() - whole.top()), 1);
    EXPECT_LE(std::abs(byWord.bottom() - whole.bottom()), 1);
}

TEST_F(WordByWordFixture, ANewTextRepaintsOnlyTheWordsItChangedOrMoved) {
    const auto repaintAfter = [this](const QString& text) {
        return RepaintedAfter([&] { label.setText(text); });
    };
    const QFontMetrics metrics(label.font());
    const int number = metrics.horizontalAdvance(QStringLiteral("Nach "));
    const int after = metrics.horizontalAdvance(QStringLiteral("Nach 1.234 "));

    // Digits of one width: the number alone.
    const QRect one = repaintAfter(QStringLiteral("Nach 1.235 Sprüngen: 10,00 links"));
    ASSERT_FALSE(one.isEmpty());
    EXPECT_GE(one.left(), number - 2);
    EXPECT_LE(one.right(), after + 1);
    // A longer number moves the words after it.
    const QRect moved = repaintAfter(QStringLiteral("Nach 12.345 Sprüngen: 10,00 links"));
    EXPECT_GE(moved.left(), number - 2);
    EXPECT_GE(moved.right(), metrics.horizontalAdvance(QStringLiteral("Nach 12.345 Sprüngen: ")));
    // The same text: nothing.
    EXPECT_TRUE(repaintAfter(QStringLiteral("Nach 12.345 Sprüngen: 10,00 links")).isEmpty());
}

TEST_F(WordByWordFixture, ANewAlignmentRepaintsTheWholeLine) {
    EXPECT_TRUE(RepaintedAfter([this] {
                    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
                }).contains(label.rect()));
}

// A line repainted word by word through texts that grow, shrink and change
// in the middle, or at both ends, shows, at the end, what a fresh painting
// of it shows: no word or part of one is left behind.
TEST_F(LabelFixture, WordByWordRepaintsLeaveNothingStale) {
    label.setRepaintsChangedWords(true);
    const QStringList texts = {
        QStringLiteral("Nach 1 Sprung: 0,00 links (Erwartungswert)"),
        QStringLiteral("Nach 10 Sprüngen: 2,50 links (Erwartungswert)"),
        QStringLiteral("Nach 1.000 Sprüngen: 9,99 links"),
        QStringLiteral("Nach 999 Sprüngen: 10,00 links ± 2,24 (auf lange Sicht)"),
        QStringLiteral("Noch kein Lauf"),
        QStringLiteral("Nach 12 Sprüngen:  7,25 links"),
        // Two numbers far apart change, the words between them do not.
        QStringLiteral("Nach 13 Sprüngen:  7,26 links"),
    };
    for (const QString& text : texts) {
        label.setText(text);
        QTest::qWait(30);
    }
    const QImage shown =
        parent.screen()->grabWindow(parent.winId()).toImage().copy(label.geometry());
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32),
              label.grab().toImage().convertToFormat(QImage::Format_RGB32));
}

// Texts that come faster than the label's text interval show one an
// interval: a text held back shows with the first text after the interval,
// or on its own a frame after it; text() is the newest all along.
TEST_F(WordByWordFixture, TextsFasterThanTheTextIntervalShowOneAnInterval) {
    // What a label that shows `text` at once paints.
    const auto painting = [this](const QString& text) {
        Label fresh;
        fresh.setGeometry(label.geometry());
        fresh.setPalette(label.palette());
        fresh.setAutoFillBackground(true);
        fresh.setFont(label.font());
        fresh.setRepaintsChangedWords(true);
        fresh.setText(text);
        return fresh.grab().toImage();
    };
    const auto text = [](int jumps) {
        return QStringLiteral("Nach %1 Sprüngen: 10,00 links").arg(jumps);
    };
    const auto shows = [&](int jumps) { return label.grab().toImage() == painting(text(jumps)); };
    label.setTextInterval(400);

    QElapsedTimer clock;
    clock.start();
    label.setText(text(1235)); // the first shows at once
    EXPECT_TRUE(shows(1235));
    label.setText(text(1236));
    label.setText(text(1237));
    EXPECT_EQ(label.text(), text(1237));
    EXPECT_TRUE(shows(1235));                                        // the others held back
    ASSERT_TRUE(QTest::qWaitFor([&] { return shows(1237); }, 5000)); // the newest, in time
    EXPECT_GE(clock.elapsed(), 400);

    QTest::qWait(450); // an interval without texts
    label.setText(text(1238));
    EXPECT_TRUE(shows(1238)); // at once
}

TEST_F(LabelFixture, EmptyTextPaintsOnlyTheBackground) {
    label.setText(QString());
    EXPECT_EQ(TextRows().second, -1);
}

} // namespace
