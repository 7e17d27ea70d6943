// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/window/WindowFixture.h"

#include "analysiswindow/AnalysisLauncher.h"
#include "analysiswindow/AnalysisWindow.h"
#include "analysiswindow/ChartPanel.h"

#include "controls/ErrorDisplay.h"
#include "controls/Timer.h"

#include "tests/analysiswindow/ReplayRun.h"

#include <QAbstractSeries>
#include <QAreaSeries>
#include <QChart>
#include <QCoreApplication>
#include <QLineSeries>
#include <QTemporaryDir>
#include <QXYSeries>

#include <cstdint>
#include <string>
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

// The pieces of a line or band drawn as a row of series (`name`, `name`/1,
// `name`/2, ...), in their order.
template <class Series> std::vector<Series*> PiecesOf(const ChartPanel* panel, const char* name) {
    std::vector<Series*> pieces;
    for (int i = 0;; ++i) {
        const QString pieceName =
            i == 0 ? QLatin1String(name) : QStringLiteral("%1/%2").arg(QLatin1String(name)).arg(i);
        Series* piece = nullptr;
        for (QAbstractSeries* series : panel->chart()->series()) {
            if (series->objectName() == pieceName) {
                piece = qobject_cast<Series*>(series);
            }
        }
        if (piece == nullptr) {
            return pieces;
        }
        pieces.push_back(piece);
    }
}

// Joins the points of pieces that each share their first point with the
// last one of the piece before; the pieces from the first empty one on are
// unused.
inline void Join(QList<QPointF>& points, const QList<QPointF>& piece, std::size_t index) {
    if (index > 0) {
        EXPECT_EQ(piece.front(), points.back()) << "piece " << index << " leaves a gap";
    }
    points.append(QList<QPointF>(piece.begin() + (index > 0 ? 1 : 0), piece.end()));
}

// The chunks of a line drawn as a row of chunks that hold a part of it,
// then the pieces of its tail, if it has one: each row up to its first
// series of fewer than two points (empty, or parked on a single point).
inline std::vector<QXYSeries*> ChunksOf(const ChartPanel* panel, const char* name) {
    std::vector<QXYSeries*> used;
    const std::string tail = std::string(name) + "/tail";
    for (const char* row : {name, tail.c_str()}) {
        for (QXYSeries* piece : PiecesOf<QXYSeries>(panel, row)) {
            if (piece->count() < 2) {
                break;
            }
            used.push_back(piece);
        }
    }
    return used;
}

// The points of a line drawn as a row of chunks, joined; a line of a
// single point is that of its first chunk.
inline QList<QPointF> LinePoints(const ChartPanel* panel, const char* name) {
    const std::vector<QXYSeries*> all = PiecesOf<QXYSeries>(panel, name);
    EXPECT_FALSE(all.empty()) << "no series " << name;
    const std::vector<QXYSeries*> chunks = ChunksOf(panel, name);
    if (chunks.empty()) {
        return all.empty() ? QList<QPointF>() : all.front()->points();
    }
    QList<QPointF> points;
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        Join(points, chunks[i]->points(), i);
    }
    return points;
}

// The chunk or piece of the tail of a line drawn as a row of chunks that
// reaches over the abscissa `x`.
inline QXYSeries* ChunkAt(const ChartPanel* panel, const char* name, double x) {
    for (QXYSeries* chunk : ChunksOf(panel, name)) {
        if (chunk->at(0).x() <= x && x <= chunk->points().back().x()) {
            return chunk;
        }
    }
    ADD_FAILURE() << "no chunk of " << name << " at " << x;
    return nullptr;
}

// The upper and lower curves of a band drawn as a row of areas, joined.
struct Band {
    QList<QPointF> upper, lower;
};
inline Band BandPoints(const ChartPanel* panel, const char* name) {
    Band band;
    const std::vector<QAreaSeries*> pieces = PiecesOf<QAreaSeries>(panel, name);
    EXPECT_FALSE(pieces.empty()) << "no series " << name;
    for (std::size_t i = 0; i < pieces.size() && pieces[i]->upperSeries()->count() > 0; ++i) {
        const QList<QPointF> upper = pieces[i]->upperSeries()->points();
        const QList<QPointF> lower = pieces[i]->lowerSeries()->points();
        EXPECT_EQ(upper.size(), lower.size()) << "piece " << i;
        Join(band.upper, upper, i);
        Join(band.lower, lower, i);
    }
    return band;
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
