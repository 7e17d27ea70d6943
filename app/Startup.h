// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <string>

class QCoreApplication;
class QTranslator;

// Qt's own texts (context menus, standard buttons, the command line's
// messages) in German, like every other text of the program; `translator`
// must outlive its use.
void InstallGermanQtTexts(QCoreApplication& app, QTranslator& translator);

// The window is designed left to right: neither Qt's -reverse nor a
// right-to-left language mirrors it. Call after the QApplication is made.
void KeepLeftToRight();

// Which platform to ask Qt for, or why none can work. Qt picks X11 unless
// the session says Wayland, and aborts when its pick has no display; so a
// Wayland session without X gets Wayland, and no display at all gets one
// clear line instead of Qt's abort. A platform named by -platform (`named`)
// or QT_QPA_PLATFORM is Qt's business, but for X11 and Wayland without their
// display.
struct PlatformChoice {
    QByteArray platform; // empty: leave it to Qt
    std::string problem; // not empty: nothing to show a window on
};
PlatformChoice ChoosePlatform(const QString& named);
