// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the flea-count conversion and its error message and
// holds both against the plain reading in ReferenceCount.cpp. Any
// disagreement is printed and aborts, so libFuzzer keeps the input.

#include "common/CountText.h"
#include "fuzz/ReferenceCount.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

void PrintBytes(std::string_view text) {
    std::fputc('"', stderr);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && byte != '"' && byte != '\\') {
            std::fputc(byte, stderr);
        } else {
            std::fprintf(stderr, "\\x%02X", byte);
        }
    }
    std::fputc('"', stderr);
}

void PrintResult(const char* who, std::optional<std::int32_t> result) {
    if (result) {
        std::fprintf(stderr, "  %s: %d\n", who, *result);
    } else {
        std::fprintf(stderr, "  %s: not a number\n", who);
    }
}

[[noreturn]] void Disagree(std::string_view text, const char* what) {
    std::fprintf(stderr, "\ncount text: %s for ", what);
    PrintBytes(text);
    std::fputc('\n', stderr);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const std::optional<std::int32_t> actual = TextToInt(text);
    const std::optional<std::int32_t> expected = ReferenceTextToInt(text);
    if (actual != expected) {
        PrintResult("TextToInt", actual);
        PrintResult("rules", expected);
        Disagree(text, "TextToInt disagrees with the rules");
    }

    const std::string message = NotAnIntegerMessage(text);
    if (!IsNotAnIntegerMessageFor(message, text)) {
        std::fprintf(stderr, "  message: ");
        PrintBytes(message);
        std::fputc('\n', stderr);
        Disagree(text, "the message does not quote the whole text");
    }
    return 0;
}
