// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/window/WindowFixture.h"

#include "analysiswindow/AnalysisLauncher.h"
#include "analysiswindow/AnalysisWindow.h"
#include "analysiswindow/ChartPanel.h"

#include "controls/ErrorDisplay.h"
#include "controls/Timer.h"

#include "tests/analysis/ReplayRun.h"

#include <QAbstractSeries>
#include <QAreaSeries>
#include <QChart>
#include <QCoreApplication>
#include <QLineSeries>
#include <QTemporaryDir>
#include <QXYSeries>

#include <cstdint>
#include <vector>

// The series of a chart panel with the given object name.
template <class Series = QXYSeries> Series* FindSeries(const ChartPanel* panel, const char* name) {
    for (QAbstractSeries* series : panel->chart()->series()) {
        if (series->objectName() == QLatin1String(name)) {
            return qobject_cast<Series*>(series);
        }
    }
    ADD_FAILURE() << "no series " << name;
    return nullptr;
}

// The points of the line series with the given object name.
inline QList<QPointF> LinePoints(const ChartPanel* panel, const char* name) {
    const QXYSeries* series = FindSeries(panel, name);
    return series != nullptr ? series->points() : QList<QPointF>();
}

// The upper and lower curves of the area series with the given object name.
struct Band {
    QList<QPointF> upper, lower;
};
inline Band BandPoints(const ChartPanel* panel, const char* name) {
    const QAreaSeries* area = FindSeries<QAreaSeries>(panel, name);
    if (area == nullptr) {
        return {};
    }
    EXPECT_EQ(area->upperSeries()->count(), area->lowerSeries()->count()) << name;
    return {area->upperSeries()->points(), area->lowerSeries()->points()};
}

// What the error display would have shown.
struct ShownError {
    QString title, text;
};

// The main window as the program opens it, with the analysis window behind
// "Analyse…" and F2 as the program connects it, and the error display caught.
class AnalysisFixture : public WindowFixture {
public:
    void SetUp() override {
        WindowFixture::SetUp();
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        ErrorDisplay::SetPresenter([this](const QString& title, const QString& text) {
            errors.push_back({title, text});
        });
        launcher = std::make_unique<AnalysisLauncher>(form->runRecord(), [this] { return pace; });
        QObject::connect(form.get(), &TForm1::analysisRequested, form.get(),
                         ErrorDisplay::Guard([this] { launcher->open(); }));
    }
    void TearDown() override {
        launcher.reset();
        ErrorDisplay::SetPresenter(nullptr);
        WindowFixture::TearDown();
    }

    // Opens the analysis window as F2 would, and waits until it is shown.
    AnalysisWindow* Open() {
        emit form->analysisRequested();
        AnalysisWindow* window = launcher->window();
        EXPECT_NE(window, nullptr);
        if (window != nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        }
        return window;
    }

    // Starts a run of the main window from `seed` with its 20 fleas, the
    // jump timer stopped so that only Tick() moves it.
    void StartReplay(std::uint32_t seed) {
        form->setReplaySeed(seed);
        form->StartClick();
        form->SprungTimer->setEnabled(false);
    }
    void Tick(int n) {
        for (int i = 0; i < n; ++i) {
            form->SprungTimerTimer();
        }
    }

    double pace = 20;
    std::unique_ptr<AnalysisLauncher> launcher;
    std::vector<ShownError> errors;
};
