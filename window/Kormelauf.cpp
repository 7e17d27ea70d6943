// Kormelauf: two dogs, their fleas, and the drift from order to the even split.
#include "Borvendel.h"
#include "ErrorDisplay.h"

#include <QApplication>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Without a display Qt's X11 platform aborts with a core dump; say so in one
// line instead.
bool DisplayReachable() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb")) {
        return true; // offscreen, wayland, ...: Qt reports for itself
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool ok = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return ok;
}

} // namespace

int main(int argc, char* argv[]) {
    if (!DisplayReachable()) {
        const char* display = std::getenv("DISPLAY");
        std::fprintf(stderr, "kormelauf: cannot open the display%s%s\n",
                     display ? " " : " (DISPLAY is not set)", display ? display : "");
        return 1;
    }
    QApplication app(argc, argv);
    std::unique_ptr<TForm1> form;
    try {
        form = std::make_unique<TForm1>();
    } catch (const std::exception& e) {
        ErrorDisplay::Show(e); // a picture that cannot be read, say
        return 1;
    }
    form->PlaceOnScreen();
    form->show();
    return app.exec();
}
