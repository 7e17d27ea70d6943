// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/analysiswindow/AnalysisFixture.h"

#include "analysiswindow/EnsembleTab.h"
#include "analysiswindow/Texts.h"

#include "analysis/Agreement.h"
#include "analysis/Ensemble.h"
#include "analysis/Theory.h"

#include <QAreaSeries>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScatterSeries>
#include <QSignalSpy>
#include <QSpinBox>

#include <set>

namespace {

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
    Set(1000, 100000, 1000000); // some 10^11 jumps: far longer than the test
    tab->start(7);
    ASSERT_TRUE(tab->isRunning());
    EXPECT_FALSE(tab->findChild<QPushButton*>(QStringLiteral("Start"))->isEnabled());
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return tab->findChild<QProgressBar*>()->value() > 0; }, 10000));

    // The work runs on the threads it may have, at the lowest priority.
    const std::set<QString> working = EnsembleThreads();
    EXPECT_GE(working.size(), 1u);
    EXPECT_LE(working.size(), EnsembleTab::WorkerThreads());
    for (const QString& id : working) {
        EXPECT_EQ(NiceOf(id), 19) << id.toStdString();
    }

    QSignalSpy finished(tab.get(), &EnsembleTab::finished);
    QTest::mouseClick(tab->findChild<QPushButton*>(QStringLiteral("Cancel")), Qt::LeftButton);
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_FALSE(tab->isRunning());
    ExpectNoEnsembleThreads();
    EXPECT_TRUE(TextOf("Status").startsWith(QStringLiteral("Abgebrochen")));
    EXPECT_TRUE(tab->findChild<QPushButton*>(QStringLiteral("Start"))->isEnabled());
    EXPECT_TRUE(tab->result().mean.empty()); // nothing shown of the cancelled work
    EXPECT_TRUE(errors.empty());
}

TEST_F(EnsembleTabTest, ClosingDuringAnEnsembleJoinsIt) {
    Set(1000, 100000, 1000000);
    tab->start(8);
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return tab->findChild<QProgressBar*>()->value() > 0; }, 10000));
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
    ASSERT_EQ(mean.size(), jumps + 1);
    ASSERT_EQ(exactMean.size(), jumps + 1);
    for (int t = 0; t <= jumps; ++t) {
        EXPECT_EQ(mean[t], QPointF(t, expected.mean[static_cast<std::size_t>(t)]));
        EXPECT_EQ(exactMean[t], QPointF(t, ExpectedLeft(fleas, t)));
    }

    const double z = MeanZScore(expected.mean.back(), runs, ExpectedLeft(fleas, jumps),
                                VarianceLeft(fleas, jumps));
    EXPECT_TRUE(TextOf("ZScore").contains(QStringLiteral("z-Wert %1 ").arg(DecimalNumber(z, 2))))
        << TextOf("ZScore").toStdString();
    const ChiSquare chi = PooledChiSquare(expected.finalCounts, law.P(), 1);
    ASSERT_GT(chi.degreesOfFreedom, 0);
    EXPECT_TRUE(TextOf("ChiSquare").endsWith(ChiSquareText(chi)));
}

} // namespace
