// SPDX-License-Identifier: GPL-3.0-or-later
#include "Agreement.h"

#include <gtest/gtest.h>
