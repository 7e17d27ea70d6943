// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/PlotColumns.h"
#include "analysiswindow/RunTab.h"

#include <QList>
#include <QPointF>

#include <cstdint>
#include <functional>
#include <vector>

class ChartPanel;
class Label;
class QAreaSeries;
class QLineSeries;
class QValueAxis;

// A tab that plots a value of the run over the whole run, jumps along the x
// axis, as min and max per pixel column, beside theory curves over the whole
// plot. The plot's right end moves now and then as the run grows; the
// theory curves are drawn anew only then.
class RunPlotTab : public RunTab {
    Q_OBJECT

public:
    ChartPanel* panel() const { return panel_; }
    // The pixel columns of the plot at the last drawing.
    int columns() const { return columns_; }

protected:
    // `name`, `fileStem`: the panel's; `title`, `yTitle`: the chart's and
    // its y axis' titles; `summaryLines`: the lines of the text below it.
    RunPlotTab(const RunRecord& record, const QString& name, const QString& fileStem,
               const QString& title, const QString& yTitle, int summaryLines, QWidget* parent);

    // Adds the run's line, named `name` in the legend, above the series
    // added so far and below those added later.
    void addRun(const QString& name);
    // The tooltip of the run's points: at jump t, low to high fleas on the
    // left (equal where the point is a single jump).
    void setRunTips(std::function<QString(std::uint64_t t, int low, int high)> text);

    // Makes the plot ready for a run of `fleas` and `bound` jumps on the x
    // axis and [0, yHigh] on the y axis. True when the theory curves are to
    // be drawn anew, for `columns()` columns: the first time, and whenever
    // the fleas, the right end or the plot's size changed.
    bool preparePlot(int fleas, std::uint64_t bound, double yHigh);
    // Moves the bottom of the y axis to `yLow` or just below it, onto a round
    // value; the top stays. Lays out the plot anew only when that moves it,
    // and then returns true: the theory is to be drawn anew, for the new scale.
    bool setPlotFloor(double yLow);
    // An exact curve, per span of the plot's columns its smallest and largest
    // value, as a filled ribbon to the plot's right end (ColumnRibbon): a
    // curve that alternates from jump to jump fills the band it sweeps, a
    // curve that does not is a line `halfWidth` * 2 pixels wide. A handful of
    // points where the curve is flat or smooth, so that repainting it with
    // every frame of the run costs little.
    void drawRibbon(QAreaSeries* area, const std::vector<Envelope>& columns, double halfWidth);
    // drawRibbon(), to `end` instead of the plot's right end.
    void drawRibbonTo(QAreaSeries* area, const std::vector<Envelope>& columns, double halfWidth,
                      std::uint64_t end);
    // The run over `spans`, per span its low and high value as `envelopeOf`
    // gives them: a line through one point per span where each span is a
    // single jump (two, low and high, where it is more), or where the spans
    // hold many jumps and the band they sweep is simple (its edges at most
    // SimpleRibbonPoints points each), that band as a ribbon, as the exact
    // curves' (the "RunBand"), to the last span's first jump.
    using EnvelopeOf = std::function<std::vector<Envelope>(const std::vector<ColumnSpan>&)>;
    void drawRun(const std::vector<ColumnSpan>& spans, const EnvelopeOf& envelopeOf);
    // The points of a line through `envelope`, one entry per span of
    // `spans`: per span of more than one jump its low and its high, up in
    // one column and down in the next, so that the line steps from column
    // to column along the edge of the band it draws, not across it; over a
    // single jump, its value.
    static QList<QPointF> EnvelopeLine(const std::vector<ColumnSpan>& spans,
                                       const std::vector<Envelope>& envelope);

    Label* summary() const { return summary_; }
    // The run's jump that the plot shows at `x`: x itself, unless a tab
    // draws the run otherwise (backwards).
    virtual std::uint64_t runJumpAt(std::uint64_t x) const { return x; }

    // Half the width of an exact curve's line, in pixels.
    static constexpr double TheoryHalfWidth = 0.75;
    // Half the width of the run's line, in pixels.
    static constexpr double RunHalfWidth = 0.5;
    // The most points an edge of the run's ribbon may have.
    static constexpr std::size_t SimpleRibbonPoints = 32;

private:
    Ribbon ribbonOf(const std::vector<Envelope>& columns, double halfWidth,
                    std::uint64_t end) const;
    void drawRibbon(QAreaSeries* area, const Ribbon& ribbon);

    ChartPanel* panel_;
    Label* summary_;
    QValueAxis* x_;
    QValueAxis* y_;
    QLineSeries* run_ = nullptr;
    QAreaSeries* runBand_ = nullptr;
    int columns_ = 0;
    int fleas_ = 0;
    int start_ = 0; // L_0 of the plotted theory
    std::uint64_t bound_ = 0;
    double yHigh_ = 0;
    int theoryColumns_ = 0; // the columns the theory was drawn for
    int theoryRows_ = 0;    // and the plot's height in pixels
};
