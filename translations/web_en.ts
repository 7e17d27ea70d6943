<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Core</name>
    <message>
        <location filename="../common/CoreTexts.h" line="16"/>
        <source>Flohzahl links = %1</source>
        <extracomment>The readout of the fleas on the left dog; %1 the number, empty after Refresh.</extracomment>
        <translation>Fleas left = %1</translation>
    </message>
    <message>
        <location filename="../common/CoreTexts.h" line="18"/>
        <source>Flohzahl rechts = %1</source>
        <extracomment>The readout of the fleas on the right dog; %1 the number, empty after Refresh.</extracomment>
        <translation>Fleas right = %1</translation>
    </message>
    <message>
        <location filename="../common/CoreTexts.h" line="20"/>
        <source>Max. links = %1 = %2%</source>
        <extracomment>The largest count on the left so far (%1) and its share of all fleas in percent (%2).</extracomment>
        <translation>Max. left = %1 = %2%</translation>
    </message>
    <message>
        <location filename="../common/CoreTexts.h" line="22"/>
        <source>Max. links = </source>
        <extracomment>The maximum&apos;s readout after Refresh, without numbers.</extracomment>
        <translation>Max. left = </translation>
    </message>
    <message>
        <location filename="../common/CoreTexts.h" line="24"/>
        <source>Anzahl Sprünge: %1</source>
        <extracomment>The number of jumps so far (%1).</extracomment>
        <translation>Jumps: %1</translation>
    </message>
    <message>
        <location filename="../common/CoreTexts.h" line="26"/>
        <source>Anzahl Sprünge =</source>
        <extracomment>The jump count&apos;s readout after Refresh, without a number.</extracomment>
        <translation>Jumps =</translation>
    </message>
    <message>
        <location filename="../common/CoreTexts.h" line="30"/>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <extracomment>%1 the text typed in as the number of fleas.</extracomment>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <location filename="../web/page.js" line="191"/>
        <source>Startwert: %1</source>
        <translation>Seed: %1</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="379"/>
        <location filename="../web/page.js" line="380"/>
        <source>%1 Sprünge</source>
        <translation>%1 jumps</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="386"/>
        <source>χ² = %1 bei %2 Freiheitsgraden, p = %3 (auffällig: p unter %4)</source>
        <translation>χ² = %1 with %2 degrees of freedom, p = %3 (conspicuous: p below %4)</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="387"/>
        <source>χ² = %1 bei %2 Freiheitsgraden, p = %3 (verträglich mit dem Gesetz)</source>
        <translation>χ² = %1 with %2 degrees of freedom, p = %3 (consistent with the law)</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="486"/>
        <location filename="../web/page.js" line="512"/>
        <location filename="../web/page.js" line="562"/>
        <location filename="../web/page.js" line="586"/>
        <source>Noch kein Lauf: Start im Hauptfenster beginnt einen.</source>
        <translation>No run yet: Start in the main window begins one.</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="494"/>
        <source>Verlauf: Anteil der Flöhe links über den ganzen Lauf</source>
        <translation>History: share of the fleas on the left over the whole run</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="495"/>
        <location filename="../web/page.js" line="569"/>
        <location filename="../web/page.js" line="624"/>
        <source>Sprünge</source>
        <translation>Jumps</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="495"/>
        <source>Anteil links (%)</source>
        <translation>Share left (%)</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="497"/>
        <source>Erwartungswert ± 2 Standardabweichungen (exakt)</source>
        <translation>Expected value ± 2 standard deviations (exact)</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="499"/>
        <source>Dieser Lauf: Anteil links</source>
        <translation>This run: share left</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="501"/>
        <source>Erwartungswert (exakt)</source>
        <translation>Expected value (exact)</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="504"/>
        <source>Nach %1 Sprüngen: %2 von %3 Flöhen links (%4 %); erwartet %5 ± %6 (Standardabweichung, exakt). Startwert %7.</source>
        <translation>After %1 jumps: %2 of %3 fleas on the left (%4 %); expected %5 ± %6 (standard deviation, exact). Seed %7.</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="531"/>
        <source>Verteilung: Zeit bei jeder Aufteilung nach der Einschwingzeit</source>
        <translation>Distribution: time at each split after the burn-in</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="532"/>
        <location filename="../web/page.js" line="624"/>
        <location filename="../web/page.js" line="674"/>
        <source>Flöhe links k</source>
        <translation>Fleas on the left k</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="532"/>
        <source>Anteil der Zeit (%)</source>
        <translation>Share of the time (%)</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="534"/>
        <source>Dieser Lauf</source>
        <translation>This run</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="535"/>
        <source>Binomialgesetz π(k) = C(N, k) / 2ᴺ</source>
        <translation>Binomial law π(k) = C(N, k) / 2ᴺ</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="539"/>
        <source>(N/4)·ln N + N für N = %1</source>
        <translation>(N/4)·ln N + N for N = %1</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="541"/>
        <source>Einschwingzeit: %1 Sprünge (%2). Gezählt wird ab Sprung %1; der Lauf steht bei Sprung %3.</source>
        <translation>Burn-in: %1 jumps (%2). Counting starts at jump %1; the run is at jump %3.</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="544"/>
        <source>Übereinstimmung mit dem Binomialgesetz: noch nichts gezählt.</source>
        <translation>Agreement with the binomial law: nothing counted yet.</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="546"/>
        <source>Einschwingzeit: %1 Sprünge (%2) zählen nicht; gezählt sind die Zeitpunkte %1 bis %3, %4 Werte.</source>
        <translation>Burn-in: %1 jumps (%2) do not count; counted are the times %1 to %3, %4 values.</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="549"/>
        <source>Übereinstimmung mit dem Binomialgesetz: %1</source>
        <translation>Agreement with the binomial law: %1</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="552"/>
        <source>Die Zahl vergleicht, wie lange dieser eine Lauf bei jeder Aufteilung der Flöhe war, mit der Binomialverteilung. Weil bei jedem Sprung nur ein Floh den Hund wechselt, hängen aufeinanderfolgende Aufteilungen voneinander ab; ein gewöhnlicher Chi-Quadrat-Test übersieht das und meldet viel zu oft eine Abweichung, diese Prüfung rechnet es mit ein. Ein p-Wert unter 5 % kommt bei einem Lauf, der der Theorie folgt, nur etwa bei jedem zwanzigsten Lauf vor, sofern der Lauf viel mehr Sprünge hat als Flöhe.</source>
        <translation>The figure compares how long this one run spent at each split of the fleas with the binomial distribution. Because only one flea changes dogs at each jump, successive splits depend on each other; an ordinary chi-squared test overlooks that and reports a deviation far too often, this test takes it into account. A p-value below 5 % occurs for a run that follows the theory only in about one run in twenty, provided the run has many more jumps than fleas.</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="568"/>
        <source>Entropie: ln C(N, L) über den ganzen Lauf</source>
        <translation>Entropy: ln C(N, L) over the whole run</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="571"/>
        <source>Dieser Lauf: ln C(N, L)</source>
        <translation>This run: ln C(N, L)</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="572"/>
        <source>Erwartungswert E[ln C(N, L)] (exakt)</source>
        <translation>Expected value E[ln C(N, L)] (exact)</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="573"/>
        <source>Maximum ln C(N, ⌊N/2⌋)</source>
        <translation>Maximum ln C(N, ⌊N/2⌋)</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="577"/>
        <source>Nach %1 Sprüngen: ln C(%2, %3) = %4; erwartet %5; höchstens %6.</source>
        <translation>After %1 jumps: ln C(%2, %3) = %4; expected %5; at most %6.</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="594"/>
        <source>Start: %1 links</source>
        <translation>Start: %1 on the left</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="595"/>
        <source>Gleichverteilung: %1 links</source>
        <translation>Even split: %1 on the left</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="595"/>
        <source>Mitte: %1 links</source>
        <translation>Middle: %1 on the left</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="596"/>
        <source>Jetzt: %1 links</source>
        <translation>Now: %1 on the left</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="611"/>
        <source>Relaxationszeit −1 / ln(1 − 2/N): %1. In dieser Zeit schrumpft der Abstand des Mittels zu N/2 auf 1/e.</source>
        <translation>Relaxation time −1 / ln(1 − 2/N): %1. In this time the distance of the mean from N/2 shrinks to 1/e.</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="615"/>
        <source>Erstes Erreichen von %1 links: erwartet nach %2 Sprüngen, in diesem Lauf nach %3 Sprüngen.</source>
        <translation>First time at %1 on the left: expected after %2 jumps, in this run after %3 jumps.</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="617"/>
        <source>Erstes Erreichen von %1 links: erwartet nach %2 Sprüngen, in diesem Lauf noch nicht (nach %3 Sprüngen).</source>
        <translation>First time at %1 on the left: expected after %2 jumps, in this run not yet (after %3 jumps).</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="623"/>
        <source>Wiederkehr: mittlere Wiederkehrzeit je Aufteilung, nach Kac und in diesem Lauf</source>
        <translation>Recurrence: mean recurrence time per split, after Kac and in this run</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="628"/>
        <source>Nach Kac: 2ᴺ / C(N, k)</source>
        <translation>After Kac: 2ᴺ / C(N, k)</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="629"/>
        <source>Dieser Lauf: mittlere Wiederkehrzeit</source>
        <translation>This run: mean recurrence time</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="632"/>
        <source>Im Diagramm: die Aufteilungen von %1 bis %2 links, zu denen der Lauf nach der Einlaufzeit von %3 Sprüngen nach Kac mindestens %4-mal zurückgekehrt sein sollte.</source>
        <translation>In the chart: the splits from %1 to %2 on the left to which the run, after the burn-in of %3 jumps, should have returned at least %4 times after Kac.</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="638"/>
        <source>Das Diagramm vergleicht die Aufteilungen, zu denen der Lauf nach der Einlaufzeit von %1 Sprüngen nach Kac mindestens %2-mal zurückgekehrt sein sollte: ab etwa %3 Sprüngen.</source>
        <translation>The chart compares the splits to which the run, after the burn-in of %1 jumps, should have returned at least %2 times after Kac: from about %3 jumps on.</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="652"/>
        <source>Ensemble: Mittel der Flöhe links über die Läufe, neben E[L_t]</source>
        <translation>Ensemble: mean of the fleas on the left over the runs, beside E[L_t]</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="653"/>
        <source>Sprünge t</source>
        <translation>Jumps t</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="653"/>
        <source>Flöhe links</source>
        <translation>Fleas on the left</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="657"/>
        <source>Mittel über die Läufe</source>
        <translation>Mean over the runs</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="658"/>
        <source>E[L_t] exakt</source>
        <translation>E[L_t] exact</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="673"/>
        <source>Ensemble: Verteilung der Flöhe links nach T Sprüngen, neben dem exakten Gesetz p_T</source>
        <translation>Ensemble: distribution of the fleas on the left after T jumps, beside the exact law p_T</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="674"/>
        <source>Anteil der Läufe (%)</source>
        <translation>Share of the runs (%)</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="677"/>
        <source>Anteil der Läufe mit k links</source>
        <translation>Share of the runs with k on the left</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="678"/>
        <source>p_T(k) exakt</source>
        <translation>p_T(k) exact</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="681"/>
        <source>Mittel bei T: %1, exakt %2; z-Wert %3 (|z| &lt; 2 bei etwa 95 % der Ensembles, die der Theorie folgen).</source>
        <translation>Mean at T: %1, exact %2; z-score %3 (|z| &lt; 2 for about 95 % of the ensembles that follow the theory).</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="685"/>
        <source>Parität: L_T hat die Parität von T = %1, also ist nur eine gerade Zahl von Flöhen links möglich; p_T ist bei den anderen Aufteilungen 0 und strebt nie gegen das Binomialgesetz.</source>
        <translation>Parity: L_T has the parity of T = %1, so only an even number of fleas on the left is possible; p_T is 0 at the other splits and never tends to the binomial law.</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="687"/>
        <source>Parität: L_T hat die Parität von T = %1, also ist nur eine ungerade Zahl von Flöhen links möglich; p_T ist bei den anderen Aufteilungen 0 und strebt nie gegen das Binomialgesetz.</source>
        <translation>Parity: L_T has the parity of T = %1, so only an odd number of fleas on the left is possible; p_T is 0 at the other splits and never tends to the binomial law.</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="690"/>
        <source>L_T gegen p_T (Aufteilungen der Parität von T, zu mindestens 5 erwarteten Läufen zusammengefasst): %1</source>
        <translation>L_T against p_T (splits of the parity of T, pooled to at least 5 expected runs): %1</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="692"/>
        <source>L_T gegen p_T: zu wenige Läufe oder mögliche Aufteilungen für einen Chi-Quadrat-Test.</source>
        <translation>L_T against p_T: too few runs or possible splits for a chi-squared test.</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="693"/>
        <source>Dasselbe Ensemble auf dem Desktop: %1</source>
        <translation>The same ensemble on the desktop: %1</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="840"/>
        <source>Ensemble läuft: %1 Läufe zu je %2 Sprüngen, in einem Worker.</source>
        <translation>Ensemble running: %1 runs of %2 jumps each, in one worker.</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="841"/>
        <source>Ensemble läuft: %1 Läufe zu je %2 Sprüngen, auf %3 Worker verteilt.</source>
        <translation>Ensemble running: %1 runs of %2 jumps each, spread over %3 workers.</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="861"/>
        <location filename="../web/page.js" line="873"/>
        <source>Das Ensemble ist fehlgeschlagen: %1</source>
        <translation>The ensemble failed: %1</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="866"/>
        <source>Fertig: %1 Läufe zu je %2 Sprüngen, %3 Flöhe, Startwert %4.</source>
        <translation>Done: %1 runs of %2 jumps each, %3 fleas, seed %4.</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="891"/>
        <source>Abgebrochen; gezeigt ist weiter das letzte fertige Ensemble.</source>
        <translation>Cancelled; the last finished ensemble is still shown.</translation>
    </message>
    <message>
        <location filename="../web/texts.js" line="62"/>
        <source>Link zu diesem Lauf</source>
        <translation>Link to this run</translation>
    </message>
    <message>
        <location filename="../web/texts.js" line="63"/>
        <source>Analyse (F2)</source>
        <translation>Analysis (F2)</translation>
    </message>
    <message>
        <location filename="../web/texts.js" line="64"/>
        <source>Kormelauf ist beendet. Sie können dieses Fenster jetzt schließen.</source>
        <translation>Kormelauf has ended. You can close this window now.</translation>
    </message>
    <message>
        <location filename="../web/texts.js" line="65"/>
        <source>Neu beginnen</source>
        <translation>Begin again</translation>
    </message>
    <message>
        <location filename="../web/texts.js" line="66"/>
        <source>Analyse des Laufs</source>
        <translation>Analysis of the run</translation>
    </message>
    <message>
        <location filename="../web/texts.js" line="67"/>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../web/texts.js" line="68"/>
        <source>Ansichten der Analyse</source>
        <translation>Views of the analysis</translation>
    </message>
    <message>
        <location filename="../web/texts.js" line="69"/>
        <source>Verlauf</source>
        <translation>History</translation>
    </message>
    <message>
        <location filename="../web/texts.js" line="70"/>
        <source>Verteilung</source>
        <translation>Distribution</translation>
    </message>
    <message>
        <location filename="../web/texts.js" line="71"/>
        <source>Entropie</source>
        <translation>Entropy</translation>
    </message>
    <message>
        <location filename="../web/texts.js" line="72"/>
        <source>Wiederkehr</source>
        <translation>Recurrence</translation>
    </message>
    <message>
        <location filename="../web/texts.js" line="73"/>
        <source>Ensemble</source>
        <translation>Ensemble</translation>
    </message>
    <message>
        <location filename="../web/texts.js" line="74"/>
        <source>Lauf als CSV</source>
        <translation>Run as CSV</translation>
    </message>
    <message>
        <location filename="../web/texts.js" line="75"/>
        <source>Wiederkehr zu drei Aufteilungen</source>
        <translation>Recurrence to three splits</translation>
    </message>
    <message>
        <location filename="../web/texts.js" line="76"/>
        <source>Aufteilung</source>
        <translation>Split</translation>
    </message>
    <message>
        <location filename="../web/texts.js" line="77"/>
        <source>Mittlere Wiederkehrzeit nach Kac, 2&lt;sup&gt;N&lt;/sup&gt; / C(N, k)</source>
        <translation>Mean recurrence time after Kac, 2&lt;sup&gt;N&lt;/sup&gt; / C(N, k)</translation>
    </message>
    <message>
        <location filename="../web/texts.js" line="78"/>
        <source>Rückkehren in diesem Lauf</source>
        <translation>Returns in this run</translation>
    </message>
    <message>
        <location filename="../web/texts.js" line="79"/>
        <source>Mittlere Wiederkehrzeit in diesem Lauf</source>
        <translation>Mean recurrence time in this run</translation>
    </message>
    <message>
        <location filename="../web/texts.js" line="80"/>
        <source>Flohzahl N</source>
        <translation>Fleas N</translation>
    </message>
    <message>
        <location filename="../web/texts.js" line="81"/>
        <source>Läufe M</source>
        <translation>Runs M</translation>
    </message>
    <message>
        <location filename="../web/texts.js" line="82"/>
        <source>Sprünge je Lauf T</source>
        <translation>Jumps per run T</translation>
    </message>
    <message>
        <location filename="../web/texts.js" line="83"/>
        <source>Startwert</source>
        <translation>Seed</translation>
    </message>
    <message>
        <location filename="../web/texts.js" line="84"/>
        <source>Ensemble starten</source>
        <translation>Start ensemble</translation>
    </message>
    <message>
        <location filename="../web/texts.js" line="85"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../web/texts.js" line="86"/>
        <source>Fortschritt</source>
        <translation>Progress</translation>
    </message>
    <message>
        <location filename="../web/texts.js" line="87"/>
        <source>Noch kein Ensemble: N, M, T und Startwert wählen und „Ensemble starten“.</source>
        <translation>No ensemble yet: choose N, M, T and seed, then “Start ensemble”.</translation>
    </message>
    <message>
        <location filename="../web/texts.js" line="88"/>
        <source>Mittel als PNG</source>
        <translation>Mean as PNG</translation>
    </message>
    <message>
        <location filename="../web/texts.js" line="89"/>
        <source>Mittel als SVG</source>
        <translation>Mean as SVG</translation>
    </message>
    <message>
        <location filename="../web/texts.js" line="90"/>
        <source>Verteilung als PNG</source>
        <translation>Distribution as PNG</translation>
    </message>
    <message>
        <location filename="../web/texts.js" line="91"/>
        <source>Verteilung als SVG</source>
        <translation>Distribution as SVG</translation>
    </message>
    <message>
        <location filename="../web/texts.js" line="92"/>
        <source>Ensemble als CSV</source>
        <translation>Ensemble as CSV</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../web/texts.js" line="43"/>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../web/texts.js" line="44"/>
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
        <location filename="../web/texts.js" line="47"/>
        <source>Hund links</source>
        <translation>Left dog</translation>
    </message>
    <message>
        <location filename="../web/texts.js" line="48"/>
        <source>Hund rechts</source>
        <translation>Right dog</translation>
    </message>
    <message>
        <location filename="../web/texts.js" line="49"/>
        <source>Floh</source>
        <translation>Flea</translation>
    </message>
    <message>
        <location filename="../web/texts.js" line="50"/>
        <source>Max. links = 0</source>
        <translation>Max. left = 0</translation>
    </message>
    <message>
        <location filename="../web/texts.js" line="51"/>
        <source>Anzahl Sprünge = </source>
        <translation>Jumps = </translation>
    </message>
    <message>
        <location filename="../web/texts.js" line="52"/>
        <source>Flohzahl links: 0</source>
        <translation>Fleas left: 0</translation>
    </message>
    <message>
        <location filename="../web/texts.js" line="53"/>
        <source>Flohzahl rechts: 20</source>
        <translation>Fleas right: 20</translation>
    </message>
    <message>
        <location filename="../web/texts.js" line="54"/>
        <source>Anteil links</source>
        <translation>Share on the left</translation>
    </message>
    <message>
        <location filename="../web/texts.js" line="55"/>
        <source>Verlauf des Anteils links über die letzten 200 Sprünge</source>
        <translation>The share on the left over the last 200 jumps</translation>
    </message>
    <message>
        <location filename="../web/texts.js" line="56"/>
        <source>Anzahl Flöhe (min. 2; max. 1000):</source>
        <translation>Fleas (min. 2; max. 1000):</translation>
    </message>
    <message>
        <location filename="../web/texts.js" line="57"/>
        <source>Tempo:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <location filename="../web/texts.js" line="58"/>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <location filename="../web/texts.js" line="59"/>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <location filename="../web/texts.js" line="60"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../web/texts.js" line="61"/>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
</context>
</TS>
