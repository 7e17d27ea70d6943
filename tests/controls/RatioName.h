// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <gtest/gtest.h>

#include <string>

// A test's name for a device pixel ratio: x1_5 for 1.5.
inline std::string RatioName(const ::testing::TestParamInfo<qreal>& ratio) {
    std::string name = std::to_string(ratio.param);
    name.erase(name.find_last_not_of('0') + 1);
    for (char& ch : name) {
        ch = ch == '.' ? '_' : ch;
    }
    return "x" + name;
}
