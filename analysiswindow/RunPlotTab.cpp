// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysiswindow/RunPlotTab.h"

#include "analysis/PlotColumns.h"
#include "analysiswindow/ChartPanel.h"
#include "controls/Label.h"

#include "analysis/RunRecord.h"

#include <QAreaSeries>
#include <QChart>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// The plot's width in pixels, or a guess while it has none yet.
int PlotColumns(const QChart* chart) {
    const int width = static_cast<int>(chart->plotArea().width());
    return width >= 16 ? width : 800;
}

// The plot's height in whole pixels.
int PlotRows(const QChart* chart) {
    return static_cast<int>(chart->plotArea().height());
}

} // namespace

RunPlotTab::RunPlotTab(const RunRecord& record, const QString& name, const QString& fileStem,
                       const QString& title, const QString& yTitle, int summaryLines,
                       QWidget* parent)
    : RunTab(record, parent), panel_(new ChartPanel(name, fileStem)),
      summary_(LiveLine("Summary", summaryLines)) {
    QChart* chart = panel_->chart();
    chart->setTitle(title);
    x_ = AddValueAxis(chart, Qt::AlignBottom, tr("Sprünge"));
    y_ = AddValueAxis(chart, Qt::AlignLeft, yTitle);

    // A new width of the plot is a new number of pixel columns, a new height
    // a new scale for the exact curves' lines. The plot
    // also changes while a drawing lays it out, which draws for the new
    // width itself: so look once the drawing is done.
    connect(chart, &QChart::plotAreaChanged, this, [this](const QRectF&) {
        QTimer::singleShot(0, this, [this] {
            if (currentWidget() == content() && (PlotColumns(panel_->chart()) != columns_ ||
                                                 PlotRows(panel_->chart()) != theoryRows_)) {
                refresh();
            }
        });
    });

    auto* layout = new QVBoxLayout(content());
    layout->addWidget(panel_, 1);
    layout->addWidget(summary_);
}

void RunPlotTab::addRun(const QString& name) {
    QChart* chart = panel_->chart();
    run_ = AddLine(chart, name, LeftColour, 1);
    run_->setObjectName(QStringLiteral("Run"));
    // Where a column holds more jumps than one, the run as a ribbon: the
    // legend names it once, by its line.
    runBand_ = AddArea(chart, name, LeftColour);
    runBand_->setObjectName(QStringLiteral("RunBand"));
    for (QLegendMarker* marker : chart->legend()->markers(runBand_)) {
        marker->setVisible(false);
    }
}

void RunPlotTab::setRunTips(std::function<QString(std::uint64_t, int, int)> text) {
    const auto tip = [this, text = std::move(text)](const QPointF& point) {
        const RunRecord& r = record();
        const std::uint64_t t = runJumpAt(static_cast<std::uint64_t>(
            std::clamp(std::llround(point.x()), 0LL, static_cast<long long>(r.Jumps()))));
        const RunRecord::MinMax range = r.Range(t, t + 1);
        return text(t, range.min, range.max);
    };
    SetPointTips(run_, tip);
    SetPointTips(runBand_, tip);
}

bool RunPlotTab::preparePlot(int fleas, std::uint64_t bound, double yHigh) {
    QChart* chart = panel_->chart();
    // The theory is the run's start's: a run from another start is a new plot.
    const bool moved = fleas != fleas_ || bound != bound_ || record().Start() != start_;
    if (moved) {
        fleas_ = fleas;
        start_ = record().Start();
        bound_ = bound;
        // A new range lays out every series of the chart: empty, they cost
        // nothing, and the new points are laid out once, for the new axes.
        for (QAbstractSeries* series : chart->series()) {
            if (auto* line = qobject_cast<QXYSeries*>(series)) {
                line->clear();
            } else if (auto* area = qobject_cast<QAreaSeries*>(series)) {
                area->upperSeries()->clear();
                area->lowerSeries()->clear();
            }
        }
        SetRoundRange(x_, 0, static_cast<double>(bound), 6);
        yHigh_ = yHigh;
        SetRoundRange(y_, 0, yHigh, 6);
        // New labels may move the plot's edges: settle them now, so that the
        // columns are counted on the plot's final width.
        chart->layout()->activate();
    }
    columns_ = PlotColumns(chart);
    const int rows = PlotRows(chart);
    if (!moved && columns_ == theoryColumns_ && rows == theoryRows_) {
        return false;
    }
    theoryColumns_ = columns_;
    theoryRows_ = rows;
    return true;
}

bool RunPlotTab::setPlotFloor(double yLow) {
    double low = 0;
    if (yLow > 0 && yLow < yHigh_) {
        // Down to a round value at a fifth of the range shown: the floor moves
        // in steps, seldom, and each move lays out every series anew.
        const double span = yHigh_ - yLow;
        const double step = std::pow(10.0, std::floor(std::log10(span / 5)));
        low = std::max(0.0, std::floor((yLow - span / 10) / step) * step);
    }
    if (y_->min() == low) {
        return false;
    }
    SetRoundRange(y_, low, yHigh_, 6);
    panel_->chart()->layout()->activate();
    return true;
}

void RunPlotTab::drawRibbon(QAreaSeries* area, const std::vector<Envelope>& columns,
                            double halfWidth) {
    drawRibbonTo(area, columns, halfWidth, bound_);
}

void RunPlotTab::drawRibbonTo(QAreaSeries* area, const std::vector<Envelope>& columns,
                              double halfWidth, std::uint64_t end) {
    drawRibbon(area, ribbonOf(columns, halfWidth, end));
}

Ribbon RunPlotTab::ribbonOf(const std::vector<Envelope>& columns, double halfWidth,
                            std::uint64_t end) const {
    const QRectF plot = panel_->chart()->plotArea();
    const PixelSize pixel{(x_->max() - x_->min()) / std::max(plot.width(), 1.0),
                          (y_->max() - y_->min()) / std::max(plot.height(), 1.0)};
    return ColumnRibbon(columns, end, pixel, halfWidth);
}

void RunPlotTab::drawRibbon(QAreaSeries* area, const Ribbon& ribbon) {
    const auto points = [](const std::vector<PlotPoint>& edge) {
        QList<QPointF> list;
        list.reserve(static_cast<qsizetype>(edge.size()));
        for (const PlotPoint& p : edge) {
            list.append({p.x, p.y});
        }
        return list;
    };
    ReplaceArea(area, points(ribbon.upper), points(ribbon.lower));
}

void RunPlotTab::drawRun(const std::vector<ColumnSpan>& spans, const EnvelopeOf& envelopeOf) {
    const std::vector<Envelope> envelope = envelopeOf(spans);
    const bool full = std::any_of(spans.begin(), spans.end(),
                                  [](const ColumnSpan& span) { return span.to - span.from > 1; });
    if (full && !envelope.empty()) {
        // Columns of many jumps, where the run sweeps much the same band in
        // each (2 fleas: from 0 to N in nearly every column): that band,
        // filled, in a few points. As a line it ran across the plot's height
        // twice in every column, and drawing it took 4 to 10 ms a frame.
        // A ribbon whose edges keep many points (a run that wanders, or
        // alternates between bands from column to column) is no cheaper to
        // fill than its line: Qt's filling of a shape with hundreds of tall
        // edges takes a hundred milliseconds and more.
        const Ribbon ribbon = ribbonOf(envelope, RunHalfWidth, envelope.back().from);
        if (std::max(ribbon.upper.size(), ribbon.lower.size()) <= SimpleRibbonPoints) {
            ReplacePoints(run_, {});
            drawRibbon(runBand_, ribbon);
            return;
        }
    }
    ReplaceArea(runBand_, {}, {});
    ReplacePoints(run_, EnvelopeLine(spans, envelope));
}

QList<QPointF> RunPlotTab::EnvelopeLine(const std::vector<ColumnSpan>& spans,
                                        const std::vector<Envelope>& envelope) {
    QList<QPointF> line;
    line.reserve(static_cast<qsizetype>(2 * spans.size()));
    for (std::size_t c = 0; c < spans.size(); ++c) {
        const auto x = static_cast<double>(envelope[c].from);
        if (spans[c].to - spans[c].from > 1) {
            const bool down = c % 2 == 1;
            line.append({x, down ? envelope[c].high : envelope[c].low});
            line.append({x, down ? envelope[c].low : envelope[c].high});
        } else {
            line.append({x, envelope[c].low});
        }
    }
    return line;
}
