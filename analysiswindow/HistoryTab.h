// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysiswindow/RunPlotTab.h"

#include "analysis/PlotColumns.h"

#include <optional>

class QAreaSeries;
class QCheckBox;
class QLineSeries;

// "Verlauf": the left share over the whole run, as min and max per pixel
// column, with the exact mean and a band of two standard deviations.
class HistoryTab : public RunPlotTab {
    Q_OBJECT

public:
    explicit HistoryTab(const RunRecord& record, QWidget* parent = nullptr);

    // "Rückwärts": the run drawn from its last jump to its first.
    QCheckBox* backwards() const { return backwards_; }

protected:
    void draw() override;
    std::uint64_t runJumpAt(std::uint64_t x) const override;

private:
    void drawTheory(const std::vector<ColumnSpan>& spans, std::uint64_t end, bool reversed);

    Label* expectation_;
    QCheckBox* backwards_;
    Label* backwardsNote_;
    bool drawnBackwards_ = false;
    std::optional<ShareTheoryCurve> theory_;
    QAreaSeries* band_;
    QAreaSeries* mean_;
};
