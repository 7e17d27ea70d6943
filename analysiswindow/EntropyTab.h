// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RunTab.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class ChartPanel;
class GrowingLine;
class ExpectedEntropyCurve;
class Label;
class QLineSeries;
class QValueAxis;

// "Entropie": ln C(N, L_t) of the run over the whole run, as min and max per
// pixel column, with its maximum and the exact curve E[ln C(N, L_t)].
class EntropyTab : public RunTab {
    Q_OBJECT

public:
    explicit EntropyTab(const RunRecord& record, QWidget* parent = nullptr);
    ~EntropyTab() override;
    ChartPanel* panel() const { return panel_; }
    int columns() const { return columns_; }

protected:
    void draw() override;

private:
    ChartPanel* panel_;
    Label* summary_;
    QValueAxis* x_;
    QValueAxis* y_;
    std::unique_ptr<GrowingLine> run_;
    QLineSeries* maximum_;
    QLineSeries* expected_;
    std::unique_ptr<ExpectedEntropyCurve> curve_;
    std::vector<double> entropy_; // ln C(N, k)
    int columns_ = 0;
    std::array<std::uint64_t, 3> theoryKey_{}; // fleas, plot bound, columns of the theory drawn
};
