// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

// The handbook's pages as the build wrote them, read as text.

inline std::filesystem::path HandbookDir() {
    return KORMELAUF_HANDBOOK_DIR;
}
inline const std::vector<std::string>& HandbookLanguages() {
    static const std::vector<std::string> languages{"de", "en"};
    return languages;
}

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in)
        text << in.rdbuf();
    return text.str();
}

// Every page of one folder by file name.
inline std::map<std::string, std::string> PagesIn(const std::filesystem::path& folder) {
    std::map<std::string, std::string> pages;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".html")
            pages[entry.path().filename().string()] = ReadText(entry.path());
    return pages;
}

// The first group of every match of `pattern` in `text`, in order.
inline std::vector<std::string> Matches(const std::string& text, const std::string& pattern) {
    const std::regex re(pattern);
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator();
         ++it)
        found.push_back((*it)[1].str());
    return found;
}
