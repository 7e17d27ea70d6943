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
// The class's own results (analysis/ClassTable).
//: %1 the largest number of fleas, %2 the number asked for.
inline constexpr const char* ClassFleas = QT_TRANSLATE_NOOP("Core", "Die Klassentabelle braucht 2 bis %1 Flöhe, nicht %2.");
//: %1 the fleas on the left at the start asked for, %2 the number of fleas.
inline constexpr const char* ClassStart = QT_TRANSLATE_NOOP("Core", "Der Start links muss zwischen 0 und %2 liegen, nicht bei %1.");
//: %1 the largest number of jumps, %2 the number asked for.
inline constexpr const char* ClassJump = QT_TRANSLATE_NOOP("Core", "Die Zahl der Sprünge muss zwischen 0 und %1 liegen, nicht bei %2.");
//: A refusal of one line of the class table: %1 the line's number, counted from 1, %2 what is wrong with it.
inline constexpr const char* ClassLine = QT_TRANSLATE_NOOP("Core", "Zeile %1: %2");
//: %1 the text found where a number should be.
inline constexpr const char* ClassNotANumber = QT_TRANSLATE_NOOP("Core", "„%1“ ist keine Zahl.");
//: %1 the value, which should be a whole number.
inline constexpr const char* ClassNotWhole = QT_TRANSLATE_NOOP("Core", "%1 ist keine ganze Zahl.");
//: %1 the number of fleas, %2 the fewest jumps to the even split (N/2), %3 the time given.
inline constexpr const char* ClassTimeTooEarly = QT_TRANSLATE_NOOP("Core", "Bei %1 Flöhen ist die gleiche Aufteilung frühestens nach %2 Sprüngen erreicht, nicht nach %3.");
//: %1 the number of fleas, %2 the time given, an odd number.
inline constexpr const char* ClassTimeEven = QT_TRANSLATE_NOOP("Core", "Bei %1 Flöhen wird die gleiche Aufteilung nur nach einer geraden Zahl von Sprüngen erreicht, nicht nach %2.");
//: %1 the number of fleas, %2 the time given, an even number.
inline constexpr const char* ClassTimeOdd = QT_TRANSLATE_NOOP("Core", "Bei %1 Flöhen wird die gleiche Aufteilung nur nach einer ungeraden Zahl von Sprüngen erreicht, nicht nach %2.");
//: %1 the count given, %2 the number of fleas.
inline constexpr const char* ClassCountRange = QT_TRANSLATE_NOOP("Core", "%1 Flöhe links gibt es bei %2 Flöhen nicht (0 bis %2).");
//: %1 the number of jumps, %2 the fleas on the left at the start, %3 the count given (odd).
inline constexpr const char* ClassCountEven = QT_TRANSLATE_NOOP("Core", "Nach %1 Sprüngen von %2 links aus ist die Zahl links gerade, nicht %3.");
//: %1 the number of jumps, %2 the fleas on the left at the start, %3 the count given (even).
inline constexpr const char* ClassCountOdd = QT_TRANSLATE_NOOP("Core", "Nach %1 Sprüngen von %2 links aus ist die Zahl links ungerade, nicht %3.");
//: %1 the value given as a p-value.
inline constexpr const char* ClassPValueRange = QT_TRANSLATE_NOOP("Core", "Ein p-Wert liegt zwischen 0 und 1, nicht bei %1.");
//: %1 the group, %2 its first count, %3 the fleas on the left at the start.
inline constexpr const char* ClassRunStart = QT_TRANSLATE_NOOP("Core", "Der Handlauf von „%1“ beginnt bei %2, nicht beim Start links %3.");
//: %1 the group, %2 the count before, %3 the count after the step.
inline constexpr const char* ClassRunStep = QT_TRANSLATE_NOOP("Core", "Im Handlauf von „%1“ geht es von %2 auf %3; ein Sprung ändert die Zahl links um genau 1.");
//: %1 the line the file should have there.
inline constexpr const char* ClassCsvHeading = QT_TRANSLATE_NOOP("Core", "Erwartet wird „%1“.");
//: %1 the name of the quantity found in the file.
inline constexpr const char* ClassCsvQuantity = QT_TRANSLATE_NOOP("Core", "„%1“ ist keine Messgröße der Klassentabelle.");
inline constexpr const char* ClassCsvSettings = QT_TRANSLATE_NOOP("Core", "Erwartet werden die Messgröße und drei ganze Zahlen: Flöhe, Start links, Sprünge.");
inline constexpr const char* ClassCsvColumns = QT_TRANSLATE_NOOP("Core", "Erwartet werden zwei Spalten: Gruppe und Wert.");
inline constexpr const char* ClassCsvEmpty = QT_TRANSLATE_NOOP("Core", "Die Datei ist keine Klassentabelle: Sie ist leer.");
//: %1 the values in the table, %2 the fewest that get a verdict.
inline constexpr const char* ClassTooFew = QT_TRANSLATE_NOOP("Core", "Zu wenige Werte für ein Urteil: %1, nötig sind mindestens %2.");
//: %1 the number of values, %2 the p-value of the Kolmogorov-Smirnov test.
inline constexpr const char* ClassAgree = QT_TRANSLATE_NOOP("Core", "Die %1 Werte der Klasse passen zum exakten Gesetz (Kolmogorow-Smirnow-Test: p = %2).");
//: %1 the number of values, %2 the p-value of the Kolmogorov-Smirnov test (below 5 %).
inline constexpr const char* ClassDeviate = QT_TRANSLATE_NOOP("Core", "Die %1 Werte der Klasse weichen vom exakten Gesetz ab (Kolmogorow-Smirnow-Test: p = %2, unter 5 %).");
//: %1 the counts of the hand runs within the band, %2 all their counts, %3 the share in percent.
inline constexpr const char* ClassInBand = QT_TRANSLATE_NOOP("Core", "%1 von %2 Zahlen der Handläufe (%3 %) liegen im Band von zwei Standardabweichungen um den exakten Mittelwert; bei Läufen nach dem Gesetz sind es meist um 95 %.");
inline constexpr const char* ClassNoRun = QT_TRANSLATE_NOOP("Core", "Noch kein Handlauf: Tragt die Zahlen links der Reihe nach ein, mit dem Start links zuerst.");
//: The legend of the exact law of the first time T to the even split.
inline constexpr const char* ClassLawFirstEven = QT_TRANSLATE_NOOP("Core", "Exaktes Gesetz der ersten Zeit bis zur gleichen Aufteilung");
//: The legend of the exact law p_t(k); %1 the number of jumps t, %2 the start L_0.
inline constexpr const char* ClassLawLeft = QT_TRANSLATE_NOOP("Core", "Exaktes Gesetz p_t(k) nach t = %1 Sprüngen von %2 links aus");
inline constexpr const char* ClassLawUniform = QT_TRANSLATE_NOOP("Core", "Gleichverteilung der p-Werte bei fairen Läufen");
//: The legend of the band of a hand run; %1 the start L_0.
inline constexpr const char* ClassLawBand = QT_TRANSLATE_NOOP("Core", "Exakter Mittelwert ± 2 Standardabweichungen von %1 links aus");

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
    ClassFleas, ClassStart, ClassJump, ClassLine, ClassNotANumber, ClassNotWhole, ClassTimeTooEarly,
    ClassTimeEven, ClassTimeOdd, ClassCountRange, ClassCountEven, ClassCountOdd, ClassPValueRange,
    ClassRunStart, ClassRunStep, ClassCsvHeading, ClassCsvQuantity, ClassCsvSettings, ClassCsvColumns,
    ClassCsvEmpty, ClassTooFew, ClassAgree, ClassDeviate, ClassInBand, ClassNoRun, ClassLawFirstEven,
    ClassLawLeft, ClassLawUniform, ClassLawBand,
};

} // namespace CoreTexts
// clang-format on
