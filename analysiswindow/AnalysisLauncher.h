// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

class AnalysisWindow;
class RunRecord;

// Opens the analysis window on request: made at the first, shown and
// brought to the front at every request. The program holds one for its
// main window.
class AnalysisLauncher {
public:
    // The window shows `record`, the main window's, which outlives it;
    // `pace`: the main window's jumps per second now.
    AnalysisLauncher(const RunRecord& record, std::function<double()> pace);
    ~AnalysisLauncher();

    void open();
    // The window, once opened.
    AnalysisWindow* window() const { return window_.get(); }

private:
    const RunRecord& record_;
    std::function<double()> pace_;
    std::unique_ptr<AnalysisWindow> window_;
};
