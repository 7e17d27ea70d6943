// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every text of the core that a user sees, in German, the source language.
// Each is marked for the catalogue's "Core" context, where lupdate finds it;
// the core itself reads QT_TRANSLATE_NOOP as the text it marks. The texts
// hold %1, %2, ... for what is put in (TextTable::Format).
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace CoreTexts {

// The readouts of the window (simulation/Readouts).
//: The readout of the fleas on the left dog; %1 the number, empty after Refresh.
inline constexpr const char* LeftCount = QT_TRANSLATE_NOOP("Core", "Flohzahl links = %1");
//: The readout of the fleas on the right dog; %1 the number, empty after Refresh.
inline constexpr const char* RightCount = QT_TRANSLATE_NOOP("Core", "Flohzahl rechts = %1");
//: The largest count on the left so far (%1) and its share of all fleas in percent (%2).
inline constexpr const char* MaxLeft = QT_TRANSLATE_NOOP("Core", "Max. links = %1 = %2%");
//: The maximum's readout after Refresh, without numbers.
inline constexpr const char* MaxLeftEmpty = QT_TRANSLATE_NOOP("Core", "Max. links = ");
//: The number of jumps so far (%1).
inline constexpr const char* JumpCount = QT_TRANSLATE_NOOP("Core", "Anzahl Sprünge: %1");
//: The jump count's readout after Refresh, without a number.
inline constexpr const char* JumpCountEmpty = QT_TRANSLATE_NOOP("Core", "Anzahl Sprünge =");

// The flea count typed in (common/CountText).
//: %1 the text typed in as the number of fleas.
inline constexpr const char* NotAnInteger = QT_TRANSLATE_NOOP("Core", "'%1' ist kein gültiger Integerwert");

// Every text above, for a table to be filled from a catalogue.
inline constexpr const char* All[] = {
    LeftCount, RightCount, MaxLeft, MaxLeftEmpty, JumpCount, JumpCountEmpty,
    NotAnInteger,
};

} // namespace CoreTexts
