// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/Catalogue.h"

#include <QTranslator>

#include <vector>

// The analysis window in English for the tests: its catalogue, compiled
// and built into the test program (see CMakeLists.txt), is the one place
// the tests take their English from.

// Installs the English translator while it lives; the window and the
// numbers made meanwhile are English. Made before the window, ended
// after it.
class EnglishCatalogue {
public:
    EnglishCatalogue();
    ~EnglishCatalogue();
    EnglishCatalogue(const EnglishCatalogue&) = delete;
    EnglishCatalogue& operator=(const EnglishCatalogue&) = delete;

    bool isInstalled() const { return installed_; }

    // One message of the catalogue: its German source and its English,
    // one text per plural form.
    using Message = CatalogueEntry;
    // Every message of the catalogue's source file, as lupdate wrote it.
    static std::vector<Message> messages();

private:
    QTranslator translator_;
    bool installed_ = false;
};
