// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QTranslator;

// Loads the program's catalogue for `language` ("en"), built into the
// program, into `translator`. German, the source language, has none: false.
bool LoadCatalogue(QTranslator& translator, const QString& language);
