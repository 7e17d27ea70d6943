// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ButtonKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Two push buttons in a plain window (no dialog): the first clicks on
// Return, the second is left as Qt has it.
struct ButtonKeysFixture : ::testing::Test {
    ButtonKeysFixture() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(button);
        layout->addWidget(plain);
        ClickOnReturn(button);
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        button->setFocus();
    }

    QWidget window;
    QPushButton* button = new QPushButton(QStringLiteral("Start"), &window);
    QPushButton* plain = new QPushButton(QStringLiteral("Stop"), &window);
    QSignalSpy clicks{button, &QPushButton::clicked};
};

TEST_F(ButtonKeysFixture, ReturnAndEnterClickLikeSpace) {
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int clicks;
    };
    const std::vector<Case> cases = {
        {"Return", Qt::Key_Return, Qt::NoModifier, 1},
        {"Enter", Qt::Key_Enter, Qt::KeypadModifier, 1},
        {"Space", Qt::Key_Space, Qt::NoModifier, 1},
        {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier, 0},
        {"Shift+Enter", Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier, 0},
        {"Alt+Return", Qt::Key_Return, Qt::AltModifier, 0},
        {"A", Qt::Key_A, Qt::NoModifier, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks.clear();
        QTest::keyClick(button, c.key, c.modifiers);
        EXPECT_EQ(clicks.count(), c.clicks);
        EXPECT_EQ(QApplication::focusWidget(), button);
    }
}

TEST_F(ButtonKeysFixture, AHeldKeyClicksOnce) {
    QTest::keyPress(button, Qt::Key_Return);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(button, &repeat);
    QApplication::sendEvent(button, &repeat);
    QTest::keyRelease(button, Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(ButtonKeysFixture, ADisabledButtonIsNotClicked) {
    button->setEnabled(false);
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(ButtonKeysFixture, OnlyTheButtonsItWasGivenAndNoOthers) {
    // The key goes to the focused button only; another button without it
    // keeps Qt's way and ignores Return outside a dialog.
    QSignalSpy plainClicks(plain, &QPushButton::clicked);
    plain->setFocus();
    QTest::keyClick(plain, Qt::Key_Return);
    EXPECT_EQ(plainClicks.count(), 0);
    EXPECT_EQ(clicks.count(), 0);
}

} // namespace
