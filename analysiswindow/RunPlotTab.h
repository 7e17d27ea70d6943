// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysiswindow/PlotColumns.h"
#include "analysiswindow/RunTab.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class ChartPanel;
class ChunkedLine;
class Label;
class QPointF;
class QValueAxis;

// A tab that plots a value of the run over the whole run, jumps along the x
// axis, as min and max per pixel column, beside theory curves over the whole
// plot. The plot's right end moves now and then as the run grows; each move
// lays the chart out anew, and the curves are drawn once for it.
class RunPlotTab : public RunTab {
    Q_OBJECT

public:
    ChartPanel* panel() const { return panel_; }
    // The pixel columns of the plot at the last drawing.
    int columns() const { return columns_; }

protected:
    // `name`, `fileStem`: the panel's; `title`, `yTitle`: the chart's and
    // its y axis' titles.
    RunPlotTab(const RunRecord& record, const QString& name, const QString& fileStem,
               const QString& title, const QString& yTitle, QWidget* parent);
    ~RunPlotTab() override;

    // Adds the run's line, named `name` in the legend, above the series
    // added so far and below those added later.
    void AddRun(const QString& name);

    // How to empty a theory curve before the axes change (a new range lays
    // out every series of the chart, and empty ones cost nothing).
    void AddTheory(std::function<void()> clear) { theory_.push_back(std::move(clear)); }
    // The tooltip of the run's points: at jump t, low to high fleas on the
    // left (equal where the point is a single jump).
    void SetRunTips(std::function<QString(std::uint64_t t, int low, int high)> text);

    // Makes the plot ready for a run of `fleas` and `bound` jumps on the x
    // axis and [0, yHigh] on the y axis. True when the theory curves are to
    // be drawn anew, for `columns()` columns: the first time, and whenever
    // the fleas, the right end or the plot's width changed.
    bool PreparePlot(int fleas, std::uint64_t bound, double yHigh);
    // The run's line over `spans`: per span its low and high value (one
    // point where the span is a single jump), as `envelopeOf` gives them for
    // a row of spans. While the same run grows, the spans it has passed keep
    // their values, and only the spans from the last one drawn on are asked
    // for anew.
    using EnvelopeOf = std::function<std::vector<Envelope>(const std::vector<ColumnSpan>&)>;
    void DrawRun(const std::vector<ColumnSpan>& spans, const EnvelopeOf& envelopeOf);

    Label* summary() const { return summary_; }

private:
    ChartPanel* panel_;
    Label* summary_;
    QValueAxis* x_;
    QValueAxis* y_;
    std::unique_ptr<ChunkedLine> run_;
    std::vector<std::function<void()>> theory_;
    int columns_ = 0;
    int fleas_ = 0;
    std::uint64_t bound_ = 0;
    int theoryColumns_ = 0; // the columns the theory was drawn for
    // The run's line as last drawn, and the run it was drawn for.
    std::vector<ColumnSpan> spans_;
    std::vector<Envelope> envelope_;
    std::vector<qsizetype> spanPoint_; // per span, its first point on the line
    struct RunKey {
        int fleas = 0;
        std::uint32_t seed = 0;
        std::uint64_t blockLength = 0, jumps = 0;
    } drawnRun_;
};
