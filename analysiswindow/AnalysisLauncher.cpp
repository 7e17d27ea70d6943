// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysiswindow/AnalysisLauncher.h"

#include "analysiswindow/AnalysisWindow.h"

AnalysisLauncher::AnalysisLauncher(std::function<double()> pace) : pace_(std::move(pace)) {}

AnalysisLauncher::~AnalysisLauncher() = default;

void AnalysisLauncher::open() {
    if (!window_) {
        window_ = std::make_unique<AnalysisWindow>(pace_);
    }
    window_->present();
}
