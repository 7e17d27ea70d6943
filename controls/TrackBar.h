// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBasicTimer>
#include <QPoint>
#include <QSlider>

// A track bar: a horizontal slider without tick marks, drawn by the
// application's style like every other control (and in a new one when the
// application's style changes).
//
// The keys move it as on the old system: Left and Up one step toward the
// minimum, Right and Down one step toward the maximum, Page Up and Page Down a
// page likewise, Home and End to the ends. A click in the channel beside the
// handle moves it one page toward the click (held, it goes on until the
// handle reaches the mouse); the handle itself can be dragged. It never jumps
// to a clicked place, whatever the style says; other mouse buttons do
// nothing.
//
// changed() tells of every user action, whether the position moved or not:
// once for each key press it handles, each page step of a click in the
// channel and each move of a dragged handle, and once more when the action
// ends (the key or the mouse button is released, after each wheel turn).
// Setting the position from the program tells only when it moves.
class TrackBar : public QSlider {
    Q_OBJECT
    Q_PROPERTY(int position READ position WRITE setPosition)

public:
    explicit TrackBar(QWidget* parent = nullptr);

    int position() const { return value(); }
    // Taken into minimum..maximum; emits changed() once if the position moves.
    void setPosition(int position);

    // A click held in the channel pages again after the delay, then every
    // interval: 400 and 100 ms, as on the old system.
    int autoRepeatDelay() const { return repeatDelay_; }
    void setAutoRepeatDelay(int milliseconds) { repeatDelay_ = milliseconds; }
    int autoRepeatInterval() const { return repeatInterval_; }
    void setAutoRepeatInterval(int milliseconds) { repeatInterval_ = milliseconds; }

signals:
    void changed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    static bool handlesKey(const QKeyEvent* event);
    QRect handleRect() const;
    // -1 or +1: the way toward the point in the channel; 0 on the handle.
    int towardPoint(QPoint point) const;
    void pageToward(int direction);

    // A click in the channel being held: its way and the mouse point.
    int paging_ = 0;
    QPoint pagingPoint_;
    QBasicTimer pagingRepeat_;
    int repeatDelay_ = 400;
    int repeatInterval_ = 100;
    // A drag of the handle: from the mouse to where QSlider is told it is.
    QPoint dragShift_;
};
