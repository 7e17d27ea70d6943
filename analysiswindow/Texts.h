// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/Theory.h"

#include <QLocale>
#include <QString>

#include <cstdint>

// The analysis window's numbers as text, in NumberLocale(), in the
// language of the program's texts (German unless a catalogue says
// otherwise). The examples are German.

// Whether the program's texts are English: the catalogue installed says so.
bool EnglishTexts();

// The locale of every number the analysis window shows, in its texts, its
// spin boxes and on its axes; the numbers follow the language of the
// texts. German texts have German numbers, with the decimal separator of
// the regional settings, as the main window writes it: a comma gives
// "12.098,5" (Germany), a full stop gives "12’098.5" (Switzerland). The
// grouping never reads as a decimal point, as "12,098" would to a German
// reader. English texts have a decimal point and no grouping: "12098.5".
QLocale NumberLocale();

// A positive double as mantissa and exponent.
DecimalPower AsDecimalPower(double value);

// A whole number: "1.048.576", and "1000": grouped from five digits on
// (in English never: "1048576").
QString WholeNumber(std::uint64_t value);
// A number with `decimals` places: "9,49", "1234,5", "12.345,6".
QString DecimalNumber(double value, int decimals);
// A number with `digits` significant digits, written out up to `largest`
// and as a power of ten beyond: "3,1·10²⁹⁰".
QString LargeNumber(const DecimalPower& value, int digits = 2, double largest = 1e15);
// 10 to the power `exponent` in superscript digits: "10⁻³".
QString PowerOfTen(int exponent);

// The count that picks the plural form of a text about `amount` things: the
// amount where it is whole, else 2 (fractions take the plural in English:
// "1.5 jumps"), and at most the largest int.
int PluralCount(double amount);

// A number of jumps: "1 Sprung", "1.024 Sprünge", "1,1·10³⁰¹ Sprünge".
QString JumpsText(const DecimalPower& jumps);
QString JumpsText(std::uint64_t jumps);
// The same after "nach" or "von": "1 Sprung", "1.024 Sprüngen".
QString JumpsDative(std::uint64_t jumps);
// How long `jumps` jumps take at `perSecond` jumps a second, in the largest
// unit that is at least one (down to milliseconds): "12 Sekunden",
// "3,5 Tage", "3·10²⁹⁰ Jahre".
// "–" for a pace of zero.
QString DurationText(const DecimalPower& jumps, double perSecond);

// The time a piece of work has left, from the time it took so far and the
// fraction done: "noch etwa 45 Sekunden", "noch etwa 2,5 Minuten". Empty
// in the first two seconds, too early to tell, and in the last one.
QString TimeLeftText(double elapsedSeconds, double done);

// "χ² = 8,31 bei 6 Freiheitsgraden, p = 0,50"
struct ChiSquare;
QString ChiSquareText(const ChiSquare& chi);
// A p-value: two significant digits, "< 10⁻¹⁰⁰" when it underflows.
QString PValueText(double p);
