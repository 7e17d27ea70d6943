// SPDX-License-Identifier: GPL-3.0-or-later
// One million ticks through the window's tick handler, with the resident
// memory before and after.
//   QT_QPA_PLATFORM=offscreen build/bench/soak_bench [ticks]
#include "window/Borvendel.h"
#include "controls/Timer.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::atol(line.c_str() + 6);
        }
    }
    return -1;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const long ticks = argc > 1 ? std::atol(argv[1]) : 1'000'000;
    TForm1 form;
    form.show();
    form.StartClick();
    form.SprungTimer->setEnabled(false); // the ticks come from here

    // Settle caches, fonts and the paint path first.
    for (int i = 0; i < 10'000; ++i) {
        form.SprungTimerTimer();
        if (i % 100 == 0) {
            QApplication::processEvents();
        }
    }
    const long before = ResidentKiB();
    for (long i = 0; i < ticks; ++i) {
        form.SprungTimerTimer();
        if (i % 100 == 0) {
            QApplication::processEvents(); // let the coalesced paints happen
        }
    }
    QApplication::processEvents();
    const long after = ResidentKiB();
    std::printf("%ld ticks: resident %ld KiB before, %ld KiB after, growth %ld KiB (limit 1024)\n",
                ticks, before, after, after - before);
    return after - before <= 1024 ? 0 : 1;
}
