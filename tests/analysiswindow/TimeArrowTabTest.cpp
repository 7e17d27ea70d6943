// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysiswindow/TimeArrowTab.h"
#include "analysiswindow/AnalysisWindow.h"
#include "analysiswindow/ChartPanel.h"
#include "analysiswindow/HistoryTab.h"

#include "analysis/RunRecord.h"
#include "common/CoreTexts.h"
#include "controls/Label.h"

#include "tests/analysis/ReplayRun.h"
#include "tests/analysiswindow/AnalysisFixture.h"

#include <QAreaSeries>
#include <QCheckBox>
#include <QComboBox>
#include <QLineSeries>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

QString TextOf(const QWidget* tab, const char* name) {
    const auto* label = tab->findChild<Label*>(QLatin1String(name));
    return label != nullptr ? label->text() : QStringLiteral("(none)");
}

const ChartPanel* PanelOf(const QWidget* tab) {
    return tab->findChild<ChartPanel*>();
}

} // namespace

// The plot shows the round's stretch; each bet is scored against the coin
// and brings a new stretch; after ten bets the score stands against the
// band of guessing, and the verdict follows from it.
TEST(TimeArrowTab, ScoresTheBetsAndJudgesAfterTen) {
    TimeArrowTab tab(42);
    tab.resize(800, 600);
    for (int bet = 0; bet < 10; ++bet) {
        SCOPED_TRACE(bet);
        const QuizStretch shown = tab.stretch();
        const QList<QPointF> points = LinePoints(PanelOf(&tab), "Stretch");
        ASSERT_EQ(points.size(), static_cast<qsizetype>(QuizStretchJumps + 1));
        EXPECT_EQ(points.back(), QPointF(200, shown.share.back()));
        EXPECT_EQ(TextOf(&tab, "Verdict").toStdString(),
                  "Nach 10 Wetten steht hier, was das Ergebnis sagt.");
        // Nine right, the last one wrong.
        const bool right = bet < 9;
        QPushButton* button = shown.backward == right ? tab.backwardButton() : tab.forwardButton();
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(tab.score().bets, bet + 1);
        EXPECT_EQ(tab.score().right, std::min(bet + 1, 9));
        EXPECT_TRUE(TextOf(&tab, "Outcome").startsWith(right ? "Richtig" : "Falsch"));
        EXPECT_NE(tab.stretch().runSeed, shown.runSeed); // a new round
    }
    // 9 of 10: above [2, 8], which guessing keeps to with 1002/1024.
    EXPECT_EQ(TextOf(&tab, "Score").toStdString(),
              "9 von 10 Wetten richtig (90 %). Mit Raten (50 %) liegen mit 97,9 % "
              "Wahrscheinlichkeit 2 bis 8 richtig (20 bis 80 %).");
    EXPECT_EQ(TextOf(&tab, "Verdict").toStdString(), CoreTexts::QuizBetter);

    tab.findChild<QPushButton*>("Restart")->click();
    EXPECT_EQ(tab.score().bets, 0);
    EXPECT_EQ(TextOf(&tab, "Score").toStdString(), "0 von 0 Wetten richtig (0 %).");
}

// The settings make the stretch: from the start it begins (or, backwards,
// ends) with all fleas on the right; after the burn-in it is cut there.
TEST(TimeArrowTab, TheSettingsChooseTheStretch) {
    TimeArrowTab tab(7);
    auto* fleas = tab.findChild<QSpinBox*>("QuizFleas");
    auto* from = tab.findChild<QComboBox*>("QuizFrom");
    ASSERT_NE(fleas, nullptr);
    ASSERT_NE(from, nullptr);
    fleas->setValue(30);
    from->setCurrentIndex(0);
    for (int round = 0; round < 6; ++round) {
        const QuizStretch& s = tab.stretch();
        EXPECT_EQ(s.fleas, 30);
        EXPECT_EQ(s.from, 0u);
        EXPECT_EQ(s.backward ? s.left.back() : s.left.front(), 0);
        tab.forwardButton()->click();
    }
    from->setCurrentIndex(1);
    EXPECT_EQ(tab.stretch().from, RunRecord::BurnInFor(30));
    const std::vector<int> run =
        ReplayRun(30, tab.stretch().runSeed, tab.stretch().from + QuizStretchJumps);
    std::vector<int> piece(run.end() - static_cast<std::ptrdiff_t>(QuizStretchJumps + 1),
                           run.end());
    if (tab.stretch().backward) {
        std::reverse(piece.begin(), piece.end());
    }
    EXPECT_EQ(tab.stretch().left, piece);
}

class TimeArrowWindowTest : public AnalysisFixture {};

// "Rückwärts" draws the run from its last jump to its first, with its exact
// curves read backwards too; unticked, the run is as before.
TEST_F(TimeArrowWindowTest, HistoryDrawsTheRunBackwards) {
    const int fleas = 20;
    const std::uint64_t jumps = 140; // on a plot to 150
    StartReplay(3);
    Tick(static_cast<int>(jumps));
    AnalysisWindow* window = Open();
    window->tabs()->setCurrentIndex(0);
    HistoryTab* history = window->historyTab();
    const std::vector<int> left = ReplayRun(fleas, 3, jumps);

    history->backwards()->setChecked(true);
    window->frame();
    const QList<QPointF> run = LinePoints(history->panel(), "Run");
    ASSERT_EQ(run.size(), static_cast<qsizetype>(jumps + 1));
    for (std::size_t s = 0; s <= jumps; ++s) {
        ASSERT_EQ(run[static_cast<qsizetype>(s)],
                  QPointF(static_cast<double>(s), 100.0 * left[jumps - s] / fleas))
            << s;
    }
    // The mean, read backwards, falls to the start's 0 % at the plot's end
    // of the run and reaches no farther.
    const auto edges = [history] {
        const QAreaSeries* area = FindSeries<QAreaSeries>(history->panel(), "Mean");
        return Band{area->upperSeries()->points(), area->lowerSeries()->points()};
    };
    const Band mean = edges();
    ASSERT_FALSE(mean.upper.isEmpty());
    ASSERT_FALSE(mean.lower.isEmpty());
    EXPECT_EQ(mean.upper.back().x(), static_cast<double>(jumps));
    EXPECT_LT(mean.lower.back().y(), 1.0);
    EXPECT_GT(mean.upper.front().y(), 40.0);
    EXPECT_TRUE(TextOf(history, "BackwardsNote").contains("140"));

    history->backwards()->setChecked(false);
    window->frame();
    const QList<QPointF> forward = LinePoints(history->panel(), "Run");
    ASSERT_EQ(forward.size(), static_cast<qsizetype>(jumps + 1));
    EXPECT_EQ(forward.front(), QPointF(0, 0));
    EXPECT_EQ(forward.back(), QPointF(140, 100.0 * left.back() / fleas));
    EXPECT_GT(edges().upper.back().x(), static_cast<double>(jumps));
}
