// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <cmath>

// |actual - expected| <= tolerance |expected|; exact zeros must stay exact.
inline ::testing::AssertionResult RelativelyNear(double actual, double expected, double tolerance) {
    if (actual == expected || std::fabs(actual - expected) <= tolerance * std::fabs(expected)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "actual " << actual << ", expected " << expected << ", relative error "
           << std::fabs(actual - expected) / std::fabs(expected);
}
