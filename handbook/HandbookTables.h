// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/Theory.h"

#include <string>

// The handbook's tables and figures, computed by analysis/ and written as
// HTML in the language of the page. Plain C++, for the generator.

enum class Language { German, English };

// "de" or "en"; std::invalid_argument for anything else.
Language LanguageOf(const std::string& code);

// A number with `decimals` places, grouped from five digits on: German
// "12.345,67", "1000", English "12,345.67".
std::string FixedText(double value, int decimals, Language language);
// `digits` significant digits; from 10^6 on, and below 10^-3, as a power
// of ten: "1,07·10<sup>301</sup>", "1.6·10<sup>−6</sup>".
std::string SignificantText(const DecimalPower& value, int digits, Language language);

// The table NAME as <table class="data" data-table="NAME">, or the figure
// NAME:ARG:... as <span class="value" data-value="NAME:ARG:...">. Throws
// std::invalid_argument for an unknown name or unfit arguments.
std::string TableHtml(const std::string& name, Language language);
std::string ValueHtml(const std::string& request, Language language);
