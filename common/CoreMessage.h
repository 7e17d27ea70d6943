// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/TextTable.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A message of the core, kept as a text of common/CoreTexts.h and its
// arguments until it is shown: only there is it put into the reader's
// language, from the table of texts at hand. An argument is itself a
// message: a core text (a word such as "Startwert") or a text shown as it
// is (a number, a file name).
class CoreMessage {
public:
    // `source` (a CoreTexts text) with `arguments` for %1, %2, ...
    CoreMessage(const char* source, std::vector<CoreMessage> arguments = {});

    // A text shown as it is, in every language.
    static CoreMessage Verbatim(std::string text);
    static CoreMessage Number(std::int64_t value);
    static CoreMessage Number(std::uint64_t value);
    static CoreMessage Number(int value) { return Number(static_cast<std::int64_t>(value)); }

    // The message in the language of `texts`.
    std::string Text(const TextTable& texts = TextTable::German()) const;

    // The CoreTexts source, or empty for a verbatim text.
    std::string_view Source() const { return source_ ? std::string_view(source_) : std::string_view(); }
    const std::vector<CoreMessage>& Arguments() const { return arguments_; }

private:
    CoreMessage() = default;

    const char* source_ = nullptr; // a CoreTexts text; null: `verbatim_`
    std::string verbatim_;
    std::vector<CoreMessage> arguments_;
};

// An error of the core that a user reads: what() is the German message; where
// the error is shown, Message() gives it in the reader's language.
class CoreError : public std::runtime_error {
public:
    explicit CoreError(CoreMessage message);

    const CoreMessage& Message() const { return message_; }
    std::string Text(const TextTable& texts) const { return message_.Text(texts); }

private:
    CoreMessage message_;
};

// The message of `error` for a reader of `texts`: a CoreError's in that
// language, any other exception's what() as it is.
std::string ErrorText(const std::exception& error, const TextTable& texts);
