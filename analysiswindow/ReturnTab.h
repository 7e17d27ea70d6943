// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysiswindow/RunTab.h"

#include "controls/Holdback.h"

#include <cstdint>
#include <functional>

class ChartPanel;
class Label;
class QLabel;
class QLineSeries;
class QLogValueAxis;
class QPushButton;
class QScatterSeries;
class QTableWidget;
class QValueAxis;

// "Wiederkehr": Kac's mean return time for the start split, the even split
// and the current split, in jumps and in time at the window's pace, against
// the returns of this run; the relaxation time; the first time to the even
// split, expected and in this run; the run's seed, to replay it.
class ReturnTab : public RunTab {
    Q_OBJECT

public:
    // `pace`: the main window's jumps per second now.
    ReturnTab(const RunRecord& record, std::function<double()> pace, QWidget* parent = nullptr);
    ChartPanel* panel() const { return panel_; }
    QTableWidget* table() const { return table_; }

    // The command that replays the run: "kormelauf --seed S".
    static QString ReplayCommand(std::uint32_t seed);

protected:
    void draw() override;

private:
    // The figures of the table, from the record as it is now.
    void WriteTable();

    std::function<double()> pace_;
    QTableWidget* table_;
    QLabel* relaxation_;
    Label* firstEven_;
    QLabel* seed_;
    QPushButton* copy_;
    ChartPanel* panel_;
    QValueAxis* x_;
    QLogValueAxis* y_;
    QLineSeries* kac_;
    QScatterSeries* observed_;
    int plottedFleas_ = 0;
    // The table's figures change as often as the run's texts.
    Holdback tableHoldback_;
};
