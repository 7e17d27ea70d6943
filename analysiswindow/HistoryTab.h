// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/ManyRuns.h"
#include "analysiswindow/RunPlotTab.h"

#include "analysis/PlotColumns.h"

#include <optional>
#include <vector>

class QAreaSeries;
class QCheckBox;
class QLineSeries;
class QSpinBox;

// "Verlauf": the left share over the whole run, as min and max per pixel
// column, with the exact mean and a band of two standard deviations; on
// demand with up to 19 more runs of the same N and start (the seeds after
// the run's, ManyRuns), which show the spread the band predicts, and with
// runs of 10, 100 and 1000 fleas from the run's seed, in shares.
class HistoryTab : public RunPlotTab {
    Q_OBJECT

public:
    explicit HistoryTab(const RunRecord& record, QWidget* parent = nullptr);
    // The runs drawn beside the window's, as the core keeps them.
    const ManyRuns& otherRuns() const { return others_; }

    // "Rückwärts": the run drawn from its last jump to its first.
    QCheckBox* backwards() const { return backwards_; }

protected:
    void draw() override;
    std::uint64_t runJumpAt(std::uint64_t x) const override;

private:
    // The other runs' lines: one per run, made and dropped as their number
    // changes.
    void drawOtherRuns(const std::vector<ColumnSpan>& spans);
    void drawTheory(const std::vector<ColumnSpan>& spans, std::uint64_t end, bool reversed);

    Label* expectation_;
    QSpinBox* runs_;
    QCheckBox* severalFleas_;
    ManyRuns others_;
    std::vector<QLineSeries*> otherLines_;
    QCheckBox* backwards_;
    Label* backwardsNote_;
    bool drawnBackwards_ = false;
    std::optional<ShareTheoryCurve> theory_;
    QAreaSeries* band_;
    QAreaSeries* mean_;
};
