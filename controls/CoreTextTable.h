// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/TextTable.h"

#include <QString>

// The core's texts in the language of the translators installed now: every
// text of common/CoreTexts.h looked up in the catalogue's "Core" context.
// Without a translator, or for a text it lacks, the table keeps the German.
TextTable CoreTextTable();

// A core text in that language, as a QString (UTF-8 throughout).
QString CoreText(const char* source);
