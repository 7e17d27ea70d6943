// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Holdback.h"

#include "controls/FramePacer.h"

Holdback::Holdback(std::function<void()> show, QObject* parent)
    : QObject(parent), show_(std::move(show)) {
    held_.setSingleShot(true);
    connect(&held_, &QTimer::timeout, this, [this] {
        markShown();
        show_();
    });
}

void Holdback::setInterval(int milliseconds, const QWidget* shownOn) {
    interval_ = milliseconds;
    lag_ = 2 * ScreenFrameMs(shownOn);
}

bool Holdback::pass() {
    const qint64 since = sinceShown_.isValid() ? sinceShown_.elapsed() : interval_;
    if (since >= interval_) {
        markShown();
        return true;
    }
    if (!held_.isActive()) {
        held_.start(static_cast<int>(interval_ - since) + lag_);
    }
    return false;
}

void Holdback::markShown() {
    held_.stop();
    if (interval_ > 0) {
        sinceShown_.start();
    }
}
