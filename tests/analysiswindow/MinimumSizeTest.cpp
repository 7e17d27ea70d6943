// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysiswindow/AnalysisWindow.h"
#include "analysiswindow/ChartPanel.h"
#include "analysiswindow/EnsembleTab.h"

#include "analysis/RunRecord.h"

#include "tests/analysis/ReplayRun.h"
#include "tests/analysiswindow/Translation.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The texts a chart shows: titles, axis labels, legend entries.
QStringList ChartTexts(QChart* chart) {
    QStringList texts;
    for (QGraphicsItem* item : chart->scene()->items()) {
        if (!item->isVisible()) {
            continue;
        }
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item)) {
            texts << text->toPlainText();
        } else if (auto* simple = dynamic_cast<QGraphicsSimpleTextItem*>(item)) {
            texts << simple->text();
        }
    }
    return texts;
}

// The controls and texts of `page` in view, by their place in the window.
std::vector<QWidget*> Parts(QWidget* page) {
    std::vector<QWidget*> parts;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        const bool part = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
                          qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QProgressBar*>(w) ||
                          qobject_cast<QTableWidget*>(w) || qobject_cast<QChartView*>(w);
        if (part && w->isVisible() &&
            qobject_cast<QAbstractSpinBox*>(w->parentWidget()) == nullptr) {
            parts.push_back(w);
        }
    }
    return parts;
}

// At the window's smallest size, on the tab at `index`: every part has the
// room it needs, none lies over another, and no text of a plot is cut.
void ExpectRoomAtTheSmallestSize(AnalysisWindow& window, int index) {
    window.tabs()->setCurrentIndex(index);
    window.frame();
    QTest::qWait(50); // the layout, and the charts' own
    QWidget* page = window.tabs()->currentWidget();
    const std::vector<QWidget*> parts = Parts(page);
    ASSERT_GT(parts.size(), 3u);
    for (QWidget* w : parts) {
        const QString name = w->objectName() + QLatin1Char(' ') + w->metaObject()->className();
        SCOPED_TRACE(name.toStdString());
        const QSize least = w->minimumSizeHint().expandedTo(w->minimumSize());
        if (auto* label = qobject_cast<QLabel*>(w); label != nullptr && label->wordWrap()) {
            EXPECT_GE(label->height(), label->heightForWidth(label->width()))
                << label->text().toStdString();
        } else {
            EXPECT_GE(w->height(), least.height());
            EXPECT_GE(w->width(), least.width());
        }
        const QRect place(w->mapTo(&window, QPoint()), w->size());
        EXPECT_TRUE(window.rect().contains(place)) << "outside the window";
        for (QWidget* other : parts) {
            if (other != w && !other->isAncestorOf(w) && !w->isAncestorOf(other)) {
                const QRect otherPlace(other->mapTo(&window, QPoint()), other->size());
                EXPECT_FALSE(place.intersects(otherPlace))
                    << "over " << other->objectName().toStdString();
            }
        }
    }
    for (QChartView* view : page->findChildren<QChartView*>()) {
        if (!view->isVisible()) {
            continue; // a plot the tab shows in another's place, on demand
        }
        for (const QString& text : ChartTexts(view->chart())) {
            EXPECT_FALSE(text.contains(QStringLiteral("...")) || text.contains(QChar(u'…')))
                << text.toStdString();
        }
    }
}

// The "Wiederkehr" tab with a long run of many fleas and the "Ensemble" tab
// with an ensemble, at the window's smallest size.
void ExpectRoomOnReturnsAndEnsemble() {
    const int fleas = 1000;
    const std::vector<int> left = ReplayRun(fleas, 72522063, 30000);
    RunRecord record;
    record.Begin(fleas, 72522063);
    for (std::size_t t = 1; t < left.size(); ++t) {
        record.Add(left[t]);
    }
    AnalysisWindow window(record, [] { return 1000.0; });
    window.resize(window.minimumSize());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(window.size(), window.minimumSize());
    {
        SCOPED_TRACE("Wiederkehr");
        ExpectRoomAtTheSmallestSize(window, 3);
    }

    EnsembleTab* ensemble = window.ensembleTab();
    window.tabs()->setCurrentWidget(ensemble);
    ensemble->findChild<QSpinBox*>(QStringLiteral("Runs"))->setValue(200);
    QSignalSpy finished(ensemble, &EnsembleTab::finished);
    ensemble->start(3);
    ASSERT_TRUE(finished.wait(30000));
    ASSERT_TRUE(ensemble->hasResult());
    {
        SCOPED_TRACE("Ensemble");
        ExpectRoomAtTheSmallestSize(window, 4);
    }
    ensemble->findChild<QComboBox*>(QStringLiteral("PlotChoice"))->setCurrentIndex(1);
    {
        SCOPED_TRACE("Ensemble, d(t)");
        ExpectRoomAtTheSmallestSize(window, 4);
    }
}

TEST(AnalysisWindowAtItsSmallestSize, ReturnsAndEnsembleHaveRoomForAll) {
    ExpectRoomOnReturnsAndEnsemble();
}

TEST(AnalysisWindowAtItsSmallestSize, InEnglishReturnsAndEnsembleHaveRoomForAll) {
    const EnglishCatalogue english;
    ASSERT_TRUE(english.isInstalled());
    ExpectRoomOnReturnsAndEnsemble();
}

} // namespace
