// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RunTab.h"

#include <array>
#include <cstdint>
#include <memory>

class ChartPanel;
class GrowingLine;
class QAreaSeries;
class Label;
class QLineSeries;
class QValueAxis;

// "Verlauf": the left share over the whole run, as min and max per pixel
// column, with the exact mean and a band of two standard deviations.
class HistoryTab : public RunTab {
    Q_OBJECT

public:
    explicit HistoryTab(const RunRecord& record, QWidget* parent = nullptr);
    ~HistoryTab() override;
    ChartPanel* panel() const { return panel_; }
    // The pixel columns of the plot at the last drawing.
    int columns() const { return columns_; }

protected:
    void draw() override;

private:
    ChartPanel* panel_;
    Label* summary_;
    Label* expectation_;
    QValueAxis* x_;
    QValueAxis* y_;
    std::unique_ptr<GrowingLine> run_;
    QLineSeries* mean_;
    QLineSeries* upper_;
    QLineSeries* lower_;
    QAreaSeries* band_;
    int columns_ = 0;
    std::array<std::uint64_t, 3> theoryKey_{}; // fleas, plot bound, columns of the theory drawn
};
