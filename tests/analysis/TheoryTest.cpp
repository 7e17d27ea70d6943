// SPDX-License-Identifier: GPL-3.0-or-later
#include "Theory.h"

#include <gtest/gtest.h>
