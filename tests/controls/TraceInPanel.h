// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/TraceImage.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

// The trace image as the window has it: 400 x 401 inside a panel (here
// grey) at (2, 2).
struct TraceInPanel {
    static constexpr QRgb Grey = 0xFF808080u;

    TraceInPanel() {
        panel.resize(404, 405);
        panel.setAutoFillBackground(true);
        QPalette palette = panel.palette();
        palette.setColor(QPalette::Window, QColor(Grey));
        panel.setPalette(palette);
        image->setGeometry(2, 2, 400, 401);
    }

    QWidget panel;
    TraceImage* image = new TraceImage(&panel);
};
