<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>AnalysisTexts</name>
    <message>
        <source>de</source>
        <comment>The language of the texts: the ISO 639 code of the catalogue&apos;s language</comment>
        <translation>en</translation>
    </message>
    <message>
        <source>1 Sprung</source>
        <translation>1 jump</translation>
    </message>
    <message>
        <source>%1 Sprünge</source>
        <translation>%1 jumps</translation>
    </message>
    <message>
        <source>%1 Sprüngen</source>
        <comment>after &quot;nach&quot; or &quot;von&quot;</comment>
        <translation>%1 jumps</translation>
    </message>
    <message>
        <source>%1 Jahr</source>
        <translation>%1 year</translation>
    </message>
    <message>
        <source>%1 Jahre</source>
        <translation>%1 years</translation>
    </message>
    <message>
        <source>%1 Tag</source>
        <translation>%1 day</translation>
    </message>
    <message>
        <source>%1 Tage</source>
        <translation>%1 days</translation>
    </message>
    <message>
        <source>%1 Stunde</source>
        <translation>%1 hour</translation>
    </message>
    <message>
        <source>%1 Stunden</source>
        <translation>%1 hours</translation>
    </message>
    <message>
        <source>%1 Minute</source>
        <translation>%1 minute</translation>
    </message>
    <message>
        <source>%1 Minuten</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>%1 Sekunde</source>
        <translation>%1 second</translation>
    </message>
    <message>
        <source>%1 Sekunden</source>
        <translation>%1 seconds</translation>
    </message>
    <message>
        <source>%1 Millisekunde</source>
        <translation>%1 millisecond</translation>
    </message>
    <message>
        <source>%1 Millisekunden</source>
        <translation>%1 milliseconds</translation>
    </message>
    <message>
        <source>noch etwa %1</source>
        <comment>time left</comment>
        <translation>about %1 left</translation>
    </message>
    <message>
        <source>Freiheitsgrad</source>
        <translation>degree of freedom</translation>
    </message>
    <message>
        <source>Freiheitsgraden</source>
        <translation>degrees of freedom</translation>
    </message>
    <message>
        <source>χ² = %1 bei %2 %3, p = %4</source>
        <comment>%3: degree(s) of freedom</comment>
        <translation>χ² = %1 with %2 %3, p = %4</translation>
    </message>
</context>
<context>
    <name>AnalysisWindow</name>
    <message>
        <source>Lauf als CSV speichern…</source>
        <translation>Save Run as CSV…</translation>
    </message>
    <message>
        <source>Kormelauf – Analyse</source>
        <translation>Kormelauf – Analysis</translation>
    </message>
    <message>
        <source>&amp;Verlauf</source>
        <translation>&amp;History</translation>
    </message>
    <message>
        <source>V&amp;erteilung</source>
        <translation>&amp;Distribution</translation>
    </message>
    <message>
        <source>E&amp;ntropie</source>
        <translation>E&amp;ntropy</translation>
    </message>
    <message>
        <source>&amp;Wiederkehr</source>
        <translation>&amp;Recurrence</translation>
    </message>
    <message>
        <source>Ense&amp;mble</source>
        <translation>Ense&amp;mble</translation>
    </message>
    <message>
        <source>Den ganzen Lauf Sprung für Sprung als CSV-Tabelle speichern (wie „kormelauf --simulate“)</source>
        <translation>Save the whole run, jump by jump, as a CSV table (as “kormelauf --simulate” writes it)</translation>
    </message>
    <message>
        <source>Lauf als CSV speichern</source>
        <translation>Save Run as CSV</translation>
    </message>
    <message>
        <source>kormelauf-lauf-%1.csv</source>
        <comment>the file name offered</comment>
        <translation>kormelauf-run-%1.csv</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Der Lauf wird schon gespeichert.</source>
        <translation>The run is being saved already.</translation>
    </message>
    <message>
        <source>Noch kein Lauf: Es gibt nichts zu speichern.</source>
        <translation>No run yet: there is nothing to save.</translation>
    </message>
    <message>
        <source>&amp;Zeitpfeil</source>
        <translation>&amp;Time&apos;s arrow</translation>
    </message>
    <message>
        <source>&amp;Klasse</source>
        <translation>C&amp;lass</translation>
    </message>
</context>
<context>
    <name>ChartPanel</name>
    <message>
        <source>Als PNG speichern…</source>
        <translation>Save as PNG…</translation>
    </message>
    <message>
        <source>Als SVG speichern…</source>
        <translation>Save as SVG…</translation>
    </message>
    <message>
        <source>Dieses Diagramm als Bild (PNG) speichern</source>
        <translation>Save this plot as a picture (PNG)</translation>
    </message>
    <message>
        <source>Dieses Diagramm als Vektorgrafik (SVG) speichern</source>
        <translation>Save this plot as a vector graphic (SVG)</translation>
    </message>
    <message>
        <source>Diagramm als PNG speichern</source>
        <translation>Save Plot as PNG</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message>
        <source>Diagramm als SVG speichern</source>
        <translation>Save Plot as SVG</translation>
    </message>
    <message>
        <source>SVG-Grafiken (*.svg)</source>
        <translation>SVG graphics (*.svg)</translation>
    </message>
</context>
<context>
    <name>ClassTab</name>
    <message>
        <source>E&amp;infügen</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Zeilen &amp;löschen</source>
        <translation>Delete ro&amp;ws</translation>
    </message>
    <message>
        <source>Lee&amp;ren</source>
        <translation>Cl&amp;ear</translation>
    </message>
    <message>
        <source>La&amp;den…</source>
        <translation>L&amp;oad…</translation>
    </message>
    <message>
        <source>&amp;Speichern…</source>
        <translation>&amp;Save…</translation>
    </message>
    <message>
        <source>Klasse: die gemessenen Werte der Gruppen neben dem exakten Gesetz</source>
        <translation>Class: the groups&apos; measured values beside the exact law</translation>
    </message>
    <message>
        <source>kormelauf-klasse</source>
        <comment>the file name offered</comment>
        <translation>kormelauf-class</translation>
    </message>
    <message>
        <source>Erste Zeit bis zur gleichen Aufteilung</source>
        <translation>First time to the even split</translation>
    </message>
    <message>
        <source>Flöhe links nach t Sprüngen</source>
        <translation>Fleas on the left after t jumps</translation>
    </message>
    <message>
        <source>p-Wert eines fairen Laufs</source>
        <translation>p-value of a fair run</translation>
    </message>
    <message>
        <source>Handlauf mit Würfel oder Münze</source>
        <translation>Run by hand with a die or a coin</translation>
    </message>
    <message>
        <source>Gruppe</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Klassentabelle</source>
        <translation>Class table</translation>
    </message>
    <message>
        <source>Eine Zeile je Messung: die Gruppe und ihr Wert. Strg+V fügt Zeilen aus der Zwischenablage ein, Entf löscht die gewählten Zeilen.</source>
        <translation>One row per measurement: the group and its value. Ctrl+V pastes rows from the clipboard, Delete removes the selected rows.</translation>
    </message>
    <message>
        <source>Werte aus der Zwischenablage anfügen: einer je Zeile, oder „Gruppe;Wert“, mit Komma oder Punkt</source>
        <translation>Add values from the clipboard: one per line, or “group;value”, with a comma or a point</translation>
    </message>
    <message>
        <source>Die Klasse: Anteil der Werte</source>
        <translation>The class: share of the values</translation>
    </message>
    <message>
        <source>Exakter Mittelwert E[L_t]</source>
        <translation>Exact mean E[L_t]</translation>
    </message>
    <message>
        <source>Blaue Balken: wie oft die Klasse jeden Wert gemessen hat, als Anteil. Schwarze Punkte: das exakte Gesetz. Bei Handläufen: jeder Lauf als blaue Linie im grauen Band von zwei Standardabweichungen um den exakten Mittelwert. Das Urteil steht unter dem Diagramm.</source>
        <translation>Blue bars: how often the class measured each value, as a share. Black dots: the exact law. For runs by hand: each run as a blue line in the grey band of two standard deviations about the exact mean. The verdict is below the chart.</translation>
    </message>
    <message>
        <source>Messgröße:</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <source>Flöhe N:</source>
        <translation>Fleas N:</translation>
    </message>
    <message>
        <source>Start links L₀:</source>
        <translation>Start on the left L₀:</translation>
    </message>
    <message>
        <source>Sprünge t:</source>
        <translation>Jumps t:</translation>
    </message>
    <message>
        <source>Die Tabelle wird bei jeder Änderung im Datenordner des Programms gesichert und beim nächsten Start wieder geladen.</source>
        <translation>The table is kept in the program&apos;s data folder at every change and loaded again at the next start.</translation>
    </message>
    <message>
        <source>Klassentabelle laden</source>
        <translation>Load class table</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Klassentabelle speichern</source>
        <translation>Save class table</translation>
    </message>
    <message>
        <source>kormelauf-klasse.csv</source>
        <comment>the file name offered</comment>
        <translation>kormelauf-class.csv</translation>
    </message>
    <message>
        <source>Die gesicherte Tabelle war nicht lesbar und liegt nun in „%1“: %2</source>
        <translation>The kept table could not be read and is now in “%1”: %2</translation>
    </message>
    <message>
        <source>Die Tabelle ließ sich nicht sichern: %1</source>
        <translation>The table could not be kept: %1</translation>
    </message>
    <message>
        <source>„%1“ ist nicht geladen: %2</source>
        <translation>“%1” is not loaded: %2</translation>
    </message>
    <message>
        <source>Die erste Zeit bis zur gleichen Aufteilung zählt vom Start des Programms an: alle Flöhe rechts.</source>
        <translation>The first time to the even split counts from the program&apos;s start: all fleas on the right.</translation>
    </message>
    <message>
        <source>Ein Handlauf: die Zahlen links einer Gruppe der Reihe nach, vom Start an.</source>
        <translation>A run by hand: a group&apos;s counts on the left one after another, from the start.</translation>
    </message>
    <message>
        <source>Handlauf</source>
        <translation>Run by hand</translation>
    </message>
    <message>
        <source>Sprünge t</source>
        <translation>Jumps t</translation>
    </message>
    <message>
        <source>Flöhe links L_t</source>
        <translation>Fleas on the left L_t</translation>
    </message>
    <message>
        <source>Erste Zeit bis zur gleichen Aufteilung (Sprünge)</source>
        <translation>First time to the even split (jumps)</translation>
    </message>
    <message>
        <source>p-Wert</source>
        <translation>p-value</translation>
    </message>
    <message>
        <source>Anteil (%)</source>
        <translation>Share (%)</translation>
    </message>
</context>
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
from the program&apos;s 32-bit congruential generator: after 2^30 jumps the draws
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
        <source>Mit --simulate: Anzahl unabhängiger Läufe, 1 bis 1000000 (1); ab 2 ein Ensemble.</source>
        <translation>With --simulate: number of independent runs, 1 to 1000000 (1); from 2 on an ensemble.</translation>
    </message>
    <message>
        <source>Mit --simulate und --seed: rechnet nur die Läufe R bis R+M-1 des Ensembles, R von 0 bis 4294967294, und schreibt sie als Teilergebnis für --merge.</source>
        <translation>With --simulate and --seed: computes only the runs R to R+M-1 of the ensemble, R from 0 to 4294967294, and writes them as a shard for --merge.</translation>
    </message>
    <message>
        <source>Fügt die Teilergebnisse DATEI … zusammen und schreibt die CSV des Ensembles, Byte für Byte wie auf einem Rechner gerechnet.</source>
        <translation>Merges the shards FILE … and writes the ensemble&apos;s CSV, byte for byte as if computed on one machine.</translation>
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
    <message>
        <source>Optionen von Qt für das Fenster (siehe die Dokumentation von QGuiApplication und QApplication):</source>
        <translation>Qt&apos;s options for the window (see the documentation of QGuiApplication and QApplication):</translation>
    </message>
    <message>
        <source>WERT</source>
        <translation>VALUE</translation>
    </message>
    <message>
        <source>--every gilt nicht mit --first-run: ein Teilergebnis hält jeden Sprung, --merge kann auslassen</source>
        <translation>--every does not apply with --first-run: a shard holds every jump, --merge can leave some out</translation>
    </message>
    <message>
        <source>--comment gilt nicht mit --first-run: ein Teilergebnis hat sein eigenes Format</source>
        <translation>--comment does not apply with --first-run: a shard has a format of its own</translation>
    </message>
    <message>
        <source>Mit --simulate oder --theory: Sprünge, 0 bis 10000000000 für einen Lauf oder die Theorie, 0 bis 10000000 je Lauf im Ensemble (1000).</source>
        <translation>With --simulate or --theory: jumps, 0 to 10000000000 for a single run or the theory, 0 to 10000000 per run in an ensemble (1000).</translation>
    </message>
    <message>
        <source>Mit --simulate, --theory oder --merge: schreibt nur jeden K-ten Sprung und den letzten, K von 1 bis 10000000000 (1), etwa für eine Tabellenkalkulation.</source>
        <translation>With --simulate, --theory or --merge: writes only every K-th jump and the last, K from 1 to 10000000000 (1), for a spreadsheet, say.</translation>
    </message>
    <message>
        <source>Mit --simulate, --theory oder --merge: beginnt die CSV mit Zeilen nach #, die sagen, wie sie entstand: Version, Befehlszeile, Startwert, Zufallsgenerator, Anfang.</source>
        <translation>With --simulate, --theory or --merge: begins the CSV with lines after # that say how it was made: version, command line, seed, random generator, start.</translation>
    </message>
    <message>
        <source>Schreibt die exakte Theorie als CSV, ohne Lauf: E[L_t] und Var L_t für --fleas, --start und --jumps, mit --every ausgedünnt.</source>
        <translation>Writes the exact theory as CSV, without a run: E[L_t] and Var L_t for --fleas, --start and --jumps, thinned by --every.</translation>
    </message>
    <message>
        <source>Mit --theory: dazu je Sprung den Abstand d(t) zum Gleichgewicht seiner Parität und die exakte Verteilung p_t(k) für jedes k von 0 bis N.</source>
        <translation>With --theory: for every jump also the distance d(t) to the equilibrium of its parity and the exact law p_t(k) for every k from 0 to N.</translation>
    </message>
    <message>
        <source>--law gilt nur mit --theory</source>
        <translation>--law goes only with --theory</translation>
    </message>
    <message>
        <source>--%1 gilt nicht mit --theory: die Theorie kennt keinen Zufall</source>
        <translation>--%1 does not go with --theory: the theory draws nothing at random</translation>
    </message>
    <message>
        <source>--%1 gilt nur mit --simulate oder --theory</source>
        <translation>--%1 goes only with --simulate or --theory</translation>
    </message>
    <message>
        <source>Öffnet mit dem Fenster die Vorführung (auch F3 im Fenster).</source>
        <translation>Opens the presentation view with the window (also F3 in the window).</translation>
    </message>
    <message>
        <source>--present gilt nicht mit --%1: die Vorführung ist ein Fenster</source>
        <translation>--present does not go with --%1: the presentation view is a window</translation>
    </message>
    <message>
        <source>--lang: „%1“ ist keine der Sprachen %2</source>
        <translation>--lang: “%1” is none of the languages %2</translation>
    </message>
    <message>
        <source>--tab: „%1“ ist keiner der Reiter %2</source>
        <translation>--tab: “%1” is none of the tabs %2</translation>
    </message>
    <message>
        <source>--speed: „%1“ ist keine Zahl von %2 bis %3 (mit Dezimalpunkt)</source>
        <translation>--speed: “%1” is not a number from %2 to %3 (with a decimal point)</translation>
    </message>
    <message>
        <source>Mit --simulate, --theory oder --present: Die Flöhe 1 bis L0 beginnen auf dem linken Hund, L0 von 0 bis N (0); die exakte Theorie gilt von dort.</source>
        <translation>With --simulate, --theory or --present: fleas 1 to L0 begin on the left dog, L0 from 0 to N (0); the exact theory is taken from there.</translation>
    </message>
    <message>
        <source>Stellt den Regler „Tempo“ des Fensters auf P, 1 bis 50 (10).</source>
        <translation>Sets the window’s speed slider to P, 1 to 50 (10).</translation>
    </message>
    <message>
        <source>Sprünge je Sekunde in der Vorführung, V von 0.5 bis 1000 (2).</source>
        <translation>Jumps a second in the presentation view, V from 0.5 to 1000 (2).</translation>
    </message>
    <message>
        <source>Sprache des Programms, de oder en, statt der aus LANG und LANGUAGE.</source>
        <translation>The program’s language, de or en, instead of the one from LANG and LANGUAGE.</translation>
    </message>
    <message>
        <source>Öffnet die Analyse beim Reiter NAME: history, distribution, entropy, returns, ensemble, quiz (Zeitpfeil) oder class (Klasse); mit --present die des Laufs der Vorführung.</source>
        <translation>Opens the analysis at the tab NAME: history, distribution, entropy, returns, ensemble, quiz (Time’s arrow) or class (Class); with --present the one of the presentation view’s run.</translation>
    </message>
    <message>
        <source>--%1 gilt nicht mit --%2: es gilt dem Fenster</source>
        <translation>--%1 does not go with --%2: it is for the window</translation>
    </message>
    <message>
        <source>--start gilt nur mit --simulate, --theory oder --present: das Fenster beginnt jeden Lauf mit allen Flöhen rechts</source>
        <translation>--start goes only with --simulate, --theory or --present: the window begins every run with all fleas on the right</translation>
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
        <extracomment>The maximum&apos;s readout after Refresh, without numbers.</extracomment>
        <translation>Max. left = </translation>
    </message>
    <message>
        <source>Anzahl Sprünge: %1</source>
        <extracomment>The number of jumps so far (%1).</extracomment>
        <translation>Jumps: %1</translation>
    </message>
    <message>
        <source>Anzahl Sprünge =</source>
        <extracomment>The jump count&apos;s readout after Refresh, without a number.</extracomment>
        <translation>Jumps =</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <extracomment>%1 the text typed in as the number of fleas.</extracomment>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>„%1“ lässt sich nicht lesen: %2</source>
        <extracomment>%2 the system&apos;s reason.</extracomment>
        <translation>“%1” cannot be read: %2</translation>
    </message>
    <message>
        <source>„%1“ ist kein Teilergebnis von kormelauf --first-run</source>
        <translation>“%1” is no shard written by kormelauf --first-run</translation>
    </message>
    <message>
        <source>„%1“ ist beschädigt (Startwert oder Flohzahl außerhalb des Bereichs)</source>
        <translation>“%1” is damaged (seed or number of fleas out of range)</translation>
    </message>
    <message>
        <source>„%1“ ist beschädigt (Zeile „%2“)</source>
        <extracomment>%2 the line&apos;s keyword in the file, such as &quot;runs&quot;.</extracomment>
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
        <extracomment>%1 and %3 two files, %2 and %4 their runs (&quot;Läufe 0 bis 9&quot;).</extracomment>
        <translation>“%1” (%2) overlaps “%3” (%4)</translation>
    </message>
    <message>
        <source>es fehlen die %1 (vor „%2“)</source>
        <extracomment>%1 the runs no file holds (&quot;Läufe 3 bis 5&quot;), %2 the file after them.</extracomment>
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
        <translation>The figure compares how long this one run spent at each split of the fleas with the binomial distribution. Because only one flea changes dogs at each jump, successive splits depend on each other; an ordinary chi-square test overlooks that and reports a deviation far too often; this test takes it into account. For runs that follow the theory, a p-value below 5 % occurs in only about one run in twenty, provided the run has many more jumps than fleas.</translation>
    </message>
    <message>
        <source>„%1“ ist beschädigt (Zeile %2 ist zu lang)</source>
        <extracomment>%2 the number of the line, counted from 1.</extracomment>
        <translation>“%1” is damaged (line %2 is too long)</translation>
    </message>
    <message>
        <source>„%1“ ist beschädigt (Zeile %2: %3 Sprünge, höchstens %4)</source>
        <extracomment>%2 the number of the line; %3 the jumps it gives, %4 the most a shard can have.</extracomment>
        <translation>“%1” is damaged (line %2: %3 jumps, at most %4)</translation>
    </message>
    <message>
        <source>„%1“ ist beschädigt (Zeile %2: Summen, die kein Ensemble haben kann)</source>
        <extracomment>%2 the number of the line whose sums of the left counts cannot come from any runs.</extracomment>
        <translation>“%1” is damaged (line %2: sums that no ensemble can have)</translation>
    </message>
    <message>
        <source>„%1“ ist beschädigt (Zeile %2 nach „end“)</source>
        <extracomment>%2 the number of the first line after the line &quot;end&quot;.</extracomment>
        <translation>“%1” is damaged (line %2 after “end”)</translation>
    </message>
    <message>
        <source>kein Platz mehr auf dem Gerät</source>
        <translation>no space left on device</translation>
    </message>
    <message>
        <source>Datei oder Verzeichnis nicht gefunden</source>
        <translation>no such file or directory</translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>das Dateisystem ist nur lesbar</source>
        <translation>read-only file system</translation>
    </message>
    <message>
        <source>„%1“ hat das Format %2, dieses Programm liest die Formate %3 und %4</source>
        <extracomment>%2 the file&apos;s format, %3 and %4 the ones this program reads.</extracomment>
        <translation>“%1” has format %2, this program reads formats %3 and %4</translation>
    </message>
    <message>
        <source>Start links</source>
        <extracomment>The fleas on the left dog at the start of every run (L_0), as a shard&apos;s setting.</extracomment>
        <translation>start</translation>
    </message>
    <message>
        <source>Ein Ensemble von %1 Flöhen kann nicht mit %2 Flöhen links beginnen.</source>
        <extracomment>%1 the number of fleas, %2 the fleas on the left at the start asked for.</extracomment>
        <translation>An ensemble of %1 fleas cannot begin with %2 fleas on the left.</translation>
    </message>
    <message>
        <source>Nach %1 Wetten steht hier, was das Ergebnis sagt.</source>
        <extracomment>Before the verdict; %1 the number of bets it needs.</extracomment>
        <translation>After %1 bets, this line tells what the score says.</translation>
    </message>
    <message>
        <source>So oft liegt man auch mit Raten richtig: Diese Ausschnitte verraten die Richtung der Zeit nicht.</source>
        <translation>Guessing is right as often: these stretches do not give away the direction of time.</translation>
    </message>
    <message>
        <source>Öfter richtig, als Raten erklärt: Diese Ausschnitte verraten die Richtung der Zeit.</source>
        <translation>Right more often than guessing explains: these stretches give away the direction of time.</translation>
    </message>
    <message>
        <source>Seltener richtig, als Raten erklärt: Die Ausschnitte verraten die Richtung, doch die Klasse deutet sie verkehrt.</source>
        <translation>Right less often than guessing explains: the stretches give away the direction, but the class reads it the wrong way round.</translation>
    </message>
    <message>
        <source>Die Klassentabelle braucht 2 bis %1 Flöhe, nicht %2.</source>
        <extracomment>%1 the largest number of fleas, %2 the number asked for.</extracomment>
        <translation>The class table needs 2 to %1 fleas, not %2.</translation>
    </message>
    <message>
        <source>Der Start links muss zwischen 0 und %2 liegen, nicht bei %1.</source>
        <extracomment>%1 the fleas on the left at the start asked for, %2 the number of fleas.</extracomment>
        <translation>The start on the left must lie between 0 and %2, not at %1.</translation>
    </message>
    <message>
        <source>Die Zahl der Sprünge muss zwischen 0 und %1 liegen, nicht bei %2.</source>
        <extracomment>%1 the largest number of jumps, %2 the number asked for.</extracomment>
        <translation>The number of jumps must lie between 0 and %1, not at %2.</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <extracomment>A refusal of one line of the class table: %1 the line&apos;s number, counted from 1, %2 what is wrong with it.</extracomment>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>„%1“ ist keine Zahl.</source>
        <extracomment>%1 the text found where a number should be.</extracomment>
        <translation>“%1” is not a number.</translation>
    </message>
    <message>
        <source>%1 ist keine ganze Zahl.</source>
        <extracomment>%1 the value, which should be a whole number.</extracomment>
        <translation>%1 is not a whole number.</translation>
    </message>
    <message>
        <source>Bei %1 Flöhen ist die gleiche Aufteilung frühestens nach %2 Sprüngen erreicht, nicht nach %3.</source>
        <extracomment>%1 the number of fleas, %2 the fewest jumps to the even split (N/2), %3 the time given.</extracomment>
        <translation>With %1 fleas the even split is reached after %2 jumps at the earliest, not after %3.</translation>
    </message>
    <message>
        <source>Bei %1 Flöhen wird die gleiche Aufteilung nur nach einer geraden Zahl von Sprüngen erreicht, nicht nach %2.</source>
        <extracomment>%1 the number of fleas, %2 the time given, an odd number.</extracomment>
        <translation>With %1 fleas the even split is reached only after an even number of jumps, not after %2.</translation>
    </message>
    <message>
        <source>Bei %1 Flöhen wird die gleiche Aufteilung nur nach einer ungeraden Zahl von Sprüngen erreicht, nicht nach %2.</source>
        <extracomment>%1 the number of fleas, %2 the time given, an even number.</extracomment>
        <translation>With %1 fleas the even split is reached only after an odd number of jumps, not after %2.</translation>
    </message>
    <message>
        <source>%1 Flöhe links gibt es bei %2 Flöhen nicht (0 bis %2).</source>
        <extracomment>%1 the count given, %2 the number of fleas.</extracomment>
        <translation>%1 fleas on the left cannot be with %2 fleas (0 to %2).</translation>
    </message>
    <message>
        <source>Nach %1 Sprüngen von %2 links aus ist die Zahl links gerade, nicht %3.</source>
        <extracomment>%1 the number of jumps, %2 the fleas on the left at the start, %3 the count given (odd).</extracomment>
        <translation>After %1 jumps from %2 on the left the count on the left is even, not %3.</translation>
    </message>
    <message>
        <source>Nach %1 Sprüngen von %2 links aus ist die Zahl links ungerade, nicht %3.</source>
        <extracomment>%1 the number of jumps, %2 the fleas on the left at the start, %3 the count given (even).</extracomment>
        <translation>After %1 jumps from %2 on the left the count on the left is odd, not %3.</translation>
    </message>
    <message>
        <source>Ein p-Wert liegt zwischen 0 und 1, nicht bei %1.</source>
        <extracomment>%1 the value given as a p-value.</extracomment>
        <translation>A p-value lies between 0 and 1, not at %1.</translation>
    </message>
    <message>
        <source>Der Handlauf von „%1“ beginnt bei %2, nicht beim Start links %3.</source>
        <extracomment>%1 the group, %2 its first count, %3 the fleas on the left at the start.</extracomment>
        <translation>The run by hand of “%1” begins at %2, not at the start on the left, %3.</translation>
    </message>
    <message>
        <source>Im Handlauf von „%1“ geht es von %2 auf %3; ein Sprung ändert die Zahl links um genau 1.</source>
        <extracomment>%1 the group, %2 the count before, %3 the count after the step.</extracomment>
        <translation>The run by hand of “%1” goes from %2 to %3; a jump changes the count on the left by exactly 1.</translation>
    </message>
    <message>
        <source>Erwartet wird „%1“.</source>
        <extracomment>%1 the line the file should have there.</extracomment>
        <translation>Expected: “%1”.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Messgröße der Klassentabelle.</source>
        <extracomment>%1 the name of the quantity found in the file.</extracomment>
        <translation>“%1” is not a quantity of the class table.</translation>
    </message>
    <message>
        <source>Erwartet werden die Messgröße und drei ganze Zahlen: Flöhe, Start links, Sprünge.</source>
        <translation>Expected: the quantity and three whole numbers: fleas, start on the left, jumps.</translation>
    </message>
    <message>
        <source>Erwartet werden zwei Spalten: Gruppe und Wert.</source>
        <translation>Expected: two columns, group and value.</translation>
    </message>
    <message>
        <source>Die Datei ist keine Klassentabelle: Sie ist leer.</source>
        <translation>The file is not a class table: it is empty.</translation>
    </message>
    <message>
        <source>Zu wenige Werte für ein Urteil: %1, nötig sind mindestens %2.</source>
        <extracomment>%1 the values in the table, %2 the fewest that get a verdict.</extracomment>
        <translation>Too few values for a verdict: %1, at least %2 are needed.</translation>
    </message>
    <message>
        <source>Die %1 Werte der Klasse passen zum exakten Gesetz (Kolmogorow-Smirnow-Test: p = %2).</source>
        <extracomment>%1 the number of values, %2 the p-value of the Kolmogorov-Smirnov test.</extracomment>
        <translation>The class&apos;s %1 values agree with the exact law (Kolmogorov-Smirnov test: p = %2).</translation>
    </message>
    <message>
        <source>Die %1 Werte der Klasse weichen vom exakten Gesetz ab (Kolmogorow-Smirnow-Test: p = %2, unter 5 %).</source>
        <extracomment>%1 the number of values, %2 the p-value of the Kolmogorov-Smirnov test (below 5 %).</extracomment>
        <translation>The class&apos;s %1 values deviate from the exact law (Kolmogorov-Smirnov test: p = %2, below 5 %).</translation>
    </message>
    <message>
        <source>%1 von %2 Zahlen der Handläufe (%3 %) liegen im Band von zwei Standardabweichungen um den exakten Mittelwert; bei Läufen nach dem Gesetz sind es meist um 95 %.</source>
        <extracomment>%1 the counts of the hand runs within the band, %2 all their counts, %3 the share in percent.</extracomment>
        <translation>%1 of %2 counts of the runs by hand (%3 %) lie in the band of two standard deviations about the exact mean; for runs that follow the law it is mostly about 95 %.</translation>
    </message>
    <message>
        <source>Noch kein Handlauf: Tragt die Zahlen links der Reihe nach ein, mit dem Start links zuerst.</source>
        <translation>No run by hand yet: enter the counts on the left one after another, the start on the left first.</translation>
    </message>
    <message>
        <source>Exaktes Gesetz der ersten Zeit bis zur gleichen Aufteilung</source>
        <extracomment>The legend of the exact law of the first time T to the even split.</extracomment>
        <translation>Exact law of the first time to the even split</translation>
    </message>
    <message>
        <source>Exaktes Gesetz p_t(k) nach t = %1 Sprüngen von %2 links aus</source>
        <extracomment>The legend of the exact law p_t(k); %1 the number of jumps t, %2 the start L_0.</extracomment>
        <translation>Exact law p_t(k) after t = %1 jumps from %2 on the left</translation>
    </message>
    <message>
        <source>Gleichverteilung der p-Werte bei fairen Läufen</source>
        <translation>Uniform law of the p-values of fair runs</translation>
    </message>
    <message>
        <source>Exakter Mittelwert ± 2 Standardabweichungen von %1 links aus</source>
        <extracomment>The legend of the band of a hand run; %1 the start L_0.</extracomment>
        <translation>Exact mean ± 2 standard deviations from %1 on the left</translation>
    </message>
</context>
<context>
    <name>DistributionTab</name>
    <message>
        <source>Verteilung: Zeit bei jeder Aufteilung nach der Einschwingzeit, neben dem Binomialgesetz</source>
        <translation>Distribution: time at each split after the burn-in, beside the binomial law</translation>
    </message>
    <message>
        <source>kormelauf-verteilung</source>
        <comment>the file name offered</comment>
        <translation>kormelauf-distribution</translation>
    </message>
    <message>
        <source>Zeit bei jeder Aufteilung nach der Einschwingzeit</source>
        <translation>Time at each split after the burn-in</translation>
    </message>
    <message>
        <source>Flöhe links (k)</source>
        <translation>Fleas on the left (k)</translation>
    </message>
    <message>
        <source>Anteil der Zeit (%)</source>
        <translation>Share of the time (%)</translation>
    </message>
    <message>
        <source>Dieser Lauf: Anteil der Zeit bei k links</source>
        <translation>This run: share of the time at k on the left</translation>
    </message>
    <message>
        <source>Binomialgesetz π(k) = C(N, k) / 2ᴺ</source>
        <translation>Binomial law π(k) = C(N, k) / 2ᴺ</translation>
    </message>
    <message>
        <source>%1 links: in diesem Lauf %2 % der Zeit, nach dem Binomialgesetz %3 %</source>
        <translation>%1 on the left: %2% of the time in this run, %3% by the binomial law</translation>
    </message>
    <message>
        <source>Blaue Balken: welchen Anteil der Zeit nach der Einschwingzeit dieser Lauf bei jeder Zahl k von Flöhen links war. Schwarze Punkte: das Binomialgesetz. Einschwingzeit und Übereinstimmung stehen unter dem Diagramm.</source>
        <translation>Blue bars: the share of the time after the burn-in that this run spent at each number k of fleas on the left. Black dots: the binomial law. The burn-in and the agreement are below the plot.</translation>
    </message>
    <message>
        <source>(N/4)·ln N + N für N = %1</source>
        <translation>(N/4)·ln N + N for N = %1</translation>
    </message>
    <message>
        <source>Einschwingzeit: %1 (%2). Gezählt wird ab Sprung %3; der Lauf steht bei Sprung %4.</source>
        <translation>Burn-in: %1 (%2). Counting starts at jump %3; the run is at jump %4.</translation>
    </message>
    <message>
        <source>Übereinstimmung mit dem Binomialgesetz: noch nichts gezählt.</source>
        <translation>Agreement with the binomial law: nothing counted yet.</translation>
    </message>
    <message>
        <source>Einschwingzeit: %1 (%2) zählen nicht; gezählt sind die Zeitpunkte %3 bis %4, %5 Werte.</source>
        <translation>Burn-in: %1 (%2) not counted; the times %3 to %4 are counted, %5 values.</translation>
    </message>
    <message>
        <source>Übereinstimmung mit dem Binomialgesetz: </source>
        <translation>Agreement with the binomial law: </translation>
    </message>
</context>
<context>
    <name>EnsembleTab</name>
    <message>
        <source> Flöhe</source>
        <translation> fleas</translation>
    </message>
    <message>
        <source> Läufe</source>
        <translation> runs</translation>
    </message>
    <message>
        <source> Sprünge</source>
        <translation> jumps</translation>
    </message>
    <message>
        <source>Ensemble &amp;starten</source>
        <translation>&amp;Start Ensemble</translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Ensemble: Verteilung der Flöhe links nach T Sprüngen, neben dem exakten Gesetz</source>
        <translation>Ensemble: distribution of the fleas on the left after T jumps, beside the exact law</translation>
    </message>
    <message>
        <source>kormelauf-ensemble-verteilung</source>
        <comment>the file name offered</comment>
        <translation>kormelauf-ensemble-distribution</translation>
    </message>
    <message>
        <source>Ensemble: Mittel der Flöhe links über die Läufe, neben dem exakten Erwartungswert</source>
        <translation>Ensemble: mean of the fleas on the left over the runs, beside the exact expectation</translation>
    </message>
    <message>
        <source>kormelauf-ensemble-mittel</source>
        <comment>the file name offered</comment>
        <translation>kormelauf-ensemble-mean</translation>
    </message>
    <message>
        <source>%p %</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Fortschritt des Ensembles</source>
        <translation>Progress of the ensemble</translation>
    </message>
    <message>
        <source>Flohzahl N</source>
        <translation>Number of fleas N</translation>
    </message>
    <message>
        <source>Zahl der Läufe M</source>
        <translation>Number of runs M</translation>
    </message>
    <message>
        <source>Sprünge je Lauf T</source>
        <translation>Jumps per run T</translation>
    </message>
    <message>
        <source>Wie viele unabhängige Läufe vom Start aus (2 bis 100.000)</source>
        <translation>How many independent runs from the start (2 to 100000)</translation>
    </message>
    <message>
        <source>Wie viele Sprünge jeder Lauf macht (1 bis 1.000.000)</source>
        <translation>How many jumps each run makes (1 to 1000000)</translation>
    </message>
    <message>
        <source>Noch kein Ensemble: N, M und T wählen und „Ensemble starten“. M Läufe zu je T Sprüngen, alle vom Start aus (alle Flöhe rechts), im Hintergrund auf %1 gerechnet.</source>
        <translation>No ensemble yet: choose N, M and T and “Start Ensemble”. M runs of T jumps each, all from the start (every flea on the right), worked out in the background on %1.</translation>
    </message>
    <message>
        <source>einem Thread</source>
        <translation>one thread</translation>
    </message>
    <message>
        <source>%1 Threads</source>
        <translation>%1 threads</translation>
    </message>
    <message>
        <source>Flöhe links nach T Sprüngen</source>
        <translation>Fleas on the left after T jumps</translation>
    </message>
    <message>
        <source>Flöhe links nach T Sprüngen (k)</source>
        <translation>Fleas on the left after T jumps (k)</translation>
    </message>
    <message>
        <source>Anteil der Läufe (%)</source>
        <translation>Share of the runs (%)</translation>
    </message>
    <message>
        <source>Anteil der Läufe</source>
        <translation>Share of the runs</translation>
    </message>
    <message>
        <source>Exakt p_T(k)</source>
        <translation>Exact p_T(k)</translation>
    </message>
    <message>
        <source>%1 links: %2 von %3 Läufen (%4 %), exakt %5 %</source>
        <translation>%1 on the left: %2 of %3 runs (%4%), exactly %5%</translation>
    </message>
    <message>
        <source>Mittel über die Läufe</source>
        <translation>Mean over the runs</translation>
    </message>
    <message>
        <source>Sprünge (t)</source>
        <translation>Jumps (t)</translation>
    </message>
    <message>
        <source>Flöhe links</source>
        <translation>Fleas on the left</translation>
    </message>
    <message>
        <source>± 2 Standardfehler</source>
        <translation>± 2 standard errors</translation>
    </message>
    <message>
        <source>Mittel der Läufe</source>
        <translation>Ensemble mean</translation>
    </message>
    <message>
        <source>E[L_t] exakt</source>
        <translation>E[L_t] exact</translation>
    </message>
    <message>
        <source>Nach %1: Mittel der Läufe %2 ± %3, exakt %4</source>
        <translation>After %1: mean of the runs %2 ± %3, exactly %4</translation>
    </message>
    <message>
        <source>N:</source>
        <translation>N:</translation>
    </message>
    <message>
        <source>M:</source>
        <translation>M:</translation>
    </message>
    <message>
        <source>T:</source>
        <translation>T:</translation>
    </message>
    <message>
        <source>Rechne %1 Läufe zu je %2 mit %3 Flöhen (Startwert %4) …</source>
        <translation>Working out %1 runs of %2 each with %3 fleas (seed %4) …</translation>
    </message>
    <message>
        <source>Wird abgebrochen …</source>
        <translation>Cancelling …</translation>
    </message>
    <message>
        <source>Das Ensemble ist fehlgeschlagen.</source>
        <translation>The ensemble failed.</translation>
    </message>
    <message>
        <source>Abgebrochen. Noch kein fertiges Ensemble: N, M und T wählen und „Ensemble starten“.</source>
        <translation>Cancelled. No finished ensemble yet: choose N, M and T and “Start Ensemble”.</translation>
    </message>
    <message>
        <source>Abgebrochen; gezeigt ist weiter das letzte fertige Ensemble: %1</source>
        <translation>Cancelled; still shown is the last finished ensemble: %1</translation>
    </message>
    <message>
        <source>Fertig: %1</source>
        <translation>Done: %1</translation>
    </message>
    <message>
        <source>%1 Läufe zu je %2 mit %3 Flöhen, Startwert %4.</source>
        <translation>%1 runs of %2 each with %3 fleas, seed %4.</translation>
    </message>
    <message>
        <source>Parität: L_T hat die Parität von T = %1, also ist nur eine %2 Zahl von Flöhen links möglich; p_T ist bei den anderen Aufteilungen 0 und strebt nie gegen das Binomialgesetz.</source>
        <translation>Parity: L_T has the parity of T = %1, so only an %2 number of fleas on the left is possible; p_T is 0 at the other splits and never tends to the binomial law.</translation>
    </message>
    <message>
        <source>gerade</source>
        <translation>even</translation>
    </message>
    <message>
        <source>ungerade</source>
        <translation>odd</translation>
    </message>
    <message>
        <source>Mittel bei T: %1, exakt %2; z-Wert %3 (|z| &lt; 2 bei etwa 95 % der Ensembles, die der Theorie folgen).</source>
        <translation>Mean at T: %1, exactly %2; z-score %3 (|z| &lt; 2 for about 95% of the ensembles that follow the theory).</translation>
    </message>
    <message>
        <source>L_T gegen p_T (Aufteilungen der Parität von T, zu mindestens 5 erwarteten Läufen zusammengefasst): </source>
        <translation>L_T against p_T (splits of the parity of T, pooled to at least 5 expected runs): </translation>
    </message>
    <message>
        <source>L_T gegen p_T: zu wenige Läufe oder mögliche Aufteilungen für einen Chi-Quadrat-Test.</source>
        <translation>L_T against p_T: too few runs or possible splits for a chi-squared test.</translation>
    </message>
    <message>
        <source>Noch kein fertiges Ensemble: Es gibt nichts zu speichern.</source>
        <translation>No finished ensemble yet: there is nothing to save.</translation>
    </message>
    <message>
        <source>Kopiert den Befehl, der dieses Ensemble als CSV-Tabelle schreibt, Byte für Byte wie „Ensemble als CSV speichern“</source>
        <translation>Copies the command that writes this ensemble as a CSV table, byte for byte as “Save ensemble as CSV” does</translation>
    </message>
    <message>
        <source>Das Mittel und die Varianz über die Läufe Sprung für Sprung als CSV-Tabelle speichern (wie „kormelauf --simulate … --runs M“)</source>
        <translation>Save the mean and the variance over the runs, jump by jump, as a CSV table (as “kormelauf --simulate … --runs M” writes it)</translation>
    </message>
    <message>
        <source>Ensemble als CSV speichern</source>
        <translation>Save ensemble as CSV</translation>
    </message>
    <message>
        <source>kormelauf-ensemble-%1.csv</source>
        <comment>the file name offered</comment>
        <translation>kormelauf-ensemble-%1.csv</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Dasselbe Ensemble als CSV auf der Kommandozeile: %1</source>
        <translation>The same ensemble as CSV on the command line: %1</translation>
    </message>
    <message>
        <source>Be&amp;fehl kopieren</source>
        <translation>C&amp;opy command</translation>
    </message>
    <message>
        <source>Ensemble als CSV spe&amp;ichern…</source>
        <translation>Save ensemble &amp;as CSV…</translation>
    </message>
    <message>
        <source>d(t) exakt</source>
        <translation>d(t) exact</translation>
    </message>
    <message>
        <source>Abstand zum Gleichgewicht d(t)</source>
        <translation>Distance to equilibrium d(t)</translation>
    </message>
    <message>
        <source>d(%1) exakt %2 bei %3 Flöhen; Cut-off (N/4) ln N ≈ %4 Sprünge.</source>
        <translation>d(%1) exactly %2 with %3 fleas; cut-off (N/4) ln N ≈ %4 jumps.</translation>
    </message>
    <message>
        <source>Ensemble: Abstand der Verteilung vom Gleichgewicht d(t), exakt und über die Läufe beobachtet</source>
        <translation>Ensemble: distance of the distribution from equilibrium d(t), exact and observed over the runs</translation>
    </message>
    <message>
        <source>kormelauf-ensemble-abstand</source>
        <comment>the file name offered</comment>
        <translation>kormelauf-ensemble-distance</translation>
    </message>
    <message>
        <source>Nach %1: d(t) exakt %2</source>
        <translation>After %1: d(t) exactly %2</translation>
    </message>
    <message>
        <source>Rechte Grafik</source>
        <translation>Right-hand plot</translation>
    </message>
    <message>
        <source>Zeitpunkt t für d(t)</source>
        <translation>Time t for d(t)</translation>
    </message>
    <message>
        <source>Liest d(t) exakt und, bis T, über die Läufe beobachtet ab (0 bis 1.000.000 Sprünge)</source>
        <translation>Reads d(t), exact and, up to T, observed over the runs (0 to 1,000,000 jumps)</translation>
    </message>
    <message>
        <source>Über die %1 Läufe beobachtet bei t = %2: %3 (Boden %4).</source>
        <translation>Observed over the %1 runs at t = %2: %3 (floor %4).</translation>
    </message>
    <message>
        <source>Beobachtet nur bis T = %1.</source>
        <translation>Observed up to T = %1 only.</translation>
    </message>
    <message>
        <source>beobachtet</source>
        <translation>observed</translation>
    </message>
    <message>
        <source>Boden</source>
        <translation>floor</translation>
    </message>
    <message>
        <source>Cut-off</source>
        <translation>cut-off</translation>
    </message>
    <message>
        <source>Abstand d(t)</source>
        <translation>distance d(t)</translation>
    </message>
    <message>
        <source>Rechts:</source>
        <translation>Right:</translation>
    </message>
    <message>
        <source>t:</source>
        <translation>t:</translation>
    </message>
</context>
<context>
    <name>EntropyTab</name>
    <message>
        <source>Entropie: ln C(N, L) über den ganzen Lauf, ihr Maximum und ihr Erwartungswert</source>
        <translation>Entropy: ln C(N, L) over the whole run, its maximum and its expectation</translation>
    </message>
    <message>
        <source>kormelauf-entropie</source>
        <comment>the file name offered</comment>
        <translation>kormelauf-entropy</translation>
    </message>
    <message>
        <source>Entropie der Aufteilung, ln C(N, L)</source>
        <translation>Entropy of the split, ln C(N, L)</translation>
    </message>
    <message>
        <source>ln C(N, L)</source>
        <translation>ln C(N, L)</translation>
    </message>
    <message>
        <source>Maximum ln C(N, ⌊N/2⌋)</source>
        <translation>Maximum ln C(N, ⌊N/2⌋)</translation>
    </message>
    <message>
        <source>Dieser Lauf: ln C(N, L)</source>
        <translation>This run: ln C(N, L)</translation>
    </message>
    <message>
        <source>Erwartungswert E[ln C(N, L)] (exakt)</source>
        <translation>Expectation E[ln C(N, L)] (exact)</translation>
    </message>
    <message>
        <source>Sprung %1: %2 links, ln C(%3, %2) = %4</source>
        <translation>Jump %1: %2 on the left, ln C(%3, %2) = %4</translation>
    </message>
    <message>
        <source>Um Sprung %1: %2 bis %3 links</source>
        <translation>Around jump %1: %2 to %3 on the left</translation>
    </message>
    <message>
        <source>Nach %1: E[ln C(N, L)] = %2</source>
        <translation>After %1: E[ln C(N, L)] = %2</translation>
    </message>
    <message>
        <source>Jetzt %1 links: ln C(%2, %1) = %3. Maximum bei %4 links: ln C(%2, %4) = %5. Erwartungswert nach %6: %7.</source>
        <translation>Now %1 on the left: ln C(%2, %1) = %3. Maximum at %4 on the left: ln C(%2, %4) = %5. Expectation after %6: %7.</translation>
    </message>
    <message>
        <source>Blau: die Entropie ln C(N, L) der Aufteilung in diesem Lauf, je Bildspalte kleinster und größter Wert. Gestrichelt: ihr Maximum beim Gleichstand. Schwarz: ihr exakter Erwartungswert. Die Zahlen stehen unter dem Diagramm.</source>
        <translation>Blue: the entropy ln C(N, L) of the split in this run, the least and the greatest value of each column of pixels. Dashed: its maximum at the even split. Black: its exact expectation. The figures are below the plot.</translation>
    </message>
</context>
<context>
    <name>ErrorDisplay</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>„%1“ konnte nicht gespeichert werden: %2</source>
        <translation>“%1” could not be saved: %2</translation>
    </message>
    <message>
        <source>N = %1, %2, Startwert %3</source>
        <translation>N = %1, %2, seed %3</translation>
    </message>
    <message>
        <source>N = %1, M = %2 Läufe, T = %3, Startwert %4</source>
        <translation>N = %1, M = %2 runs, T = %3, seed %4</translation>
    </message>
    <message>
        <source>PNG nicht geschrieben</source>
        <translation>PNG not written</translation>
    </message>
    <message>
        <source>SVG nicht begonnen</source>
        <translation>SVG not begun</translation>
    </message>
    <message>
        <source>die Daten wurden nicht vollständig geschrieben</source>
        <translation>the data were not written in full</translation>
    </message>
</context>
<context>
    <name>Handbook</name>
    <message>
        <source>Name: ____________________ Klasse: ________ Datum: ____________</source>
        <translation>Name: ____________________ Class: ________ Date: ____________</translation>
    </message>
    <message>
        <source>Sprünge t</source>
        <translation>jumps t</translation>
    </message>
    <message>
        <source>Standardabweichung σ&lt;sub&gt;t&lt;/sub&gt;</source>
        <translation>standard deviation σ&lt;sub&gt;t&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Abstand zum Maximum</source>
        <translation>distance from the maximum</translation>
    </message>
    <message>
        <source>zurück zum Anfang: 2&lt;sup&gt;N&lt;/sup&gt; Sprünge</source>
        <translation>back to the start: 2&lt;sup&gt;N&lt;/sup&gt; jumps</translation>
    </message>
    <message>
        <source>Jahre bei 20 Sprüngen je Sekunde</source>
        <translation>years at 20 jumps a second</translation>
    </message>
    <message>
        <source>Jahre bei 10&lt;sup&gt;9&lt;/sup&gt; Sprüngen je Sekunde</source>
        <translation>years at 10&lt;sup&gt;9&lt;/sup&gt; jumps a second</translation>
    </message>
    <message>
        <source>zurück zum Gleichstand: 2&lt;sup&gt;N&lt;/sup&gt; / C(N, N/2) Sprünge</source>
        <translation>back to the even split: 2&lt;sup&gt;N&lt;/sup&gt; / C(N, N/2) jumps</translation>
    </message>
    <message>
        <source>links k</source>
        <translation>k on the left</translation>
    </message>
    <message>
        <source>mittlere Wiederkehrzeit 2&lt;sup&gt;20&lt;/sup&gt; / C(20, k) in Sprüngen</source>
        <translation>mean recurrence time 2&lt;sup&gt;20&lt;/sup&gt; / C(20, k) in jumps</translation>
    </message>
    <message>
        <source>Relaxationszeit τ in Sprüngen</source>
        <translation>relaxation time τ in jumps</translation>
    </message>
    <message>
        <source>erstes Erreichen von N/2: mittlere Sprünge</source>
        <translation>first time at N/2: mean number of jumps</translation>
    </message>
    <message>
        <source>Verhältnis zur Relaxationszeit</source>
        <translation>ratio to the relaxation time</translation>
    </message>
    <message>
        <source>nach 10 Sprüngen übrig: λ&lt;sub&gt;j&lt;/sub&gt;&lt;sup&gt;10&lt;/sup&gt;</source>
        <translation>left after 10 jumps: λ&lt;sub&gt;j&lt;/sub&gt;&lt;sup&gt;10&lt;/sup&gt;</translation>
    </message>
    <message>
        <source>Mischzeit: d(t) ≤ 1/4 ab t =</source>
        <translation>mixing time: d(t) ≤ 1/4 from t =</translation>
    </message>
    <message>
        <source>d bei der Hälfte von (N/4) · ln N</source>
        <translation>d at half of (N/4) · ln N</translation>
    </message>
    <message>
        <source>d beim Doppelten von (N/4) · ln N</source>
        <translation>d at twice (N/4) · ln N</translation>
    </message>
    <message>
        <source>Abstand s in Sprüngen</source>
        <translation>lag s in jumps</translation>
    </message>
    <message>
        <source>gemessen in einem Lauf von 10&lt;sup&gt;6&lt;/sup&gt; Sprüngen</source>
        <translation>measured in one run of 10&lt;sup&gt;6&lt;/sup&gt; jumps</translation>
    </message>
    <message>
        <source>Schritt t</source>
        <translation>step t</translation>
    </message>
    <message>
        <source>(weiß − schwarz) / N auf dem Ring</source>
        <translation>(white − black) / N on the ring</translation>
    </message>
    <message>
        <source>Stoßzahlansatz: (1 − 2μ)&lt;sup&gt;t&lt;/sup&gt;</source>
        <translation>Stoßzahlansatz: (1 − 2μ)&lt;sup&gt;t&lt;/sup&gt;</translation>
    </message>
</context>
<context>
    <name>HandbookWindow</name>
    <message>
        <source>Kormelauf – Handbuch</source>
        <translation>Kormelauf – Handbook</translation>
    </message>
    <message>
        <source>◀ Zurück</source>
        <translation>◀ Back</translation>
    </message>
    <message>
        <source>Zur vorigen Seite (Alt+Links)</source>
        <translation>Back to the page shown before (Alt+Left)</translation>
    </message>
    <message>
        <source>Vor ▶</source>
        <translation>Forward ▶</translation>
    </message>
    <message>
        <source>Zur nächsten Seite (Alt+Rechts)</source>
        <translation>Forward again to the page you went back from (Alt+Right)</translation>
    </message>
    <message>
        <source>Inhalt</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Zum Inhaltsverzeichnis (Alt+Pos1)</source>
        <translation>Go to the contents (Alt+Home)</translation>
    </message>
    <message>
        <source>Seite des Handbuchs</source>
        <translation>Handbook page</translation>
    </message>
    <message>
        <source>Kormelauf – Handbuch – %1</source>
        <translation>Kormelauf – Handbook – %1</translation>
    </message>
</context>
<context>
    <name>HistoryTab</name>
    <message>
        <source>Verlauf: Anteil der Flöhe links über den ganzen Lauf</source>
        <translation>History: share of the fleas on the left over the whole run</translation>
    </message>
    <message>
        <source>kormelauf-verlauf</source>
        <comment>the file name offered</comment>
        <translation>kormelauf-history</translation>
    </message>
    <message>
        <source>Anteil der Flöhe links über den ganzen Lauf</source>
        <translation>Share of the fleas on the left over the whole run</translation>
    </message>
    <message>
        <source>Anteil links (%)</source>
        <translation>Share on the left (%)</translation>
    </message>
    <message>
        <source>Erwartungswert ± 2 Standardabweichungen (exakt)</source>
        <translation>Expectation ± 2 standard deviations (exact)</translation>
    </message>
    <message>
        <source>Dieser Lauf: Anteil links</source>
        <translation>This run: share on the left</translation>
    </message>
    <message>
        <source>Erwartungswert (exakt)</source>
        <translation>Expectation (exact)</translation>
    </message>
    <message>
        <source>Sprung %1: %2 von %3 Flöhen links (%4 %)</source>
        <translation>Jump %1: %2 of %3 fleas on the left (%4%)</translation>
    </message>
    <message>
        <source>Um Sprung %1: %2 bis %3 von %4 Flöhen links</source>
        <translation>Around jump %1: %2 to %3 of %4 fleas on the left</translation>
    </message>
    <message>
        <source>Nach %1 im Mittel %2 Flöhe links (%3 %), Standardabweichung %4</source>
        <translation>After %1 on average %2 fleas on the left (%3%), standard deviation %4</translation>
    </message>
    <message>
        <source>Blau: der Anteil der Flöhe links in diesem Lauf, je Bildspalte kleinster und größter Wert. Schwarz: sein exakter Erwartungswert, grau: der Bereich von zwei Standardabweichungen darum. Die Zahlen stehen unter dem Diagramm.</source>
        <translation>Blue: the share of the fleas on the left in this run, the least and the greatest value of each column of pixels. Black: its exact expectation; grey: the range of two standard deviations around it. The figures are below the plot.</translation>
    </message>
    <message>
        <source>%1 Flöhe, %2; jetzt %3 links (%4 %).</source>
        <translation>%1 fleas, %2; now %3 on the left (%4%).</translation>
    </message>
    <message>
        <source>Exakt nach %1: %2 ± %3 links (Erwartungswert ± Standardabweichung); auf lange Sicht %4 ± %5.</source>
        <translation>Exactly after %1: %2 ± %3 on the left (expectation ± standard deviation); in the long run %4 ± %5.</translation>
    </message>
    <message>
        <source>&amp;Rückwärts</source>
        <translation>&amp;Backwards</translation>
    </message>
    <message>
        <source>Den Lauf vom letzten Sprung zum ersten zeichnen: Jeder Sprung macht sich selbst rückgängig, also ist auch der rückwärts gelesene Lauf ein möglicher Lauf des Modells.</source>
        <translation>Draw the run from its last jump to its first: every jump undoes itself, so the run read backwards is a possible run of the model too.</translation>
    </message>
    <message>
        <source>Rückwärts: Bei Schritt s steht der Stand nach Sprung %1 − s, die exakten Kurven laufen mit. Der Lauf endet, wo er begann: bei %2 Flöhen links.</source>
        <translation>Backwards: step s shows the state after jump %1 − s, and the exact curves run backwards with it. The run ends where it began: with %2 fleas on the left.</translation>
    </message>
    <message>
        <source>Läufe im Verlauf</source>
        <translation>Runs in the history</translation>
    </message>
    <message>
        <source>Wie viele Läufe gleicher Flohzahl und gleichen Starts zusammen: dieser und die mit den folgenden Startwerten (1 bis 20)</source>
        <translation>How many runs of the same number of fleas and the same start together: this one and those from the following seeds (1 to 20)</translation>
    </message>
    <message>
        <source>Läufe mit den Startwerten %1 bis %2</source>
        <translation>Runs from the seeds %1 to %2</translation>
    </message>
    <message>
        <source>%1 Flöhe, Startwert %2</source>
        <translation>%1 fleas, seed %2</translation>
    </message>
    <message>
        <source>Da&amp;zu N = 10, 100 und 1000</source>
        <translation>&amp;Also N = 10, 100 and 1000</translation>
    </message>
    <message>
        <source>Dazu je einen Lauf von 10, 100 und 1000 Flöhen vom Startwert dieses Laufs, als Anteil: Je mehr Flöhe, desto enger bleibt der Anteil bei 50 %</source>
        <translation>Also one run each of 10, 100 and 1000 fleas from this run&apos;s seed, as a share: the more fleas, the closer the share stays to 50 %</translation>
    </message>
    <message>
        <source>Lauf mit Startwert %1, %2 Flöhe: um Sprung %3 etwa %4 % links</source>
        <translation>Run from seed %1, %2 fleas: about %4 % on the left around jump %3</translation>
    </message>
    <message>
        <source>Läufe:</source>
        <translation>Runs:</translation>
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
    <name>Page</name>
    <message>
        <source>Startwert: %1</source>
        <translation>Seed: %1</translation>
    </message>
    <message>
        <source>%1 Sprünge</source>
        <extracomment>A number of jumps, %1 already written out; the page&apos;s own text, as the desktop&apos;s has plural forms that the page does not choose between.</extracomment>
        <translation>%1 jumps</translation>
    </message>
    <message>
        <source>χ² = %1 bei %2 Freiheitsgraden, p = %3 (auffällig: p unter %4)</source>
        <translation>χ² = %1 with %2 degrees of freedom, p = %3 (conspicuous: p below %4)</translation>
    </message>
    <message>
        <source>χ² = %1 bei %2 Freiheitsgraden, p = %3 (verträglich mit dem Gesetz)</source>
        <translation>χ² = %1 with %2 degrees of freedom, p = %3 (consistent with the law)</translation>
    </message>
    <message>
        <source>Noch kein Lauf: Start im Hauptfenster beginnt einen.</source>
        <translation>No run yet: Start in the main window begins one.</translation>
    </message>
    <message>
        <source>Verteilung: Zeit bei jeder Aufteilung nach der Einschwingzeit</source>
        <translation>Distribution: time at each split after the burn-in</translation>
    </message>
    <message>
        <source>Flöhe links k</source>
        <translation>Fleas on the left k</translation>
    </message>
    <message>
        <source>Dieser Lauf</source>
        <translation>This run</translation>
    </message>
    <message>
        <source>Einschwingzeit: %1 Sprünge (%2). Gezählt wird ab Sprung %1; der Lauf steht bei Sprung %3.</source>
        <translation>Burn-in: %1 jumps (%2). Counting starts at jump %1; the run is at jump %3.</translation>
    </message>
    <message>
        <source>Einschwingzeit: %1 Sprünge (%2) zählen nicht; gezählt sind die Zeitpunkte %1 bis %3, %4 Werte.</source>
        <translation>Burn-in: %1 jumps (%2) not counted; the times %1 to %3 are counted, %4 values.</translation>
    </message>
    <message>
        <source>Übereinstimmung mit dem Binomialgesetz: %1</source>
        <translation>Agreement with the binomial law: %1</translation>
    </message>
    <message>
        <source>Die Zahl vergleicht, wie lange dieser eine Lauf bei jeder Aufteilung der Flöhe war, mit der Binomialverteilung. Weil bei jedem Sprung nur ein Floh den Hund wechselt, hängen aufeinanderfolgende Aufteilungen voneinander ab; ein gewöhnlicher Chi-Quadrat-Test übersieht das und meldet viel zu oft eine Abweichung, diese Prüfung rechnet es mit ein. Ein p-Wert unter 5 % kommt bei einem Lauf, der der Theorie folgt, nur etwa bei jedem zwanzigsten Lauf vor, sofern der Lauf viel mehr Sprünge hat als Flöhe.</source>
        <translation>The figure compares how long this one run spent at each split of the fleas with the binomial distribution. Because only one flea changes dogs at each jump, successive splits depend on each other; an ordinary chi-squared test overlooks that and reports a deviation far too often; this test takes it into account. For runs that follow the theory, a p-value below 5 % occurs in only about one run in twenty, provided the run has many more jumps than fleas.</translation>
    </message>
    <message>
        <source>Entropie: ln C(N, L) über den ganzen Lauf</source>
        <translation>Entropy: ln C(N, L) over the whole run</translation>
    </message>
    <message>
        <source>Relaxationszeit −1 / ln(1 − 2/N): %1. In dieser Zeit schrumpft der Abstand des Mittels zu N/2 auf 1/e.</source>
        <translation>Relaxation time −1 / ln(1 − 2/N): %1. In this time the distance of the mean from N/2 shrinks to 1/e.</translation>
    </message>
    <message>
        <source>Dieser Lauf: mittlere Wiederkehrzeit</source>
        <translation>This run: mean recurrence time</translation>
    </message>
    <message>
        <source>Ensemble: Mittel der Flöhe links über die Läufe, neben E[L_t]</source>
        <translation>Ensemble: mean of the fleas on the left over the runs, beside E[L_t]</translation>
    </message>
    <message>
        <source>Sprünge t</source>
        <extracomment>The ensemble plot&apos;s axis: the time t in jumps (the handbook&apos;s heading of the same words is lower-case in English).</extracomment>
        <translation>Jumps t</translation>
    </message>
    <message>
        <source>Ensemble: Verteilung der Flöhe links nach T Sprüngen, neben dem exakten Gesetz p_T</source>
        <translation>Ensemble: distribution of the fleas on the left after T jumps, beside the exact law p_T</translation>
    </message>
    <message>
        <source>Anteil der Läufe mit k links</source>
        <translation>Share of the runs with k on the left</translation>
    </message>
    <message>
        <source>p_T(k) exakt</source>
        <translation>p_T(k) exact</translation>
    </message>
    <message>
        <source>Parität: L_T hat die Parität von T = %1, also ist nur eine gerade Zahl von Flöhen links möglich; p_T ist bei den anderen Aufteilungen 0 und strebt nie gegen das Binomialgesetz.</source>
        <translation>Parity: L_T has the parity of T = %1, so only an even number of fleas on the left is possible; p_T is 0 at the other splits and never tends to the binomial law.</translation>
    </message>
    <message>
        <source>Parität: L_T hat die Parität von T = %1, also ist nur eine ungerade Zahl von Flöhen links möglich; p_T ist bei den anderen Aufteilungen 0 und strebt nie gegen das Binomialgesetz.</source>
        <translation>Parity: L_T has the parity of T = %1, so only an odd number of fleas on the left is possible; p_T is 0 at the other splits and never tends to the binomial law.</translation>
    </message>
    <message>
        <source>L_T gegen p_T (Aufteilungen der Parität von T, zu mindestens 5 erwarteten Läufen zusammengefasst): %1</source>
        <translation>L_T against p_T (splits of the parity of T, pooled to at least 5 expected runs): %1</translation>
    </message>
    <message>
        <source>Dasselbe Ensemble auf dem Desktop: %1</source>
        <translation>The same ensemble on the desktop: %1</translation>
    </message>
    <message>
        <source>Das Ensemble ist fehlgeschlagen: %1</source>
        <translation>The ensemble failed: %1</translation>
    </message>
    <message>
        <source>Abgebrochen; gezeigt ist weiter das letzte fertige Ensemble.</source>
        <translation>Cancelled; the last finished ensemble is still shown.</translation>
    </message>
    <message>
        <source>Link zu diesem Lauf</source>
        <translation>Link to this run</translation>
    </message>
    <message>
        <source>Analyse (F2)</source>
        <translation>Analysis (F2)</translation>
    </message>
    <message>
        <source>Kormelauf ist beendet. Sie können dieses Fenster jetzt schließen.</source>
        <translation>Kormelauf has ended. You can close this window now.</translation>
    </message>
    <message>
        <source>Neu beginnen</source>
        <translation>Begin again</translation>
    </message>
    <message>
        <source>Analyse des Laufs</source>
        <translation>Analysis of the run</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Ansichten der Analyse</source>
        <translation>Views of the analysis</translation>
    </message>
    <message>
        <source>Verlauf</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Verteilung</source>
        <translation>Distribution</translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation>Entropy</translation>
    </message>
    <message>
        <source>Wiederkehr</source>
        <translation>Recurrence</translation>
    </message>
    <message>
        <source>Ensemble</source>
        <translation>Ensemble</translation>
    </message>
    <message>
        <source>Lauf als CSV</source>
        <translation>Run as CSV</translation>
    </message>
    <message>
        <source>Wiederkehr zu drei Aufteilungen</source>
        <translation>Recurrence to three splits</translation>
    </message>
    <message>
        <source>Aufteilung</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>Mittlere Wiederkehrzeit nach Kac, 2&lt;sup&gt;N&lt;/sup&gt; / C(N, k)</source>
        <translation>Mean recurrence time by Kac, 2&lt;sup&gt;N&lt;/sup&gt; / C(N, k)</translation>
    </message>
    <message>
        <source>Rückkehren in diesem Lauf</source>
        <translation>Returns in this run</translation>
    </message>
    <message>
        <source>Mittlere Wiederkehrzeit in diesem Lauf</source>
        <translation>Mean recurrence time in this run</translation>
    </message>
    <message>
        <source>Flohzahl N</source>
        <translation>Fleas N</translation>
    </message>
    <message>
        <source>Läufe M</source>
        <translation>Runs M</translation>
    </message>
    <message>
        <source>Sprünge je Lauf T</source>
        <translation>Jumps per run T</translation>
    </message>
    <message>
        <source>Startwert</source>
        <extracomment>The ensemble form&apos;s field (a label, capitalised; the core&apos;s &quot;Startwert&quot; is a word inside its sentences).</extracomment>
        <translation>Seed</translation>
    </message>
    <message>
        <source>Ensemble starten</source>
        <translation>Start ensemble</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Noch kein Ensemble: N, M, T und Startwert wählen und „Ensemble starten“.</source>
        <translation>No ensemble yet: choose N, M, T and seed, then “Start ensemble”.</translation>
    </message>
    <message>
        <source>Mittel als PNG</source>
        <translation>Mean as PNG</translation>
    </message>
    <message>
        <source>Mittel als SVG</source>
        <translation>Mean as SVG</translation>
    </message>
    <message>
        <source>Verteilung als PNG</source>
        <translation>Distribution as PNG</translation>
    </message>
    <message>
        <source>Verteilung als SVG</source>
        <translation>Distribution as SVG</translation>
    </message>
    <message>
        <source>Ensemble als CSV</source>
        <translation>Ensemble as CSV</translation>
    </message>
    <message>
        <source>„%1“ steht %2-mal im Link; verwendet: der erste Wert, „%3“.</source>
        <translation>“%1” is in the link %2 times; used: the first value, “%3”.</translation>
    </message>
    <message>
        <source>Tempo „%1“ im Link ist keine ganze Zahl von 1 bis 50; verwendet: %2.</source>
        <translation>Tempo “%1” in the link is no whole number from 1 to 50; used: %2.</translation>
    </message>
    <message>
        <source>Nach %1: %2 von %3 Flöhen links (%4 %); erwartet %5 ± %6 (Standardabweichung, exakt). Startwert %7.</source>
        <translation>After %1: %2 of %3 fleas on the left (%4 %); expected %5 ± %6 (standard deviation, exact). Seed %7.</translation>
    </message>
    <message>
        <source>Nach %1: ln C(%2, %3) = %4; erwartet %5; höchstens %6.</source>
        <translation>After %1: ln C(%2, %3) = %4; expected %5; at most %6.</translation>
    </message>
    <message>
        <source>Erstes Erreichen von %1 links: erwartet nach %2 Sprüngen, in diesem Lauf nach %3.</source>
        <translation>First time at %1 on the left: expected after %2 jumps, in this run after %3.</translation>
    </message>
    <message>
        <source>Erstes Erreichen von %1 links: erwartet nach %2 Sprüngen, in diesem Lauf noch nicht (nach %3).</source>
        <translation>First time at %1 on the left: expected after %2 jumps, in this run not yet (after %3).</translation>
    </message>
    <message>
        <source>jeder Sprung</source>
        <translation>every jump</translation>
    </message>
    <message>
        <source>jeder %1. Sprung</source>
        <translation>every %1th jump</translation>
    </message>
    <message>
        <source>ein Teil der Datei wurde nicht angenommen</source>
        <translation>a piece of the file was not taken</translation>
    </message>
    <message>
        <source>Die CSV-Datei des Laufs konnte nicht geschrieben werden: %1</source>
        <translation>The run’s CSV file could not be written: %1</translation>
    </message>
    <message>
        <source>Ensemble läuft: %1 Läufe zu je %2, in einem Worker.</source>
        <translation>Ensemble running: %1 runs of %2 each, in one worker.</translation>
    </message>
    <message>
        <source>Ensemble läuft: %1 Läufe zu je %2, auf %3 Worker verteilt.</source>
        <translation>Ensemble running: %1 runs of %2 each, spread over %3 workers.</translation>
    </message>
    <message>
        <source>Fertig: %1 Läufe zu je %2, %3 Flöhe, Startwert %4.</source>
        <translation>Done: %1 runs of %2 each, %3 fleas, seed %4.</translation>
    </message>
    <message>
        <source>%1: bitte eine ganze Zahl von %2 bis %3 eingeben.</source>
        <translation>%1: please enter a whole number from %2 to %3.</translation>
    </message>
    <message>
        <source>Der Link zu diesem Lauf wirkt bei anderen, sobald diese Datei auf einem Webserver liegt oder mit dem Link mitgeschickt wird.</source>
        <translation>The link to this run works for others once this file is on a web server or sent along with the link.</translation>
    </message>
    <message>
        <source>Hinweis zum Link</source>
        <translation>Note on the link</translation>
    </message>
    <message>
        <source>Zeilen der CSV-Datei</source>
        <translation>Rows of the CSV file</translation>
    </message>
    <message>
        <source>Im Diagramm: die Aufteilungen von %1 bis %2 links, zu denen der Lauf nach der Einschwingzeit von %3 Sprüngen nach Kac mindestens %4-mal zurückgekehrt sein sollte.</source>
        <translation>In the chart: the splits from %1 to %2 on the left to which the run, after the burn-in of %3 jumps, should by Kac have returned at least %4 times.</translation>
    </message>
    <message>
        <source>Das Diagramm vergleicht die Aufteilungen, zu denen der Lauf nach der Einschwingzeit von %1 Sprüngen nach Kac mindestens %2-mal zurückgekehrt sein sollte: ab etwa %3 Sprüngen.</source>
        <translation>The chart compares the splits to which the run, after the burn-in of %1 jumps, should by Kac have returned at least %2 times: from about %3 jumps on.</translation>
    </message>
    <message>
        <source>Startwert „%1“ im Link ist keine ganze Zahl von 0 bis %2; verwendet: bei jedem Start ein Startwert von der Uhr.</source>
        <translation>Seed “%1” in the link is no whole number from 0 to %2; used: a seed from the clock at each start.</translation>
    </message>
    <message>
        <source>Flohzahl „%1“ im Link ist keine ganze Zahl von %3 bis %4; verwendet: %2.</source>
        <translation>Flea count “%1” in the link is no whole number from %3 to %4; used: %2.</translation>
    </message>
    <message>
        <source>Sprache „%1“ im Link ist keine von %2; verwendet: %3.</source>
        <translation>Language “%1” in the link is none of %2; used: %3.</translation>
    </message>
    <message>
        <source>Handbuch (F1)</source>
        <translation>Handbook (F1)</translation>
    </message>
    <message>
        <source>Handbuch</source>
        <translation>Handbook</translation>
    </message>
    <message>
        <source>Inhalt</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Zurück zum Fenster</source>
        <translation>Back to the window</translation>
    </message>
    <message>
        <source>Teilen…</source>
        <translation>Share…</translation>
    </message>
    <message>
        <source>Teilen</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Link zu dieser Seite mit diesen Einstellungen:</source>
        <translation>Link to this page with these settings:</translation>
    </message>
    <message>
        <source>Link kopieren</source>
        <translation>Copy link</translation>
    </message>
    <message>
        <source>Befehl für das Programm auf dem Rechner:</source>
        <translation>Command for the program on a computer:</translation>
    </message>
    <message>
        <source>Befehl kopieren</source>
        <translation>Copy command</translation>
    </message>
    <message>
        <source>Eine vorbereitete Kopie ist diese Seite als eine Datei, die diese Einstellungen in sich trägt: per E-Mail, Chat oder USB-Stick weitergegeben, öffnet sie so, auch ohne Link.</source>
        <translation>A prepared copy is this page as one file that carries these settings: passed on by e-mail, chat or USB stick, it opens with them, even without a link.</translation>
    </message>
    <message>
        <source>Vorbereitete Kopie speichern</source>
        <translation>Save prepared copy</translation>
    </message>
    <message>
        <source>Zeitpfeil</source>
        <translation>Time&apos;s arrow</translation>
    </message>
    <message>
        <source>Rückwärts</source>
        <translation>Backwards</translation>
    </message>
    <message>
        <source>Flöhe</source>
        <translation>Fleas</translation>
    </message>
    <message>
        <source>Läuft vorwärts</source>
        <translation>Runs forwards</translation>
    </message>
    <message>
        <source>Läuft rückwärts</source>
        <translation>Runs backwards</translation>
    </message>
    <message>
        <source>Wertung neu beginnen</source>
        <translation>Start the score again</translation>
    </message>
    <message>
        <source>Ansicht „%1“ im Link ist keine der Analyse.</source>
        <translation>View “%1” in the link is not one of the analysis.</translation>
    </message>
    <message>
        <source>Vorführung (F3)</source>
        <translation>Presentation (F3)</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Startaufteilung „%1“ im Link ist keine ganze Zahl von 0 bis %2; verwendet: 0.</source>
        <translation>Start split “%1” in the link is not a whole number from 0 to %2; used: 0.</translation>
    </message>
    <message>
        <source>Tempo „%1“ im Link ist keine Zahl von %2 bis %3 je Sekunde; verwendet: %4.</source>
        <translation>Speed “%1” in the link is not a number from %2 to %3 a second; used: %4.</translation>
    </message>
    <message>
        <source>Ansicht „%1“ im Link ist weder „present“ noch „window“; verwendet: das Fenster.</source>
        <translation>View “%1” in the link is neither “present” nor “window”; used: the window.</translation>
    </message>
    <message>
        <source>d(t) als PNG</source>
        <translation>d(t) as PNG</translation>
    </message>
    <message>
        <source>d(t) als SVG</source>
        <translation>d(t) as SVG</translation>
    </message>
    <message>
        <source>Esc zurück zum Fenster</source>
        <translation>Esc back to the window</translation>
    </message>
    <message>
        <source>B rückwärts</source>
        <translation>B backwards</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Zeilen zum Anfügen</source>
        <translation>Lines to add</translation>
    </message>
    <message>
        <source>Die Tabelle bleibt nur in diesem Browser gespeichert.</source>
        <translation>The table is kept in this browser only.</translation>
    </message>
    <message>
        <source>Zeile %1 löschen</source>
        <translation>Delete row %1</translation>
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
    <name>PresentationWindow</name>
    <message>
        <source>Startwert dieses Laufs: %1</source>
        <translation>Seed of this run: %1</translation>
    </message>
    <message>
        <source>Links: %1</source>
        <translation>Left: %1</translation>
    </message>
    <message>
        <source>Rechts: %1</source>
        <translation>Right: %1</translation>
    </message>
    <message>
        <source>Sprung %1</source>
        <translation>Jump %1</translation>
    </message>
    <message>
        <source>Kormelauf – Vorführung</source>
        <translation>Kormelauf – Presentation</translation>
    </message>
    <message>
        <source>Neuer Lauf</source>
        <translation>New run</translation>
    </message>
    <message>
        <source>Ein neuer Lauf mit Anzahl, Startaufteilung und Startwert (Taste N)</source>
        <translation>A new run with the number of fleas, the start split and the seed (key N)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Hält den Lauf an oder lässt ihn weiterlaufen (Leertaste)</source>
        <translation>Pauses the run or lets it go on (Space)</translation>
    </message>
    <message>
        <source>Schritt</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Genau ein Sprung; ein laufender Lauf hält dafür an (Pfeil nach rechts)</source>
        <translation>Exactly one jump; a running run pauses for it (Right arrow)</translation>
    </message>
    <message>
        <source>Tempo: %1/s</source>
        <translation>Speed: %1/s</translation>
    </message>
    <message>
        <source>Sprünge je Sekunde, von 0,5 bis 1000 (Tasten + und −)</source>
        <translation>Jumps a second, from 0.5 to 1000 (keys + and −)</translation>
    </message>
    <message>
        <source>Flöhe:</source>
        <translation>Fleas:</translation>
    </message>
    <message>
        <source>Anzahl der Flöhe, 2 bis 1000; gilt ab dem nächsten Lauf</source>
        <translation>Number of fleas, 2 to 1000; takes effect with the next run</translation>
    </message>
    <message>
        <source>Am Start links:</source>
        <translation>Left at start:</translation>
    </message>
    <message>
        <source>So viele Flöhe (Nummer 1 bis L₀) sitzen am Start auf dem linken Hund</source>
        <translation>This many fleas (numbers 1 to L₀) sit on the left dog at the start</translation>
    </message>
    <message>
        <source>Startwert:</source>
        <translation>Seed:</translation>
    </message>
    <message>
        <source>neu je Lauf</source>
        <translation>new each run</translation>
    </message>
    <message>
        <source>0 bis 4294967295: derselbe Startwert gibt denselben Lauf; leer: jeder Lauf einen neuen</source>
        <translation>0 to 4294967295: the same seed gives the same run; empty: a new one for each run</translation>
    </message>
    <message>
        <source>Flöhe nummerieren</source>
        <translation>Number the fleas</translation>
    </message>
    <message>
        <source>Zeigt die Nummer jedes Flohs (bis 100 Flöhe)</source>
        <translation>Shows each flea&apos;s number (up to 100 fleas)</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Anzahl der Flöhe</source>
        <translation>Number of fleas</translation>
    </message>
    <message>
        <source>Flöhe am Start links</source>
        <translation>Fleas on the left at the start</translation>
    </message>
    <message>
        <source>Startwert</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>Flöhe links</source>
        <translation>Fleas on the left</translation>
    </message>
    <message>
        <source>Flöhe rechts</source>
        <translation>Fleas on the right</translation>
    </message>
    <message>
        <source>Sprünge</source>
        <translation>Jumps</translation>
    </message>
    <message>
        <source>Die beiden Hunde und ihre Flöhe</source>
        <translation>The two dogs and their fleas</translation>
    </message>
    <message>
        <source>Anteil links über die Sprünge, mit Erwartung und Band</source>
        <translation>Share on the left over the jumps, with the expectation and its band</translation>
    </message>
    <message>
        <source>Rückwärts abspielen</source>
        <translation>Play backwards</translation>
    </message>
    <message>
        <source>Spielt den Lauf Sprung für Sprung zurück bis zum Start: Jeder Sprung macht sich selbst rückgängig (Taste B)</source>
        <translation>Plays the run back jump by jump to its start: every jump undoes itself (key B)</translation>
    </message>
    <message>
        <source>Teilen…</source>
        <translation>Share…</translation>
    </message>
    <message>
        <source>Dieser Aufbau als Link für die Seite und als Befehlszeile, zum Kopieren; F2 öffnet die Analyse dieses Laufs</source>
        <translation>This set-up as a link for the page and as a command line, to copy; F2 opens the analysis of this run</translation>
    </message>
    <message>
        <source>Tasten: Leertaste Pause/Weiter · → ein Sprung · + / − Tempo · N neuer Lauf · F11 Vollbild · F2 Analyse</source>
        <translation>Keys: Space pause/resume · → one jump · + / − speed · N new run · F11 full screen · F2 analysis</translation>
    </message>
    <message>
        <source>Aufbau teilen</source>
        <translation>Share the set-up</translation>
    </message>
</context>
<context>
    <name>ReturnTab</name>
    <message>
        <source>Befehl zum Wiederholen &amp;kopieren</source>
        <translation>Co&amp;py Replay Command</translation>
    </message>
    <message>
        <source>Wiederkehr: mittlere Wiederkehrzeit je Aufteilung, nach Kac und in diesem Lauf</source>
        <translation>Recurrence: mean recurrence time of each split, by Kac and in this run</translation>
    </message>
    <message>
        <source>kormelauf-wiederkehr</source>
        <comment>the file name offered</comment>
        <translation>kormelauf-recurrence</translation>
    </message>
    <message>
        <source>Aufteilung</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>Mittlere Wiederkehrzeit
nach Kac, 2ᴺ / C(N, k)</source>
        <translation>Mean recurrence time
by Kac, 2ᴺ / C(N, k)</translation>
    </message>
    <message>
        <source>in Zeit</source>
        <translation>in time</translation>
    </message>
    <message>
        <source>Rückkehren
in diesem Lauf</source>
        <translation>Returns
in this run</translation>
    </message>
    <message>
        <source>Mittlere Wiederkehrzeit
in diesem Lauf</source>
        <translation>Mean recurrence time
in this run</translation>
    </message>
    <message>
        <source>Kopiert den Befehl, der diesen Lauf im Hauptfenster genau so wieder ablaufen lässt</source>
        <translation>Copies the command that runs this run again in the main window, exactly as it ran</translation>
    </message>
    <message>
        <source>Mittlere Wiederkehrzeit, wo der Lauf sie zeigen kann</source>
        <translation>Mean recurrence time, where the run can show it</translation>
    </message>
    <message>
        <source>Flöhe links (k)</source>
        <translation>Fleas on the left (k)</translation>
    </message>
    <message>
        <source>Sprünge</source>
        <translation>Jumps</translation>
    </message>
    <message>
        <source>Nach Kac: 2ᴺ / C(N, k)</source>
        <translation>By Kac: 2ᴺ / C(N, k)</translation>
    </message>
    <message>
        <source>Dieser Lauf: Sprünge je Besuch</source>
        <translation>This run: jumps per visit</translation>
    </message>
    <message>
        <source>%1 links: nach Kac im Mittel alle %2</source>
        <translation>%1 on the left: by Kac once every %2 on average</translation>
    </message>
    <message numerus="yes">
        <source>in Zeit, bei %1
Sprüngen pro Sekunde</source>
        <translation>
            <numerusform>in time, at %1
jump per second</numerusform>
            <numerusform>in time, at %1
jumps per second</numerusform>
        </translation>
    </message>
    <message>
        <source>Start: %1 links</source>
        <translation>Start: %1 on the left</translation>
    </message>
    <message>
        <source>Mitte: %1 links</source>
        <translation>Middle: %1 on the left</translation>
    </message>
    <message>
        <source>Jetzt: %1 links</source>
        <translation>Now: %1 on the left</translation>
    </message>
    <message>
        <source>in diesem Lauf nach %1</source>
        <translation>in this run after %1</translation>
    </message>
    <message>
        <source>in diesem Lauf noch nicht (nach %1)</source>
        <translation>in this run not yet (after %1)</translation>
    </message>
    <message>
        <source>Erstes Erreichen von %1 links: erwartet nach %2 Sprüngen, %3.</source>
        <translation>First reaching %1 on the left: expected after %2 jumps, %3.</translation>
    </message>
    <message>
        <source>Relaxationszeit −1 / ln(1 − 2/N): %1. In dieser Zeit schrumpft der Abstand des Erwartungswerts von N/2 auf den e-ten Teil.</source>
        <translation>Relaxation time −1 / ln(1 − 2/N): %1. In this time the distance of the expected value from N/2 shrinks to 1/e of its size.</translation>
    </message>
    <message>
        <source>Startwert dieses Laufs: %1. Derselbe Lauf noch einmal:
%2</source>
        <translation>Seed of this run: %1. The same run once more:
%2</translation>
    </message>
    <message>
        <source>Wiederkehrzeiten: Start, Gleichstand und jetzige Aufteilung</source>
        <translation>Recurrence times: the start, the even split and the split now</translation>
    </message>
    <message numerus="yes">
        <source>; in diesem Lauf nach der Einschwingzeit %1 Besuche, alle %2</source>
        <translation>
            <numerusform>; in this run after the burn-in %1 visit, once every %2</numerusform>
            <numerusform>; in this run after the burn-in %1 visits, once every %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Logarithmisch aufgetragen, je Zahl k von Flöhen links, für die Aufteilungen, zu denen der Lauf oft genug zurückkehren sollte: schwarz die mittlere Wiederkehrzeit nach Kac, blaue Punkte die Sprünge je Besuch in diesem Lauf nach der Einschwingzeit.</source>
        <translation>On a logarithmic scale, for each number k of fleas on the left, at the splits the run should have come back to often enough: black, the mean recurrence time by Kac; blue dots, the jumps per visit in this run after the burn-in.</translation>
    </message>
    <message>
        <source>Gleichstand: %1 links</source>
        <translation>Even split: %1 on the left</translation>
    </message>
    <message>
        <source>Im Diagramm: die Aufteilungen von %1 bis %2 links, zu denen der Lauf nach der Einschwingzeit von %3 nach Kac mindestens %4-mal zurückgekehrt sein sollte; blau die Sprünge je Besuch nach der Einschwingzeit, wo er es ist.</source>
        <translation>In the plot: the splits from %1 to %2 on the left, to which the run should by Kac have come back at least %4 times after the burn-in of %3; in blue the jumps per visit after the burn-in, where it has.</translation>
    </message>
    <message>
        <source>Das Diagramm vergleicht die Aufteilungen, zu denen der Lauf nach der Einschwingzeit von %1 nach Kac mindestens %2-mal zurückgekehrt sein sollte: ab etwa %3.</source>
        <translation>The plot compares the splits to which the run should by Kac have come back at least %2 times after the burn-in of %1: from about %3 on.</translation>
    </message>
</context>
<context>
    <name>RunPlotTab</name>
    <message>
        <source>Sprünge</source>
        <translation>Jumps</translation>
    </message>
</context>
<context>
    <name>RunTab</name>
    <message>
        <source>Noch kein Lauf.

Im Hauptfenster „Start“ klicken (oder im Feld für die Flohzahl die Eingabetaste drücken): Dann zeigt dieses Fenster den Lauf, während er läuft.</source>
        <translation>No run yet.

Click “Start” in the main window (or press Enter in the box for the number of fleas): this window then shows the run while it runs.</translation>
    </message>
</context>
<context>
    <name>ShareDialog</name>
    <message>
        <source>Link kopieren</source>
        <translation>Copy link</translation>
    </message>
    <message>
        <source>Befehlszeile kopieren</source>
        <translation>Copy command line</translation>
    </message>
    <message>
        <source>Vorführung teilen</source>
        <translation>Share the presentation</translation>
    </message>
    <message>
        <source>&amp;Link zur Seite (im Browser):</source>
        <translation>&amp;Link to the page (in the browser):</translation>
    </message>
    <message>
        <source>&amp;Befehlszeile für Kormelauf auf dem Rechner:</source>
        <translation>&amp;Command line for Kormelauf on the computer:</translation>
    </message>
    <message>
        <source>Link zur Seite</source>
        <translation>Link to the page</translation>
    </message>
    <message>
        <source>Befehlszeile</source>
        <translation>Command line</translation>
    </message>
    <message>
        <source>Die Seite mit diesem Aufbau; heißt die Datei der Seite anders, den Namen vor dem „?“ anpassen.</source>
        <translation>The page with this set-up; if the page’s file has another name, change the name before the “?”.</translation>
    </message>
    <message>
        <source>Derselbe Aufbau mit demselben Startwert gibt denselben Lauf, Sprung für Sprung.</source>
        <translation>The same set-up with the same seed gives the same run, jump for jump.</translation>
    </message>
    <message>
        <source>Link kopiert.</source>
        <translation>Link copied.</translation>
    </message>
    <message>
        <source>Befehlszeile kopiert.</source>
        <translation>Command line copied.</translation>
    </message>
</context>
<context>
    <name>ShareTrace</name>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Sprünge → · Anteil links ↑ · gestrichelt: Erwartung, Band: ±2σ</source>
        <translation>jumps → · share on the left ↑ · dashed: expectation, band: ±2σ</translation>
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
    <message>
        <source>Handbuch…</source>
        <translation>Handbook…</translation>
    </message>
    <message>
        <source>Vorführung…</source>
        <translation>Presentation…</translation>
    </message>
</context>
<context>
    <name>TimeArrowTab</name>
    <message>
        <source>Zeitpfeil: ein Ausschnitt aus einem Lauf</source>
        <translation>Time&apos;s arrow: a stretch of a run</translation>
    </message>
    <message>
        <source>kormelauf-zeitpfeil</source>
        <comment>the file name offered</comment>
        <translation>kormelauf-times-arrow</translation>
    </message>
    <message>
        <source>Läuft v&amp;orwärts</source>
        <translation>Runs f&amp;orwards</translation>
    </message>
    <message>
        <source>Läuft rüc&amp;kwärts</source>
        <translation>Runs bac&amp;kwards</translation>
    </message>
    <message>
        <source>Wertung neu &amp;beginnen</source>
        <translation>Start the score &amp;again</translation>
    </message>
    <message>
        <source>Flöhe im Lauf</source>
        <translation>Fleas in the run</translation>
    </message>
    <message>
        <source>vom Start an (alle Flöhe rechts)</source>
        <translation>from the start (all fleas on the right)</translation>
    </message>
    <message>
        <source>nach der Einschwingzeit</source>
        <translation>after the burn-in</translation>
    </message>
    <message>
        <source>Ausschnitt</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>Flöhe:</source>
        <translation>Fleas:</translation>
    </message>
    <message>
        <source>Ausschnitt:</source>
        <translation>Stretch:</translation>
    </message>
    <message>
        <source>Läuft der Film vorwärts oder rückwärts?</source>
        <translation>Does the film run forwards or backwards?</translation>
    </message>
    <message>
        <source>Schritte des Ausschnitts</source>
        <translation>Steps of the stretch</translation>
    </message>
    <message>
        <source>Anteil links (%)</source>
        <translation>Share on the left (%)</translation>
    </message>
    <message>
        <source>Anteil der Flöhe links</source>
        <translation>Share of fleas on the left</translation>
    </message>
    <message>
        <source>Der Anteil der Flöhe links über 200 Sprünge eines Laufs, vorwärts oder rückwärts gezeigt. Wetten Sie mit den Knöpfen darunter auf die Richtung.</source>
        <translation>The share of fleas on the left over 200 jumps of a run, shown forwards or backwards. Bet on the direction with the buttons below.</translation>
    </message>
    <message>
        <source>rückwärts</source>
        <translation>backwards</translation>
    </message>
    <message>
        <source>vorwärts</source>
        <translation>forwards</translation>
    </message>
    <message>
        <source>Richtig: Der Film lief %1.</source>
        <translation>Right: the film ran %1.</translation>
    </message>
    <message>
        <source>Falsch: Der Film lief %1.</source>
        <translation>Wrong: the film ran %1.</translation>
    </message>
    <message>
        <source>%1 von %2 Wetten richtig (%3 %).</source>
        <translation>%1 of %2 bets right (%3 %).</translation>
    </message>
    <message>
        <source>Mit Raten (50 %) liegen mit %1 % Wahrscheinlichkeit %2 bis %3 richtig (%4 bis %5 %).</source>
        <translation>Guessing (50 %) gets %2 to %3 right with a probability of %1 % (%4 to %5 %).</translation>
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
