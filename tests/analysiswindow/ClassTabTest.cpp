// SPDX-License-Identifier: GPL-3.0-or-later
// The "Klasse" tab as a teacher meets it: values pasted and typed, what it
// refuses (and that nothing is lost then), the plot beside the exact law,
// CSV, and the table kept across a new window and a new session, in a data
// folder of the process's own (tests/QtTestMain.cpp).
#include "tests/analysiswindow/AnalysisFixture.h"

#include "analysiswindow/ClassTab.h"

#include <QAreaSeries>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

QByteArray Stored() {
    QFile file(ClassTab::StoredPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Every test begins with an empty data folder (the test process's own,
// tests/QtTestMain.cpp).
class ClassTabTest : public ::testing::Test {
protected:
    void SetUp() override { Empty(); }
    void TearDown() override { Empty(); }
    static void Empty() {
        const QString folder = QFileInfo(ClassTab::StoredPath()).absolutePath();
        QFile::remove(folder); // where a test put a file in its place
        QDir(folder).removeRecursively();
    }

    // The grid's rows as "group=value", the empty row for new values last.
    static QStringList GridRows(const ClassTab& tab) {
        QStringList rows;
        const QTableWidget* grid = tab.grid();
        for (int r = 0; r < grid->rowCount(); ++r) {
            rows << grid->item(r, 0)->text() + "=" + grid->item(r, 1)->text();
        }
        return rows;
    }
};

TEST_F(ClassTabTest, PastedValuesArePlottedAgainstTheLawAndJudged) {
    ClassTab tab;
    EXPECT_EQ(tab.table().settings.quantity, ClassQuantity::FirstEvenTime);
    EXPECT_EQ(tab.sentence(), "Zu wenige Werte für ein Urteil: 0, nötig sind mindestens 5.");
    // Ten fleas: the even split first after 5, 7, 9, ... jumps.
    QGuiApplication::clipboard()->setText("Gruppe;Wert\nAnna;7\nBen;5\nCem;9\nDora;7\nEli;11\n");
    tab.grid()->setFocus();
    QTest::keySequence(tab.grid(), QKeySequence::Paste);
    EXPECT_EQ(tab.refusal(), "");
    EXPECT_EQ(GridRows(tab), QStringList({"Anna=7", "Ben=5", "Cem=9", "Dora=7", "Eli=11", "="}));
    EXPECT_TRUE(tab.sentence().startsWith("Die 5 Werte der Klasse passen zum exakten Gesetz"))
        << tab.sentence().toStdString();

    // The law's dots are the core's bins; the bars stand where the class's
    // values are, as high as their share.
    const ClassResult& result = tab.result();
    const QList<QPointF> law = LinePoints(tab.panel(), "Law");
    ASSERT_EQ(law.size(), static_cast<qsizetype>(result.bins.size()));
    for (qsizetype i = 0; i < law.size(); ++i) {
        EXPECT_EQ(law[i].x(), result.bins[static_cast<std::size_t>(i)].low);
        EXPECT_DOUBLE_EQ(law[i].y(), 100 * result.bins[static_cast<std::size_t>(i)].exact);
    }
    const Band bars = BandPoints(tab.panel(), "Bars");
    double tallest = 0;
    for (const QPointF& p : bars.upper) {
        tallest = std::max(tallest, p.y());
    }
    EXPECT_DOUBLE_EQ(tallest, 40.0) << "two of five values are 7";
    EXPECT_EQ(bars.upper.size(), 4 * 4) << "four values taken, four bars";
}

TEST_F(ClassTabTest, ARefusalNamesTheLineAndLosesNothing) {
    ClassTab tab;
    ASSERT_TRUE(tab.paste("A;5\nB;7"));
    const QByteArray kept = Stored();
    ASSERT_FALSE(kept.isEmpty());

    EXPECT_FALSE(tab.paste("C;9\nD;8\n"));
    EXPECT_EQ(tab.refusal(), "Zeile 2: Bei 10 Flöhen wird die gleiche Aufteilung nur nach "
                             "einer ungeraden Zahl von Sprüngen erreicht, nicht nach 8.");
    EXPECT_EQ(tab.table().rows.size(), 2u) << "not even line 1 is taken";

    // A value typed over another: refused, and the grid shows the old one.
    tab.grid()->item(1, 1)->setText("6");
    EXPECT_EQ(tab.refusal().left(8), "Zeile 2:");
    EXPECT_EQ(GridRows(tab), QStringList({"A=5", "B=7", "="}));
    tab.grid()->item(0, 1)->setText("sieben");
    EXPECT_EQ(tab.refusal(), "Zeile 1: „sieben“ ist keine Zahl.");
    EXPECT_EQ(GridRows(tab), QStringList({"A=5", "B=7", "="}));

    // Settings the rows do not fit: 4 fleas reach the even split after an
    // even number of jumps only.
    tab.findChild<QSpinBox*>("Fleas")->setValue(4);
    EXPECT_EQ(tab.refusal(), "Zeile 1: Bei 4 Flöhen wird die gleiche Aufteilung nur nach "
                             "einer geraden Zahl von Sprüngen erreicht, nicht nach 5.");
    EXPECT_EQ(tab.findChild<QSpinBox*>("Fleas")->value(), 10) << "back to the table's";
    EXPECT_EQ(Stored(), kept);

    // A value typed into the empty row is taken, and a new empty row follows.
    tab.grid()->item(2, 0)->setText("C");
    tab.grid()->item(2, 1)->setText("13");
    EXPECT_EQ(tab.refusal(), "");
    EXPECT_EQ(GridRows(tab), QStringList({"A=5", "B=7", "C=13", "="}));
}

TEST_F(ClassTabTest, AHandRunIsDrawnInItsBand) {
    ClassTab tab;
    tab.findChild<QComboBox*>("Quantity")->setCurrentIndex(3);
    tab.findChild<QSpinBox*>("Fleas")->setValue(4);
    ASSERT_TRUE(tab.paste("0\n1\n2\n3\n4\n3"));
    EXPECT_FALSE(tab.paste("1"));
    EXPECT_EQ(tab.refusal(), "Zeile 1: Im Handlauf von „“ geht es von 3 auf 1; ein Sprung "
                             "ändert die Zahl links um genau 1.");
    EXPECT_EQ(tab.sentence().left(32), "5 von 6 Zahlen der Handläufe (83");
    const QList<QPointF> run = LinePoints(tab.panel(), "Run");
    ASSERT_EQ(run.size(), 6);
    EXPECT_EQ(run[4], QPointF(4, 4));
    const Band band = BandPoints(tab.panel(), "Band");
    ASSERT_EQ(band.upper.size(), 6);
    EXPECT_NEAR(band.upper[4].y(), 1.875 + 2 * std::sqrt(63.0 / 64), 1e-12);
    EXPECT_FALSE(FindSeries(tab.panel(), "Law")->isVisible());
}

TEST_F(ClassTabTest, SavesAndLoadsCsvAndRefusesABadFileWhole) {
    QTemporaryDir dir;
    ClassTab tab;
    tab.findChild<QComboBox*>("Quantity")->setCurrentIndex(2);
    ASSERT_TRUE(tab.paste("A;0,25\nB;0.5\nC;1e-3"));
    const QString path = dir.filePath("klasse.csv");
    ASSERT_TRUE(tab.saveCsv(path));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), "quantity,fleas,start,jump\np-value,10,0,10\ngroup,value\n"
                               "A,0.25\nB,0.5\nC,0.001\n");

    const QString bad = dir.filePath("kaputt.csv");
    WriteFile(bad, "quantity,fleas,start,jump\np-value,10,0,10\ngroup,value\nD,0.5\nE,1.5\n");
    ClassTab other; // with the table kept by the first
    ASSERT_TRUE(other.paste("0,75"));
    EXPECT_FALSE(other.loadCsv(bad));
    EXPECT_EQ(other.refusal(), QString("„%1“ ist nicht geladen: Zeile 5: Ein p-Wert liegt "
                                       "zwischen 0 und 1, nicht bei 1.5.")
                                   .arg(QDir::toNativeSeparators(bad)));
    EXPECT_EQ(other.table().rows.size(), 4u);
    EXPECT_TRUE(other.loadCsv(path));
    EXPECT_EQ(other.table(), tab.table());
    EXPECT_EQ(other.findChild<QComboBox*>("Quantity")->currentIndex(), 2);
    EXPECT_EQ(GridRows(other), QStringList({"A=0,25", "B=0,5", "C=0,001", "="}));
}

TEST_F(ClassTabTest, TheTableOutlivesTheWindowAndTheSession) {
    {
        ClassTab first;
        first.findChild<QComboBox*>("Quantity")->setCurrentIndex(1);
        first.findChild<QSpinBox*>("Jump")->setValue(3);
        ASSERT_TRUE(first.paste("Anna;3\nBen;1"));
    }
    ClassTab second;
    EXPECT_EQ(second.table().settings, (ClassSettings{ClassQuantity::LeftAtJump, 10, 0, 3}));
    EXPECT_EQ(GridRows(second), QStringList({"Anna=3", "Ben=1", "="}));
    second.clear();
    ClassTab third;
    EXPECT_TRUE(third.table().rows.empty());
    EXPECT_EQ(third.table().settings.quantity, ClassQuantity::LeftAtJump);
}

TEST_F(ClassTabTest, AnUnreadableStoredTableIsKeptAside) {
    WriteFile(ClassTab::StoredPath(), "nicht eine Tabelle\n");
    ClassTab tab;
    const QString aside =
        QFileInfo(ClassTab::StoredPath()).dir().filePath("class-table-unreadable.csv");
    EXPECT_TRUE(tab.refusal().startsWith("Die gesicherte Tabelle war nicht lesbar und liegt nun"))
        << tab.refusal().toStdString();
    EXPECT_TRUE(tab.refusal().endsWith("Zeile 1: Erwartet wird „quantity,fleas,start,jump“."));
    QFile kept(aside);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "nicht eine Tabelle\n");
    EXPECT_TRUE(tab.table().rows.empty());
}

TEST_F(ClassTabTest, AFailedSaveSaysSoAndKeepsTheTable) {
    // The data folder's place taken by a file: nothing can be written there.
    WriteFile(QFileInfo(ClassTab::StoredPath()).absolutePath(), "ein Hindernis");
    ClassTab tab;
    EXPECT_TRUE(tab.paste("5"));
    EXPECT_TRUE(tab.refusal().startsWith("Die Tabelle ließ sich nicht sichern:"))
        << tab.refusal().toStdString();
    EXPECT_EQ(tab.table().rows.size(), 1u);
    QTemporaryDir dir;
    EXPECT_FALSE(tab.saveCsv(dir.filePath("kein/Ordner/klasse.csv")));
    EXPECT_FALSE(tab.refusal().isEmpty());
}

using ClassTabWindowTest = AnalysisFixture;

TEST_F(ClassTabWindowTest, TheWindowHasTheTabAndANewWindowTheTable) {
    QFile::remove(ClassTab::StoredPath());
    AnalysisWindow* window = Open();
    ASSERT_NE(window, nullptr);
    QTabWidget* tabs = window->tabs();
    EXPECT_EQ(tabs->tabText(tabs->count() - 1), "&Klasse");
    tabs->setCurrentWidget(window->classTab());
    ASSERT_TRUE(window->classTab()->paste("A;5\nB;9"));
    window->close();
    launcher = std::make_unique<AnalysisLauncher>(form->runRecord(), [this] { return pace; });
    AnalysisWindow* again = Open();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, window);
    EXPECT_EQ(again->classTab()->table().rows, (std::vector<ClassRow>{{"A", 5}, {"B", 9}}));
    QFile::remove(ClassTab::StoredPath());
}

} // namespace
