// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/PlotColumns.h"
#include "analysis/RunRecord.h"

#include <QPixmap>
#include <QWidget>

#include <cstdint>
#include <vector>

// The run's left share over the jumps, across the whole width: time from
// left to right up to PlotBound(jumps), the share in percent upwards, and
// behind the run, faint, the exact mean and its band of two standard
// deviations for the run's start (ShareTheoryEnvelope), over the whole
// plot. The run is drawn per pixel column as its smallest and largest share
// (ColumnRibbon); columns already drawn are kept, so that a frame only looks
// at the jumps since the last one.
class QPainter;

class ShareTrace : public QWidget {
    Q_OBJECT

public:
    explicit ShareTrace(QWidget* parent = nullptr);

    // A new run, recorded in `record` (its fleas, its start L_0 and its left
    // counts), which grows as the run goes on: the widget reads it as it
    // paints, per pixel column, so what it keeps is bounded by its width.
    void setRun(const RunRecord* record);
    // The run has grown: draws the new columns and repaints what changed.
    void advance();
    // The plot's frame in widget pixels, and its right end in jumps.
    QRect plotArea() const;
    // What the axes and lines stand for, and where it is written.
    QString caption() const;
    QRect captionArea() const;
    std::uint64_t bound() const;
    // The run's columns as last drawn, in percent.
    const std::vector<Envelope>& runColumns() const { return run_; }
    const std::vector<ShareTheoryColumn>& theoryColumns() const { return theory_; }

    QSize minimumSizeHint() const override { return {200, 100}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The columns anew where the run has grown, drawn onto the layer; the
    // part of the widget that changed.
    QRect refreshColumns();
    // The plot without the run: background, band, mean, axes, caption.
    void drawBackground(QPainter& p) const;
    // The run's ribbon from column `from` on.
    void drawRun(QPainter& p, std::size_t from) const;
    double xAt(double t) const;
    double yAt(double share) const;

    const RunRecord* record_ = nullptr;
    // The cached columns and what they were made for.
    int columns_ = 0;
    std::uint64_t bound_ = 0;
    std::uint64_t drawnJumps_ = 0;
    std::vector<ColumnSpan> spans_;
    std::vector<Envelope> run_;
    std::vector<ShareTheoryColumn> theory_;
    // The plot as drawn so far; a frame draws the new columns onto it.
    QPixmap layer_;
    QRect area_; // plotArea() as last measured
    // Whether area_ holds for the size, font and texts: measuring lays the
    // caption's lines out, too slow for every frame.
    bool measured_ = false;
};
