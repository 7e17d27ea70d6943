// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysiswindow/RunPlotTab.h"

#include <memory>

class ChunkedBand;
class ChunkedLine;

// "Verlauf": the left share over the whole run, as min and max per pixel
// column, with the exact mean and a band of two standard deviations.
class HistoryTab : public RunPlotTab {
    Q_OBJECT

public:
    explicit HistoryTab(const RunRecord& record, QWidget* parent = nullptr);
    ~HistoryTab() override;

protected:
    void draw() override;

private:
    Label* expectation_;
    std::unique_ptr<ChunkedBand> band_;
    std::unique_ptr<ChunkedLine> mean_;
};
