// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the handbook of one or more languages: copies its pages, filling
// every table and every figure in the text from the exact theory in
// analysis/, its stylesheet and its pictures, into OUT/<lang>/.
//   kormelauf-handbook-generator SOURCE OUT de en
// SOURCE holds <lang>/*.html, handbook.css and images/<lang>/ (a picture
// missing there is taken from images/de/, the German window's).
//
// In a page, <!--table:NAME--> becomes a table and <!--value:NAME:ARGS-->
// a single figure; an unknown name ends the build with an error.
#include "handbook/HandbookTables.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush())
        throw std::runtime_error("cannot write " + path.string());
}

// The page with every placeholder replaced.
std::string FillPage(const std::string& page, Language language, const fs::path& name) {
    std::string out;
    std::size_t from = 0;
    for (;;) {
        const std::size_t open = page.find("<!--", from);
        if (open == std::string::npos)
            break;
        const std::size_t close = page.find("-->", open);
        if (close == std::string::npos)
            throw std::runtime_error(name.string() + ": an unclosed comment");
        out.append(page, from, open - from);
        const std::string inner = page.substr(open + 4, close - open - 4);
        try {
            if (inner.starts_with("table:"))
                out += TableHtml(inner.substr(6), language);
            else if (inner.starts_with("value:"))
                out += ValueHtml(inner.substr(6), language);
            else if (inner.starts_with(" SPDX-License-Identifier:"))
                out += "<!--" + inner + "-->"; // the installed pages keep their licence
            // Any other comment is the author's and stays out of the output.
        } catch (const std::exception& e) {
            throw std::runtime_error(name.string() + ": " + e.what());
        }
        from = close + 3;
    }
    out.append(page, from, std::string::npos);
    return out;
}

void BuildLanguage(const fs::path& source, const fs::path& target, const std::string& code) {
    const Language language = LanguageOf(code);
    const fs::path pages = source / code;
    fs::create_directories(target / code / "images");
    for (const fs::directory_entry& entry : fs::directory_iterator(pages)) {
        if (entry.path().extension() != ".html")
            continue;
        WriteFile(target / code / entry.path().filename(),
                  FillPage(ReadFile(entry.path()), language, entry.path()));
    }
    WriteFile(target / code / "handbook.css", ReadFile(source / "handbook.css"));
    // The pictures of the German window stand in for those not yet made
    // in this language.
    if (!fs::is_directory(source / "images" / "de"))
        return;
    for (const fs::directory_entry& entry : fs::directory_iterator(source / "images" / "de")) {
        const fs::path own = source / "images" / code / entry.path().filename();
        const fs::path picture = fs::exists(own) ? own : entry.path();
        WriteFile(target / code / "images" / entry.path().filename(), ReadFile(picture));
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s SOURCE OUT LANGUAGE...\n", argv[0]);
        return 2;
    }
    try {
        for (int i = 3; i < argc; ++i)
            BuildLanguage(argv[1], argv[2], argv[i]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    }
    return 0;
}
