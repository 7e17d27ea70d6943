// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QWidget;

// A frame of the widget's screen, in whole milliseconds (of 60 Hz where the
// screen does not say).
int ScreenFrameMs(const QWidget* widget);

// Keeps a widget's repaints to the pace of the screen: a request repaints at
// once (through update()) when the last repaint is a frame ago, otherwise
// once when that frame has passed. Many requests within a frame make one
// repaint, however fast the widget's content changes. frame() is emitted with
// each such repaint, for whatever else should follow the content no faster
// than the screen (e.g. telling assistive technology of a new text); a pacer
// that only signals leaves the widget's painting alone.
class FramePacer : public QObject {
    Q_OBJECT

public:
    explicit FramePacer(QWidget* widget);

    void request();
    // The length of a frame in milliseconds; by default that of the
    // widget's screen.
    void setFrameInterval(int milliseconds) { frameMs_ = milliseconds; }
    int frameInterval() const;
    bool isWaiting() const { return timer_.isActive(); }
    // Whether a paced moment repaints the widget (the default) or only emits frame().
    void setRepaints(bool repaints) { repaints_ = repaints; }

signals:
    void frame();

private:
    void emitFrame();

    QWidget* widget_;
    QTimer timer_;
    QElapsedTimer sinceRepaint_;
    int frameMs_ = 0; // 0: from the screen
    bool repaints_ = true;
};
