// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/FramePacer.h"

#include <QScreen>
#include <QWidget>

#include <cmath>

FramePacer::FramePacer(QWidget* widget) : QObject(widget), widget_(widget) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &FramePacer::emitFrame);
}

int ScreenFrameMs(const QWidget* widget) {
    const QScreen* screen = widget->screen();
    const qreal hz = screen && screen->refreshRate() >= 1.0 ? screen->refreshRate() : 60.0;
    return static_cast<int>(std::floor(1000.0 / hz));
}

int FramePacer::frameInterval() const {
    return frameMs_ > 0 ? frameMs_ : ScreenFrameMs(widget_);
}

void FramePacer::request() {
    if (timer_.isActive()) {
        return; // the repaint at the end of this frame shows it
    }
    const int frame = frameInterval();
    const qint64 since = sinceRepaint_.isValid() ? sinceRepaint_.elapsed() : frame;
    if (since >= frame) {
        emitFrame();
    } else {
        timer_.start(static_cast<int>(frame - since));
    }
}

void FramePacer::emitFrame() {
    sinceRepaint_.start();
    if (repaints_) {
        widget_->update();
    }
    emit frame();
}
