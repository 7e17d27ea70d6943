// SPDX-License-Identifier: GPL-3.0-or-later
// main() for the tests of widgets: GoogleTest inside a QApplication, on the
// offscreen platform unless another is asked for, with a data folder of
// the process's own: what a window keeps between sessions (the class table)
// never touches the user's, and tests run side by side never share it.
#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QTemporaryDir data;
    if (!data.isValid()) {
        return 1;
    }
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
