// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysiswindow/RunTab.h"

#include <vector>

class ChartPanel;
class QAreaSeries;
class Label;
class QLineSeries;
class QValueAxis;

// "Verteilung": the share of time the run spent at each split after its
// burn-in, as bars, beside the binomial law; with an agreement figure that
// accounts for successive splits being correlated.
class DistributionTab : public RunTab {
    Q_OBJECT

public:
    explicit DistributionTab(const RunRecord& record, QWidget* parent = nullptr);
    ~DistributionTab() override;
    ChartPanel* panel() const { return panel_; }

protected:
    void draw() override;

private:
    ChartPanel* panel_;
    Label* burnIn_;
    Label* agreement_;
    QValueAxis* x_;
    QValueAxis* y_;
    QAreaSeries* bars_;
    QLineSeries* law_;
    int lawFleas_ = 0;
    std::vector<double> stationary_; // pi(k) for lawFleas_
};

// Half the width of a bar of the plots' histograms, in splits.
inline constexpr double BarHalfWidth = 0.4;
