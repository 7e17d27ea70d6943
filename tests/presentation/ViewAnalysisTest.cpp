// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/PresentationWindow.h"

#include "analysis/LessonSetup.h"
#include "analysis/Theory.h"
#include "analysiswindow/AnalysisLauncher.h"
#include "analysiswindow/AnalysisWindow.h"
#include "analysiswindow/EnsembleTab.h"
#include "analysiswindow/EntropyTab.h"
#include "analysiswindow/HistoryTab.h"
#include "analysiswindow/ReturnTab.h"

#include "tests/analysiswindow/AnalysisFixture.h"

#include <QApplication>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Whether the ribbon `name` covers `value` at jump t and is at most
// `width` wide there: the exact curve drawn over a column of pixels.
testing::AssertionResult Covers(const ChartPanel* panel, const char* name, double t, double value,
                                double width) {
    const auto* area = FindSeries<QAreaSeries>(panel, name);
    if (area == nullptr) {
        return testing::AssertionFailure() << "no " << name;
    }
    const double top = EdgeAt(area->upperSeries()->points(), t);
    const double bottom = EdgeAt(area->lowerSeries()->points(), t);
    if (bottom > value + 1e-9 || top < value - 1e-9 || top - bottom > width) {
        return testing::AssertionFailure()
               << name << " at " << t << ": " << bottom << ".." << top << ", not around " << value;
    }
    return testing::AssertionSuccess();
}

// The view wired as the program wires it (app/Kormelauf.cpp): F2 opens the
// analysis of the view's own run, at the view's pace.
struct WiredView {
    WiredView() {
        QObject::connect(&view, &PresentationWindow::analysisRequested, &view,
                         [this] { launcher.open(); });
        view.show();
        QApplication::setActiveWindow(&view);
    }
    // A new paused run of the view.
    void Run(int fleas, int start, std::uint32_t seed) {
        LessonSetup setup;
        setup.fleas = fleas;
        setup.start = start;
        setup.seed = seed;
        view.applySetup(setup);
        if (view.isRunning()) {
            view.togglePause();
        }
    }
    PresentationWindow view;
    AnalysisLauncher launcher{view.record(), [this] { return view.pace(); }};
};

// F2 in the view: the analysis of the view's run, each tab's theory taken
// from the run's start. From L0 = N every flea starts on the left: the
// mean starts at share 1.0, the entropy at ln C(N, N) = 0, the start row of
// "Wiederkehr" is N, and an ensemble runs from N too.
TEST(ViewAnalysis, F2ShowsTheViewsRunWithTheTheoryFromItsStart) {
    constexpr int Fleas = 20;
    WiredView wired;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&wired.view));
    wired.Run(Fleas, 0, 4711);
    QTest::keyClick(&wired.view, Qt::Key_F2);
    AnalysisWindow* window = wired.launcher.window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    window->frame();
    const ChartPanel* history = window->historyTab()->panel();
    EXPECT_TRUE(Covers(history, "Mean", 0, 0, 10));

    // The same seed and count from the other dog, not a jump yet: a new run
    // all the same, drawn anew.
    wired.Run(Fleas, Fleas, 4711);
    window->frame();
    EXPECT_TRUE(Covers(history, "Mean", 0, 100, 10));
    for (int i = 0; i < 300; ++i) {
        wired.view.step();
    }
    window->frame();
    for (const int t : {0, 10, 50, 300}) {
        EXPECT_TRUE(Covers(history, "Mean", t, 100 * ExpectedLeft(Fleas, t, Fleas) / Fleas, 10));
    }

    // The entropy from L0 = N is the one from 0 (the dogs trade places):
    // from half of them on the left it begins at its top, ln C(N, N/2).
    wired.Run(Fleas, Fleas / 2, 4711);
    for (int i = 0; i < 300; ++i) {
        wired.view.step();
    }
    window->tabs()->setCurrentWidget(window->entropyTab());
    window->frame();
    const std::vector<double> entropy = ExpectedEntropy(Fleas, 300, Fleas / 2);
    for (const int t : {0, 100, 300}) {
        EXPECT_TRUE(Covers(window->entropyTab()->panel(), "Expected", t,
                           entropy[static_cast<std::size_t>(t)], 1.0));
    }
    wired.Run(Fleas, Fleas, 4711);
    for (int i = 0; i < 300; ++i) {
        wired.view.step();
    }

    window->tabs()->setCurrentWidget(window->returnTab());
    window->frame();
    EXPECT_EQ(window->returnTab()->table()->item(0, 0)->text(), QStringLiteral("Start: 20 links"));

    EnsembleTab* ensemble = window->ensembleTab();
    window->tabs()->setCurrentWidget(ensemble);
    ensemble->start(99);
    ASSERT_TRUE(QTest::qWaitFor([ensemble] { return !ensemble->isRunning(); }, 60000));
    ASSERT_TRUE(ensemble->hasResult());
    const QList<QPointF> runs = LinePoints(ensemble->meanPanel(), "EnsembleMean");
    const QList<QPointF> exact = LinePoints(ensemble->meanPanel(), "ExpectedMean");
    ASSERT_FALSE(runs.isEmpty());
    ASSERT_FALSE(exact.isEmpty());
    EXPECT_EQ(runs.front(), QPointF(0, Fleas));
    EXPECT_EQ(exact.front(), QPointF(0, Fleas));
    for (const QPointF& point : exact) {
        EXPECT_NEAR(point.y(), ExpectedLeft(Fleas, point.x(), Fleas), 1e-9) << point.x();
    }
}

} // namespace
