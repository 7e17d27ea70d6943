// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/CoreMessage.h"

#include <utility>

CoreMessage::CoreMessage(const char* source, std::vector<CoreMessage> arguments)
    : source_(source), arguments_(std::move(arguments)) {}

CoreMessage CoreMessage::Verbatim(std::string text) {
    CoreMessage m;
    m.verbatim_ = std::move(text);
    return m;
}

CoreMessage CoreMessage::Number(std::int64_t value) { return Verbatim(std::to_string(value)); }

CoreMessage CoreMessage::Number(std::uint64_t value) { return Verbatim(std::to_string(value)); }

std::string CoreMessage::Text(const TextTable& texts) const {
    if (!source_) {
        return verbatim_;
    }
    std::vector<std::string> words;
    words.reserve(arguments_.size());
    for (const CoreMessage& a : arguments_) {
        words.push_back(a.Text(texts));
    }
    return FormatText(texts.Text(source_), words);
}

CoreError::CoreError(CoreMessage message)
    : std::runtime_error(message.Text()), message_(std::move(message)) {}

std::string ErrorText(const std::exception& error, const TextTable& texts) {
    if (const auto* core = dynamic_cast<const CoreError*>(&error)) {
        return core->Text(texts);
    }
    return error.what();
}
