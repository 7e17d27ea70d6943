// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>

// The texts the core shows to a user, looked up by their German source (the
// texts of common/CoreTexts.h). An empty table is German: every source stands
// for itself. The desktop fills a table from its translator, the page from
// its catalogue; the core formats with whatever table it is handed.
class TextTable {
public:
    // The German table, empty: the default of every core function that
    // makes a text.
    static const TextTable& German();

    // From now on `source` reads `translation`; an empty translation takes
    // the entry out again, so that `source` stands for itself.
    void Set(std::string_view source, std::string_view translation);

    // The text for `source`: its translation, or the source itself when the
    // table has none.
    std::string_view Text(std::string_view source) const;

    // The text for `source` with %1, %2, ... %99 replaced by the arguments,
    // the first for %1. An argument is put in as it is (a "%1" inside it
    // stays); a placeholder without its argument and a "%" followed by no
    // digit stay as they are.
    std::string Format(std::string_view source, std::initializer_list<std::string_view> arguments) const;

    // How many sources the table translates.
    std::size_t Size() const { return texts_.size(); }

private:
    std::map<std::string, std::string, std::less<>> texts_;
};

// `pattern` with %1 ... %99 replaced, by the rule of TextTable::Format.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> arguments);
std::string FormatText(std::string_view pattern, std::span<const std::string> arguments);
