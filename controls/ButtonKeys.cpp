// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ButtonKeys.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace {

// Watches the key presses of the button that is its parent.
class ReturnClicks : public QObject {
public:
    explicit ReturnClicks(QAbstractButton* button) : QObject(button), button_(button) {
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != button_ || event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<const QKeyEvent*>(event);
        const bool returnKey = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (!returnKey || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            return false;
        }
        if (!key->isAutoRepeat() && button_->isEnabled()) {
            button_->click();
        }
        return true;
    }

private:
    QAbstractButton* button_;
};

} // namespace

void ClickOnReturn(QAbstractButton* button) {
    new ReturnClicks(button);
}
