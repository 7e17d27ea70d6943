<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>--%1: „%2“ ist keine ganze Zahl von %3 bis %4</source>
        <translation>--%1: “%2” is not a whole number from %3 to %4</translation>
    </message>
    <message>
        <source>unbekannte Option „%1“ (--help nennt alle)</source>
        <translation>unknown option “%1” (--help lists them all)</translation>
    </message>
    <message>
        <source>%1 nimmt keinen Wert</source>
        <translation>%1 takes no value</translation>
    </message>
    <message>
        <source>%1: der Wert %2 fehlt</source>
        <translation>%1: the value %2 is missing</translation>
    </message>
    <message>
        <source>Kormelauf zeigt das Ehrenfest-Modell: Zwei Hunde teilen sich 2 bis 1000 Flöhe;
immer wieder springt ein zufällig gewählter Floh zum anderen Hund.
Mit --simulate schreibt es Läufe als CSV, ohne Fenster.

Ein einzelner Lauf (im Fenster und mit --simulate ohne --runs) zieht seine Flöhe
aus dem 32-Bit-Kongruenzgenerator des Programms: Nach 2^30 Sprüngen wiederholen
sich die Züge bis auf eine Umbenennung der Flöhe, und bei einer durch 4 teilbaren
Flohzahl geben die Startwerte S, S+2^30, S+2^31 und S+3·2^30 (mod 2^32) denselben
Lauf. Ein Ensemble (--runs M ab 2) zieht jeden Lauf aus einem eigenen Strom von
Philox4x32-10 zum Startwert: gleich für jede Zahl von Kernen und jede Aufteilung.

Exit-Status: 0 fertig; 1 Ausgabe nicht schreibbar oder keine Anzeige; 2 Fehler in
der Befehlszeile oder in Teilergebnissen; 130 und 143 abgebrochen (SIGINT, SIGTERM).</source>
        <translation>Kormelauf shows the Ehrenfest model: two dogs share 2 to 1000 fleas;
again and again a flea chosen at random jumps to the other dog.
With --simulate it writes runs as CSV, without a window.

A single run (in the window, and with --simulate without --runs) draws its fleas
from the program's 32-bit congruential generator: after 2^30 jumps the draws
repeat up to a renaming of the fleas, and for a number of fleas divisible by 4
the seeds S, S+2^30, S+2^31 and S+3·2^30 (mod 2^32) give the same run. An
ensemble (--runs M from 2) draws each run from a stream of its own of
Philox4x32-10 for the seed: the same for any number of cores and any split.

Exit status: 0 done; 1 output not writable or no display; 2 a mistake on the
command line or in the shards; 130 and 143 interrupted (SIGINT, SIGTERM).</translation>
    </message>
    <message>
        <source>Startwert S, 0 bis 4294967295: Jeder Lauf beginnt damit statt mit der Uhrzeit.</source>
        <translation>Seed S, 0 to 4294967295: every run starts from it instead of from the clock.</translation>
    </message>
    <message>
        <source>Schreibt einen Lauf (oder mit --runs viele) als CSV auf die Standardausgabe, ohne Fenster.</source>
        <translation>Writes a run (or with --runs many) as CSV to standard output, without a window.</translation>
    </message>
    <message>
        <source>Anzahl Flöhe, 2 bis 1000 (20): im Fenster vorgegeben, mit --simulate gerechnet.</source>
        <translation>Number of fleas, 2 to 1000 (20): preset in the window, computed with --simulate.</translation>
    </message>
    <message>
        <source>Mit --simulate: Sprünge je Lauf, 0 bis 10000000000 für einen Lauf, 0 bis 10000000 im Ensemble (1000).</source>
        <translation>With --simulate: jumps per run, 0 to 10000000000 for a single run, 0 to 10000000 in an ensemble (1000).</translation>
    </message>
    <message>
        <source>Mit --simulate: Anzahl unabhängiger Läufe, 1 bis 1000000 (1); ab 2 ein Ensemble.</source>
        <translation>With --simulate: number of independent runs, 1 to 1000000 (1); from 2 on an ensemble.</translation>
    </message>
    <message>
        <source>Mit --simulate und --seed: rechnet nur die Läufe R bis R+M-1 des Ensembles, R von 0 bis 4294967294, und schreibt sie als Teilergebnis für --merge.</source>
        <translation>With --simulate and --seed: computes only the runs R to R+M-1 of the ensemble, R from 0 to 4294967294, and writes them as a shard for --merge.</translation>
    </message>
    <message>
        <source>Fügt die Teilergebnisse DATEI … zusammen und schreibt die CSV des Ensembles, Byte für Byte wie auf einem Rechner gerechnet.</source>
        <translation>Merges the shards FILE … and writes the ensemble's CSV, byte for byte as if computed on one machine.</translation>
    </message>
    <message>
        <source>DATEI</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Mit --merge: ein Teilergebnis von --first-run.</source>
        <translation>With --merge: a shard written with --first-run.</translation>
    </message>
    <message>
        <source>[DATEI …]</source>
        <translation>[FILE …]</translation>
    </message>
    <message>
        <source>--%1 ist mehr als einmal angegeben</source>
        <translation>--%1 is given more than once</translation>
    </message>
    <message>
        <source>--%1 gilt nicht mit --merge: Startwert und Größen stehen in den Teilergebnissen</source>
        <translation>--%1 does not go with --merge: the seed and the sizes are in the shards</translation>
    </message>
    <message>
        <source>--merge braucht mindestens ein Teilergebnis</source>
        <translation>--merge needs at least one shard</translation>
    </message>
    <message>
        <source>unerwartetes Argument „%1“</source>
        <translation>unexpected argument “%1”</translation>
    </message>
    <message>
        <source>--%1 gilt nur mit --simulate</source>
        <translation>--%1 goes only with --simulate</translation>
    </message>
    <message>
        <source>--first-run braucht --seed: alle Teile eines Ensembles haben denselben Startwert</source>
        <translation>--first-run needs --seed: all parts of an ensemble have the same seed</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>Flohzahl links = %1</source>
        <extracomment>The readout of the fleas on the left dog; %1 the number, empty after Refresh.</extracomment>
        <translation>Fleas left = %1</translation>
    </message>
    <message>
        <source>Flohzahl rechts = %1</source>
        <extracomment>The readout of the fleas on the right dog; %1 the number, empty after Refresh.</extracomment>
        <translation>Fleas right = %1</translation>
    </message>
    <message>
        <source>Max. links = %1 = %2%</source>
        <extracomment>The largest count on the left so far (%1) and its share of all fleas in percent (%2).</extracomment>
        <translation>Max. left = %1 = %2%</translation>
    </message>
    <message>
        <source>Max. links = </source>
        <extracomment>The maximum's readout after Refresh, without numbers.</extracomment>
        <translation>Max. left = </translation>
    </message>
    <message>
        <source>Anzahl Sprünge: %1</source>
        <extracomment>The number of jumps so far (%1).</extracomment>
        <translation>Jumps: %1</translation>
    </message>
    <message>
        <source>Anzahl Sprünge =</source>
        <extracomment>The jump count's readout after Refresh, without a number.</extracomment>
        <translation>Jumps =</translation>
    </message>
    <message>
        <source>'%1' ist kein gültiger Integerwert</source>
        <extracomment>%1 the text typed in as the number of fleas.</extracomment>
        <translation>'%1' is not a valid integer value</translation>
    </message>
    <message>
        <source>„%1“ lässt sich nicht lesen: %2</source>
        <extracomment>%2 the system's reason.</extracomment>
        <translation>“%1” cannot be read: %2</translation>
    </message>
    <message>
        <source>„%1“ ist kein Teilergebnis von kormelauf --first-run</source>
        <translation>“%1” is no shard written by kormelauf --first-run</translation>
    </message>
    <message>
        <source>„%1“ hat das Format %2, dieses Programm liest nur Format %3</source>
        <extracomment>%2 the file's format, %3 the one this program reads.</extracomment>
        <translation>“%1” has format %2, this program reads only format %3</translation>
    </message>
    <message>
        <source>„%1“ ist beschädigt (Startwert oder Flohzahl außerhalb des Bereichs)</source>
        <translation>“%1” is damaged (seed or number of fleas out of range)</translation>
    </message>
    <message>
        <source>„%1“ ist beschädigt (Zeile „%2“)</source>
        <extracomment>%2 the line's keyword in the file, such as "runs".</extracomment>
        <translation>“%1” is damaged (line “%2”)</translation>
    </message>
    <message>
        <source>„%1“ ist beschädigt (die Endverteilung zählt nicht alle Läufe)</source>
        <translation>“%1” is damaged (the final distribution does not count every run)</translation>
    </message>
    <message>
        <source>„%1“ ist beschädigt (Zeile „sums“ fehlt)</source>
        <translation>“%1” is damaged (line “sums” missing)</translation>
    </message>
    <message>
        <source>„%1“ ist beschädigt oder abgeschnitten</source>
        <translation>“%1” is damaged or cut short</translation>
    </message>
    <message>
        <source>„%1“ ist beschädigt oder abgeschnitten (Zeile „end“ fehlt)</source>
        <translation>“%1” is damaged or cut short (line “end” missing)</translation>
    </message>
    <message>
        <source>keine Teilergebnisse angegeben</source>
        <translation>no shards given</translation>
    </message>
    <message>
        <source>„%1“ passt nicht zu „%2“: %3 %4 statt %5</source>
        <extracomment>%1 and %2 two files; %3 what differs (seed, number of fleas, jumps); %4 the value in %1, %5 the one in %2.</extracomment>
        <translation>“%1” does not fit “%2”: %3 %4 instead of %5</translation>
    </message>
    <message>
        <source>Startwert</source>
        <translation>seed</translation>
    </message>
    <message>
        <source>Flohzahl</source>
        <translation>number of fleas</translation>
    </message>
    <message>
        <source>Sprünge</source>
        <translation>jumps</translation>
    </message>
    <message>
        <source>Lauf %1</source>
        <extracomment>One run of an ensemble, by its number.</extracomment>
        <translation>run %1</translation>
    </message>
    <message>
        <source>Läufe %1 bis %2</source>
        <extracomment>The runs %1 to %2 of an ensemble.</extracomment>
        <translation>runs %1 to %2</translation>
    </message>
    <message>
        <source>„%1“ (%2) überschneidet sich mit „%3“ (%4)</source>
        <extracomment>%1 and %3 two files, %2 and %4 their runs ("Läufe 0 bis 9").</extracomment>
        <translation>“%1” (%2) overlaps “%3” (%4)</translation>
    </message>
    <message>
        <source>es fehlen die %1 (vor „%2“)</source>
        <extracomment>%1 the runs no file holds ("Läufe 3 bis 5"), %2 the file after them.</extracomment>
        <translation>%1 missing (before “%2”)</translation>
    </message>
    <message>
        <source>„%1“ hat sich während des Lesens geändert</source>
        <translation>“%1” changed while it was read</translation>
    </message>
    <message>
        <source>Ein Ensemble braucht 2 bis %1 Flöhe, nicht %2.</source>
        <extracomment>%1 the largest number of fleas, %2 the number asked for.</extracomment>
        <translation>An ensemble needs 2 to %1 fleas, not %2.</translation>
    </message>
    <message>
        <source>Ein Ensemble braucht mindestens einen Lauf.</source>
        <translation>An ensemble needs at least one run.</translation>
    </message>
    <message>
        <source>Die Läufe eines Ensembles reichen bis höchstens 4294967294.</source>
        <translation>The runs of an ensemble go up to 4294967294 at most.</translation>
    </message>
    <message>
        <source>Die Aufzeichnung eines Laufs braucht 2 bis %1 Flöhe, nicht %2.</source>
        <extracomment>%1 the largest number of fleas, %2 the number asked for.</extracomment>
        <translation>The record of a run needs 2 to %1 fleas, not %2.</translation>
    </message>
    <message>
        <source>Die Aufzeichnung des Laufs erhielt %1 Flöhe links, bei %2 Flöhen.</source>
        <extracomment>%1 fleas on the left, of %2 fleas in all.</extracomment>
        <translation>The record of the run was given %1 fleas on the left, of %2 fleas.</translation>
    </message>
    <message>
        <source>Die Flohzahl muss zwischen 2 und %1 liegen, nicht bei %2.</source>
        <extracomment>%1 the largest number of fleas, %2 the number asked for.</extracomment>
        <translation>The number of fleas must be between 2 and %1, not %2.</translation>
    </message>
    <message>
        <source>Das Ensemble ist unvollständig und lässt sich nicht schreiben.</source>
        <translation>The ensemble is incomplete and cannot be written.</translation>
    </message>
    <message>
        <source>Die Zahl vergleicht, wie lange dieser eine Lauf bei jeder Aufteilung der Flöhe war, mit der Binomialverteilung. Weil bei jedem Sprung nur ein Floh den Hund wechselt, hängen aufeinanderfolgende Aufteilungen voneinander ab; ein gewöhnlicher Chi-Quadrat-Test übersieht das und meldet viel zu oft eine Abweichung, diese Prüfung rechnet es mit ein. Ein p-Wert unter 5 % kommt bei einem Lauf, der der Theorie folgt, nur etwa bei jedem zwanzigsten Lauf vor, sofern der Lauf viel mehr Sprünge hat als Flöhe.</source>
        <extracomment>The explanation of the correlated chi-square test shown beside its p-value.</extracomment>
        <translation>The figure compares how long this one run spent at each split of the fleas with the binomial distribution. Since only one flea changes dogs at each jump, successive splits depend on each other; an ordinary chi-square test overlooks that and reports a deviation far too often, this test takes it into account. A p-value below 5 % occurs for a run that follows the theory only in about one run in twenty, provided the run has many more jumps than fleas.</translation>
    </message>
</context>
<context>
    <name>JpegImage</name>
    <message>
        <source>JPEG-Bild nicht lesbar: %1</source>
        <translation>JPEG picture not readable: %1</translation>
    </message>
    <message>
        <source>Qt fehlt das Bildformat-Modul für JPEG</source>
        <translation>Qt lacks the image format module for JPEG</translation>
    </message>
    <message>
        <source>keine JPEG-Daten</source>
        <translation>no JPEG data</translation>
    </message>
    <message>
        <source>ungültige Bilddaten</source>
        <translation>invalid picture data</translation>
    </message>
    <message>
        <source>Bilddaten unvollständig</source>
        <translation>picture data incomplete</translation>
    </message>
    <message>
        <source>Bildende vor dem Ende der Daten</source>
        <translation>end of the picture before the end of the data</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>SVG-Bild nicht lesbar</source>
        <translation>SVG picture not readable</translation>
    </message>
</context>
<context>
    <name>Simulate</name>
    <message>
        <source>%1 % fertig, %2 Mio. Sprünge/s, noch %3</source>
        <translation>%1 % done, %2 M jumps/s, %3 left</translation>
    </message>
    <message>
        <source>Startwert %1; dasselbe Ensemble mit --seed %1</source>
        <translation>seed %1; the same ensemble with --seed %1</translation>
    </message>
    <message>
        <source>Startwert %1; derselbe Lauf mit --seed %1</source>
        <translation>seed %1; the same run with --seed %1</translation>
    </message>
    <message>
        <source>die Ausgabe lässt sich nicht schreiben: %1</source>
        <translation>the output cannot be written: %1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>keine Anzeige erreichbar für die Plattform %1</source>
        <translation>no display reachable for the platform %1</translation>
    </message>
    <message>
        <source>keine Anzeige erreichbar (DISPLAY %1, kein Wayland-Compositor)</source>
        <translation>no display reachable (DISPLAY %1, no Wayland compositor)</translation>
    </message>
    <message>
        <source>keine Anzeige erreichbar (DISPLAY nicht gesetzt, kein Wayland-Compositor)</source>
        <translation>no display reachable (DISPLAY not set, no Wayland compositor)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Anzahl Flöhe (min. 2; max. 1000):</source>
        <translation>Fleas (min. 2; max. 1000):</translation>
    </message>
    <message>
        <source>Tempo:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Simulation zum Kormelaufssatz
oder vom Ziel der max. Unordnung. (Entropie)

Zu Beginn hat der Hund rechts alle Flöhe und der Hund links keine.
Beim zufälligen Aufruf eines Flohs wechselt dieser jeweils den Hund.</source>
        <translation>Simulation of the Kormelauf theorem
or of the goal of max. disorder. (Entropy)

At first the right dog has all the fleas and the left dog none.
Each flea called at random changes over to the other dog.</translation>
    </message>
    <message>
        <source>Flohzahl links: 0</source>
        <translation>Fleas left: 0</translation>
    </message>
    <message>
        <source>Flohzahl rechts: 20</source>
        <translation>Fleas right: 20</translation>
    </message>
    <message>
        <source>Anteil links</source>
        <translation>Share on the left</translation>
    </message>
    <message>
        <source>Hund links</source>
        <translation>Left dog</translation>
    </message>
    <message>
        <source>Hund rechts</source>
        <translation>Right dog</translation>
    </message>
    <message>
        <source>Anzahl Sprünge = </source>
        <translation>Jumps = </translation>
    </message>
    <message>
        <source>Max. links = 0</source>
        <translation>Max. left = 0</translation>
    </message>
    <message>
        <source>Floh</source>
        <translation>Flea</translation>
    </message>
    <message>
        <source>Verlauf</source>
        <translation>Trace</translation>
    </message>
    <message>
        <source>Verlauf des Anteils links über die letzten 200 Sprünge</source>
        <translation>The share on the left over the last 200 jumps</translation>
    </message>
    <message>
        <source>Bild fehlt: %1</source>
        <translation>Picture missing: %1</translation>
    </message>
    <message>
        <source>Analyse…</source>
        <translation>Analysis…</translation>
    </message>
    <message>
        <source>1 Millisekunde je Sprung</source>
        <translation>1 millisecond per jump</translation>
    </message>
    <message>
        <source>%1 Millisekunden je Sprung</source>
        <translation>%1 milliseconds per jump</translation>
    </message>
</context>
<context>
    <name>Timer</name>
    <message>
        <source>Nicht genügend Timer verfügbar</source>
        <translation>Not enough timers available</translation>
    </message>
</context>
</TS>
