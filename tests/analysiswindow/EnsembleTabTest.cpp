// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/analysiswindow/AnalysisFixture.h"

#include "analysiswindow/EnsembleTab.h"
#include "analysiswindow/Export.h"
#include "analysiswindow/Texts.h"
#include "tests/analysiswindow/FocusChain.h"

#include "analysis/Agreement.h"
#include "analysis/Distance.h"
#include "analysis/Ensemble.h"
#include "analysis/Lesson.h"
#include "analysis/Theory.h"

#include <QAreaSeries>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScatterSeries>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <set>

namespace {

// The ensemble works at the lowest priority, so on a machine busy with
// other tests (a sanitizer build, two at a time) its first progress can
// take a quarter of a minute. The waits allow for that.
constexpr int kBusyMachine = 60000;

// The threads of this process doing an ensemble's work, by id: the
// ensemble's thread is named "Ensemble", and the threads it starts inherit
// the name (Qt's own threads, such as the painter's pool, come and go
// beside them).
std::set<QString> EnsembleThreads() {
    std::set<QString> threads;
    const QStringList ids =
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& id : ids) {
        QFile name(QStringLiteral("/proc/self/task/%1/comm").arg(id));
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "Ensemble") {
            threads.insert(id);
        }
    }
    return threads;
}

// A thread's nice value, from /proc (field 19 of its stat line).
int NiceOf(const QString& thread) {
    QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(thread));
    if (!stat.open(QIODevice::ReadOnly)) {
        return 0; // gone already
    }
    const QByteArray line = stat.readAll();
    // The name in parentheses may hold spaces: count from the last ')'.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.value(16).toInt(); // fields 3.. follow the name: 19 is the 17th
}

// Qt's threads are detached: a finished one leaves the process list a moment
// after its last instruction.
void ExpectNoEnsembleThreads() {
    EXPECT_TRUE(QTest::qWaitFor([] { return EnsembleThreads().empty(); }, 2000));
    EXPECT_EQ(EnsembleThreads(), std::set<QString>{});
}

class EnsembleTabTest : public ::testing::Test {
public:
    void SetUp() override {
        ErrorDisplay::SetPresenter([this](const QString& title, const QString& text) {
            errors.push_back({title, text});
        });
        tab = std::make_unique<EnsembleTab>();
        tab->show();
    }
    void TearDown() override {
        tab.reset();
        ErrorDisplay::SetPresenter(nullptr);
    }
    void Set(int fleas, int runs, int jumps) {
        tab->findChild<QSpinBox*>(QStringLiteral("Fleas"))->setValue(fleas);
        tab->findChild<QSpinBox*>(QStringLiteral("Runs"))->setValue(runs);
        tab->findChild<QSpinBox*>(QStringLiteral("Jumps"))->setValue(jumps);
    }
    QString TextOf(const char* label) const {
        return tab->findChild<QLabel*>(QLatin1String(label))->text();
    }

    // Runs an ensemble to its end.
    void RunToEnd(int fleas, int runs, int jumps, std::uint32_t seed) {
        Set(fleas, runs, jumps);
        QSignalSpy finished(tab.get(), &EnsembleTab::finished);
        tab->start(seed);
        ASSERT_TRUE(finished.wait(20000));
        ASSERT_TRUE(tab->hasResult());
    }
    // Starts an ensemble far longer than a test and waits for its progress.
    // 2 * 10^9 jumps: seconds to minutes, and its first thousandth, which
    // moves the bar, within a second even in the sanitizer build.
    void StartLong(std::uint32_t seed) {
        Set(1000, 2000, 1000000);
        tab->start(seed);
        ASSERT_TRUE(tab->isRunning());
        ASSERT_TRUE(QTest::qWaitFor([this] { return tab->findChild<QProgressBar*>()->value() > 0; },
                                    kBusyMachine));
    }
    void Cancel() {
        QSignalSpy finished(tab.get(), &EnsembleTab::finished);
        QTest::mouseClick(tab->findChild<QPushButton*>(QStringLiteral("Cancel")), Qt::LeftButton);
        // Liveness, not speed: the ensemble's lowered priority may starve it
        // for a while on a busy machine.
        ASSERT_TRUE(finished.wait(60000));
        EXPECT_FALSE(tab->isRunning());
    }
    QSpinBox* Box(const char* name) const { return tab->findChild<QSpinBox*>(QLatin1String(name)); }

    std::unique_ptr<EnsembleTab> tab;
    std::vector<ShownError> errors;
};

TEST_F(EnsembleTabTest, SpinBoxesKeepToSensibleLimits) {
    struct Case {
        const char* box;
        int low, high;
    };
    for (const Case& c :
         {Case{"Fleas", 2, 1000}, Case{"Runs", 2, 100000}, Case{"Jumps", 1, 1000000}}) {
        auto* box = tab->findChild<QSpinBox*>(QLatin1String(c.box));
        EXPECT_EQ(box->minimum(), c.low) << c.box;
        EXPECT_EQ(box->maximum(), c.high) << c.box;
    }
}

TEST_F(EnsembleTabTest, ANewRunSetsItsFleasAndItsBurnInUntilTheUserPicksT) {
    auto* fleas = tab->findChild<QSpinBox*>(QStringLiteral("Fleas"));
    auto* jumps = tab->findChild<QSpinBox*>(QStringLiteral("Jumps"));
    tab->setFleas(1000);
    EXPECT_EQ(fleas->value(), 1000);
    EXPECT_EQ(jumps->value(), 3000); // burn-in 2727, rounded up
    tab->setFleas(20);
    EXPECT_EQ(jumps->value(), 50); // burn-in 35
    jumps->setValue(500);
    tab->setFleas(40);
    EXPECT_EQ(fleas->value(), 40);
    EXPECT_EQ(jumps->value(), 500);
}

TEST_F(EnsembleTabTest, CancelEndsTheWorkAndLeavesNoThreadRunning) {
    StartLong(7); // 2 * 10^9 jumps: far longer than the test
    EXPECT_FALSE(tab->findChild<QPushButton*>(QStringLiteral("Start"))->isEnabled());

    // The work runs on the threads it may have, at the lowest priority.
    const std::set<QString> working = EnsembleThreads();
    EXPECT_GE(working.size(), 1u);
    EXPECT_LE(working.size(), EnsembleTab::workerThreads());
    for (const QString& id : working) {
        EXPECT_EQ(NiceOf(id), 19) << id.toStdString();
    }

    // A long ensemble says how long it has left, once it can tell.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return TextOf("Status").contains(QStringLiteral(" noch etwa ")); }, kBusyMachine))
        << TextOf("Status").toStdString();

    Cancel();
    ExpectNoEnsembleThreads();
    // No ensemble before: the tab says so, and claims none on screen.
    EXPECT_TRUE(TextOf("Status").startsWith(QStringLiteral("Abgebrochen. Noch kein fertiges")))
        << TextOf("Status").toStdString();
    EXPECT_FALSE(TextOf("Status").contains(QStringLiteral("gezeigt")));
    EXPECT_TRUE(tab->findChild<QPushButton*>(QStringLiteral("Start"))->isEnabled());
    EXPECT_FALSE(tab->hasResult());        // nothing shown of the cancelled work
    EXPECT_EQ(Box("Runs")->value(), 2000); // the settings stay to try again
    EXPECT_TRUE(errors.empty());
}

TEST_F(EnsembleTabTest, CancelledAfterAnEnsembleItShowsThatOneWithItsSettings) {
    RunToEnd(10, 200, 15, 4);
    const EnsembleResult shown = tab->result();
    StartLong(5);
    Cancel();
    EXPECT_EQ(tab->result().mean, shown.mean);
    EXPECT_EQ(tab->settings().seed, 4u);
    EXPECT_TRUE(TextOf("Status").startsWith(QStringLiteral("Abgebrochen; gezeigt ist weiter")));
    EXPECT_TRUE(TextOf("Status").endsWith(QStringLiteral("200 Läufe zu je 15 Sprüngen mit 10 "
                                                         "Flöhen, Startwert 4.")))
        << TextOf("Status").toStdString();
    EXPECT_EQ(Box("Fleas")->value(), 10);
    EXPECT_EQ(Box("Runs")->value(), 200);
    EXPECT_EQ(Box("Jumps")->value(), 15);
    EXPECT_TRUE(errors.empty());
}

TEST_F(EnsembleTabTest, ClosingDuringAnEnsembleJoinsIt) {
    StartLong(8);
    tab.reset();
    ExpectNoEnsembleThreads();
}

TEST_F(EnsembleTabTest, ShowsTheEnsembleAgainstTheExactLawWithItsParity) {
    const int fleas = 10, runs = 2000, jumps = 15; // T odd: only odd splits
    Set(fleas, runs, jumps);
    QSignalSpy finished(tab.get(), &EnsembleTab::finished);
    tab->start(3);
    ASSERT_TRUE(finished.wait(20000));
    ASSERT_TRUE(errors.empty());

    // The same ensemble on one thread gives the same numbers.
    EnsembleSettings settings;
    settings.fleas = fleas;
    settings.runs = runs;
    settings.jumps = jumps;
    settings.seed = 3;
    settings.threads = 1;
    const EnsembleResult expected = RunEnsemble(settings);
    EXPECT_EQ(tab->result().finalCounts, expected.finalCounts);
    EXPECT_EQ(tab->result().mean, expected.mean);

    ExactDistribution law(fleas);
    law.Advance(jumps);
    const QList<QPointF> upper =
        FindSeries<QAreaSeries>(tab->distributionPanel(), "Bars")->upperSeries()->points();
    const QList<QPointF> exact =
        FindSeries<QScatterSeries>(tab->distributionPanel(), "Exact")->points();
    ASSERT_EQ(upper.size(), 4 * exact.size());
    for (qsizetype i = 0; i < exact.size(); ++i) {
        const auto k = static_cast<std::size_t>(exact[i].x());
        const double share = 100.0 * static_cast<double>(expected.finalCounts[k]) / runs;
        EXPECT_EQ(upper[4 * i + 1].y(), share) << k;
        EXPECT_EQ(exact[i].y(), 100 * law.P()[k]) << k;
        if (k % 2 == 0) { // the wrong parity: nothing, in the runs and in the law
            EXPECT_EQ(share, 0.0) << k;
            EXPECT_EQ(exact[i].y(), 0.0) << k;
        }
    }
    EXPECT_TRUE(TextOf("Parity").contains(QStringLiteral("ungerade")));

    const QList<QPointF> mean = FindSeries(tab->meanPanel(), "EnsembleMean")->points();
    const QList<QPointF> exactMean = FindSeries(tab->meanPanel(), "ExpectedMean")->points();
    const auto* band = FindSeries<QAreaSeries>(tab->meanPanel(), "Band");
    ASSERT_EQ(mean.size(), jumps + 1);
    ASSERT_EQ(exactMean.size(), jumps + 1);
    ASSERT_EQ(band->upperSeries()->count(), jumps + 1);
    ASSERT_EQ(band->lowerSeries()->count(), jumps + 1);
    for (int t = 0; t <= jumps; ++t) {
        const double m = expected.mean[static_cast<std::size_t>(t)];
        EXPECT_EQ(mean[t], QPointF(t, m));
        EXPECT_EQ(exactMean[t], QPointF(t, ExpectedLeft(fleas, t)));
        // The runs' mean with two standard errors of it, from the exact variance.
        const double error = 2 * std::sqrt(VarianceLeft(fleas, t) / runs);
        EXPECT_DOUBLE_EQ(band->upperSeries()->at(t).y(), m + error) << t;
        EXPECT_DOUBLE_EQ(band->lowerSeries()->at(t).y(), std::max(0.0, m - error)) << t;
    }

    const double z = MeanZScore(expected.mean.back(), runs, ExpectedLeft(fleas, jumps),
                                VarianceLeft(fleas, jumps));
    EXPECT_TRUE(TextOf("ZScore").contains(QStringLiteral("z-Wert %1 ").arg(DecimalNumber(z, 2))))
        << TextOf("ZScore").toStdString();
    const ChiSquare chi = PooledChiSquare(expected.finalCounts, law.P(), 1);
    ASSERT_GT(chi.degreesOfFreedom, 0);
    EXPECT_TRUE(TextOf("ChiSquare").endsWith(ChiSquareText(chi)));

    // Exported, the plots say what ensemble they show, in valid SVG: the
    // description of the mean holds "|z| < 2".
    QTemporaryDir folder;
    for (const ChartPanel* panel : {tab->distributionPanel(), tab->meanPanel()}) {
        EXPECT_EQ(ExportCaption(*panel->view()), EnsembleCaption(tab->settings()));
        const QString path = folder.filePath(QStringLiteral("plot.svg"));
        SaveChartSvg(*panel->view(), path);
        QProcess lint;
        lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path});
        ASSERT_TRUE(lint.waitForFinished(30000)) << "xmllint (Debian: libxml2-utils)";
        EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString();
    }
}

// Whether `c` is the runs' mean line (blue), or their band (a pale blue:
// blue over white, translucent).
bool IsMeanLine(const QColor& c) {
    return c.blue() > 200 && c.red() < 90 && c.green() < 90;
}
bool IsExact(const QColor& c) {
    return c.red() < 90 && c.green() < 90 && c.blue() < 90;
}
bool IsBand(const QColor& c) {
    return c.blue() > 240 && c.red() > 120 && c.red() < 235 && std::abs(c.red() - c.green()) < 12;
}

TEST_F(EnsembleTabTest, TheRunsMeanAndItsBandShowBesideTheExactCurve) {
    // A thousand runs: two standard errors are 0.14 fleas, a few pixels.
    tab->resize(1100, 650);
    RunToEnd(20, 1000, 50, 6);
    const QImage plot = tab->meanPanel()->view()->grab().toImage();
    // Inside the plot area: the axes' texts are black too.
    const QRect area = tab->meanPanel()->chart()->plotArea().toRect().adjusted(2, 2, -2, -2);
    const qreal ratio = plot.devicePixelRatio();
    int line = 0, band = 0, exact = 0;
    for (int y = static_cast<int>(area.top() * ratio); y < area.bottom() * ratio; ++y) {
        for (int x = static_cast<int>(area.left() * ratio); x < area.right() * ratio; ++x) {
            const QColor c = plot.pixelColor(x, y);
            line += IsMeanLine(c);
            band += IsBand(c);
            exact += IsExact(c);
        }
    }
    const double width = area.width() * ratio;
    EXPECT_GT(line, width / 2) << "the mean of the runs is hidden";
    EXPECT_GT(band, width) << "the band of the runs is hidden";
    EXPECT_GT(exact, width / 4) << "the exact curve is hidden";
}

TEST(EnsembleTabNumbers, FollowTheTextsInEveryLocale) {
    struct Case {
        const char* locale;
        const char* runs;
        const char* jumps;
    };
    for (const Case& c : {
             Case{"C", "100.000 Läufe", "1.000.000 Sprünge"},
             Case{"en_US", "100.000 Läufe", "1.000.000 Sprünge"},
             Case{"de_DE", "100.000 Läufe", "1.000.000 Sprünge"},
         }) {
        SCOPED_TRACE(c.locale);
        QLocale::setDefault(QLocale(QLatin1String(c.locale)));
        EnsembleTab tab;
        tab.findChild<QSpinBox*>(QStringLiteral("Fleas"))->setValue(1000);
        tab.findChild<QSpinBox*>(QStringLiteral("Runs"))->setValue(100000);
        tab.findChild<QSpinBox*>(QStringLiteral("Jumps"))->setValue(1000000);
        EXPECT_EQ(tab.findChild<QSpinBox*>(QStringLiteral("Fleas"))->text(),
                  QStringLiteral("1000 Flöhe"));
        EXPECT_EQ(tab.findChild<QSpinBox*>(QStringLiteral("Runs"))->text(),
                  QString::fromUtf8(c.runs));
        EXPECT_EQ(tab.findChild<QSpinBox*>(QStringLiteral("Jumps"))->text(),
                  QString::fromUtf8(c.jumps));
        // Entered as shown, a number reads back as itself.
        auto* runs = tab.findChild<QSpinBox*>(QStringLiteral("Runs"));
        runs->setValue(2);
        runs->findChild<QLineEdit*>()->setText(QString::fromUtf8(c.runs));
        runs->interpretText();
        EXPECT_EQ(runs->value(), 100000);
    }
    QLocale::setDefault(QLocale::c());
}

TEST_F(EnsembleTabTest, TabFollowsThePageWithEachPlotBeforeItsButtons) {
    QApplication::setActiveWindow(tab.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(tab.get()));
    const std::vector<QWidget*> chain = FocusChain(Box("Fleas"));
    EXPECT_EQ(NamesOf(chain),
              (std::vector<QString>{"Fleas", "Runs", "Jumps", "Start", "Chart", "SavePng",
                                    "SaveSvg", "PlotChoice", "Chart", "SavePng", "SaveSvg"}));
    ASSERT_EQ(chain.size(), 11u);
    EXPECT_EQ(chain[4], tab->distributionPanel()->view());
    EXPECT_EQ(chain[8], tab->meanPanel()->view());
    ExpectAllNamed(chain);

    // With d(t) on the right: the time to read it at beside the choice,
    // then its plot in the mean's place.
    tab->findChild<QComboBox*>(QStringLiteral("PlotChoice"))->setCurrentIndex(1);
    const std::vector<QWidget*> distance = FocusChain(Box("Fleas"));
    EXPECT_EQ(
        NamesOf(distance),
        (std::vector<QString>{"Fleas", "Runs", "Jumps", "Start", "Chart", "SavePng", "SaveSvg",
                              "PlotChoice", "DistanceTime", "Chart", "SavePng", "SaveSvg"}));
    ASSERT_EQ(distance.size(), 12u);
    EXPECT_EQ(distance[9], tab->distancePanel()->view());
    ExpectAllNamed(distance);
}

// d(t) beside the runs: the exact curve jump by jump, the observed
// distance and its floor at the ensemble's sample times, the cut-off, and
// the time read off with the spin box, as the core gives them.
TEST_F(EnsembleTabTest, TheDistanceToEquilibriumShowsExactObservedAndTheFloor) {
    const int fleas = 20, runs = 500, jumps = 200; // fewer jumps than columns
    RunToEnd(fleas, runs, jumps, 9);
    tab->findChild<QComboBox*>(QStringLiteral("PlotChoice"))->setCurrentIndex(1);
    EXPECT_TRUE(tab->distancePanel()->isVisible());
    EXPECT_FALSE(tab->meanPanel()->isVisible());
    EXPECT_TRUE(tab->findChild<QLabel*>(QStringLiteral("DistanceReadout"))->isVisible());
    EXPECT_FALSE(tab->findChild<QLabel*>(QStringLiteral("ZScore"))->isVisible());

    const std::vector<double> d = ParityDistance(fleas, jumps);
    const QList<QPointF> exact = LinePoints(tab->distancePanel(), "ExactDistance");
    ASSERT_EQ(exact.size(), jumps + 1); // a column a jump
    for (int t = 0; t <= jumps; ++t)
        EXPECT_EQ(exact[t], QPointF(t, d[static_cast<std::size_t>(t)])) << t;

    EnsembleSettings settings;
    settings.fleas = fleas;
    settings.runs = runs;
    settings.jumps = jumps;
    settings.seed = 9;
    settings.threads = 1;
    const EnsembleResult expected = RunEnsemble(settings);
    const std::vector<ObservedDistance> observed =
        ObservedDistances(fleas, 0, runs, expected.sampleTimes, expected.sampleCounts);
    const QList<QPointF> points =
        FindSeries<QScatterSeries>(tab->distancePanel(), "ObservedDistance")->points();
    const QList<QPointF> floor = LinePoints(tab->distancePanel(), "Floor");
    ASSERT_EQ(points.size(), static_cast<qsizetype>(observed.size()));
    ASSERT_EQ(floor.size(), points.size());
    for (std::size_t i = 0; i < observed.size(); ++i) {
        const auto x = static_cast<double>(observed[i].t);
        EXPECT_EQ(points[static_cast<qsizetype>(i)], QPointF(x, observed[i].observed)) << x;
        EXPECT_EQ(floor[static_cast<qsizetype>(i)], QPointF(x, observed[i].floor)) << x;
    }
    const QList<QPointF> cut = LinePoints(tab->distancePanel(), "CutOff");
    ASSERT_EQ(cut.size(), 2);
    EXPECT_DOUBLE_EQ(cut[0].x(), 5 * std::log(20.0));

    // Every t is a sample time for T = 200.
    QSpinBox* time = Box("DistanceTime");
    time->setValue(100);
    const QString readout = TextOf("DistanceReadout");
    EXPECT_TRUE(readout.contains(DecimalNumber(d[100], 4))) << readout.toStdString();
    EXPECT_TRUE(readout.contains(DecimalNumber(observed[100].observed, 4)))
        << readout.toStdString();
    EXPECT_EQ(observed[100].t, 100u);
    EXPECT_EQ(LinePoints(tab->distancePanel(), "TimeMark"), (QList<QPointF>{{100, 0}, {100, 1}}));
    // Far past T: the exact value alone, the settled one of its parity.
    time->setValue(1000000);
    const QString late = TextOf("DistanceReadout");
    EXPECT_TRUE(late.contains(DecimalNumber(d[jumps], 4))) << late.toStdString();
    EXPECT_TRUE(late.contains(QStringLiteral("nur bis T"))) << late.toStdString();
    EXPECT_TRUE(LinePoints(tab->distancePanel(), "TimeMark").isEmpty());
    EXPECT_EQ(tab->distancePanel()->view()->accessibleDescription(), late);
}

// "Ensemble als CSV speichern…" writes, byte for byte, what the command the
// tab shows (and "Befehl kopieren" copies) writes on the command line, into
// a file whose offered name carries N, M, T and the seed.
TEST_F(EnsembleTabTest, ItsCsvIsTheBytesOfTheCommandItShows) {
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    RunToEnd(7, 40, 25, 11);
    QTest::mouseClick(tab->findChild<QPushButton*>(QStringLiteral("CopyCommand")), Qt::LeftButton);
    const QString command = QGuiApplication::clipboard()->text();
    ASSERT_EQ(command,
              QStringLiteral("kormelauf --simulate --fleas 7 --jumps 25 --runs 40 --seed 11"));
    EXPECT_TRUE(TextOf("Command").endsWith(command));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ensemble.csv"));
    QTest::mouseClick(tab->findChild<QPushButton*>(QStringLiteral("SaveCsv")), Qt::LeftButton);
    QFileDialog* dialog = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* shown = qobject_cast<QFileDialog*>(widget); shown && shown->isVisible()) {
            dialog = shown;
        }
    }
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(QFileInfo(dialog->selectedFiles().value(0)).fileName(),
              QStringLiteral("kormelauf-ensemble-N7-M40-T25-seed11.csv"));
    dialog->selectFile(path);
    static_cast<QDialog*>(dialog)->accept(); // as its Save button does
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();

    QProcess program;
    QStringList arguments = command.split(QLatin1Char(' '));
    arguments.removeFirst(); // "kormelauf"
    program.start(QStringLiteral(KORMELAUF_BINARY), arguments);
    ASSERT_TRUE(program.waitForFinished(60000));
    ASSERT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    const QByteArray expected = program.readAllStandardOutput();
    EXPECT_EQ(expected.count('\n'), 27); // the header and t = 0..25
    EXPECT_EQ(bytes, expected);
    EXPECT_TRUE(errors.empty());
}

} // namespace
