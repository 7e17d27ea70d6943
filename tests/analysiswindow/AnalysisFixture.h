// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WindowFixture.h"

#include "AnalysisLauncher.h"
#include "AnalysisWindow.h"
#include "ChartPanel.h"

#include "ErrorDisplay.h"
#include "Timer.h"

#include "ReplayRun.h"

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

// The points of a line drawn as a row of chunks (`name`, `name`/1, `name`/2,
// ...), each sharing its last point with the next, joined.
inline QList<QPointF> LinePoints(const ChartPanel* panel, const char* name) {
    QList<QPointF> points = FindSeries(panel, name)->points();
    for (int i = 1;; ++i) {
        const QString chunkName = QStringLiteral("%1/%2").arg(QLatin1String(name)).arg(i);
        QXYSeries* chunk = nullptr;
        for (QAbstractSeries* series : panel->chart()->series()) {
            if (series->objectName() == chunkName) {
                chunk = qobject_cast<QXYSeries*>(series);
            }
        }
        if (chunk == nullptr || chunk->count() == 0) {
            return points;
        }
        EXPECT_EQ(chunk->at(0), points.back()) << "chunk " << i << " does not meet the one before";
        const QList<QPointF> more = chunk->points();
        points.append(QList<QPointF>(more.begin() + 1, more.end()));
    }
}

// The chunk of a line drawn as a row of chunks (see LinePoints) that
// reaches over the abscissa `x`.
inline QXYSeries* ChunkAt(const ChartPanel* panel, const char* name, double x) {
    for (QAbstractSeries* series : panel->chart()->series()) {
        auto* chunk = qobject_cast<QXYSeries*>(series);
        const QString objectName = series->objectName();
        if (chunk != nullptr && chunk->count() > 0 &&
            (objectName == QLatin1String(name) ||
             objectName.startsWith(QLatin1String(name) + QLatin1Char('/'))) &&
            chunk->at(0).x() <= x && x <= chunk->at(chunk->count() - 1).x()) {
            return chunk;
        }
    }
    ADD_FAILURE() << "no chunk of " << name << " at " << x;
    return nullptr;
}

// The upper and lower curves of a band drawn as a row of areas (`name`,
// `name`/1, ...), each sharing its last points with the next, joined.
struct Band {
    QList<QPointF> upper, lower;
};
inline Band BandPoints(const ChartPanel* panel, const char* name) {
    Band band;
    for (int i = 0;; ++i) {
        const QString pieceName =
            i == 0 ? QLatin1String(name) : QStringLiteral("%1/%2").arg(QLatin1String(name)).arg(i);
        QAreaSeries* piece = nullptr;
        for (QAbstractSeries* series : panel->chart()->series()) {
            if (series->objectName() == pieceName) {
                piece = qobject_cast<QAreaSeries*>(series);
            }
        }
        if (piece == nullptr || piece->upperSeries()->count() == 0) {
            return band;
        }
        const QList<QPointF> upper = piece->upperSeries()->points();
        const QList<QPointF> lower = piece->lowerSeries()->points();
        EXPECT_EQ(upper.size(), lower.size()) << "piece " << i;
        const qsizetype skip = i == 0 ? 0 : 1;
        if (i > 0) {
            EXPECT_EQ(upper.front(), band.upper.back()) << "piece " << i << " leaves a gap";
        }
        band.upper.append(QList<QPointF>(upper.begin() + skip, upper.end()));
        band.lower.append(QList<QPointF>(lower.begin() + skip, lower.end()));
    }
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
        launcher = std::make_unique<AnalysisLauncher>([this] { return pace; });
        QObject::connect(form.get(), &TForm1::AnalysisRequested, form.get(),
                         ErrorDisplay::Guard([this] { launcher->open(); }));
    }
    void TearDown() override {
        launcher.reset();
        ErrorDisplay::SetPresenter(nullptr);
        WindowFixture::TearDown();
    }

    // Opens the analysis window as F2 would, and waits until it is shown.
    AnalysisWindow* Open() {
        emit form->AnalysisRequested();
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
        form->ReplaySeed = seed;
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
