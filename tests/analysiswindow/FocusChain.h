// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

// The widget a user meets when the focus is on `widget`: the control whose
// focus proxy it is (a spin box for its line edit), or itself.
inline QWidget* ControlOf(QWidget* widget) {
    QWidget* parent = widget->parentWidget();
    return parent != nullptr && parent->focusProxy() == widget ? parent : widget;
}

// The controls that Tab reaches from `first` on, in order, until it comes
// back to `first` (at most `limit` of them).
inline std::vector<QWidget*> FocusChain(QWidget* first, int limit = 40) {
    std::vector<QWidget*> chain;
    first->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < limit; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr || (i > 0 && ControlOf(focus) == first)) {
            break;
        }
        chain.push_back(ControlOf(focus));
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return chain;
}

// The object names of `widgets`, for comparing a chain with the page.
inline std::vector<QString> NamesOf(const std::vector<QWidget*>& widgets) {
    std::vector<QString> names;
    for (const QWidget* w : widgets) {
        names.push_back(w->objectName());
    }
    return names;
}

// Every control in the chain has a name a screen reader can say.
inline void ExpectAllNamed(const std::vector<QWidget*>& chain) {
    for (QWidget* w : chain) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(face, nullptr);
        EXPECT_FALSE(face->text(QAccessible::Name).isEmpty())
            << w->objectName().toStdString() << " " << w->metaObject()->className();
    }
}
