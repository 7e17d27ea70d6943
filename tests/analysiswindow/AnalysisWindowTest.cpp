// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/analysiswindow/AnalysisFixture.h"
#include "tests/analysiswindow/Translation.h"

#include "analysiswindow/DistributionTab.h"
#include "analysiswindow/EnsembleTab.h"
#include "analysiswindow/EntropyTab.h"
#include "analysiswindow/HistoryTab.h"
#include "analysiswindow/ReturnTab.h"
#include "analysiswindow/RunTab.h"
#include "analysiswindow/Texts.h"
#include "handbook/HandbookWindow.h"

#include "controls/Gauge.h"
#include "controls/Label.h"
#include "controls/SpinEdit.h"

#include "analysis/Agreement.h"
#include "analysis/PlotColumns.h"
#include "analysis/RunRecord.h"
#include "analysis/Theory.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAreaSeries>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

namespace {

// The texts of the context menu that a right click on `widget` opens; when
// `choose` is given, that item is clicked, else the menu is closed.
QStringList ContextMenuOf(QWidget* widget, const QString& choose = {}) {
    QStringList texts;
    QTimer look;
    look.setSingleShot(true);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return;
        }
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            texts << action->text();
            if (!choose.isEmpty() && action->text() == choose) {
                chosen = action;
            }
        }
        if (chosen != nullptr) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
        } else {
            menu->close();
        }
    });
    look.start(0);
    // A scroll area's mouse events reach its viewport, not the area itself.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
        widget = area->viewport();
    }
    const QPoint inside = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, widget->mapToGlobal(inside));
    QApplication::sendEvent(widget, &event);
    // A menu shown with popup() rather than exec() is still open here.
    EXPECT_TRUE(QTest::qWaitFor([&look] { return !look.isActive(); }, 1000));
    return texts;
}

// The heights of a histogram drawn as bars: four points per split.
std::map<int, double> BarHeights(const QList<QPointF>& points) {
    std::map<int, double> heights;
    for (qsizetype i = 0; i + 3 < points.size(); i += 4) {
        const int k = static_cast<int>(std::lround((points[i].x() + points[i + 2].x()) / 2));
        EXPECT_EQ(points[i + 1].y(), points[i + 2].y());
        heights[k] = points[i + 1].y();
    }
    return heights;
}

class AnalysisWindowTest : public AnalysisFixture {
public:
    // The points of the window's plots, drawn for the tab at `index`.
    void Show(AnalysisWindow* window, int index) {
        window->tabs()->setCurrentIndex(index);
        window->frame();
    }
    void ExpectNothingClipsOrOverlapsAtTheSmallestSize();
};

TEST_F(AnalysisWindowTest, ContextMenuOutsideTheTextBoxesAndF2OpenTheWindow) {
    for (const char* name : {"Panel1", "Label2", "Start", "Prozent", "V", "Tempo"}) {
        SCOPED_TRACE(name);
        const QStringList texts = ContextMenuOf(Child(name), QStringLiteral("Analyse…"));
        EXPECT_EQ(texts, QStringList{QStringLiteral("Analyse…")});
        AnalysisWindow* window = launcher->window();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        EXPECT_TRUE(window->isWindow());
        EXPECT_FALSE(window->isModal());
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Kormelauf – Analyse"));
        window->close();
    }
    // The text boxes keep their own menus.
    for (const char* name : {"Memo1", "Flohzahl"}) {
        SCOPED_TRACE(name);
        const QStringList texts = ContextMenuOf(Child(name));
        EXPECT_FALSE(texts.isEmpty());
        EXPECT_FALSE(texts.contains(QStringLiteral("Analyse…")));
        EXPECT_FALSE(launcher->window()->isVisible());
    }
    // F2, wherever the focus is in the main window; again the same window.
    AnalysisWindow* first = launcher->window();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    Child("Flohzahl")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Child("Flohzahl"), Qt::Key_F2);
    EXPECT_EQ(launcher->window(), first);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(first));
    EXPECT_TRUE(errors.empty());
}

TEST_F(AnalysisWindowTest, ClosingItChangesNothingInTheMainWindow) {
    StartReplay(3);
    form->SprungTimer->setEnabled(true);
    const QRect geometry = form->geometry();
    AnalysisWindow* window = Open();
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->SprungTimer->isEnabled()); // the run goes on
    EXPECT_FALSE(Child("Flohzahl")->isEnabled());
    EXPECT_EQ(form->geometry(), geometry);
    form->SprungTimer->setEnabled(false);
}

TEST_F(AnalysisWindowTest, ClosedItEndsAnEnsembleUnderWay) {
    AnalysisWindow* window = Open();
    EnsembleTab* ensemble = window->ensembleTab();
    ensemble->findChild<QSpinBox*>(QStringLiteral("Fleas"))->setValue(1000);
    ensemble->findChild<QSpinBox*>(QStringLiteral("Runs"))->setValue(100000);
    ensemble->findChild<QSpinBox*>(QStringLiteral("Jumps"))->setValue(1000000);
    ensemble->start(9);
    ASSERT_TRUE(ensemble->isRunning());
    QSignalSpy finished(ensemble, &EnsembleTab::finished);
    window->close();
    // The ensemble runs at a lowered priority: on a machine busy with other
    // work it may take a while to see the flag, but it must see it.
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_FALSE(ensemble->isRunning());
    EXPECT_TRUE(ensemble->result().mean.empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(AnalysisWindowTest, BeforeAnyRunItSaysHowToStartOne) {
    RunRecord empty;
    AnalysisWindow window(empty, [] { return 20.0; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (int index = 0; index < 4; ++index) {
        Show(&window, index);
        auto* tab = qobject_cast<RunTab*>(window.tabs()->currentWidget());
        ASSERT_NE(tab, nullptr);
        auto* hint = qobject_cast<QLabel*>(tab->currentWidget());
        ASSERT_NE(hint, nullptr) << index;
        EXPECT_EQ(hint->text(), NoRunText());
        EXPECT_TRUE(hint->isVisible());
    }
    EXPECT_TRUE(NoRunText().contains(QStringLiteral("„Start“")));
}

TEST_F(AnalysisWindowTest, EachPlotHoldsTheReplayedRunAndItsTheory) {
    const int fleas = 20;
    const std::uint64_t jumps = 150;
    StartReplay(0);
    Tick(static_cast<int>(jumps));
    AnalysisWindow* window = Open();
    const std::vector<int> left = ReplayRun(fleas, 0, jumps);
    ASSERT_EQ(form->runRecord().Series(), std::vector<std::uint16_t>(left.begin(), left.end()));

    // Verlauf: one point per jump (the plot is wider than 150 pixels).
    Show(window, 0);
    HistoryTab* history = window->historyTab();
    ASSERT_GT(history->columns(), static_cast<int>(jumps));
    const QList<QPointF> run = LinePoints(history->panel(), "Run");
    ASSERT_EQ(run.size(), static_cast<qsizetype>(jumps + 1));
    for (std::size_t t = 0; t <= jumps; ++t) {
        const double x = static_cast<double>(t);
        ASSERT_EQ(run[static_cast<qsizetype>(t)], QPointF(x, 100.0 * left[t] / fleas)) << t;
    }
    // The exact curves as ribbons: within a pixel and a half of their values
    // at the jump and the next (a line through them reaches that far).
    const auto [xUnit, yUnit] = PixelUnits(history->panel());
    const std::uint64_t bound = PlotBound(jumps);
    EXPECT_LT(xUnit, 1.0);
    EXPECT_TRUE(
        RibbonFollows(history->panel(), "Mean", bound, 1, yUnit, 1.5 * yUnit, [&](std::uint64_t t) {
            const double m = 100 * ExpectedLeft(fleas, static_cast<double>(t)) / fleas;
            return std::pair{m, m};
        }));
    EXPECT_TRUE(
        RibbonFollows(history->panel(), "Band", bound, 1, yUnit, 0.5 * yUnit, [&](std::uint64_t t) {
            const double m = ExpectedLeft(fleas, static_cast<double>(t));
            const double sd = std::sqrt(VarianceLeft(fleas, static_cast<double>(t)));
            return std::pair{std::max(0.0, 100 * (m - 2 * sd) / fleas),
                             std::min(100.0, 100 * (m + 2 * sd) / fleas)};
        }));

    // Verteilung: the time after the burn-in at each split, beside pi(k).
    Show(window, 1);
    const std::uint64_t burnIn = RunRecord::BurnInFor(fleas);
    std::map<int, double> counted;
    for (std::size_t t = burnIn; t <= jumps; ++t) {
        counted[left[t]] += 1;
    }
    const double total = static_cast<double>(jumps - burnIn + 1);
    const std::map<int, double> bars =
        BarHeights(BandPoints(window->distributionTab()->panel(), "Bars").upper);
    for (const auto& [k, height] : bars) {
        EXPECT_DOUBLE_EQ(height, counted.count(k) ? 100 * counted[k] / total : 0.0) << k;
    }
    for (const auto& [k, time] : counted) {
        EXPECT_TRUE(bars.count(k)) << "split " << k << " left out";
    }
    const std::vector<double> law = StationaryLaw(fleas);
    const QList<QPointF> lawPoints =
        FindSeries(window->distributionTab()->panel(), "Law")->points();
    ASSERT_FALSE(lawPoints.isEmpty());
    for (const QPointF& p : lawPoints) {
        EXPECT_DOUBLE_EQ(p.y(), 100 * law[static_cast<std::size_t>(p.x())]) << p.x();
    }

    // Entropie: ln C(N, L_t), its maximum and E[ln C(N, L_t)].
    Show(window, 2);
    const std::vector<double> expected = ExpectedEntropy(fleas, bound);
    const QList<QPointF> entropy = LinePoints(window->entropyTab()->panel(), "Run");
    ASSERT_EQ(entropy.size(), static_cast<qsizetype>(jumps + 1));
    for (std::size_t t = 0; t <= jumps; ++t) {
        const auto i = static_cast<qsizetype>(t);
        ASSERT_EQ(entropy[i], QPointF(static_cast<double>(t), SplitEntropy(fleas, left[t]))) << t;
    }
    const double entropyUnit = PixelUnits(window->entropyTab()->panel()).second;
    EXPECT_TRUE(RibbonFollows(window->entropyTab()->panel(), "Expected", bound, 1, entropyUnit,
                              1.5 * entropyUnit, [&](std::uint64_t t) {
                                  return std::pair{expected[t], expected[t]};
                              }));
    EXPECT_EQ(
        FindSeries(window->entropyTab()->panel(), "Maximum")->points(),
        (QList<QPointF>{{0, MaxEntropy(fleas)}, {static_cast<double>(bound), MaxEntropy(fleas)}}));

    // Wiederkehr: tests/analysiswindow/ReturnTabTest.cpp.
    EXPECT_TRUE(errors.empty());
}

TEST_F(AnalysisWindowTest, TimesAreAtThePaceOfTheMainWindow) {
    StartReplay(1);
    Tick(30);
    pace = 1000;
    AnalysisWindow* window = Open();
    Show(window, 3);
    QTableWidget* table = window->returnTab()->table();
    EXPECT_EQ(table->horizontalHeaderItem(2)->text(),
              QStringLiteral("in Zeit, bei 1000\nSprüngen pro Sekunde"));
    EXPECT_EQ(table->item(0, 2)->text(), DurationText(KacReturnTime(20, 0), 1000));
    pace = 20; // the slider moved: the table's next figures show the new pace
    window->frame();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return table->item(0, 2)->text() == DurationText(KacReturnTime(20, 0), 20); }, 5000));
}

// The tooltip that the pointer brings up over `point` of `series` in `panel`.
QString TipAt(const ChartPanel* panel, QAbstractSeries* series, const QPointF& point) {
    QToolTip::hideText();
    QChart* chart = panel->chart();
    const QPointF inScene = chart->mapToScene(chart->mapToPosition(point, series));
    const QPoint inView = panel->view()->mapFromScene(inScene);
    // Come from the side, so that the pointer enters the line.
    QWidget* viewport = panel->view()->viewport();
    for (const QPoint& at : {inView + QPoint(0, 30), inView}) {
        QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    }
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST_F(AnalysisWindowTest, PointingAtAPlotsLinesTellsTheirValues) {
    const int fleas = 20;
    const std::uint64_t jumps = 150;
    StartReplay(0);
    Tick(static_cast<int>(jumps));
    AnalysisWindow* window = Open();
    const int k = ReplayRun(fleas, 0, jumps)[100];

    Show(window, 0);
    const ChartPanel* history = window->historyTab()->panel();
    EXPECT_EQ(TipAt(history, FindSeries(history, "Run"), {100, 100.0 * k / fleas}),
              QStringLiteral("Sprung 100: %1 von 20 Flöhen links (%2 %)")
                  .arg(k)
                  .arg(DecimalNumber(100.0 * k / fleas, 1)));
    const double mean = ExpectedLeft(fleas, 100);
    EXPECT_EQ(TipAt(history, FindSeries<QAreaSeries>(history, "Mean"), {100, 100 * mean / fleas}),
              QStringLiteral("Nach 100 Sprüngen im Mittel %1 Flöhe links (%2 %), "
                             "Standardabweichung %3")
                  .arg(DecimalNumber(mean, 2), DecimalNumber(100 * mean / fleas, 1),
                       DecimalNumber(std::sqrt(VarianceLeft(fleas, 100)), 2)));

    Show(window, 2);
    const ChartPanel* entropy = window->entropyTab()->panel();
    EXPECT_EQ(TipAt(entropy, FindSeries(entropy, "Run"), {100, SplitEntropy(fleas, k)}),
              QStringLiteral("Sprung 100: %1 links, ln C(20, %1) = %2")
                  .arg(k)
                  .arg(DecimalNumber(SplitEntropy(fleas, k), 3)));
}

// A record of a replayed run, for runs too long to tick through the window.

struct LongRun {
    LongRun(int fleas, std::uint32_t seed, std::uint64_t jumps)
        : left(ReplayRun(fleas, seed, jumps)) {
        record.Begin(fleas, seed);
        for (std::size_t t = 1; t < left.size(); ++t) {
            record.Add(left[t]);
        }
    }
    std::vector<int> left;
    // The whole series kept, so that each column's extremes are exact.
    RunRecord record{std::uint64_t{1} << 22};
};

// The spans of a plot drawn per pixel column: each begins at the x of its
// points and ends where the next begins.
std::vector<std::pair<std::uint64_t, std::uint64_t>> SpansOf(const QList<QPointF>& points,
                                                             std::uint64_t end) {
    std::vector<std::uint64_t> starts;
    for (const QPointF& p : points) {
        if (starts.empty() || static_cast<std::uint64_t>(p.x()) != starts.back()) {
            starts.push_back(static_cast<std::uint64_t>(p.x()));
        }
    }
    std::vector<std::pair<std::uint64_t, std::uint64_t>> spans;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        spans.push_back({starts[i], i + 1 < starts.size() ? starts[i + 1] : end});
    }
    return spans;
}

// Whether column `c` of a line drawn as two points a column runs from
// `low` to `high` or back, beginning at the edge where the column before it
// ended: from one column to the next the line steps along the edge of the
// run's band, not across it.
testing::AssertionResult ColumnIs(const QList<QPointF>& points, std::size_t c, double low,
                                  double high) {
    const auto i = static_cast<qsizetype>(2 * c);
    const double first = points[i].y(), second = points[i + 1].y();
    if (std::min(first, second) != low || std::max(first, second) != high) {
        return testing::AssertionFailure()
               << "column " << first << " to " << second << ", not " << low << " to " << high;
    }
    if (c > 0 && low < high) {
        const double before = points[i - 1].y(), beforeOther = points[i - 2].y();
        const bool stepsUp = before > beforeOther, startsHigh = first > second;
        if (before != beforeOther && stepsUp != startsHigh) {
            return testing::AssertionFailure() << "the line crosses the band into column " << c;
        }
    }
    return testing::AssertionSuccess();
}

TEST_F(AnalysisWindowTest, LongRunsAreDrawnAsMinAndMaxPerPixelColumn) {
    const int fleas = 50;
    const std::uint64_t jumps = 1'234'567;
    const std::uint64_t bound = 1'500'000; // the plot's right end
    LongRun run(fleas, 11, jumps);
    AnalysisWindow window(run.record, [] { return 20.0; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Show(&window, 0);
    const int columns = window.historyTab()->columns();
    EXPECT_EQ(columns, static_cast<int>(window.historyTab()->panel()->chart()->plotArea().width()));
    const auto* x = qobject_cast<QValueAxis*>(
        window.historyTab()->panel()->chart()->axes(Qt::Horizontal).front());
    EXPECT_EQ(x->max(), static_cast<double>(bound));

    // The run: min and max of the spans of the plot's pixel columns.
    const QList<QPointF> points = LinePoints(window.historyTab()->panel(), "Run");
    const auto spans = SpansOf(points, jumps + 1);
    const std::uint64_t width = (bound + 1) / static_cast<std::uint64_t>(columns);
    ASSERT_EQ(points.size(), static_cast<qsizetype>(2 * spans.size()));
    EXPECT_NEAR(static_cast<double>(spans.size()), static_cast<double>(columns) * jumps / bound, 2);
    for (std::size_t c = 0; c < spans.size(); ++c) {
        if (c + 1 < spans.size()) {
            ASSERT_LE(spans[c].second - spans[c].first - width, 1u) << c; // equal columns
        }
        const auto [low, high] =
            std::minmax_element(run.left.begin() + static_cast<std::ptrdiff_t>(spans[c].first),
                                run.left.begin() + static_cast<std::ptrdiff_t>(spans[c].second));
        ASSERT_TRUE(ColumnIs(points, c, 100.0 * *low / fleas, 100.0 * *high / fleas)) << c;
    }
    // The theory: across the whole plot, per pixel column as the run, within
    // a pixel and a half of its values in the column and the next.
    const auto [xUnit, yUnit] = PixelUnits(window.historyTab()->panel());
    EXPECT_GT(xUnit, static_cast<double>(width) - 1);
    EXPECT_TRUE(RibbonFollows(
        window.historyTab()->panel(), "Mean", bound, 2 * width + 2, yUnit, 1.5 * yUnit,
        [&](std::uint64_t t) {
            const double m = 100 * ExpectedLeft(fleas, static_cast<double>(t)) / fleas;
            return std::pair{m, m};
        },
        width / 3));

    Show(&window, 2);
    const std::vector<double> expected = ExpectedEntropy(fleas, bound);
    const QList<QPointF> entropy = LinePoints(window.entropyTab()->panel(), "Run");
    const auto entropySpans = SpansOf(entropy, jumps + 1);
    const int entropyColumns = window.entropyTab()->columns();
    EXPECT_NEAR(static_cast<double>(entropySpans.size()),
                static_cast<double>(entropyColumns) * jumps / bound, 2);
    for (std::size_t c = 0; c < entropySpans.size(); ++c) {
        if (c + 1 < entropySpans.size()) {
            ASSERT_LE(entropySpans[c].second - entropySpans[c].first -
                          (bound + 1) / static_cast<std::uint64_t>(entropyColumns),
                      1u)
                << c;
        }
        double low = INFINITY, high = -INFINITY;
        for (std::uint64_t t = entropySpans[c].first; t < entropySpans[c].second; ++t) {
            low = std::min(low, SplitEntropy(fleas, run.left[t]));
            high = std::max(high, SplitEntropy(fleas, run.left[t]));
        }
        ASSERT_TRUE(ColumnIs(entropy, c, low, high)) << c;
    }
    // The exact curve per pixel column across the whole plot.
    EXPECT_TRUE(RibbonFollows(
        window.entropyTab()->panel(), "Expected", bound, 2 * width + 2,
        PixelUnits(window.entropyTab()->panel()).second,
        1.5 * PixelUnits(window.entropyTab()->panel()).second,
        [&expected](std::uint64_t t) {
            return std::pair{expected[t], expected[t]};
        },
        width / 3));
}

// F1 in the analysis window, wherever its focus is, opens the handbook at
// its page on this window, in the language of the texts.
TEST_F(AnalysisWindowTest, F1OpensTheHandbookAtTheAnalysisPage) {
    StartReplay(3);
    Tick(40);
    AnalysisWindow* window = Open();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const auto handbookShown = [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* handbook = qobject_cast<HandbookWindow*>(widget);
                handbook != nullptr && handbook->isVisible()) {
                return handbook;
            }
        }
        return static_cast<HandbookWindow*>(nullptr);
    };
    ASSERT_EQ(handbookShown(), nullptr);
    for (QWidget* focus : {static_cast<QWidget*>(window->tabs()->tabBar()),
                           window->findChild<QWidget*>(QStringLiteral("SaveCsv"))}) {
        ASSERT_NE(focus, nullptr);
        SCOPED_TRACE(focus->objectName().toStdString());
        QApplication::setActiveWindow(window);
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_F1);
        HandbookWindow* handbook = handbookShown();
        ASSERT_NE(handbook, nullptr);
        EXPECT_EQ(handbook->language(), QStringLiteral("de"));
        EXPECT_EQ(handbook->browser()->source().fileName(), QStringLiteral("analysis.html"));
        handbook->browser()->setSource(handbook->contentsUrl()); // elsewhere, for the next F1
    }
    handbookShown()->close();
}

// With 2 fleas every column of a long run sweeps from 0 to 2 fleas left:
// drawn as a line, it crossed the plot's height twice in each column, and
// its frames held up the main window. It is a band of few points that
// covers every column's smallest and largest value, on Verlauf and on
// Entropie, and the line is empty.
TEST_F(AnalysisWindowTest, ARunOfTwoFleasOverManyColumnsIsABandOfFewPoints) {
    const std::uint64_t jumps = 123'456;
    LongRun run(2, 9, jumps);
    AnalysisWindow window(run.record, [] { return 20.0; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const std::vector<double> entropy = EntropyTable(2);
    for (int tab : {0, 2}) {
        SCOPED_TRACE(tab);
        Show(&window, tab);
        const RunPlotTab* plot = tab == 0 ? static_cast<RunPlotTab*>(window.historyTab())
                                          : static_cast<RunPlotTab*>(window.entropyTab());
        const auto value = [&](int left) {
            return tab == 0 ? 50.0 * left : entropy[static_cast<std::size_t>(left)];
        };
        EXPECT_TRUE(LinePoints(plot->panel(), "Run").isEmpty());
        const Band band = BandPoints(plot->panel(), "RunBand");
        ASSERT_FALSE(band.upper.isEmpty());
        EXPECT_LE(band.upper.size(), 32);
        EXPECT_LE(band.lower.size(), 32);
        const double quarter = PixelUnits(plot->panel()).second / 4;
        const auto spans = ColumnSpans(jumps, plot->columns(), PlotBound(jumps));
        ASSERT_GT(spans.size(), 100u);
        EXPECT_EQ(band.upper.back().x(), static_cast<double>(spans.back().from));
        for (const ColumnSpan& span : spans) {
            const auto [low, high] =
                std::minmax_element(run.left.begin() + static_cast<std::ptrdiff_t>(span.from),
                                    run.left.begin() + static_cast<std::ptrdiff_t>(span.to));
            const auto x = static_cast<double>(span.from);
            const double top = std::max(value(*low), value(*high));
            const double bottom = std::min(value(*low), value(*high));
            ASSERT_GE(EdgeAt(band.upper, x), top - quarter) << span.from;
            ASSERT_LE(EdgeAt(band.lower, x), bottom + quarter) << span.from;
        }
    }
}

// A window that follows a run as it grows draws, frame by frame, what a
// window opened on the record would draw at once: through new columns, moves
// of the plot's right end, the record's blocks growing longer, a new run and
// that run again from its seed.
TEST_F(AnalysisWindowTest, AGrowingRunIsDrawnAsTheWholeRunDrawnAtOnce) {
    // Small limits, so that the blocks grow longer within the test.
    RunRecord record(4096, 64);
    AnalysisWindow growing(record, [] { return 20.0; });
    growing.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&growing));
    const auto compare = [&](const char* when) {
        SCOPED_TRACE(when);
        SCOPED_TRACE(record.Jumps());
        AnalysisWindow fresh(record, [] { return 20.0; });
        fresh.resize(growing.size());
        fresh.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&fresh));
        for (int tab : {0, 2}) {
            Show(&growing, tab);
            Show(&fresh, tab);
            const ChartPanel* drawn =
                tab == 0 ? growing.historyTab()->panel() : growing.entropyTab()->panel();
            const ChartPanel* wanted =
                tab == 0 ? fresh.historyTab()->panel() : fresh.entropyTab()->panel();
            ASSERT_EQ(drawn->chart()->plotArea(), wanted->chart()->plotArea());
            const QList<QPointF> a = LinePoints(drawn, "Run"), b = LinePoints(wanted, "Run");
            ASSERT_EQ(a.size(), b.size()) << "tab " << tab;
            const auto [at, _] = std::mismatch(a.begin(), a.end(), b.begin());
            EXPECT_EQ(at, a.end()) << "tab " << tab << ": drawn (" << at->x() << ", " << at->y()
                                   << "), at once " << b[at - a.begin()].y() << " of " << a.size();
        }
    };
    // A run from `seed` to `jumps`, drawn now and then from jump `first` on.
    const auto grow = [&](std::uint32_t seed, std::uint64_t jumps, std::uint64_t first) {
        const std::vector<int> left = ReplayRun(30, seed, jumps);
        record.Begin(30, seed);
        std::uint64_t next = first;
        for (std::uint64_t t = 1; t <= jumps; ++t) {
            record.Add(left[t]);
            if (t == next) {
                growing.frame();
                next += 1 + t % 997;
            }
        }
        growing.frame();
    };
    // Its blocks grow longer at 16 384 jumps, within the plot to 20 000.
    grow(3, 18'000, 1);
    compare("the first run");
    ASSERT_GT(record.BlockLength(), 1u);
    // Not seen before it is longer than the first, on the same plot.
    grow(4, 19'000, 18'500);
    compare("a new run");
    grow(4, 19'900, 19'200);
    compare("the new run again from its seed, longer");
}

TEST_F(AnalysisWindowTest, BurnInAndTheAgreementFigureOfALongSeededRun) {
    const int fleas = 10;
    const std::uint64_t jumps = 200'000;
    LongRun run(fleas, 5, jumps);
    AnalysisWindow window(run.record, [] { return 20.0; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Show(&window, 1);

    const std::uint64_t burnIn = RunRecord::BurnInFor(fleas);
    EXPECT_EQ(burnIn, 16u); // (10/4) ln 10 + 10 = 15.76
    std::vector<std::uint64_t> counted(fleas + 1);
    for (std::uint64_t t = burnIn; t <= jumps; ++t) {
        ++counted[static_cast<std::size_t>(run.left[t])];
    }
    const auto* burnInLabel =
        window.distributionTab()->findChild<::Label*>(QStringLiteral("BurnIn"));
    EXPECT_EQ(burnInLabel->text(),
              QStringLiteral(
                  "Einschwingzeit: 16 Sprünge ((N/4)·ln N + N für N = 10) zählen nicht; gezählt "
                  "sind die Zeitpunkte 16 bis 200.000, 199.985 Werte.")); // German under C too
    const ChiSquare chi = CorrelatedAgreement(counted, fleas);
    const auto* agreement =
        window.distributionTab()->findChild<::Label*>(QStringLiteral("Agreement"));
    EXPECT_EQ(agreement->text(),
              QStringLiteral("Übereinstimmung mit dem Binomialgesetz: ") + ChiSquareText(chi));
    EXPECT_EQ(agreement->toolTip(), QString::fromStdString(ExplainCorrelatedAgreement()));
    EXPECT_EQ(agreement->focusPolicy() & Qt::TabFocus,
              Qt::TabFocus); // its tooltip within the keyboard's reach
    EXPECT_GT(chi.degreesOfFreedom, 0);

    const std::map<int, double> bars =
        BarHeights(BandPoints(window.distributionTab()->panel(), "Bars").upper);
    for (int k = 0; k <= fleas; ++k) {
        const double share =
            100.0 * static_cast<double>(counted[static_cast<std::size_t>(k)]) / 199985.0;
        EXPECT_DOUBLE_EQ(bars.count(k) ? bars.at(k) : 0.0, share) << k;
    }
}

TEST_F(AnalysisWindowTest, WithinTheBurnInNothingIsCountedYet) {
    LongRun run(10, 5, 12);
    AnalysisWindow window(run.record, [] { return 20.0; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Show(&window, 1);
    EXPECT_EQ(window.distributionTab()->findChild<::Label*>(QStringLiteral("Agreement"))->text(),
              QStringLiteral("Übereinstimmung mit dem Binomialgesetz: noch nichts gezählt."));
    for (const auto& [k, height] :
         BarHeights(BandPoints(window.distributionTab()->panel(), "Bars").upper)) {
        EXPECT_EQ(height, 0.0) << k;
    }
}

TEST_F(AnalysisWindowTest, FollowsTheRunAtThePaceOfTheScreenAndKeepsTheStoppedOne) {
    AnalysisWindow* window = Open();
    const std::uint64_t runs = window->runsSeen(); // the tests share the program's record
    const auto pointsShown = [window] {
        return LinePoints(window->historyTab()->panel(), "Run").size();
    };
    const auto waitFrames = [] { QTest::qWait(350); }; // several frames
    StartReplay(0);
    Tick(10);
    waitFrames();
    EXPECT_EQ(window->runsSeen(), runs + 1);
    EXPECT_EQ(pointsShown(), 11);

    // Ticks alone draw nothing: the drawing waits for the next frame.
    const std::uint64_t drawings = window->drawings();
    Tick(5);
    EXPECT_EQ(window->drawings(), drawings);
    EXPECT_EQ(pointsShown(), 11);
    waitFrames();
    EXPECT_EQ(pointsShown(), 16);
    // A line that grew frame by frame holds the run as a fresh drawing would.
    const std::vector<int> left = ReplayRun(20, 0, 15);
    QList<QPointF> expected;
    for (std::size_t t = 0; t < left.size(); ++t) {
        expected.append({static_cast<double>(t), 5.0 * left[t]});
    }
    EXPECT_EQ(LinePoints(window->historyTab()->panel(), "Run"), expected);
    // Nothing new, nothing drawn.
    const std::uint64_t idle = window->drawings();
    waitFrames();
    EXPECT_EQ(window->drawings(), idle);

    // After Stop the stopped run stays.
    form->StopButtonClick();
    waitFrames();
    EXPECT_EQ(pointsShown(), 16);
    EXPECT_EQ(window->runsSeen(), runs + 1);

    // A new Start, even from the same seed, is a new picture.
    StartReplay(0);
    waitFrames();
    EXPECT_EQ(window->runsSeen(), runs + 2);
    EXPECT_EQ(pointsShown(), 1);

    // Closed, the window draws nothing; opened again, it shows the run as it is.
    window->close();
    const std::uint64_t closed = window->drawings();
    Tick(7);
    waitFrames();
    EXPECT_EQ(window->drawings(), closed);
    Open();
    EXPECT_EQ(pointsShown(), 8);
    EXPECT_TRUE(errors.empty());
}

// Counts the events that reach the analysis window or anything in it.
// Counts the events that reach the analysis window or anything in it (of
// one type, where `only` is given).
class EventCounter : public QObject {
public:
    explicit EventCounter(QWidget* window, QEvent::Type only = QEvent::None)
        : window_(window), only_(only) {
        qApp->installEventFilter(this);
    }
    ~EventCounter() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (only_ != QEvent::None && event->type() != only_) {
            return false;
        }
        for (QObject* o = watched; o != nullptr; o = o->parent()) {
            if (o == window_) {
                ++count;
                break;
            }
        }
        return false;
    }

private:
    QWidget* window_;
    QEvent::Type only_;
};

// A frame shows the record as it is: the plot and every text of it from the
// same jump count, however quickly frames follow one another.
TEST_F(AnalysisWindowTest, EveryTextOfAFrameIsFromItsJumpCount) {
    StartReplay(6);
    Tick(30);
    AnalysisWindow* window = Open();
    for (int tab : {0, 1, 2, 3}) {
        SCOPED_TRACE(tab);
        Show(window, tab);
        for (int frame = 0; frame < 5; ++frame) {
            Tick(16);
            window->frame();
            const std::uint64_t jumps = form->runRecord().Jumps();
            SCOPED_TRACE(jumps);
            QWidget* page = window->tabs()->currentWidget();
            const auto text = [page](const char* name) {
                const auto* label = page->findChild<::Label*>(QLatin1String(name));
                return label != nullptr ? label->text() : QString();
            };
            if (tab == 0) {
                EXPECT_TRUE(text("Summary").contains(JumpsText(jumps)));
                EXPECT_TRUE(
                    text("Expectation")
                        .startsWith(QStringLiteral("Exakt nach %1:").arg(JumpsDative(jumps))));
                EXPECT_EQ(LinePoints(window->historyTab()->panel(), "Run").back().x(),
                          static_cast<double>(jumps));
            } else if (tab == 1) {
                EXPECT_TRUE(text("BurnIn").contains(WholeNumber(jumps)));
            } else if (tab == 3) {
                // The table's row of the current split, and its returns so far.
                const RunRecord& record = form->runRecord();
                const QTableWidget* table = window->returnTab()->table();
                EXPECT_EQ(table->item(2, 0)->text(),
                          QStringLiteral("Jetzt: %1 links").arg(record.Current()));
                EXPECT_EQ(
                    table->item(2, 3)->text(),
                    WholeNumber(record.Returns()[static_cast<std::size_t>(record.Current())]));
                EXPECT_EQ(table->item(0, 3)->text(), WholeNumber(record.Returns()[0]));
            } else {
                EXPECT_TRUE(text("Summary").contains(JumpsDative(jumps)));
                EXPECT_EQ(LinePoints(window->entropyTab()->panel(), "Run").back().x(),
                          static_cast<double>(jumps));
            }
        }
    }
}

// While nothing changes (a stopped run, the Ensemble tab) the window has
// no timer of its own running; it draws again once the run goes on.
TEST_F(AnalysisWindowTest, WhileNothingChangesTheWindowSleeps) {
    StartReplay(8);
    Tick(20);
    AnalysisWindow* window = Open();
    Show(window, 0);
    QTest::qWait(2 * LiveTextIntervalMs + 50); // a frame that finds nothing new
    EXPECT_TRUE(window->isSleeping());
    {
        EventCounter timers(window, QEvent::Timer);
        QTest::qWait(5 * LiveTextIntervalMs);
        EXPECT_EQ(timers.count, 0);
    }
    // The run goes on: the main window's next events wake the window.
    const std::uint64_t drawings = window->drawings();
    Tick(5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->drawings() > drawings; }, 5000));
    EXPECT_EQ(LinePoints(window->historyTab()->panel(), "Run").size(), 26);

    // On the Ensemble tab, a run that goes on wakes nothing.
    Show(window, 4);
    QTest::qWait(2 * LiveTextIntervalMs + 50);
    EXPECT_TRUE(window->isSleeping());
    {
        EventCounter timers(window, QEvent::Timer);
        for (int i = 0; i < 10; ++i) {
            Tick(10);
            QTest::qWait(LiveTextIntervalMs / 2);
        }
        EXPECT_EQ(timers.count, 0);
        EXPECT_TRUE(window->isSleeping());
    }
    // A new run does (the ensemble's fleas follow it).
    form->StopButtonClick();
    Child<SpinEdit>("Flohzahl")->setValue(40);
    StartReplay(9);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return window->ensembleTab()->findChild<QSpinBox*>(QStringLiteral("Fleas"))->value() ==
                   40;
        },
        5000));
    EXPECT_TRUE(errors.empty());
}

TEST_F(AnalysisWindowTest, TheRunCanBeSavedOnlyOnceThereIsOne) {
    RunRecord record;
    AnalysisWindow window(record, [] { return 20.0; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* save = window.findChild<QPushButton*>(QStringLiteral("SaveCsv"));
    ASSERT_NE(save, nullptr);
    EXPECT_FALSE(save->isEnabled());
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_TRUE(errors.empty());
    record.Begin(20, 3);
    record.Add(1);
    window.frame();
    EXPECT_TRUE(save->isEnabled());
}

// The texts and the points a frame changes reach the screen together, in
// one repaint of the window: each repaint is a copy to the screen and a
// wait for the display server. Frames come as fast as the test makes them,
// each straight after its jumps: nothing is held back for a later repaint.
TEST_F(AnalysisWindowTest, AFramesChangesAreOneRepaint) {
    StartReplay(0);
    Tick(50);
    AnalysisWindow* window = Open();
    const int settle = 20; // the texts' repaint, paced to a millisecond
    for (int tab : {0, 2, 3}) {
        SCOPED_TRACE(tab);
        Show(window, tab);
        QTest::qWait(2 * LiveTextIntervalMs + 100); // the tab's own first frames done
        struct CountUpdates : QObject {
            int updates = 0;
            bool eventFilter(QObject*, QEvent* event) override {
                updates += event->type() == QEvent::UpdateRequest ? 1 : 0;
                return false;
            }
        } count;
        window->installEventFilter(&count);
        const int frames = 6;
        for (int i = 0; i < frames; ++i) {
            Tick(16);
            window->frame();
            QTest::qWait(settle);
        }
        window->removeEventFilter(&count);
        EXPECT_EQ(count.updates, frames);
    }
}

// Where two pictures of one size differ by more than a shade of grey (an
// edge smoothed a little differently is no stale pixel): how many pixels,
// and the smallest rectangle around them.
struct Difference {
    int pixels = 0;
    QRect around;
};
Difference Compare(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    Difference d;
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row), q = y.pixel(column, row);
            if (std::abs(qRed(p) - qRed(q)) > 8 || std::abs(qGreen(p) - qGreen(q)) > 8 ||
                std::abs(qBlue(p) - qBlue(q)) > 8) {
                ++d.pixels;
                d.around |= QRect(column, row, 1, 1);
            }
        }
    }
    return d;
}

// What the window shows after frames that each repaint only what changed
// is the window painted anew in full: no stale pixels left by a frame's
// clipped repaint, on each tab.
TEST_F(AnalysisWindowTest, FramesPaintWhatAWholeRepaintPaints) {
    StartReplay(5);
    Tick(40);
    AnalysisWindow* window = Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const auto shown = [window] { return window->screen()->grabWindow(window->winId()).toImage(); };
    for (int tab : {0, 1, 2, 3}) {
        SCOPED_TRACE(tab);
        Show(window, tab);
        QTest::qWait(20);
        // Through a move of the plots' right end (at 50 jumps) and a run of
        // frames that each add a column or two.
        for (int frame = 0; frame < 40; ++frame) {
            Tick(frame < 10 ? 1 : 7);
            window->frame();
            QApplication::processEvents();
            QApplication::processEvents();
        }
        QTest::qWait(20); // the texts' repaint, paced to a millisecond
        const QImage framed = shown();
        ASSERT_FALSE(framed.isNull());
        // The window painted afresh into a picture of its own.
        const QImage whole = window->grab().toImage();
        ASSERT_EQ(framed.size(), whole.size());
        // A stale column or text is many pixels.
        const Difference d = Compare(framed, whole);
        EXPECT_LE(d.pixels, 2) << "around (" << d.around.x() << ", " << d.around.y() << ") "
                               << d.around.width() << " x " << d.around.height();
    }
}

TEST_F(AnalysisWindowTest, TheMainWindowsTickDoesNothingForTheAnalysis) {
    AnalysisWindow* window = Open();
    StartReplay(4);
    QApplication::processEvents();
    const std::uint64_t drawings = window->drawings();
    {
        EventCounter counter(window);
        Tick(300);
        EXPECT_EQ(counter.count, 0); // nothing sent to it, nothing drawn in it
    }
    EXPECT_EQ(window->drawings(), drawings);
    // And the tick did its own work in full.
    const std::vector<int> left = ReplayRun(20, 4, 300);
    EXPECT_EQ(Child<::Label>("Sprung_zahl")->text(), QStringLiteral("Anzahl Sprünge: 300"));
    EXPECT_EQ(Child<Gauge>("Prozent")->progress(), left.back() * 100 / 20);
    EXPECT_EQ(form->runRecord().Jumps(), 300u);
    EXPECT_EQ(form->runRecord().Current(), left.back());
}

TEST_F(AnalysisWindowTest, KeyboardReachesEveryControlSwitchesTabsAndCloses) {
    StartReplay(2);
    Tick(50);
    AnalysisWindow* window = Open();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTabWidget* tabs = window->tabs();
    for (int index = 0; index < tabs->count(); ++index) {
        SCOPED_TRACE(index);
        tabs->setCurrentIndex(index);
        tabs->tabBar()->setFocus(Qt::TabFocusReason);
        std::set<QWidget*> reached;
        for (int i = 0; i < 60; ++i) {
            reached.insert(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // Every control in view: buttons, spin boxes, tables, plots, the tab bar.
        for (QWidget* w : window->findChildren<QWidget*>()) {
            const bool control = qobject_cast<QPushButton*>(w) ||
                                 qobject_cast<QAbstractSpinBox*>(w) ||
                                 qobject_cast<QTableWidget*>(w) || qobject_cast<QChartView*>(w) ||
                                 qobject_cast<QTabBar*>(w);
            if (control && w->isVisible() && w->isEnabled()) {
                EXPECT_TRUE(reached.count(w))
                    << w->objectName().toStdString() << " " << w->metaObject()->className();
            }
        }
    }
    // Ctrl+Tab and Ctrl+Shift+Tab go round the tabs from wherever the focus is.
    tabs->setCurrentIndex(tabs->count() - 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tabs->currentIndex(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tabs->currentIndex(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                    Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(tabs->currentIndex(), tabs->count() - 1);
    // Escape closes it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

// Tab goes through the page as it reads: the tab bar, each plot followed by
// its own buttons, then the window's buttons; nothing inside a plot takes
// the focus.
TEST_F(AnalysisWindowTest, TabFollowsThePage) {
    StartReplay(2);
    Tick(50);
    AnalysisWindow* window = Open();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const QStringList expected[] = {
        {"qt_tabwidget_tabbar", "Chart", "SavePng", "SaveSvg", "Runs", "SeveralFleas", "Backwards",
         "SaveCsv", "Close"},
        {"qt_tabwidget_tabbar", "Chart", "SavePng", "SaveSvg", "Agreement", "SaveCsv", "Close"},
        {"qt_tabwidget_tabbar", "Chart", "SavePng", "SaveSvg", "SaveCsv", "Close"},
    };
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        window->tabs()->setCurrentIndex(index);
        window->tabs()->tabBar()->setFocus(Qt::TabFocusReason);
        QStringList order;
        for (qsizetype i = 0; i < expected[index].size(); ++i) {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            order << focus->objectName();
            // One object has the focus, for assistive technology too (a tab
            // widget reports the focus of its tab bar, to which it hands it).
            int focused = 0;
            for (QWidget* w : window->findChildren<QWidget*>()) {
                QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
                if (face != nullptr && face->state().focused && w->focusProxy() == nullptr) {
                    ++focused;
                }
                EXPECT_FALSE(face != nullptr && face->state().focused &&
                             qobject_cast<QChartView*>(w->parentWidget()))
                    << "a part of a plot";
            }
            EXPECT_EQ(focused, 1) << focus->objectName().toStdString();
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        EXPECT_EQ(order, expected[index]);
        EXPECT_EQ(QApplication::focusWidget(), window->tabs()->tabBar()); // round again
    }
    for (auto* view : window->findChildren<QChartView*>()) {
        for (auto* child : view->findChildren<QWidget*>()) {
            EXPECT_FALSE(child->isVisible() && child->focusPolicy() != Qt::NoFocus)
                << child->metaObject()->className();
        }
    }
}

// At the window's smallest size nothing is cut or covered on the run's
// plots, with the longest texts of a long run of many fleas.
void AnalysisWindowTest::ExpectNothingClipsOrOverlapsAtTheSmallestSize() {
    LongRun run(1000, 4, 2'000'000);
    AnalysisWindow window(run.record, [] { return 1000.0; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.resize(window.minimumSize());
    for (int tab : {0, 1, 2}) {
        SCOPED_TRACE(tab);
        Show(&window, tab);
        QApplication::processEvents();
        ASSERT_EQ(window.size(), window.minimumSize());
        QWidget* page = window.tabs()->currentWidget();
        for (auto* label : page->findChildren<::Label*>()) {
            const QRect needed = label->fontMetrics().boundingRect(
                label->rect(), static_cast<int>(label->alignment()) | Qt::TextWordWrap,
                label->text());
            EXPECT_LE(needed.height(), label->height()) << label->objectName().toStdString();
        }
        for (auto* view : page->findChildren<QChartView*>()) {
            EXPECT_GE(view->height(), view->minimumHeight());
            EXPECT_GE(view->width(), view->minimumWidth());
        }
        // The panel's and the page's parts side by side, not on each other.
        std::vector<QWidget*> parts;
        for (auto* w : page->findChildren<QWidget*>()) {
            if (w->isVisible() && (qobject_cast<QChartView*>(w) || qobject_cast<QPushButton*>(w) ||
                                   qobject_cast<::Label*>(w))) {
                parts.push_back(w);
            }
        }
        for (std::size_t i = 0; i < parts.size(); ++i) {
            for (std::size_t j = i + 1; j < parts.size(); ++j) {
                const QRect a(parts[i]->mapTo(&window, QPoint()), parts[i]->size());
                const QRect b(parts[j]->mapTo(&window, QPoint()), parts[j]->size());
                EXPECT_FALSE(a.intersects(b)) << parts[i]->objectName().toStdString() << " and "
                                              << parts[j]->objectName().toStdString();
            }
        }
    }
}

TEST_F(AnalysisWindowTest, AtItsSmallestSizeNothingClipsOrOverlaps) {
    ExpectNothingClipsOrOverlapsAtTheSmallestSize();
}

TEST_F(AnalysisWindowTest, InEnglishAtItsSmallestSizeNothingClipsOrOverlaps) {
    const EnglishCatalogue english;
    ASSERT_TRUE(english.isInstalled());
    ExpectNothingClipsOrOverlapsAtTheSmallestSize();
}

// Verlauf with more runs: the runs from the seeds after the window's, each
// the run the model makes from its seed, one legend entry for them all;
// and runs of 10, 100 and 1000 fleas from the window's seed, in shares.
TEST_F(AnalysisWindowTest, HistoryDrawsMoreRunsFromTheFollowingSeeds) {
    const int fleas = 20;
    const std::uint64_t jumps = 150;
    const std::uint32_t seed = 41;
    StartReplay(seed);
    Tick(static_cast<int>(jumps));
    AnalysisWindow* window = Open();
    Show(window, 0);
    HistoryTab* history = window->historyTab();
    ASSERT_GT(history->columns(), static_cast<int>(jumps)); // a point a jump
    const auto otherLines = [&] {
        std::vector<QXYSeries*> lines;
        for (QAbstractSeries* series : history->panel()->chart()->series()) {
            if (series->objectName() == QLatin1String("OtherRun") &&
                qobject_cast<QXYSeries*>(series)->count() > 0) {
                lines.push_back(qobject_cast<QXYSeries*>(series));
            }
        }
        return lines;
    };
    const auto expectRun = [&](const QXYSeries* line, int n, std::uint32_t from) {
        const std::vector<int> left = ReplayRun(n, from, jumps);
        ASSERT_EQ(line->count(), static_cast<qsizetype>(jumps + 1)) << from;
        for (std::size_t t = 0; t <= jumps; ++t) {
            ASSERT_EQ(line->at(static_cast<qsizetype>(t)),
                      QPointF(static_cast<double>(t), 100.0 * left[t] / n))
                << "seed " << from << ", t " << t;
        }
    };
    EXPECT_TRUE(otherLines().empty()) << "one run until more are asked for";

    auto* runs = history->findChild<QSpinBox*>(QStringLiteral("Runs"));
    runs->setValue(4);
    window->frame();
    std::vector<QXYSeries*> lines = otherLines();
    ASSERT_EQ(lines.size(), 3u);
    for (std::uint32_t i = 0; i < 3; ++i) {
        expectRun(lines[i], fleas, seed + 1 + i);
    }
    QTest::qWait(50); // the legend lays out its new markers
    int legend = 0;
    for (QAbstractSeries* line : history->panel()->chart()->series()) {
        if (line->objectName() != QLatin1String("OtherRun")) {
            continue; // the empty ones too: out of the legend
        }
        for (QLegendMarker* marker : history->panel()->chart()->legend()->markers(line)) {
            legend += marker->isVisible() ? 1 : 0;
        }
    }
    EXPECT_EQ(legend, 1);
    EXPECT_TRUE(lines[0]->name().contains(QStringLiteral("42 bis 44")))
        << lines[0]->name().toStdString();

    history->findChild<QCheckBox*>(QStringLiteral("SeveralFleas"))->setChecked(true);
    runs->setValue(2);
    window->frame();
    lines = otherLines();
    ASSERT_EQ(lines.size(), 4u);
    expectRun(lines[0], fleas, seed + 1);
    expectRun(lines[1], 10, seed);
    expectRun(lines[2], 100, seed);
    expectRun(lines[3], 1000, seed);
    runs->setValue(1);
    history->findChild<QCheckBox*>(QStringLiteral("SeveralFleas"))->setChecked(false);
    window->frame();
    EXPECT_TRUE(otherLines().empty());
}

TEST_F(AnalysisWindowTest, PlotsAndTablesHaveAccessibleNames) {
    StartReplay(2);
    Tick(20);
    AnalysisWindow* window = Open();
    int named = 0;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (qobject_cast<QChartView*>(w) || qobject_cast<QTableWidget*>(w)) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
            ASSERT_NE(face, nullptr);
            EXPECT_FALSE(face->text(QAccessible::Name).isEmpty()) << w->metaObject()->className();
            ++named;
        }
    }
    EXPECT_EQ(named, 11); // seven tabs: nine plots (d(t) beside the mean) and two tables
}

TEST(AnalysisWindowSize, FitsA1366By768Screen) {
    RunRecord empty;
    AnalysisWindow window(empty, [] { return 20.0; });
    // Room left for a panel of 32 pixels and a frame with a title bar.
    EXPECT_LE(window.width(), 1366 - 16);
    EXPECT_LE(window.height(), 768 - 32 - 40);
    EXPECT_LE(window.minimumSizeHint().width(), 1366 - 16);
    EXPECT_LE(window.minimumSizeHint().height(), 768 - 32 - 40);
}

} // namespace
