// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/Borvendel.h"

// The window's own header names none of its components; the tests reach
// them by name (Child<T>) and need their classes.
#include "controls/Gauge.h"
#include "controls/Label.h"
#include "controls/Panel.h"
#include "controls/Picture.h"
#include "controls/SpinEdit.h"
#include "controls/TraceImage.h"
#include "controls/TrackBar.h"

#include <QApplication>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Readable QStrings in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// A main window as the program opens it, shown and active, under the C
// locale unless a test sets another.
class WindowFixture : public ::testing::Test {
public:
    void SetUp() override {
        QLocale::setDefault(locale);
        form = std::make_unique<TForm1>();
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override {
        form.reset();
        QLocale::setDefault(QLocale::c());
    }

    template <class T = QWidget> T* Child(const char* name) const {
        T* child = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // Closes the window and opens a new one under `newLocale`.
    void Reopen(const QLocale& newLocale = QLocale::c()) {
        TearDown();
        locale = newLocale;
        SetUp();
    }

    QLocale locale = QLocale::c();
    std::unique_ptr<TForm1> form;
};
