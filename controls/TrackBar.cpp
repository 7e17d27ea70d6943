// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/TrackBar.h"

#include "controls/Accessible.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionSlider>
#include <QTimerEvent>
#include <QWheelEvent>

#include <algorithm>

namespace {

// The same mouse event at a point `shift` away.
QMouseEvent Shifted(const QMouseEvent* event, QPoint shift) {
    return QMouseEvent(event->type(), event->position() + shift, event->scenePosition() + shift,
                       event->globalPosition() + shift, event->button(), event->buttons(),
                       event->modifiers(), event->pointingDevice());
}

} // namespace

TrackBar::TrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    InstallAccessibleControls();
    setTickPosition(NoTicks);
}

void TrackBar::setPosition(int position) {
    position = std::clamp(position, minimum(), maximum());
    if (position == value()) {
        return;
    }
    setValue(position);
    emit changed();
}

bool TrackBar::handlesKey(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

void TrackBar::keyPressEvent(QKeyEvent* event) {
    if (!handlesKey(event)) {
        QSlider::keyPressEvent(event);
        return;
    }
    // Left and Right go the way they point on the screen.
    const bool mirrored = invertedAppearance() != isRightToLeft();
    SliderAction action = SliderNoAction;
    switch (event->key()) {
    case Qt::Key_Left:
        action = mirrored ? SliderSingleStepAdd : SliderSingleStepSub;
        break;
    case Qt::Key_Right:
        action = mirrored ? SliderSingleStepSub : SliderSingleStepAdd;
        break;
    case Qt::Key_Up:
        action = SliderSingleStepSub;
        break;
    case Qt::Key_Down:
        action = SliderSingleStepAdd;
        break;
    case Qt::Key_PageUp:
        action = SliderPageStepSub;
        break;
    case Qt::Key_PageDown:
        action = SliderPageStepAdd;
        break;
    case Qt::Key_Home:
        action = SliderToMinimum;
        break;
    case Qt::Key_End:
        action = SliderToMaximum;
        break;
    default:
        break;
    }
    event->accept();
    triggerAction(action);
    emit changed();
}

void TrackBar::keyReleaseEvent(QKeyEvent* event) {
    if (!handlesKey(event)) {
        QSlider::keyReleaseEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat()) {
        emit changed();
    }
}

QRect TrackBar::handleRect() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

int TrackBar::towardPoint(QPoint point) const {
    const QRect handle = handleRect();
    bool before = false; // left of (or above) the handle
    if (orientation() == Qt::Horizontal) {
        if (point.x() >= handle.left() && point.x() <= handle.right()) {
            return 0;
        }
        before = point.x() < handle.left();
    } else {
        if (point.y() >= handle.top() && point.y() <= handle.bottom()) {
            return 0;
        }
        before = point.y() < handle.top();
    }
    // As QSlider lays it out: the maximum is on the left (top) when this holds.
    const bool upsideDown = orientation() == Qt::Horizontal
                                ? invertedAppearance() != isRightToLeft()
                                : !invertedAppearance();
    return before != upsideDown ? -1 : 1;
}

void TrackBar::pageToward(int direction) {
    triggerAction(direction > 0 ? SliderPageStepAdd : SliderPageStepSub);
    emit changed();
}

void TrackBar::mousePressEvent(QMouseEvent* event) {
    // The left button alone does all there is: it pages in the channel and
    // drags the handle. Any other button, or more than one, does nothing.
    if (event->button() != Qt::LeftButton || event->buttons() != Qt::LeftButton ||
        minimum() == maximum()) {
        event->ignore();
        return;
    }
    const QPoint point = event->position().toPoint();
    const int direction = towardPoint(point);
    if (direction != 0) {
        event->accept();
        paging_ = direction;
        pagingPoint_ = point;
        pageToward(direction);
        pagingRepeat_.start(repeatDelay_, this);
        return;
    }
    // On the handle: QSlider starts the drag. Told of the press at the
    // handle's centre, it moves the handle nowhere, whether the style has the
    // left button page or set the position; the mouse's offset from there
    // goes with each event of the drag.
    dragShift_ = handleRect().center() - point;
    QMouseEvent shifted = Shifted(event, dragShift_);
    QSlider::mousePressEvent(&shifted);
    event->setAccepted(shifted.isAccepted());
}

void TrackBar::mouseMoveEvent(QMouseEvent* event) {
    if (paging_ != 0) {
        event->accept();
        pagingPoint_ = event->position().toPoint();
        return;
    }
    const bool dragging = isSliderDown();
    QMouseEvent shifted = Shifted(event, dragShift_);
    QSlider::mouseMoveEvent(&shifted);
    event->setAccepted(shifted.isAccepted());
    if (dragging) {
        emit changed();
    }
}

void TrackBar::mouseReleaseEvent(QMouseEvent* event) {
    if (paging_ != 0) {
        if (event->buttons() & Qt::LeftButton) {
            event->ignore();
            return;
        }
        event->accept();
        paging_ = 0;
        pagingRepeat_.stop();
        emit changed();
        return;
    }
    const bool dragging = isSliderDown();
    QMouseEvent shifted = Shifted(event, dragShift_);
    QSlider::mouseReleaseEvent(&shifted);
    event->setAccepted(shifted.isAccepted());
    if (dragging && !isSliderDown()) {
        emit changed();
    }
}

void TrackBar::wheelEvent(QWheelEvent* event) {
    QSlider::wheelEvent(event);
    emit changed(); // the turn, moved or not
    emit changed(); // and its end
}

void TrackBar::timerEvent(QTimerEvent* event) {
    if (event->timerId() != pagingRepeat_.timerId()) {
        QSlider::timerEvent(event);
        return;
    }
    const int before = value();
    if (paging_ == 0 || !isEnabled() || !isVisible() || towardPoint(pagingPoint_) != paging_) {
        pagingRepeat_.stop();
        return;
    }
    pagingRepeat_.start(repeatInterval_, this);
    pageToward(paging_);
    if (value() == before) {
        pagingRepeat_.stop(); // at the end
    }
}
