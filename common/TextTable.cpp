// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TextTable.h"

const TextTable& TextTable::German() {
    static const TextTable german;
    return german;
}

void TextTable::Set(std::string_view source, std::string_view translation) {
    if (translation.empty()) {
        if (const auto it = texts_.find(source); it != texts_.end()) {
            texts_.erase(it);
        }
        return;
    }
    texts_.insert_or_assign(std::string(source), std::string(translation));
}

std::string_view TextTable::Text(std::string_view source) const {
    const auto it = texts_.find(source);
    return it == texts_.end() ? source : std::string_view(it->second);
}

std::string TextTable::Format(std::string_view source,
                              std::initializer_list<std::string_view> arguments) const {
    return FormatText(Text(source), arguments);
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

template <typename Arguments>
std::string Formatted(std::string_view pattern, const Arguments& arguments) {
    std::string text;
    text.reserve(pattern.size() + 16 * arguments.size());
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c != '%' || i + 1 >= pattern.size() || !IsDigit(pattern[i + 1])) {
            text += c;
            ++i;
            continue;
        }
        // One or two digits, as Qt's QString::arg reads them.
        std::size_t digits = 1;
        std::size_t number = static_cast<std::size_t>(pattern[i + 1] - '0');
        if (i + 2 < pattern.size() && IsDigit(pattern[i + 2])) {
            number = number * 10 + static_cast<std::size_t>(pattern[i + 2] - '0');
            digits = 2;
        }
        if (number >= 1 && number <= arguments.size()) {
            text += *(arguments.begin() + static_cast<std::ptrdiff_t>(number - 1));
        } else {
            text += pattern.substr(i, digits + 1);
        }
        i += digits + 1;
    }
    return text;
}

} // namespace

std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    return Formatted(pattern, arguments);
}

std::string FormatText(std::string_view pattern, std::span<const std::string> arguments) {
    return Formatted(pattern, arguments);
}
