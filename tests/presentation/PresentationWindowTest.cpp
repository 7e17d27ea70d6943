// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/PresentationWindow.h"
#include "presentation/DogsView.h"
#include "presentation/JumpClock.h"
#include "presentation/PresentationColours.h"
#include "presentation/PresentationRun.h"
#include "presentation/ShareDialog.h"
#include "presentation/ShareTrace.h"

#include "analysis/RunRecord.h"
#include "app/CommandLine.h"
#include "controls/SpinEdit.h"
#include "window/Borvendel.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// A presentation view as F3 opens it, shown and active.
class PresentationFixture : public ::testing::Test {
public:
    void SetUp() override {
        view = std::make_unique<PresentationWindow>();
        view->show();
        QApplication::setActiveWindow(view.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    }

    template <class T = QWidget> T* Child(const char* name) const {
        T* child = view->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // A new run of `fleas` fleas, `left` of them on the left, from `seed`, paused.
    void NewRun(int fleas, int left, const QString& seed) {
        Child<QSpinBox>("Flohzahl")->setValue(fleas);
        Child<QSpinBox>("Startlinks")->setValue(left);
        Child<QLineEdit>("Startwert")->setText(seed);
        view->newRun();
        if (view->isRunning()) {
            view->togglePause();
        }
    }

    std::unique_ptr<PresentationWindow> view;
};

// Step: exactly one jump of exactly one flea, the one the dogs ring; a
// running run stops for it.
TEST_F(PresentationFixture, StepMakesExactlyOneJump) {
    ASSERT_TRUE(view->isRunning()); // as it opens
    NewRun(20, 5, QStringLiteral("4711"));
    view->togglePause(); // running again
    for (int i = 0; i < 3; ++i) {
        const FlohModell before = view->model();
        const std::size_t entries = view->lefts().size();
        QTest::mouseClick(Child<QPushButton>("Schritt"), Qt::LeftButton);
        EXPECT_FALSE(view->isRunning());
        EXPECT_FALSE(view->clock().isTicking());
        EXPECT_EQ(view->model().Spruenge, before.Spruenge + 1);
        ASSERT_EQ(view->lefts().size(), entries + 1);
        EXPECT_EQ(std::abs(view->lefts().back() - view->lefts()[entries - 1]), 1);
        int changed = 0;
        for (int f = 0; f < 20; ++f) {
            if (before.Floh[static_cast<std::size_t>(f)] !=
                view->model().Floh[static_cast<std::size_t>(f)]) {
                ++changed;
                EXPECT_EQ(Child<DogsView>("Hunde")->jumped(), f);
            }
        }
        EXPECT_EQ(changed, 1);
    }
}

// Paused: the timer is stopped (no wake-ups) and no jump is made, at any
// pace; resumed, the jumps come again.
TEST_F(PresentationFixture, PauseStopsTheJumpsAndTheTimer) {
    Child<QSlider>("Tempo")->setValue(PaceSteps); // 1000 a second
    EXPECT_TRUE(view->clock().isTicking());
    EXPECT_EQ(view->clock().interval(), JumpClock::FastTickMs);
    QTest::qWait(100);
    EXPECT_GT(view->model().Spruenge, 0u);
    QTest::mouseClick(Child<QPushButton>("Pause"), Qt::LeftButton);
    EXPECT_FALSE(view->isRunning());
    EXPECT_FALSE(view->clock().isTicking());
    EXPECT_EQ(Child<QPushButton>("Pause")->text(), QStringLiteral("Weiter"));
    const std::uint32_t jumps = view->model().Spruenge;
    QTest::qWait(200);
    EXPECT_EQ(view->model().Spruenge, jumps);
    // The jump's animation is over too: nothing in the view keeps a timer.
    EXPECT_FALSE(Child<DogsView>("Hunde")->isAnimating());
    QTest::mouseClick(Child<QPushButton>("Pause"), Qt::LeftButton);
    EXPECT_TRUE(view->clock().isTicking());
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->model().Spruenge > jumps; }, 1000));
}

// The keys, wherever the focus is among the buttons and the slider.
TEST_F(PresentationFixture, KeysDoWhatTheLegendSays) {
    NewRun(30, 0, QStringLiteral("1"));
    auto* slider = Child<QSlider>("Tempo");
    for (QWidget* focus :
         {static_cast<QWidget*>(Child<QPushButton>("NeuerLauf")), static_cast<QWidget*>(slider)}) {
        SCOPED_TRACE(focus->objectName().toStdString());
        focus->setFocus();
        ASSERT_FALSE(view->isRunning());
        QTest::keyClick(focus, Qt::Key_Space);
        EXPECT_TRUE(view->isRunning());
        QTest::keyClick(focus, Qt::Key_Space);
        EXPECT_FALSE(view->isRunning());

        const std::uint32_t jumps = view->model().Spruenge;
        QTest::keyClick(focus, Qt::Key_Right);
        QTest::keyClick(focus, Qt::Key_Right);
        EXPECT_EQ(view->model().Spruenge, jumps + 2);
        EXPECT_FALSE(view->isRunning());

        const int position = slider->value();
        const double pace = view->pace();
        QTest::keyClick(focus, Qt::Key_Plus);
        EXPECT_EQ(slider->value(), position + PaceKeyStep);
        EXPECT_NEAR(view->pace() / pace, 2.0, 0.05);
        QTest::keyClick(focus, Qt::Key_Minus);
        EXPECT_EQ(slider->value(), position);
        EXPECT_DOUBLE_EQ(view->pace(), pace);

        QTest::keyClick(focus, Qt::Key_N);
        EXPECT_EQ(view->model().Spruenge, 0u);
        EXPECT_EQ(view->lefts().size(), 1u);
    }
    // The slider's ends: 0.5 and 1000 a second, and no further.
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(view.get(), Qt::Key_Minus);
    }
    EXPECT_DOUBLE_EQ(view->pace(), SlowestPace);
    EXPECT_EQ(view->clock().interval(), 2000);
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(view.get(), Qt::Key_Plus);
    }
    EXPECT_NEAR(view->pace(), FastestPace, 1e-9);
    // F11: full screen and back.
    QTest::keyClick(view.get(), Qt::Key_F11);
    EXPECT_TRUE(view->windowState() & Qt::WindowFullScreen);
    QTest::keyClick(view.get(), Qt::Key_F11);
    EXPECT_FALSE(view->windowState() & Qt::WindowFullScreen);
}

// A run of the view from seed S, N fleas and L0 is the model's run from
// that split; from L0 = 0 it is the main window's run from S, jump for jump.
TEST_F(PresentationFixture, RunsReplayTheModelAndTheMainWindow) {
    struct Case {
        int fleas, left;
        std::uint32_t seed;
    } cases[] = {{20, 0, 4242}, {7, 7, 0}, {100, 13, 4294967295u}, {1000, 0, 31337}};
    constexpr int Jumps = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.fleas << " fleas, " << c.left << " left, seed " << c.seed);
        NewRun(c.fleas, c.left, QString::number(c.seed));
        EXPECT_EQ(Child<QLabel>("LaufStartwert")->text(),
                  QStringLiteral("Startwert dieses Laufs: %1").arg(c.seed));
        for (int t = 0; t < Jumps; ++t) {
            view->step();
        }
        FlohModell replay{};
        replay.StartRun(c.fleas, c.seed);
        for (int i = 0; i < c.left; ++i) {
            replay.Floh[static_cast<std::size_t>(i)] = true;
        }
        std::vector<std::uint16_t> expected{static_cast<std::uint16_t>(c.left)};
        for (int t = 0; t < Jumps; ++t) {
            expected.push_back(static_cast<std::uint16_t>(replay.Jump().left));
        }
        EXPECT_EQ(view->lefts(), expected);
        if (c.left == 0) {
            TForm1 form;
            form.setReplaySeed(c.seed);
            form.findChild<SpinEdit*>(QStringLiteral("Flohzahl"))->setValue(c.fleas);
            form.StartClick();
            for (int t = 0; t < Jumps; ++t) {
                form.SprungTimerTimer();
            }
            form.StopButtonClick();
            ASSERT_EQ(form.runRecord().Series().size(), expected.size());
            for (std::size_t t = 0; t < expected.size(); ++t) {
                ASSERT_EQ(form.runRecord().Series()[t], expected[t]) << "jump " << t;
            }
        }
    }
    // Empty: a new seed each run, shown once the run has started.
    NewRun(20, 0, QString());
    EXPECT_EQ(Child<QLabel>("LaufStartwert")->text(),
              QStringLiteral("Startwert dieses Laufs: %1").arg(view->model().Generator.seed));
}

// The start split can be no more than the fleas, and the trace's exact
// curves begin at it: the mean at L0/N, no spread at t = 0, towards one half.
TEST_F(PresentationFixture, TheTraceStartsFromTheSplit) {
    auto* start = Child<QSpinBox>("Startlinks");
    Child<QSpinBox>("Flohzahl")->setValue(10);
    EXPECT_EQ(start->maximum(), 10);
    NewRun(40, 30, QStringLiteral("5"));
    for (int t = 0; t < 200; ++t) {
        view->step();
    }
    auto* trace = Child<ShareTrace>("Verlauf");
    trace->advance();
    const auto& theory = trace->theoryColumns();
    ASSERT_FALSE(theory.empty());
    EXPECT_DOUBLE_EQ(theory.front().meanLow, 75.0);
    EXPECT_DOUBLE_EQ(theory.front().bandLow, 75.0);
    EXPECT_NEAR((theory.back().meanLow + theory.back().meanHigh) / 2, 50.0, 0.5);
    const auto& run = trace->runColumns();
    ASSERT_FALSE(run.empty());
    EXPECT_DOUBLE_EQ(run.front().high, 75.0);
    // The run's columns hold exactly its shares: the largest of them all.
    double highest = 0;
    for (const std::uint16_t left : view->lefts()) {
        highest = std::max(highest, left * 100.0 / 40);
    }
    double drawn = 0;
    for (const Envelope& column : run) {
        drawn = std::max(drawn, column.high);
    }
    EXPECT_DOUBLE_EQ(drawn, highest);
    // It spans the view's width.
    view->resize(1024, 768);
    QTest::qWait(20);
    EXPECT_GE(trace->plotArea().width(), view->width() * 8 / 10);
}

// The trace drawn frame by frame, a few new columns each, is the trace
// drawn at once from the whole run: no column is missed or left stale.
TEST_F(PresentationFixture, TheTraceDrawnFrameByFrameIsTheTraceDrawnAtOnce) {
    view->resize(1024, 768);
    QTest::qWait(20);
    NewRun(20, 3, QStringLiteral("77"));
    auto* trace = Child<ShareTrace>("Verlauf");
    for (int frame = 0; frame < 90; ++frame) {
        for (int j = 0; j < 7; ++j) {
            view->step();
        }
        trace->advance();
    }
    const QImage framed = trace->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ShareTrace fresh;
    fresh.resize(trace->size());
    fresh.setRun(&view->record());
    const QImage whole = fresh.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(framed.size(), whole.size());
    int differing = 0, run = 0;
    const QRgb left = PresentationColours::Left.rgb();
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            const QRgb a = framed.pixel(x, y), b = whole.pixel(x, y);
            run += b == left ? 1 : 0;
            const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b))});
            differing += d > 96 ? 1 : 0; // beyond the seams' antialiasing
        }
    }
    EXPECT_GT(run, 2000); // the run is there to compare
    EXPECT_LE(differing, run / 1000) << differing << " of " << run;
}

// At slow paces the jumping flea is seen to move, then the animation ends;
// fast, no animation; past 100 fleas no dots.
TEST_F(PresentationFixture, SlowJumpsAreAnimatedAndEnd) {
    auto* dogs = Child<DogsView>("Hunde");
    NewRun(20, 0, QStringLiteral("8"));
    view->step();
    EXPECT_TRUE(dogs->isAnimating());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dogs->isAnimating(); }, 1000));
    Child<QSlider>("Tempo")->setValue(PositionFor(100));
    view->togglePause();
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->model().Spruenge > 3; }, 1000));
    EXPECT_FALSE(dogs->isAnimating());
    // Each flea's dot lies in its dog's area, and no two dots overlap.
    const double r = dogs->dotRadius();
    EXPECT_GE(r, 4.0);
    for (int i = 0; i < 20; ++i) {
        for (const bool left : {true, false}) {
            const QPointF c = dogs->dotCentre(i, left);
            EXPECT_TRUE(dogs->dogArea(left).adjusted(r, r, -r, -r).contains(c)) << i;
            EXPECT_FALSE(dogs->dogArea(!left).contains(c)) << i;
        }
        if (i > 0) {
            const QPointF d = dogs->dotCentre(i, true) - dogs->dotCentre(i - 1, true);
            EXPECT_GT(std::hypot(d.x(), d.y()), 2 * r) << i;
        }
    }
}

// The sizes of a lesson: at 1024x768 the counts and the jump number in type
// of 32 px or more; at 390x844 (a phone upright) every control in view, none
// cut, each at least 44x44 px for a finger.
TEST_F(PresentationFixture, FitsALandscapeProjectorAndAnUprightPhone) {
    view->resize(1024, 768);
    QTest::qWait(20);
    EXPECT_GE(view->readoutPixelSize(), 32);
    for (const char* name : {"Links", "Sprung", "Rechts"}) {
        auto* label = Child<QLabel>(name);
        EXPECT_GE(label->font().pixelSize(), 32) << name;
        EXPECT_GE(label->height(), 32) << name;
    }

    for (const QSize size : {QSize(390, 844), QSize(1024, 768), QSize(844, 390)}) {
        SCOPED_TRACE(::testing::Message() << size.width() << "x" << size.height());
        view->resize(size);
        QTest::qWait(20);
        ASSERT_EQ(view->size(), size.expandedTo(view->minimumSize()));
        const QRect inside = view->rect();
        // The trace's caption below its plot, whole, and room for the plot.
        auto* trace = Child<ShareTrace>("Verlauf");
        EXPECT_TRUE(trace->rect().contains(trace->captionArea()));
        EXPECT_GT(trace->captionArea().top(), trace->plotArea().bottom() + 10);
        EXPECT_GE(trace->plotArea().height(), 60);
        EXPECT_GE(trace->plotArea().width(), size.width() * 3 / 4);
        for (QWidget* w : view->findChildren<QWidget*>()) {
            const bool control = qobject_cast<QAbstractButton*>(w) ||
                                 qobject_cast<QAbstractSlider*>(w) ||
                                 qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QLineEdit*>(w);
            const bool label = qobject_cast<QLabel*>(w) != nullptr;
            if (!(control || label) ||
                qobject_cast<QAbstractSpinBox*>(w->parentWidget()) != nullptr) {
                continue;
            }
            SCOPED_TRACE(w->objectName().toStdString() + " " + w->metaObject()->className());
            EXPECT_TRUE(w->isVisible());
            const QRect at(w->mapTo(view.get(), QPoint(0, 0)), w->size());
            EXPECT_TRUE(inside.contains(at))
                << at.x() << "," << at.y() << " " << at.width() << "x" << at.height();
            if (control) {
                EXPECT_GE(w->width(), 44);
                EXPECT_GE(w->height(), 44);
            }
            auto* text = qobject_cast<QLabel*>(w);
            if (text != nullptr && !text->wordWrap()) {
                EXPECT_GE(w->width(), w->sizeHint().width()) << text->text().toStdString();
            } else if (text != nullptr) {
                EXPECT_GE(w->height(), text->heightForWidth(w->width()))
                    << text->text().toStdString();
            } else {
                EXPECT_GE(w->width(), w->minimumSizeHint().width());
            }
        }
    }
}

// Every control has a name for a screen reader and a tooltip naming its
// key; Tab goes through them in the order they stand.
TEST_F(PresentationFixture, ControlsAreNamedAndInTabOrder) {
    const char* order[] = {"NeuerLauf",  "Pause",     "Schritt", "Tempo",       "Flohzahl",
                           "Startlinks", "Startwert", "Nummern", "Rueckwaerts", "Teilen"};
    for (const char* name : order) {
        QWidget* w = Child(name);
        EXPECT_FALSE(w->accessibleName().isEmpty()) << name;
        EXPECT_FALSE(w->toolTip().isEmpty()) << name;
    }
    for (const char* name : {"Links", "Sprung", "Rechts", "Hunde", "Verlauf"}) {
        EXPECT_FALSE(Child(name)->accessibleName().isEmpty()) << name;
    }
    for (const auto& [name, key] : {std::pair{"NeuerLauf", "N"},
                                    {"Pause", "Leertaste"},
                                    {"Schritt", "rechts"},
                                    {"Tempo", "+"},
                                    {"Teilen", "F2"}}) {
        EXPECT_TRUE(Child(name)->toolTip().contains(QLatin1String(key))) << name;
    }
    Child(order[0])->setFocus();
    for (std::size_t i = 1; i < std::size(order); ++i) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        // A spin box's focus is in its line edit.
        if (next != nullptr && qobject_cast<QAbstractSpinBox*>(next->parentWidget()) != nullptr) {
            next = next->parentWidget();
        }
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->objectName(), QLatin1String(order[i])) << "after " << order[i - 1];
    }
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Kormelauf – Vorführung"));
}

// "Teilen…": the current run's set-up as the page's link and the desktop's
// command line, each copied by its button (by mouse or by keyboard), and
// the command line read back gives the same set-up, which a fresh view takes.
TEST_F(PresentationFixture, SharesItsSetUpAsALinkAndACommandLine) {
    NewRun(100, 30, QStringLiteral("12345"));
    Child<QSlider>("Tempo")->setValue(PaceSteps);
    QTest::mouseClick(Child<QPushButton>("Teilen"), Qt::LeftButton);
    ShareDialog* dialog = view->shareDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->link()->text(), QStringLiteral("kormelauf.html?view=present&fleas=100&"
                                                     "start=30&seed=12345&speed=1000&lang=de"));
    const QString command = dialog->command()->text();
    EXPECT_EQ(command, QStringLiteral("kormelauf --present --fleas 100 --start 30 --seed 12345 "
                                      "--speed 1000 --lang de"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{dialog->link(), dialog->command(),
                                         dialog->copyLinkButton(), dialog->copyCommandButton()}) {
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
        EXPECT_NE(w->focusPolicy() & Qt::TabFocus, 0) << w->objectName().toStdString();
    }
    EXPECT_TRUE(dialog->link()->isReadOnly());

    QApplication::clipboard()->clear();
    QTest::mouseClick(dialog->copyLinkButton(), Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), dialog->link()->text());
    EXPECT_EQ(dialog->status(), QStringLiteral("Link kopiert."));
    dialog->copyCommandButton()->setFocus();
    QTest::keyClick(dialog->copyCommandButton(), Qt::Key_Return);
    EXPECT_EQ(QApplication::clipboard()->text(), command);
    EXPECT_EQ(dialog->status(), QStringLiteral("Befehlszeile kopiert."));

    const CommandLine read = ParseCommandLine(command.split(QLatin1Char(' ')));
    ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();
    EXPECT_TRUE(read.setup == view->setup());
    PresentationWindow other;
    other.applySetup(read.setup);
    EXPECT_TRUE(other.setup() == view->setup());
    EXPECT_EQ(other.model().Floh, view->model().Floh); // the same run, from the same start
    EXPECT_EQ(other.pace(), view->pace());

    // A seed left empty: the set-up carries the seed the run drew, and the
    // slow pace as four digits, so that the link repeats this very run.
    NewRun(20, 0, QString());
    Child<QSlider>("Tempo")->setValue(PositionFor(DefaultPace) + 1);
    view->share();
    ASSERT_NE(view->shareDialog(), nullptr);
    const LessonSetup now = view->setup();
    EXPECT_EQ(now.seed, view->record().Seed());
    EXPECT_EQ(
        view->shareDialog()->link()->text(),
        QStringLiteral("kormelauf.html?view=present&fleas=20&start=0&seed=%1&speed=%2&lang=de")
            .arg(view->record().Seed())
            .arg(QString::number(PaceAt(PositionFor(DefaultPace) + 1), 'g', 4)));
    EXPECT_EQ(PositionFor(*now.speed), PositionFor(DefaultPace) + 1);
}

// The numbers are drawn on request, and checkbox and view agree.
TEST_F(PresentationFixture, NumbersOnRequest) {
    auto* dogs = Child<DogsView>("Hunde");
    EXPECT_FALSE(dogs->numbered());
    QTest::mouseClick(Child<QCheckBox>("Nummern"), Qt::LeftButton);
    EXPECT_TRUE(dogs->numbered());
}

// Text contrast against the background of at least 4.5:1, marks 3:1 (WCAG's
// relative luminance).
double Luminance(const QColor& c) {
    const auto channel = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The dogs drawn frame by frame, each frame only where advance() says it
// changed, are the dogs drawn at once: no dot, ring or count left stale.
// At full pace (16 jumps a frame) a frame repaints a part of the dogs.
TEST(DogsViewFrames, DrawnWhereTheyChangedAreTheDogsDrawnAtOnce) {
    for (const int fleas : {20, 100, 1000}) {
        SCOPED_TRACE(fleas);
        FlohModell model{};
        StartPresentationRun(model, fleas, fleas / 3, 5u);
        DogsView dogs(model);
        dogs.resize(1200, 500);
        dogs.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dogs));
        dogs.showJump(-1, 0);
        dogs.advance();
        QImage framed(dogs.size(), QImage::Format_RGB32);
        dogs.render(&framed);
        double most = 0;
        for (int frame = 0; frame < 40; ++frame) {
            int flea = -1;
            for (int j = 0; j < 16; ++j) {
                const FlohModell before = model;
                model.Jump();
                for (int i = 0; i < fleas; ++i) {
                    const auto at = static_cast<std::size_t>(i);
                    flea = before.Floh[at] != model.Floh[at] ? i : flea;
                }
            }
            dogs.showJump(flea, 0);
            const QRegion changed = dogs.advance();
            double area = 0;
            for (const QRect& r : changed) {
                area += static_cast<double>(r.width()) * r.height();
            }
            most = std::max(most, area / (dogs.width() * dogs.height()));
            dogs.render(&framed, changed.boundingRect().topLeft(), changed);
        }
        QImage whole(dogs.size(), QImage::Format_RGB32);
        dogs.render(&whole);
        EXPECT_TRUE(framed == whole);
        EXPECT_LT(most, fleas > DogsView::MaxDots ? 0.2 : 0.6);
    }
}

TEST(PresentationColours, HoldTheirContrastOnAWashedOutScreen) {
    namespace C = PresentationColours;
    for (const QColor& text : {C::Text, C::Left, C::Right, C::Mean}) {
        EXPECT_GE(Contrast(text, C::Background), 4.5) << text.name().toStdString();
        EXPECT_GE(Contrast(text, C::LeftTint), 4.5) << text.name().toStdString();
        EXPECT_GE(Contrast(text, C::RightTint), 4.5) << text.name().toStdString();
    }
    EXPECT_GE(Contrast(C::Left, C::Band), 3.0); // the run over the band
    EXPECT_GE(Contrast(C::Mean, C::Band), 3.0); // the mean in it
    EXPECT_GE(Contrast(C::Axis, C::Background), 3.0);
    EXPECT_GE(Contrast(C::Jumped, C::Left), 1.5); // ring against its dot, and against the tints
    EXPECT_GE(Contrast(C::Jumped, C::LeftTint), 3.0);
    EXPECT_GE(Contrast(C::OnDot, C::Left), 4.5);
    EXPECT_GE(Contrast(C::OnDot, C::Right), 4.5);
}

} // namespace

// Played backwards, step by step and by the clock, the view undoes the run
// jump by jump, its trace the run read backwards, and pauses at the start;
// forwards again, it goes on from there with the run's own jumps.
TEST_F(PresentationFixture, PlaysTheRunBackwardsToItsStart) {
    NewRun(30, 4, QStringLiteral("777"));
    for (int t = 0; t < 60; ++t) {
        view->step();
    }
    const std::vector<std::uint16_t> forward = view->lefts();
    ASSERT_EQ(forward.size(), 61u);

    auto* backwards = Child<QCheckBox>("Rueckwaerts");
    QTest::keyClick(view.get(), Qt::Key_B);
    ASSERT_TRUE(backwards->isChecked());
    for (int s = 1; s <= 20; ++s) {
        view->step();
        ASSERT_EQ(view->model().LeftCount(), forward[static_cast<std::size_t>(60 - s)]) << s;
    }
    EXPECT_EQ(view->model().Spruenge, 40u);
    std::vector<std::uint16_t> back(forward.rbegin(), forward.rbegin() + 21);
    EXPECT_EQ(view->reversedRecord().Series(), back);

    // By the clock, to the start, where it stops.
    for (int i = 0; i < 12; ++i) {
        view->faster();
    }
    view->togglePause();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->isRunning(); }, 20000));
    EXPECT_EQ(view->model().Spruenge, 0u);
    EXPECT_EQ(view->model().LeftCount(), 4);
    back.assign(forward.rbegin(), forward.rend());
    EXPECT_EQ(view->reversedRecord().Series(), back);

    // Forwards again: the same run from its start.
    backwards->setChecked(false);
    for (int t = 0; t < 10; ++t) {
        view->step();
    }
    EXPECT_EQ(view->lefts(), std::vector<std::uint16_t>(forward.begin(), forward.begin() + 11));
}
