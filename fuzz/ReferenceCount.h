// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A second, deliberately plain reading of the flea-count rules, kept apart
// from common/CountText.cpp so that the fuzzer can hold the two against each
// other. It works on raw bytes: any byte outside the grammar (including every
// byte of a multi-byte UTF-8 character) makes the text fail.
std::optional<std::int32_t> ReferenceTextToInt(std::string_view text);

// Whether message is exactly "'" + text + "' ist kein gültiger Integerwert",
// with text taken byte for byte (embedded NUL bytes included).
bool IsNotAnIntegerMessageFor(std::string_view message, std::string_view text);
