// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RunTab.h"

class ChartPanel;
class QAreaSeries;
class QLabel;
class QLineSeries;
class QValueAxis;

// "Verlauf": the left share over the whole run, as min and max per pixel
// column, with the exact mean and a band of two standard deviations.
class HistoryTab : public RunTab {
    Q_OBJECT

public:
    explicit HistoryTab(const RunRecord& record, QWidget* parent = nullptr);
    ChartPanel* panel() const { return panel_; }
    // The pixel columns of the plot at the last drawing.
    int columns() const { return columns_; }

protected:
    void draw() override;

private:
    ChartPanel* panel_;
    QLabel* summary_;
    QValueAxis* x_;
    QValueAxis* y_;
    QLineSeries* run_;
    QLineSeries* mean_;
    QLineSeries* upper_;
    QLineSeries* lower_;
    QAreaSeries* band_;
    int columns_ = 0;
};
