// SPDX-License-Identifier: GPL-3.0-or-later
// What the measuring programs share: CPU time, percentiles, and running the
// event loop for a while.
#pragma once

#include <QEventLoop>
#include <QTimer>

#include <ctime>

#include <algorithm>
#include <cstddef>
#include <vector>

// The CPU time of the whole process, every thread (the painter fills large
// areas on helper threads), in seconds.
inline double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The CPU time of the calling thread alone, in seconds.
inline double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The value below which the fraction `p` (0..1) of `values` lie; 0 for none.
inline double Percentile(std::vector<double> values, double p) {
    if (values.empty()) {
        return 0.0;
    }
    const auto k = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(k), values.end());
    return values[k];
}

// Runs the event loop for `seconds`.
inline void RunFor(double seconds) {
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}
