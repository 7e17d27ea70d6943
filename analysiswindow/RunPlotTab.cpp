// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysiswindow/RunPlotTab.h"

#include "analysiswindow/ChartPanel.h"
#include "controls/Label.h"
#include "analysiswindow/PlotColumns.h"

#include "analysis/RunRecord.h"

#include <QChart>
#include <QGraphicsLayout>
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

} // namespace

RunPlotTab::RunPlotTab(const RunRecord& record, const QString& name, const QString& fileStem,
                       const QString& title, const QString& yTitle, QWidget* parent)
    : RunTab(record, parent), panel_(new ChartPanel(name, fileStem)),
      summary_(LiveLine("Summary")) {
    QChart* chart = panel_->chart();
    chart->setTitle(title);
    x_ = AddValueAxis(chart, Qt::AlignBottom, QStringLiteral("Sprünge"));
    y_ = AddValueAxis(chart, Qt::AlignLeft, yTitle);

    // A new width of the plot is a new number of pixel columns. The plot
    // also changes while a drawing lays it out, which draws for the new
    // width itself: so look once the drawing is done.
    connect(chart, &QChart::plotAreaChanged, this, [this](const QRectF&) {
        QTimer::singleShot(0, this, [this] {
            if (currentWidget() == content() && PlotColumns(panel_->chart()) != columns_) {
                refresh();
            }
        });
    });

    auto* layout = new QVBoxLayout(content());
    layout->addWidget(panel_, 1);
    layout->addWidget(summary_);
}

RunPlotTab::~RunPlotTab() = default;

void RunPlotTab::AddRun(const QString& name) {
    // Width 0: a line one pixel wide, as width 1 is; but the chart works out
    // each line's outline for the pointer from its width, and the outline
    // of a thin line is the cheaper by far, which counts when the plot's
    // right end moves and the whole run is laid out anew.
    // Chunks of 64 segments, and enough of them for a plot as wide as a
    // large screen (two points a column); a tail of pieces of 8, so that a
    // frame of a growing run repaints the last few columns of the plot.
    run_ = std::make_unique<ChunkedLine>(panel_->chart(), "Run", name, LinePen(LeftColour, 0), 64,
                                         64, 8);
}

void RunPlotTab::SetRunTips(std::function<QString(std::uint64_t, int, int)> text) {
    run_->setTips([this, text = std::move(text)](const QPointF& point) {
        const RunRecord& r = record();
        const auto t = static_cast<std::uint64_t>(
            std::clamp(std::llround(point.x()), 0LL, static_cast<long long>(r.Jumps())));
        const RunRecord::MinMax range = r.Range(t, t + 1);
        return text(t, range.min, range.max);
    });
}

bool RunPlotTab::PreparePlot(int fleas, std::uint64_t bound, double yHigh) {
    QChart* chart = panel_->chart();
    const bool moved = fleas != fleas_ || bound != bound_;
    if (moved) {
        fleas_ = fleas;
        bound_ = bound;
        for (const std::function<void()>& clear : theory_) {
            clear();
        }
        run_->clear();
        SetRoundRange(x_, 0, static_cast<double>(bound), 6);
        SetRoundRange(y_, 0, yHigh, 6);
        // New labels may move the plot's edges. Settle them now, while the
        // series are empty, so that their points are laid out once, for the
        // plot's final width.
        chart->layout()->activate();
    }
    columns_ = PlotColumns(chart);
    if (!moved && columns_ == theoryColumns_) {
        return false;
    }
    theoryColumns_ = columns_;
    return true;
}

void RunPlotTab::DrawRun(const std::vector<ColumnSpan>& spans, const EnvelopeOf& envelopeOf) {
    // The same seed and fleas make the same run, so a longer run of them
    // is the one drawn, grown. The record's min and max over a span it has
    // passed hold as long as its blocks keep their length, except where the
    // span reaches into the block that was still filling.
    const RunRecord& r = record();
    const RunKey now{r.Fleas(), r.Seed(), r.BlockLength(), r.Jumps()};
    std::size_t same = 0;
    if (now.fleas == drawnRun_.fleas && now.seed == drawnRun_.seed &&
        now.blockLength == drawnRun_.blockLength && now.jumps >= drawnRun_.jumps) {
        same = static_cast<std::size_t>(
            std::mismatch(spans.begin(), spans.end(), spans_.begin(), spans_.end()).first -
            spans.begin());
        const std::uint64_t filling = drawnRun_.jumps / now.blockLength * now.blockLength;
        while (same > 0 && spans[same - 1].to > filling) {
            --same;
        }
    }
    // A line emptied for a new plot is drawn anew from its first span.
    if (same > 0 && run_->points().size() < spanPoint_[same]) {
        same = 0;
    }
    drawnRun_ = now;
    const std::vector<Envelope> fresh =
        envelopeOf({spans.begin() + static_cast<std::ptrdiff_t>(same), spans.end()});
    envelope_.resize(same);
    envelope_.insert(envelope_.end(), fresh.begin(), fresh.end());
    spans_ = spans;

    // The line's points from the first span that changed on: over more
    // than one jump, its low and high, up in one column and down in the
    // next, so that the line steps from column to column along the edge of
    // the band it draws, not across it (which would paint each column's
    // height a second time); over a single jump, its value.
    spanPoint_.resize(same + 1);
    QList<QPointF> run;
    run.reserve(static_cast<qsizetype>(2 * (spans.size() - same)));
    for (std::size_t c = same; c < spans.size(); ++c) {
        const auto x = static_cast<double>(envelope_[c].from);
        if (spans[c].to - spans[c].from > 1) {
            const bool down = c % 2 == 1;
            run.append({x, down ? envelope_[c].high : envelope_[c].low});
            run.append({x, down ? envelope_[c].low : envelope_[c].high});
        } else {
            run.append({x, envelope_[c].low});
        }
        spanPoint_.push_back(spanPoint_[same] + run.size());
    }
    run_->setPointsFrom(spanPoint_[same], run);
}
