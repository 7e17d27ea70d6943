// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysiswindow/AnalysisLauncher.h"

#include "analysiswindow/AnalysisWindow.h"

AnalysisLauncher::AnalysisLauncher(const RunRecord& record, std::function<double()> pace)
    : record_(record), pace_(std::move(pace)) {}

AnalysisLauncher::~AnalysisLauncher() = default;

void AnalysisLauncher::open() {
    if (!window_) {
        window_ = std::make_unique<AnalysisWindow>(record_, pace_);
    }
    window_->present();
}
