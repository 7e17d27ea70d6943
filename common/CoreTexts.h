// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every text of the core that a user sees, in German, the source language.
// Each is marked for the catalogue's "Core" context, where lupdate finds it;
// the core itself reads QT_TRANSLATE_NOOP as the text it marks. The texts
// hold %1, %2, ... for what is put in (TextTable::Format).
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// One text a line, as lupdate and the catalogue's test read them: the
// formatter leaves the table as it stands.
// clang-format off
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

// The shards of an ensemble that --merge reads (analysis/EnsembleShard); %1
// is always the file's name.
//: %2 the system's reason.
inline constexpr const char* ShardUnreadable = QT_TRANSLATE_NOOP("Core", "„%1“ lässt sich nicht lesen: %2");
inline constexpr const char* ShardNotAShard = QT_TRANSLATE_NOOP("Core", "„%1“ ist kein Teilergebnis von kormelauf --first-run");
//: %2 the file's format, %3 and %4 the ones this program reads.
inline constexpr const char* ShardOtherFormat = QT_TRANSLATE_NOOP("Core", "„%1“ hat das Format %2, dieses Programm liest die Formate %3 und %4");
inline constexpr const char* ShardOutOfRange = QT_TRANSLATE_NOOP("Core", "„%1“ ist beschädigt (Startwert oder Flohzahl außerhalb des Bereichs)");
//: %2 the line's keyword in the file, such as "runs".
inline constexpr const char* ShardBadLine = QT_TRANSLATE_NOOP("Core", "„%1“ ist beschädigt (Zeile „%2“)");
inline constexpr const char* ShardFinalCounts = QT_TRANSLATE_NOOP("Core", "„%1“ ist beschädigt (die Endverteilung zählt nicht alle Läufe)");
inline constexpr const char* ShardNoSums = QT_TRANSLATE_NOOP("Core", "„%1“ ist beschädigt (Zeile „sums“ fehlt)");
inline constexpr const char* ShardTruncated = QT_TRANSLATE_NOOP("Core", "„%1“ ist beschädigt oder abgeschnitten");
inline constexpr const char* ShardNoEnd = QT_TRANSLATE_NOOP("Core", "„%1“ ist beschädigt oder abgeschnitten (Zeile „end“ fehlt)");
inline constexpr const char* NoShards = QT_TRANSLATE_NOOP("Core", "keine Teilergebnisse angegeben");
//: %1 and %2 two files; %3 what differs (seed, number of fleas, jumps); %4 the value in %1, %5 the one in %2.
inline constexpr const char* ShardDiffers = QT_TRANSLATE_NOOP("Core", "„%1“ passt nicht zu „%2“: %3 %4 statt %5");
inline constexpr const char* Seed = QT_TRANSLATE_NOOP("Core", "Startwert");
inline constexpr const char* Fleas = QT_TRANSLATE_NOOP("Core", "Flohzahl");
inline constexpr const char* Jumps = QT_TRANSLATE_NOOP("Core", "Sprünge");
//: The fleas on the left dog at the start of every run (L_0), as a shard's setting.
inline constexpr const char* Start = QT_TRANSLATE_NOOP("Core", "Start links");
//: One run of an ensemble, by its number.
inline constexpr const char* OneRun = QT_TRANSLATE_NOOP("Core", "Lauf %1");
//: The runs %1 to %2 of an ensemble.
inline constexpr const char* RunsFromTo = QT_TRANSLATE_NOOP("Core", "Läufe %1 bis %2");
//: %1 and %3 two files, %2 and %4 their runs ("Läufe 0 bis 9").
inline constexpr const char* ShardsOverlap = QT_TRANSLATE_NOOP("Core", "„%1“ (%2) überschneidet sich mit „%3“ (%4)");
//: %1 the runs no file holds ("Läufe 3 bis 5"), %2 the file after them.
inline constexpr const char* ShardsMissing = QT_TRANSLATE_NOOP("Core", "es fehlen die %1 (vor „%2“)");
inline constexpr const char* ShardChanged = QT_TRANSLATE_NOOP("Core", "„%1“ hat sich während des Lesens geändert");
//: %2 the number of the line, counted from 1.
inline constexpr const char* ShardLongLine = QT_TRANSLATE_NOOP("Core", "„%1“ ist beschädigt (Zeile %2 ist zu lang)");
//: %2 the number of the line; %3 the jumps it gives, %4 the most a shard can have.
inline constexpr const char* ShardTooManyJumps = QT_TRANSLATE_NOOP("Core", "„%1“ ist beschädigt (Zeile %2: %3 Sprünge, höchstens %4)");
//: %2 the number of the line whose sums of the left counts cannot come from any runs.
inline constexpr const char* ShardImpossibleSums = QT_TRANSLATE_NOOP("Core", "„%1“ ist beschädigt (Zeile %2: Summen, die kein Ensemble haben kann)");
//: %2 the number of the first line after the line "end".
inline constexpr const char* ShardAfterEnd = QT_TRANSLATE_NOOP("Core", "„%1“ ist beschädigt (Zeile %2 nach „end“)");

// The system's reasons for the commonest failures of reading and writing a
// file (errno), in place of the C library's English.
inline constexpr const char* SystemNoSpace = QT_TRANSLATE_NOOP("Core", "kein Platz mehr auf dem Gerät");
inline constexpr const char* SystemNotFound = QT_TRANSLATE_NOOP("Core", "Datei oder Verzeichnis nicht gefunden");
inline constexpr const char* SystemNoPermission = QT_TRANSLATE_NOOP("Core", "keine Berechtigung");
inline constexpr const char* SystemReadOnly = QT_TRANSLATE_NOOP("Core", "das Dateisystem ist nur lesbar");

// Ensembles, the record of a run and CSV (analysis/).
//: %1 the largest number of fleas, %2 the number asked for.
inline constexpr const char* EnsembleFleas = QT_TRANSLATE_NOOP("Core", "Ein Ensemble braucht 2 bis %1 Flöhe, nicht %2.");
//: %1 the number of fleas, %2 the fleas on the left at the start asked for.
inline constexpr const char* EnsembleStart = QT_TRANSLATE_NOOP("Core", "Ein Ensemble von %1 Flöhen kann nicht mit %2 Flöhen links beginnen.");
inline constexpr const char* EnsembleNoRuns = QT_TRANSLATE_NOOP("Core", "Ein Ensemble braucht mindestens einen Lauf.");
inline constexpr const char* EnsembleRunsEnd = QT_TRANSLATE_NOOP("Core", "Die Läufe eines Ensembles reichen bis höchstens 4294967294.");
//: %1 the largest number of fleas, %2 the number asked for.
inline constexpr const char* RecordFleas = QT_TRANSLATE_NOOP("Core", "Die Aufzeichnung eines Laufs braucht 2 bis %1 Flöhe, nicht %2.");
//: %1 fleas on the left, of %2 fleas in all.
inline constexpr const char* RecordBadLeft = QT_TRANSLATE_NOOP("Core", "Die Aufzeichnung des Laufs erhielt %1 Flöhe links, bei %2 Flöhen.");
//: %1 the largest number of fleas, %2 the number asked for.
inline constexpr const char* CsvFleas = QT_TRANSLATE_NOOP("Core", "Die Flohzahl muss zwischen 2 und %1 liegen, nicht bei %2.");
inline constexpr const char* CsvIncomplete = QT_TRANSLATE_NOOP("Core", "Das Ensemble ist unvollständig und lässt sich nicht schreiben.");

// The agreement of a run with the theory (analysis/Agreement).
//: The explanation of the correlated chi-square test shown beside its p-value.
inline constexpr const char* CorrelatedAgreementExplained = QT_TRANSLATE_NOOP("Core",
    "Die Zahl vergleicht, wie lange dieser eine Lauf bei jeder Aufteilung der Flöhe war, "
    "mit der Binomialverteilung. Weil bei jedem Sprung nur ein Floh den Hund wechselt, "
    "hängen aufeinanderfolgende Aufteilungen voneinander ab; ein gewöhnlicher "
    "Chi-Quadrat-Test übersieht das und meldet viel zu oft eine Abweichung, diese Prüfung "
    "rechnet es mit ein. Ein p-Wert unter 5 % kommt bei einem Lauf, der der Theorie "
    "folgt, nur etwa bei jedem zwanzigsten Lauf vor, sofern der Lauf viel mehr Sprünge "
    "hat als Flöhe.");

// The quiz "which way does the film run?" (analysis/TimeArrow), its verdict.
//: Before the verdict; %1 the number of bets it needs.
inline constexpr const char* QuizTooFew = QT_TRANSLATE_NOOP("Core", "Nach %1 Wetten steht hier, was das Ergebnis sagt.");
inline constexpr const char* QuizGuessing = QT_TRANSLATE_NOOP("Core", "So oft liegt man auch mit Raten richtig: Diese Ausschnitte verraten die Richtung der Zeit nicht.");
inline constexpr const char* QuizBetter = QT_TRANSLATE_NOOP("Core", "Öfter richtig, als Raten erklärt: Diese Ausschnitte verraten die Richtung der Zeit.");
inline constexpr const char* QuizWorse = QT_TRANSLATE_NOOP("Core", "Seltener richtig, als Raten erklärt: Die Ausschnitte verraten die Richtung, doch die Klasse deutet sie verkehrt.");

// Every text above, for a table to be filled from a catalogue.
inline constexpr const char* All[] = {
    LeftCount, RightCount, MaxLeft, MaxLeftEmpty, JumpCount, JumpCountEmpty,
    NotAnInteger,
    ShardUnreadable, ShardNotAShard, ShardOtherFormat, ShardOutOfRange, ShardBadLine,
    ShardFinalCounts, ShardNoSums, ShardTruncated, ShardNoEnd, NoShards, ShardDiffers, Seed,
    Fleas, Jumps, Start, OneRun, RunsFromTo, ShardsOverlap, ShardsMissing, ShardChanged, ShardLongLine,
    ShardTooManyJumps, ShardImpossibleSums, ShardAfterEnd,
    SystemNoSpace, SystemNotFound, SystemNoPermission, SystemReadOnly,
    EnsembleFleas, EnsembleStart, EnsembleNoRuns, EnsembleRunsEnd, RecordFleas, RecordBadLeft, CsvFleas,
    CsvIncomplete,
    CorrelatedAgreementExplained,
    QuizTooFew, QuizGuessing, QuizBetter, QuizWorse,
};

} // namespace CoreTexts
// clang-format on
