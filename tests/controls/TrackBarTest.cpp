// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/TrackBar.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The pace slider with its style option open to the tests.
struct ProbedTrackBar : TrackBar {
    using TrackBar::initStyleOption;
};

// A style that has every mouse button set the slider to the clicked place.
class SetWithEveryButton : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_Slider_AbsoluteSetButtons) {
            return Qt::LeftButton | Qt::MiddleButton | Qt::RightButton;
        }
        if (hint == SH_Slider_PageSetButtons) {
            return Qt::NoButton;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// The application's style, and for the length of a test another one.
class ApplicationStyle {
public:
    ApplicationStyle() : name_(QApplication::style()->name()) {}
    ~ApplicationStyle() { QApplication::setStyle(name_); }
    // Another of Qt's own styles than the one the application began with.
    void SwitchToAnother() {
        QApplication::setStyle(name_.compare(QStringLiteral("windows"), Qt::CaseInsensitive) == 0
                                   ? QStringLiteral("Fusion")
                                   : QStringLiteral("Windows"));
    }

private:
    QString name_;
};

// The pace slider as the window has it: 161 x 25, 1..50 with a page of 1,
// at 10, shown in an active window, changed() counted.
struct TrackBarFixture : ::testing::Test {
    TrackBarFixture() {
        bar.setRange(1, 50);
        bar.setPageStep(1);
        bar.setValue(10);
        bar.resize(161, 25);
        bar.show();
        QApplication::setActiveWindow(&bar);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&bar));
    }

    QRect Handle() const {
        QStyleOptionSlider option;
        bar.initStyleOption(&option);
        return bar.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle,
                                           &bar);
    }

    // Runs `check` in the application's style, in another one the
    // application switches to, and in a style of the slider's own that has
    // every button set the position.
    void InEveryStyle(const std::function<void()>& check) {
        {
            SCOPED_TRACE("the application's style");
            check();
        }
        {
            ApplicationStyle application;
            application.SwitchToAnother();
            SCOPED_TRACE("switched to " + QApplication::style()->name().toStdString());
            ASSERT_EQ(bar.style(), QApplication::style());
            check();
        }
        {
            SCOPED_TRACE("a style that sets the position with every button");
            SetWithEveryButton style;
            bar.setStyle(&style);
            check();
            bar.setStyle(nullptr);
        }
    }

    ProbedTrackBar bar;
    QSignalSpy changes{&bar, &TrackBar::changed};
};

TEST_F(TrackBarFixture, IsHorizontalWithoutTicksAndNumberedByItsMaker) {
    TrackBar plain;
    EXPECT_EQ(plain.orientation(), Qt::Horizontal);
    EXPECT_EQ(plain.tickPosition(), QSlider::NoTicks);
    // The numbers come from the window's design, set by name as uic does.
    for (const auto& [name, value] : {std::pair{"minimum", 1}, std::pair{"maximum", 50},
                                      std::pair{"pageStep", 1}, std::pair{"position", 10}}) {
        EXPECT_TRUE(plain.setProperty(name, value)) << name;
        EXPECT_EQ(plain.property(name).toInt(), value) << name;
    }
}

// A new application style (the desktop's theme changed) reaches the slider as
// it reaches every other control.
TEST_F(TrackBarFixture, FollowsTheApplicationsStyle) {
    QSlider neighbour;
    EXPECT_EQ(bar.style(), QApplication::style());
    ApplicationStyle application;
    application.SwitchToAnother();
    EXPECT_EQ(bar.style(), QApplication::style());
    EXPECT_EQ(bar.style(), neighbour.style());
    EXPECT_EQ(bar.style()->name(), QApplication::style()->name());
}

// ---- keys -----------------------------------------------------------------

struct KeyCase {
    int from;
    Qt::Key key;
    int to;
};

// Each key handled reports its press and, at the release, the end of the
// action: two changed() per click, moved or not.
TEST_F(TrackBarFixture, KeysMoveAndReportEveryPress) {
    const std::vector<KeyCase> cases = {
        {10, Qt::Key_Right, 11}, {50, Qt::Key_Right, 50},    {10, Qt::Key_Left, 9},
        {1, Qt::Key_Left, 1},    {10, Qt::Key_Down, 11},     {10, Qt::Key_Up, 9},
        {1, Qt::Key_Up, 1},      {10, Qt::Key_PageDown, 11}, {50, Qt::Key_PageDown, 50},
        {10, Qt::Key_PageUp, 9}, {1, Qt::Key_PageUp, 1},     {10, Qt::Key_Home, 1},
        {1, Qt::Key_Home, 1},    {10, Qt::Key_End, 50},      {50, Qt::Key_End, 50},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE("key " + QKeySequence(c.key).toString().toStdString() + " at " +
                     std::to_string(c.from));
        bar.setPosition(c.from);
        changes.clear();
        QTest::keyClick(&bar, c.key);
        EXPECT_EQ(bar.position(), c.to);
        EXPECT_EQ(changes.count(), 2);
    }
}

TEST_F(TrackBarFixture, AHeldKeyReportsEachRepeatAndOneEnd) {
    QTest::keyPress(&bar, Qt::Key_Right);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&bar, &repeat);
    QApplication::sendEvent(&bar, &repeat);
    EXPECT_EQ(changes.count(), 3);
    QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&bar, &repeatRelease);
    EXPECT_EQ(changes.count(), 3) << "a release of the auto-repeat is no end";
    QTest::keyRelease(&bar, Qt::Key_Right);
    EXPECT_EQ(changes.count(), 4);
    EXPECT_EQ(bar.position(), 13);
}

TEST_F(TrackBarFixture, OtherKeysReportNothing) {
    QTest::keyClick(&bar, Qt::Key_A);
    QTest::keyClick(&bar, Qt::Key_Space);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(bar.position(), 10);
}

// ---- mouse ----------------------------------------------------------------

struct ClickCase {
    const char* name;
    int from;
    Qt::MouseButton button;
    std::function<QPoint(QRect handle, QRect bar)> where;
    int to;
    int reports;
};

// A click in the channel reports its step and the end; on the handle only the
// end; other buttons do nothing.
TEST_F(TrackBarFixture, ClicksStepOneTowardTheClickAndNeverJump) {
    const auto farLeft = [](QRect, QRect b) { return QPoint(b.left() + 2, b.center().y()); };
    const auto farRight = [](QRect, QRect b) { return QPoint(b.right() - 2, b.center().y()); };
    const auto justLeft = [](QRect h, QRect) { return QPoint(h.left() - 2, h.center().y()); };
    const auto justRight = [](QRect h, QRect) { return QPoint(h.right() + 2, h.center().y()); };
    const auto onHandle = [](QRect h, QRect) { return h.center(); };
    const auto onHandleEdge = [](QRect h, QRect) { return QPoint(h.right() - 1, h.center().y()); };
    const std::vector<ClickCase> cases = {
        {"far left of the handle", 25, Qt::LeftButton, farLeft, 24, 2},
        {"far right of the handle", 25, Qt::LeftButton, farRight, 26, 2},
        {"just left of the handle", 25, Qt::LeftButton, justLeft, 24, 2},
        {"just right of the handle", 25, Qt::LeftButton, justRight, 26, 2},
        {"far right at the start", 1, Qt::LeftButton, farRight, 2, 2},
        {"far left at the end", 50, Qt::LeftButton, farLeft, 49, 2},
        {"on the handle", 25, Qt::LeftButton, onHandle, 25, 1},
        {"on the handle, off its centre", 25, Qt::LeftButton, onHandleEdge, 25, 1},
        {"middle button far right", 25, Qt::MiddleButton, farRight, 25, 0},
        {"middle button on the handle", 25, Qt::MiddleButton, onHandleEdge, 25, 0},
        {"right button far right", 25, Qt::RightButton, farRight, 25, 0},
    };
    InEveryStyle([&] {
        for (const ClickCase& c : cases) {
            SCOPED_TRACE(c.name);
            bar.setPosition(c.from);
            changes.clear();
            const QPoint point = c.where(Handle(), bar.rect());
            QTest::mouseClick(&bar, c.button, Qt::NoModifier, point);
            EXPECT_EQ(bar.position(), c.to);
            EXPECT_EQ(changes.count(), c.reports);
            QTest::qWait(0);
        }
    });
}

// Gripped anywhere on it, the handle keeps its place under the mouse.
TEST_F(TrackBarFixture, ADraggedHandleStaysWhereItWasGripped) {
    InEveryStyle([&] {
        bar.setPosition(10);
        changes.clear();
        const QPoint grip(Handle().right() - 1, Handle().center().y());
        const int offset = grip.x() - Handle().left();
        QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, grip);
        EXPECT_EQ(bar.position(), 10);
        QTest::mouseMove(&bar, grip + QPoint(40, 0));
        EXPECT_NEAR(Handle().left() + offset, grip.x() + 40, 3);
        EXPECT_GT(bar.position(), 15);
        QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, grip + QPoint(40, 0));
        EXPECT_FALSE(bar.isSliderDown());
        EXPECT_EQ(changes.count(), 2);
    });
}

TEST_F(TrackBarFixture, DraggingTheHandleReportsEachMoveAndTheEnd) {
    bar.setPosition(10);
    changes.clear();
    const QPoint grip = Handle().center();
    QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, grip);
    EXPECT_EQ(changes.count(), 0);
    QTest::mouseMove(&bar, grip + QPoint(30, 0));
    QTest::mouseMove(&bar, grip + QPoint(60, 0));
    EXPECT_EQ(changes.count(), 2);
    const int dragged = bar.position();
    EXPECT_GT(dragged, 20);
    QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, grip + QPoint(60, 0));
    EXPECT_EQ(changes.count(), 3);
    EXPECT_EQ(bar.position(), dragged);
}

// Held, a click pages once at once, waits the delay, then pages every
// interval until the handle lies under the mouse. The test shortens the
// interval; the delay it keeps long enough to see nothing happen before it.
TEST_F(TrackBarFixture, AClickHeldInTheChannelStopsUnderTheMouse) {
    EXPECT_EQ(bar.autoRepeatDelay(), 400);
    EXPECT_EQ(bar.autoRepeatInterval(), 100);
    bar.setAutoRepeatDelay(150);
    bar.setAutoRepeatInterval(2);
    bar.setPosition(5);
    const QPoint point(bar.width() * 3 / 4, bar.height() / 2);
    QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, point);
    EXPECT_EQ(bar.position(), 6);
    QElapsedTimer waited;
    waited.start();
    QTest::qWait(75);
    if (waited.elapsed() < 150) { // a loaded machine may sleep past the delay
        EXPECT_EQ(bar.position(), 6) << "paged again before the delay";
    }
    while (!Handle().contains(point) && waited.elapsed() < 20000) {
        QTest::qWait(5);
    }
    ASSERT_TRUE(Handle().contains(point));
    const int reached = bar.position();
    EXPECT_GT(reached, 30);
    QTest::qWait(40); // twenty intervals
    EXPECT_EQ(bar.position(), reached) << "went past the mouse";
    changes.clear();
    QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, point);
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(TrackBarFixture, AWheelTurnReportsItselfAndItsEnd) {
    QWheelEvent turn(QPointF(80, 12), bar.mapToGlobal(QPointF(80, 12)), QPoint(), QPoint(0, 120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&bar, &turn);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_NE(bar.position(), 10);
}

// ---- the program ----------------------------------------------------------

TEST_F(TrackBarFixture, SettingThePositionReportsOnlyAMove) {
    bar.setPosition(10);
    EXPECT_EQ(changes.count(), 0);
    bar.setPosition(30);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(bar.position(), 30);
    bar.setPosition(30);
    EXPECT_EQ(changes.count(), 1);
    bar.setPosition(99);
    EXPECT_EQ(bar.position(), 50);
    EXPECT_EQ(changes.count(), 2);
    bar.setPosition(70);
    EXPECT_EQ(changes.count(), 2) << "still 50 after bounding";
    ASSERT_TRUE(bar.setProperty("position", 12));
    EXPECT_EQ(bar.position(), 12);
    EXPECT_EQ(changes.count(), 3);
}

} // namespace
