<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Chart</name>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Number of values</source>
        <translation>Anzahl der Werte</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Stichprobe</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Phenotype</source>
        <translation>Phänotyp</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Cell (row, column)</source>
        <translation>Zelle (Zeile, Spalte)</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Normal curve</source>
        <translation>Normalverteilungskurve</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>95% confidence interval</source>
        <translation>95-%-Konfidenzintervall</translation>
    </message>
    <message>
        <source>Sample 1</source>
        <translation>Stichprobe 1</translation>
    </message>
    <message>
        <source>Sample 2</source>
        <translation>Stichprobe 2</translation>
    </message>
    <message>
        <source>Mean and 95% confidence interval</source>
        <translation>Mittelwert und 95-%-Konfidenzintervall</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Paare</translation>
    </message>
    <message>
        <source>Least-squares line</source>
        <translation>Ausgleichsgerade</translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>Beobachtet</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Erwartet</translation>
    </message>
    <message>
        <source>Expected, below 5</source>
        <translation>Erwartet, unter 5</translation>
    </message>
    <message>
        <source>Mean and standard deviation: mean = %1</source>
        <translation>Mittelwert und Standardabweichung: Mittelwert = %1</translation>
    </message>
    <message>
        <source>t test: t = %1</source>
        <translation>t-Test: t = %1</translation>
    </message>
    <message>
        <source>Correlation coefficient: r = %1</source>
        <translation>Korrelationskoeffizient: r = %1</translation>
    </message>
    <message>
        <source>Genetic ratios: chi-squared = %1</source>
        <translation>Spaltungsverhältnisse: Chi-Quadrat = %1</translation>
    </message>
    <message>
        <source>Contingency table: chi-squared = %1</source>
        <translation>Kontingenztafel: Chi-Quadrat = %1</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>undefiniert</translation>
    </message>
</context>
<context>
    <name>EntryBox</name>
    <message>
        <source>Take &amp;back last value</source>
        <translation>Letzten Wert &amp;zurücknehmen</translation>
    </message>
    <message>
        <source>%1 pastes numbers copied from a spreadsheet or a table.</source>
        <translation>%1 fügt aus einer Tabellenkalkulation oder einer Tabelle kopierte Zahlen ein.</translation>
    </message>
    <message>
        <source>%1 in the empty box takes back the last value entered.</source>
        <translation>%1 im leeren Feld nimmt den zuletzt eingegebenen Wert zurück.</translation>
    </message>
</context>
<context>
    <name>EntryCount</name>
    <message>
        <source>No pairs entered</source>
        <translation>Keine Paare eingegeben</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs entered</source>
        <translation>
            <numerusform>%n Paar eingegeben</numerusform>
            <numerusform>%n Paare eingegeben</numerusform>
        </translation>
    </message>
    <message>
        <source>No values entered</source>
        <translation>Keine Werte eingegeben</translation>
    </message>
    <message numerus="yes">
        <source>%n values entered</source>
        <translation>
            <numerusform>%n Wert eingegeben</numerusform>
            <numerusform>%n Werte eingegeben</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EntryMessages</name>
    <message>
        <source>Only numbers can be entered. Try again.</source>
        <translation>Es können nur Zahlen eingegeben werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Insufficient data.</source>
        <translation>Zu wenige Daten.</translation>
    </message>
    <message>
        <source>This number is too large to be used. Try again.</source>
        <translation>Diese Zahl ist zu groß, um verwendet zu werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>This number would make the sample&apos;s totals too large to be used. Try again.</source>
        <translation type="vanished">Mit dieser Zahl würden die Summen der Stichprobe zu groß, um verwendet zu werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>No more values can be entered: a sample holds at most 32767.</source>
        <translation>Es können keine weiteren Werte eingegeben werden: Eine Stichprobe fasst höchstens 32767.</translation>
    </message>
    <message>
        <source>&quot;.&quot; is the decimal point, and &quot;,&quot; may only group thousands (as in 1,024). Try again.</source>
        <translation>„.“ ist das Dezimalzeichen, und „,“ darf nur Tausendergruppen abtrennen (wie in 1,024). Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>A box holds at most %1 characters, and this text is longer. Nothing of it was entered.</source>
        <translation>Ein Feld fasst höchstens %1 Zeichen, und dieser Text ist länger. Nichts davon wurde eingegeben.</translation>
    </message>
    <message>
        <source>Write one &quot;,&quot; or one &quot;.&quot; as the decimal point (as in 25,7 or 25.7), and thousands without a separator (as in 1024). Try again.</source>
        <translation>Schreiben Sie ein einziges „,“ oder einen einzigen „.“ als Dezimalzeichen (wie in 25,7 oder 25.7) und Tausender ohne Trennzeichen (wie in 1024). Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>EntryNotes</name>
    <message>
        <source>%1; passed over %2</source>
        <translation>%1; übergangen: %2</translation>
    </message>
    <message>
        <source>%1; 1 Y value waits for its X value</source>
        <translation>%1; 1 Y-Wert wartet auf seinen X-Wert</translation>
    </message>
    <message>
        <source>%1; 1 X value waits for its Y value</source>
        <translation>%1; 1 X-Wert wartet auf seinen Y-Wert</translation>
    </message>
    <message>
        <source>%1; a column of %2 Y values waits for its X values</source>
        <translation>%1; eine Spalte mit %2 Y-Werten wartet auf ihre X-Werte</translation>
    </message>
    <message>
        <source>%1; a column of %2 X values waits for its Y values</source>
        <translation>%1; eine Spalte mit %2 X-Werten wartet auf ihre Y-Werte</translation>
    </message>
    <message>
        <source>Passed over as labels: the first line and the first cell of each line</source>
        <translation>Als Beschriftung übergangen: die erste Zeile und die erste Zelle jeder Zeile</translation>
    </message>
    <message>
        <source>Passed over as labels: the first line</source>
        <translation>Als Beschriftung übergangen: die erste Zeile</translation>
    </message>
    <message>
        <source>Passed over as labels: the first cell of each line</source>
        <translation>Als Beschriftung übergangen: die erste Zelle jeder Zeile</translation>
    </message>
    <message>
        <source>A number is written without spaces, and this one holds a no-break or fixed space (%1). Try again.</source>
        <translation>Eine Zahl wird ohne Leerzeichen geschrieben, und diese enthält ein geschütztes oder ein Leerzeichen fester Breite (%1). Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>General Help menu</source>
        <translation>Menü der allgemeinen Hilfe</translation>
    </message>
    <message>
        <source>General Help</source>
        <translation>Allgemeine Hilfe</translation>
    </message>
    <message>
        <source> Taxonomy is concerned with the, theoretically infinate, population
   of a taxon in the field, but must usually work with the small sample
   of it preserved in herbaria.  Samples inevitably vary due to the
   element of chance involved in their collection, and their interpretation
   must allow for this.

 Statistics deals with the relation between samples and their hypothetical
   parent population, expressing this as the probability of randomly drawing
   such a sample from the population.  A low probability implies that
   the sample differs significantly from expectation.

 By convention p.05. signifying that the chance of drawing a more deviant
   sample is less than 5%, is taken as the borderline between acceptance and
   rejection; at this level the sample affords no sound evidence that the
   hypothesis is true, and it is inferred to be false.  The inference is more
   certain at p.01 (less than 1% chance of a more deviant sample) and the
   program reports if this level is achieved.  The probabilities are obtained
   from tables held in the program.</source>
        <translation> Die Taxonomie befasst sich mit der theoretisch unendlichen Population eines
   Taxons im Gelände, muss aber meist mit der kleinen Stichprobe davon
   arbeiten, die in Herbarien aufbewahrt wird. Stichproben schwanken
   unvermeidlich, weil bei ihrer Sammlung der Zufall mitspielt, und ihre
   Deutung muss das berücksichtigen.

 Die Statistik behandelt die Beziehung zwischen Stichproben und ihrer
   hypothetischen Grundgesamtheit und drückt sie als die Wahrscheinlichkeit
   aus, eine solche Stichprobe zufällig aus der Grundgesamtheit zu ziehen.
   Eine geringe Wahrscheinlichkeit bedeutet, dass die Stichprobe signifikant
   von der Erwartung abweicht.

 Üblicherweise gilt p.05, also eine Wahrscheinlichkeit von unter 5 %, eine
   noch stärker abweichende Stichprobe zu ziehen, als Grenze zwischen Annahme
   und Ablehnung; auf diesem Niveau liefert die Stichprobe keinen
   stichhaltigen Hinweis darauf, dass die Hypothese zutrifft, und man
   schließt, dass sie falsch ist. Sicherer ist der Schluss bei p.01 (unter
   1 % Wahrscheinlichkeit einer stärker abweichenden Stichprobe); das
   Programm meldet, ob dieses Niveau erreicht ist. Die Wahrscheinlichkeiten
   stammen aus Tabellen im Programm.</translation>
    </message>
    <message>
        <source>Mean and Standard Deviation Help</source>
        <translation>Hilfe: Mittelwert und Standardabweichung</translation>
    </message>
    <message>
        <source>Mean and standard deviation</source>
        <translation>Mittelwert und Standardabweichung</translation>
    </message>
    <message>
        <source> A variable numerical character can be described mathematically by its
   mean and standard deviation.  The latter is a measure of scatter;
   it is a somewhat abstract concept, but about 95% of the observations
   will lie within 2 standard deviations on either side of the mean.

 Degrees of Freedom are another abstract concept.  They represent the
   number of independent observations entering the calculations - in this
   case 1 less than the actual number.

 Due to the hazards of chance a small sample of herbarium specimens can
   provide only an estimate of the mean.  Its reliability can be gauged
   from the Confidence Interval - the tolerance on either side of the
   estimate whcih has a given probability of containing the population mean.

 The calculation assumes that at least 4 measurements are made, that the
   specimens are randomly selected, and that their scatter conforms to a
   Normal (bell-shaped) curve.  The latter is tested by calculating Skewness
   and Kurtosis (flattening/peaking), significant departures from the Normal
   being reported.

 See also the t test for comparing the means of two samples.</source>
        <translation> Ein variables numerisches Merkmal lässt sich mathematisch durch seinen
   Mittelwert und seine Standardabweichung beschreiben. Letztere ist ein Maß
   der Streuung; sie ist ein etwas abstrakter Begriff, doch etwa 95 % der
   Beobachtungen liegen innerhalb von 2 Standardabweichungen beiderseits des
   Mittelwerts.

 Freiheitsgrade sind ein weiterer abstrakter Begriff. Sie geben die Zahl der
   unabhängigen Beobachtungen an, die in die Berechnung eingehen - hier 1
   weniger als die tatsächliche Anzahl.

 Wegen der Unwägbarkeiten des Zufalls kann eine kleine Stichprobe von
   Herbarbelegen den Mittelwert nur schätzen. Wie verlässlich die Schätzung
   ist, zeigt das Konfidenzintervall - der Spielraum beiderseits der
   Schätzung, der mit einer gegebenen Wahrscheinlichkeit den Mittelwert der
   Grundgesamtheit enthält.

 Die Berechnung setzt voraus, dass mindestens 4 Messungen vorliegen, dass
   die Belege zufällig ausgewählt sind und dass ihre Streuung einer
   Normalverteilungskurve (Glockenkurve) folgt. Letzteres wird durch
   Berechnung von Schiefe und Kurtosis (Abflachung/Zuspitzung) geprüft;
   signifikante Abweichungen von der Normalverteilung werden gemeldet.

 Siehe auch den t-Test zum Vergleich der Mittelwerte zweier Stichproben.</translation>
    </message>
    <message>
        <source>t Test Help Menu</source>
        <translation>Hilfemenü zum t-Test</translation>
    </message>
    <message>
        <source>t Test Help</source>
        <translation>Hilfe zum t-Test</translation>
    </message>
    <message>
        <source> Can the difference between two samples be ascribed
   purely to chance?

 The program calculates a quantity t, in order to determine 
   whether the observed difference between sample means is a 
   likely outcome if both were drawn at random from the same 
   population.

 A low probability for the calculated value of t implies that 
   the sample represent different populations.
</source>
        <translation> Lässt sich der Unterschied zwischen zwei Stichproben allein
   dem Zufall zuschreiben?

 Das Programm berechnet eine Größe t, um festzustellen, ob
   der beobachtete Unterschied der Stichprobenmittelwerte ein
   wahrscheinliches Ergebnis wäre, wenn beide Stichproben
   zufällig aus derselben Grundgesamtheit gezogen wären.

 Eine geringe Wahrscheinlichkeit für den berechneten Wert von
   t bedeutet, dass die Stichproben verschiedene
   Grundgesamtheiten vertreten.
</translation>
    </message>
    <message>
        <source>Correlation Coefficient Help Menu</source>
        <translation>Hilfemenü zum Korrelationskoeffizienten</translation>
    </message>
    <message>
        <source>Correlation coefficient</source>
        <translation>Korrelationskoeffizient</translation>
    </message>
    <message>
        <source> The relation between two numerical characters is measured by
   their Correlation Coefficient. This varies from 1
   (perfect correlation) through 0 (wholly independent) to -1
   (inverse correlation, the larger values of one character
   matching the smaller values of the other).

 It is possible that the calculated coefficient represents no
   more than chance variation in a sample drawn from an
   uncorrelated population. This possibility is tested,
   and significant departures from zero correlation are reported.
</source>
        <translation> Die Beziehung zwischen zwei numerischen Merkmalen wird durch
   ihren Korrelationskoeffizienten gemessen. Er reicht von 1
   (vollständige Korrelation) über 0 (völlig unabhängig) bis -1
   (umgekehrte Korrelation: die größeren Werte des einen Merkmals
   gehen mit den kleineren des anderen einher).

 Es ist möglich, dass der berechnete Koeffizient nur die
   Zufallsschwankung einer Stichprobe aus einer unkorrelierten
   Grundgesamtheit widerspiegelt. Diese Möglichkeit wird geprüft;
   signifikante Abweichungen von der Korrelation null werden
   gemeldet.
</translation>
    </message>
    <message>
        <source>Genetic Ratios Help Menu</source>
        <translation>Hilfemenü zu den Spaltungsverhältnissen</translation>
    </message>
    <message>
        <source>Genetic Ratios</source>
        <translation>Spaltungsverhältnisse</translation>
    </message>
    <message>
        <source> Chi-squared is used to compare predicted genetic ratios
   (such as 4 phenotypes segregating 9:3:3:1) with observed
   phenotype frequencies.

 The prediction is accepted if discrepancies lie within
   the limits expected by chance. Yates&apos; correction is
   applied when Degrees of Freedom = 1.
</source>
        <translation> Mit Chi-Quadrat werden erwartete Spaltungsverhältnisse
   (etwa 4 Phänotypen, die 9:3:3:1 aufspalten) mit den
   beobachteten Phänotyp-Häufigkeiten verglichen.

 Die Erwartung wird angenommen, wenn die Abweichungen
   innerhalb der zufallsbedingten Grenzen liegen. Bei
   1 Freiheitsgrad wird die Yates-Korrektur angewandt.
</translation>
    </message>
    <message>
        <source>Contingency Table Help Menu</source>
        <translation>Hilfemenü zur Kontingenztafel</translation>
    </message>
    <message>
        <source>Contingency table</source>
        <translation>Kontingenztafel</translation>
    </message>
    <message>
        <source> Correlation between two multistate characters is assessed by means
   of a contingency table. This is a table (usually 2x2) in which
   the states of one character are rows, and of the other columns.
   Each cell contains the number of specimens displaying that
   combination of states.

 Chi-squared is a measure of the difference between the observed
   numbers entered in the table and those expected if the characters
   were fully independent.  It is zero if they are the same, but
   some tolerance must be allowed for chance variation in the sample.
   Correlation is inferred if this tolerance level is significantly
   exceeded.

 Results are unreliable if expected values are very low: the program
   warns if any are &lt; 1, or more than 20% are &lt; 5. Yates&apos; correction
   is applied when Degrees of Freedom = 1.
</source>
        <translation> Die Korrelation zwischen zwei mehrstufigen Merkmalen wird mit einer
   Kontingenztafel beurteilt. Das ist eine Tafel (meist 2x2), deren
   Zeilen die Ausprägungen des einen und deren Spalten die des
   anderen Merkmals sind. Jede Zelle enthält die Zahl der Belege mit
   dieser Kombination von Ausprägungen.

 Chi-Quadrat misst den Unterschied zwischen den in die Tafel
   eingegebenen beobachteten Anzahlen und denen, die bei völliger
   Unabhängigkeit der Merkmale zu erwarten wären. Es ist null, wenn
   beide übereinstimmen, doch ist der Zufallsschwankung der Stichprobe
   ein gewisser Spielraum zuzugestehen. Auf Korrelation wird
   geschlossen, wenn dieser Spielraum signifikant überschritten wird.

 Die Ergebnisse sind unzuverlässig, wenn die erwarteten Werte sehr
   klein sind: Das Programm warnt, wenn einer &lt; 1 ist oder mehr als
   20 % &lt; 5 sind. Bei 1 Freiheitsgrad wird die Yates-Korrektur
   angewandt.
</translation>
    </message>
</context>
<context>
    <name>PasteTexts</name>
    <message>
        <source>Line %1, cell %2 is empty. Nothing was entered.</source>
        <translation>Zeile %1, Zelle %2 ist leer. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>Line %1 is empty. Nothing was entered.</source>
        <translation>Zeile %1 ist leer. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: it is not a number. Nothing was entered.</source>
        <translation>Zeile %1, Zelle %2 enthält %3: Das ist keine Zahl. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: it is not a number. Nothing was entered.</source>
        <translation>Zeile %1 enthält %2: Das ist keine Zahl. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: &quot;.&quot; is the decimal point, and &quot;,&quot; may only group thousands (as in 1,024). Nothing was entered.</source>
        <translation>Zeile %1, Zelle %2 enthält %3: „.“ ist das Dezimalzeichen, und „,“ darf nur Tausendergruppen abtrennen (wie in 1,024). Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: &quot;.&quot; is the decimal point, and &quot;,&quot; may only group thousands (as in 1,024). Nothing was entered.</source>
        <translation>Zeile %1 enthält %2: „.“ ist das Dezimalzeichen, und „,“ darf nur Tausendergruppen abtrennen (wie in 1,024). Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: write one &quot;,&quot; or one &quot;.&quot; as the decimal point (as in 25,7 or 25.7), and thousands without a separator (as in 1024). Nothing was entered.</source>
        <translation>Zeile %1, Zelle %2 enthält %3: Schreiben Sie ein einziges „,“ oder einen einzigen „.“ als Dezimalzeichen (wie in 25,7 oder 25.7) und Tausender ohne Trennzeichen (wie in 1024). Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: write one &quot;,&quot; or one &quot;.&quot; as the decimal point (as in 25,7 or 25.7), and thousands without a separator (as in 1024). Nothing was entered.</source>
        <translation>Zeile %1 enthält %2: Schreiben Sie ein einziges „,“ oder einen einzigen „.“ als Dezimalzeichen (wie in 25,7 oder 25.7) und Tausender ohne Trennzeichen (wie in 1024). Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: this number is too large to be used. Nothing was entered.</source>
        <translation>Zeile %1, Zelle %2 enthält %3: Diese Zahl ist zu groß, um verwendet zu werden. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: this number is too large to be used. Nothing was entered.</source>
        <translation>Zeile %1 enthält %2: Diese Zahl ist zu groß, um verwendet zu werden. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: this number would make the sample&apos;s totals too large to be used. Nothing was entered.</source>
        <translation type="vanished">Zeile %1, Zelle %2 enthält %3: Mit dieser Zahl würden die Summen der Stichprobe zu groß, um verwendet zu werden. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: this number would make the sample&apos;s totals too large to be used. Nothing was entered.</source>
        <translation type="vanished">Zeile %1 enthält %2: Mit dieser Zahl würden die Summen der Stichprobe zu groß, um verwendet zu werden. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: a sample holds at most 32767 values. Nothing was entered.</source>
        <translation>Zeile %1, Zelle %2 enthält %3: Eine Stichprobe fasst höchstens 32767 Werte. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: a sample holds at most 32767 values. Nothing was entered.</source>
        <translation>Zeile %1 enthält %2: Eine Stichprobe fasst höchstens 32767 Werte. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: it is longer than a box can hold. Nothing was entered.</source>
        <translation>Zeile %1, Zelle %2 enthält %3: Das ist länger, als ein Feld fassen kann. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: it is longer than a box can hold. Nothing was entered.</source>
        <translation>Zeile %1 enthält %2: Das ist länger, als ein Feld fassen kann. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: a number is written without spaces, and this one holds a no-break or fixed space (%4). Nothing was entered.</source>
        <translation>Zeile %1, Zelle %2 enthält %3: Eine Zahl wird ohne Leerzeichen geschrieben, und diese enthält ein geschütztes oder ein Leerzeichen fester Breite (%4). Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: a number is written without spaces, and this one holds a no-break or fixed space (%3). Nothing was entered.</source>
        <translation>Zeile %1 enthält %2: Eine Zahl wird ohne Leerzeichen geschrieben, und diese enthält ein geschütztes oder ein Leerzeichen fester Breite (%3). Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: this looks like one number with spaces between its digit groups. Write it without spaces (as 1024), or put each value on a line of its own. Nothing was entered.</source>
        <translation>Zeile %1, Zelle %2 enthält %3: Das sieht aus wie eine einzige Zahl mit Leerzeichen zwischen ihren Zifferngruppen. Schreiben Sie sie ohne Leerzeichen (wie 1024), oder setzen Sie jeden Wert in eine eigene Zeile. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: this looks like one number with spaces between its digit groups. Write it without spaces (as 1024), or put each value on a line of its own. Nothing was entered.</source>
        <translation>Zeile %1 enthält %2: Das sieht aus wie eine einzige Zahl mit Leerzeichen zwischen ihren Zifferngruppen. Schreiben Sie sie ohne Leerzeichen (wie 1024), oder setzen Sie jeden Wert in eine eigene Zeile. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>Line %1 holds 1 cell where each line must hold %2. Nothing was entered.</source>
        <translation>Zeile %1 enthält 1 Zelle, jede Zeile muss aber %2 enthalten. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>Line %1 holds %2 cells where each line must hold %3. Nothing was entered.</source>
        <translation>Zeile %1 enthält %2 Zellen, jede Zeile muss aber %3 enthalten. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>This text holds more than %1 values, and a sample holds at most %1. Nothing was entered.</source>
        <translation>Dieser Text enthält mehr als %1 Werte, und eine Stichprobe fasst höchstens %1. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>Only one row or one column of numbers can be pasted here. Nothing was entered.</source>
        <translation>Hier kann nur eine Zeile oder eine Spalte von Zahlen eingefügt werden. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>Only one row, one column, or two columns (samples 1 and 2) of numbers can be pasted here. Nothing was entered.</source>
        <translation>Hier kann nur eine Zeile, eine Spalte oder zwei Spalten (Stichprobe 1 und 2) von Zahlen eingefügt werden. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>Two columns fill samples 1 and 2 only while sample 1 holds no values. Paste one column into sample 1 instead. Nothing was entered.</source>
        <translation>Zwei Spalten füllen Stichprobe 1 und 2 nur, solange Stichprobe 1 noch keine Werte enthält. Fügen Sie stattdessen eine Spalte in Stichprobe 1 ein. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>The first column holds %1 values, and sample 1 must have at least %2. Nothing was entered.</source>
        <translation>Die erste Spalte enthält %1 Werte, und Stichprobe 1 braucht mindestens %2. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>Observed boxes %1 to 4 cannot hold this text, which holds more than %2 numbers. Nothing was entered.</source>
        <translation>Die Beobachtungsfelder %1 bis 4 können diesen Text nicht fassen, der mehr als %2 Zahlen enthält. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>Predicted boxes %1 to 4 cannot hold this text, which holds more than %2 numbers. Nothing was entered.</source>
        <translation>Die Erwartungsfelder %1 bis 4 können diesen Text nicht fassen, der mehr als %2 Zahlen enthält. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>Observed box %1 holds 1 number, and this text holds %2. Nothing was entered.</source>
        <translation>Das Beobachtungsfeld %1 fasst 1 Zahl, und dieser Text enthält %2. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>Predicted box %1 holds 1 number, and this text holds %2. Nothing was entered.</source>
        <translation>Das Erwartungsfeld %1 fasst 1 Zahl, und dieser Text enthält %2. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>Observed boxes %1 to 4 hold %2 numbers, and this text holds %3. Nothing was entered.</source>
        <translation>Die Beobachtungsfelder %1 bis 4 fassen %2 Zahlen, und dieser Text enthält %3. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>Predicted boxes %1 to 4 hold %2 numbers, and this text holds %3. Nothing was entered.</source>
        <translation>Die Erwartungsfelder %1 bis 4 fassen %2 Zahlen, und dieser Text enthält %3. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>The grid takes 2 to 4 rows, and this text holds more than %1 lines. Nothing was entered.</source>
        <translation>Das Raster fasst 2 bis 4 Zeilen, und dieser Text enthält mehr als %1 Zeilen. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>The grid takes 2 to 4 rows, and this text holds 1 line. Nothing was entered.</source>
        <translation>Das Raster fasst 2 bis 4 Zeilen, und dieser Text enthält 1 Zeile. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>The grid takes 2 to 4 rows, and this text holds %1 lines. Nothing was entered.</source>
        <translation>Das Raster fasst 2 bis 4 Zeilen, und dieser Text enthält %1 Zeilen. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>The grid takes 2 to 4 columns, and line %1 holds more than %2 cells. Nothing was entered.</source>
        <translation>Das Raster fasst 2 bis 4 Spalten, und Zeile %1 enthält mehr als %2 Zellen. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>The grid takes 2 to 4 columns, and line %1 holds 1 cell. Nothing was entered.</source>
        <translation>Das Raster fasst 2 bis 4 Spalten, und Zeile %1 enthält 1 Zelle. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>The grid takes 2 to 4 columns, and line %1 holds %2 cells. Nothing was entered.</source>
        <translation>Das Raster fasst 2 bis 4 Spalten, und Zeile %1 enthält %2 Zellen. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>The column of X waiting for its Y values holds %1 values, and this column holds %2. Nothing was entered.</source>
        <translation>Die Spalte der X-Werte, die auf ihre Y-Werte wartet, enthält %1 Werte, und diese Spalte enthält %2. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>The column of Y waiting for its X values holds %1 values, and this column holds %2. Nothing was entered.</source>
        <translation>Die Spalte der Y-Werte, die auf ihre X-Werte wartet, enthält %1 Werte, und diese Spalte enthält %2. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>A paste of several values enters nothing while a box holds text not yet entered: enter that text or clear it, then paste again.</source>
        <translation>Beim Einfügen mehrerer Werte wird nichts eingegeben, solange ein Feld noch nicht eingegebenen Text enthält: Geben Sie diesen Text ein oder löschen Sie ihn, und fügen Sie dann erneut ein.</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
</context>
<context>
    <name>ResultLines</name>
    <message>
        <source>Copy results</source>
        <translation>Ergebnisse kopieren</translation>
    </message>
    <message>
        <source>Right-click for the menu, or press:</source>
        <translation>Rechtsklick öffnet das Menü, oder drücken Sie:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ShowChart</name>
    <message>
        <source>Show chart</source>
        <translation>Diagramm anzeigen</translation>
    </message>
    <message>
        <source>Charts cannot be shown: %1</source>
        <translation>Diagramme können nicht angezeigt werden: %1</translation>
    </message>
</context>
<context>
    <name>frmChart</name>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1-Datei</translation>
    </message>
    <message>
        <source>Save chart</source>
        <translation>Diagramm speichern</translation>
    </message>
    <message>
        <source>&amp;Save chart...</source>
        <translation>Diagramm &amp;speichern...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Copy chart</source>
        <translation>Diagramm kopieren</translation>
    </message>
    <message>
        <source>Save chart...</source>
        <translation>Diagramm speichern...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The chart was not saved to %1: %2.</source>
        <translation>Das Diagramm wurde nicht unter %1 gespeichert: %2.</translation>
    </message>
    <message>
        <source>the chart could not be drawn</source>
        <translation>das Diagramm konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>PNG image (*.png);;PDF document (*.pdf)</source>
        <translation>PNG-Bild (*.png);;PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>it is not a file that a chart can replace</source>
        <translation>das ist keine Datei, die ein Diagramm ersetzen kann</translation>
    </message>
</context>
<context>
    <name>frmContingency</name>
    <message>
        <source>Row %1 Col %2</source>
        <translation>Zeile %1 Spalte %2</translation>
    </message>
    <message>
        <source>Contingency Table</source>
        <translation>Kontingenztafel</translation>
    </message>
    <message>
        <source>Character 1 - Row</source>
        <translation>Merkmal 1 - Zeilen</translation>
    </message>
    <message>
        <source>Two states</source>
        <translation>Zwei Ausprägungen</translation>
    </message>
    <message>
        <source>Three states</source>
        <translation>Drei Ausprägungen</translation>
    </message>
    <message>
        <source>Four states</source>
        <translation>Vier Ausprägungen</translation>
    </message>
    <message>
        <source>Character 2 - Columns</source>
        <translation>Merkmal 2 - Spalten</translation>
    </message>
    <message>
        <source>Enter observed values:</source>
        <translation>Beobachtete Werte eingeben:</translation>
    </message>
    <message>
        <source>C&amp;alculate</source>
        <translation>Be&amp;rechnen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Row %1 Col %2 must have a numeric value</source>
        <translation>Zeile %1 Spalte %2 muss einen Zahlenwert enthalten</translation>
    </message>
    <message>
        <source>The numbers in this table are too large or too small to be used: no chi-squared can be calculated.</source>
        <translation>Die Zahlen dieser Tafel sind zu groß oder zu klein, um verwendet zu werden: Chi-Quadrat lässt sich nicht berechnen.</translation>
    </message>
    <message>
        <source>The table adds up to 0: no chi-squared can be calculated.</source>
        <translation>Die Tafel ergibt zusammen 0: Chi-Quadrat lässt sich nicht berechnen.</translation>
    </message>
    <message>
        <source>Row %1 adds up to 0: no chi-squared can be calculated.</source>
        <translation>Zeile %1 ergibt zusammen 0: Chi-Quadrat lässt sich nicht berechnen.</translation>
    </message>
    <message>
        <source>Col %1 adds up to 0: no chi-squared can be calculated.</source>
        <translation>Spalte %1 ergibt zusammen 0: Chi-Quadrat lässt sich nicht berechnen.</translation>
    </message>
    <message>
        <source>Row %1, Col %2 has an expected count below 0: no chi-squared can be calculated.</source>
        <translation>Zeile %1, Spalte %2 hat eine erwartete Häufigkeit unter 0: Chi-Quadrat lässt sich nicht berechnen.</translation>
    </message>
</context>
<context>
    <name>frmContingencyResults</name>
    <message>
        <source>Test independencies of 2 qualitative characters in a sample</source>
        <translation>Unabhängigkeitstest zweier qualitativer Merkmale in einer Stichprobe</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Degrees of freedom = </source>
        <translation>Freiheitsgrade = </translation>
    </message>
    <message>
        <source>Chi-squared = </source>
        <translation>Chi-Quadrat = </translation>
    </message>
    <message>
        <source>The characters are correlated; probability of independence less than p.01</source>
        <translation>Die Merkmale sind korreliert; Wahrscheinlichkeit der Unabhängigkeit unter p.01</translation>
    </message>
    <message>
        <source>WARNING - Expected values too small - results unreliable</source>
        <translation>WARNUNG - Erwartete Werte zu klein - Ergebnisse unzuverlässig</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>The characters vary independently</source>
        <translation>Die Merkmale variieren unabhängig voneinander</translation>
    </message>
    <message>
        <source>The characters are correlated: probability of independence less than p.05</source>
        <translation>Die Merkmale sind korreliert: Wahrscheinlichkeit der Unabhängigkeit unter p.05</translation>
    </message>
    <message>
        <source>The characters are correlated: probability of independence less than p.01</source>
        <translation>Die Merkmale sind korreliert: Wahrscheinlichkeit der Unabhängigkeit unter p.01</translation>
    </message>
</context>
<context>
    <name>frmCorrelation</name>
    <message>
        <source>Both boxes must contain numbers. Try again.</source>
        <translation>Beide Felder müssen Zahlen enthalten. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Calculate correlation between two measured characters in a sample</source>
        <translation>Korrelation zweier in einer Stichprobe gemessener Merkmale berechnen</translation>
    </message>
    <message>
        <source>Correlation Coefficient</source>
        <translation>Korrelationskoeffizient</translation>
    </message>
    <message>
        <source>X and Y must have 4 values each</source>
        <translation>X und Y brauchen je 4 Werte</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>&amp;Enter</source>
        <translation>&amp;Eingeben</translation>
    </message>
    <message>
        <source>C&amp;alculate</source>
        <translation>Be&amp;rechnen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Insufficient data.</source>
        <translation>Zu wenige Daten.</translation>
    </message>
    <message>
        <source>The correlation cannot be calculated: all X values are equal.</source>
        <translation>Die Korrelation lässt sich nicht berechnen: Alle X-Werte sind gleich.</translation>
    </message>
    <message>
        <source>The correlation cannot be calculated: all Y values are equal.</source>
        <translation>Die Korrelation lässt sich nicht berechnen: Alle Y-Werte sind gleich.</translation>
    </message>
    <message>
        <source>The correlation cannot be calculated: all X values are equal and all Y values are equal.</source>
        <translation>Die Korrelation lässt sich nicht berechnen: Alle X-Werte sind gleich, und alle Y-Werte sind gleich.</translation>
    </message>
</context>
<context>
    <name>frmGenRatiosResults</name>
    <message>
        <source>Compare phenotype counts with a theoretical ratio</source>
        <translation>Phänotyp-Anzahlen mit einem theoretischen Verhältnis vergleichen</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Degrees of freedom = </source>
        <translation>Freiheitsgrade = </translation>
    </message>
    <message>
        <source>Chi-squared = </source>
        <translation>Chi-Quadrat = </translation>
    </message>
    <message>
        <source>Observed numbers do not differ significantly from prediction</source>
        <translation>Die beobachteten Anzahlen weichen nicht signifikant von der Erwartung ab</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Observed numbers differ significantly from zero at p.05</source>
        <translation>Die beobachteten Anzahlen weichen bei p.05 signifikant von der Erwartung ab</translation>
    </message>
    <message>
        <source>Observed numbers differ significantly from zero at p.01</source>
        <translation>Die beobachteten Anzahlen weichen bei p.01 signifikant von der Erwartung ab</translation>
    </message>
</context>
<context>
    <name>frmGeneticRatios</name>
    <message>
        <source>Genetic Ratios</source>
        <translation>Spaltungsverhältnisse</translation>
    </message>
    <message>
        <source>How many phenotypes?</source>
        <translation>Wie viele Phänotypen?</translation>
    </message>
    <message>
        <source>Enter predicted ratios:</source>
        <translation>Erwartete Verhältnisse eingeben:</translation>
    </message>
    <message>
        <source>Enter observed numbers:</source>
        <translation>Beobachtete Anzahlen eingeben:</translation>
    </message>
    <message>
        <source>Predicted box %1</source>
        <translation>Erwartungsfeld %1</translation>
    </message>
    <message>
        <source>Observed box %1</source>
        <translation>Beobachtungsfeld %1</translation>
    </message>
    <message>
        <source>C&amp;alculate</source>
        <translation>Be&amp;rechnen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Predicted box %1 must have a numeric value</source>
        <translation>Das Erwartungsfeld %1 muss einen Zahlenwert enthalten</translation>
    </message>
    <message>
        <source>The number in predicted box %1 is too large to be used. Try again.</source>
        <translation>Die Zahl im Erwartungsfeld %1 ist zu groß, um verwendet zu werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Observed box %1 must have a numeric value</source>
        <translation>Das Beobachtungsfeld %1 muss einen Zahlenwert enthalten</translation>
    </message>
    <message>
        <source>The number in observed box %1 is too large to be used. Try again.</source>
        <translation>Die Zahl im Beobachtungsfeld %1 ist zu groß, um verwendet zu werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The predicted ratios add up to a number too large to be used.</source>
        <translation>Die erwarteten Verhältnisse ergeben zusammen eine zu große Zahl, um verwendet zu werden.</translation>
    </message>
    <message>
        <source>The observed counts add up to a number too large to be used.</source>
        <translation>Die beobachteten Anzahlen ergeben zusammen eine zu große Zahl, um verwendet zu werden.</translation>
    </message>
    <message>
        <source>The predicted ratios must not add up to 0.</source>
        <translation>Die erwarteten Verhältnisse dürfen zusammen nicht 0 ergeben.</translation>
    </message>
    <message>
        <source>The observed counts must not add up to 0.</source>
        <translation>Die beobachteten Anzahlen dürfen zusammen nicht 0 ergeben.</translation>
    </message>
    <message>
        <source>Predicted box %1 must not be 0: its expected count would be 0.</source>
        <translation>Das Erwartungsfeld %1 darf nicht 0 sein: seine erwartete Häufigkeit wäre 0.</translation>
    </message>
    <message>
        <source>The expected count of phenotype %1 is too large to be used.</source>
        <translation>Die erwartete Häufigkeit von Phänotyp %1 ist zu groß, um verwendet zu werden.</translation>
    </message>
    <message>
        <source>The expected count of phenotype %1 is too small to be used.</source>
        <translation>Die erwartete Häufigkeit von Phänotyp %1 ist zu klein, um verwendet zu werden.</translation>
    </message>
    <message>
        <source>The expected count of phenotype %1 is below 0: no chi-squared can be calculated.</source>
        <translation>Die erwartete Häufigkeit von Phänotyp %1 liegt unter 0: Chi-Quadrat lässt sich nicht berechnen.</translation>
    </message>
    <message>
        <source>Chi-squared is too large to be computed from these numbers.</source>
        <translation>Chi-Quadrat ist zu groß, um aus diesen Zahlen berechnet zu werden.</translation>
    </message>
</context>
<context>
    <name>frmInput</name>
    <message>
        <source>Statistics for one character in one sample</source>
        <translation>Statistik eines Merkmals in einer Stichprobe</translation>
    </message>
    <message>
        <source>Mean and Standard Deviations</source>
        <translation>Mittelwert und Standardabweichung</translation>
    </message>
    <message>
        <source>You must enter 4 values</source>
        <translation>Sie müssen 4 Werte eingeben</translation>
    </message>
    <message>
        <source>Enter values one at a time:</source>
        <translation>Werte einzeln eingeben:</translation>
    </message>
    <message>
        <source>&amp;Enter</source>
        <translation>&amp;Eingeben</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>Be&amp;rechnen</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Insufficient data.</source>
        <translation>Zu wenige Daten.</translation>
    </message>
</context>
<context>
    <name>frmReport</name>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Co&amp;py report</source>
        <translation>Bericht ko&amp;pieren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Copy report</source>
        <translation>Bericht kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Kennwert</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>95 % CI lower</source>
        <translation>95-%-KI untere Grenze</translation>
    </message>
    <message>
        <source>95 % CI upper</source>
        <translation>95-%-KI obere Grenze</translation>
    </message>
    <message>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Standardabweichung</translation>
    </message>
    <message>
        <source>Standard error</source>
        <translation>Standardfehler</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Skewness</source>
        <translation>Schiefe</translation>
    </message>
    <message>
        <source>Kurtosis</source>
        <translation>Kurtosis</translation>
    </message>
    <message>
        <source>Shapiro-Wilk W</source>
        <translation>Shapiro-Wilk-W</translation>
    </message>
    <message>
        <source>n, sample 1</source>
        <translation>n, Stichprobe 1</translation>
    </message>
    <message>
        <source>n, sample 2</source>
        <translation>n, Stichprobe 2</translation>
    </message>
    <message>
        <source>Mean, sample 1</source>
        <translation>Mittelwert, Stichprobe 1</translation>
    </message>
    <message>
        <source>Mean, sample 2</source>
        <translation>Mittelwert, Stichprobe 2</translation>
    </message>
    <message>
        <source>Standard deviation, sample 1</source>
        <translation>Standardabweichung, Stichprobe 1</translation>
    </message>
    <message>
        <source>Standard deviation, sample 2</source>
        <translation>Standardabweichung, Stichprobe 2</translation>
    </message>
    <message>
        <source>Difference of means</source>
        <translation>Mittelwertdifferenz</translation>
    </message>
    <message>
        <source>t (pooled)</source>
        <translation>t (gepoolt)</translation>
    </message>
    <message>
        <source>Degrees of freedom (pooled)</source>
        <translation>Freiheitsgrade (gepoolt)</translation>
    </message>
    <message>
        <source>t (Welch)</source>
        <translation>t (Welch)</translation>
    </message>
    <message>
        <source>Degrees of freedom (Welch)</source>
        <translation>Freiheitsgrade (Welch)</translation>
    </message>
    <message>
        <source>Difference of means (Welch interval)</source>
        <translation>Mittelwertdifferenz (Welch-Intervall)</translation>
    </message>
    <message>
        <source>Hedges&apos; g</source>
        <translation>Hedges&apos; g</translation>
    </message>
    <message>
        <source>Variance ratio (F)</source>
        <translation>Varianzverhältnis (F)</translation>
    </message>
    <message>
        <source>Mann-Whitney U</source>
        <translation>Mann-Whitney-U</translation>
    </message>
    <message>
        <source>n (pairs)</source>
        <translation>n (Paare)</translation>
    </message>
    <message>
        <source>r</source>
        <translation>r</translation>
    </message>
    <message>
        <source>r squared</source>
        <translation>r im Quadrat</translation>
    </message>
    <message>
        <source>Spearman&apos;s rho</source>
        <translation>Spearmans Rho</translation>
    </message>
    <message>
        <source>Chi-squared</source>
        <translation>Chi-Quadrat</translation>
    </message>
    <message>
        <source>Chi-squared without Yates&apos; correction</source>
        <translation>Chi-Quadrat ohne Yates-Korrektur</translation>
    </message>
    <message>
        <source>Degrees of freedom</source>
        <translation>Freiheitsgrade</translation>
    </message>
    <message>
        <source>Cramér&apos;s V</source>
        <translation>Cramérs V</translation>
    </message>
    <message>
        <source>Phi</source>
        <translation>Phi</translation>
    </message>
    <message>
        <source>Odds ratio</source>
        <translation>Odds-Ratio</translation>
    </message>
    <message>
        <source>Smallest expected count</source>
        <translation>Kleinste erwartete Häufigkeit</translation>
    </message>
    <message>
        <source>Exact test</source>
        <translation>Exakter Test</translation>
    </message>
    <message>
        <source>Fisher&apos;s exact test</source>
        <translation>Exakter Test nach Fisher</translation>
    </message>
    <message>
        <source>t interval with n − 1 degrees of freedom</source>
        <translation>t-Intervall mit n − 1 Freiheitsgraden</translation>
    </message>
    <message>
        <source>Normal z test of the coefficient over its standard error, two-sided</source>
        <translation>z-Test (Normalverteilung): Koeffizient geteilt durch seinen Standardfehler, zweiseitig</translation>
    </message>
    <message>
        <source>Student&apos;s t, pooled variance, two-sided</source>
        <translation>Student-t, gepoolte Varianz, zweiseitig</translation>
    </message>
    <message>
        <source>Welch&apos;s t, Welch–Satterthwaite degrees of freedom, two-sided</source>
        <translation>Welch-t, Freiheitsgrade nach Welch–Satterthwaite, zweiseitig</translation>
    </message>
    <message>
        <source>Interval from the noncentral t distribution of the pooled t, with Hedges&apos; small-sample correction</source>
        <translation>Intervall aus der nichtzentralen t-Verteilung des gepoolten t, mit Hedges&apos; Korrektur für kleine Stichproben</translation>
    </message>
    <message>
        <source>F test of the variances, two-sided</source>
        <translation>F-Test der Varianzen, zweiseitig</translation>
    </message>
    <message>
        <source>Interval by Fisher&apos;s z; p from t = r √(df / (1 − r²)), two-sided</source>
        <translation>Intervall über Fishers z; p aus t = r √(df / (1 − r²)), zweiseitig</translation>
    </message>
    <message>
        <source>Chi-squared with Yates&apos; correction</source>
        <translation>Chi-Quadrat mit Yates-Korrektur</translation>
    </message>
    <message>
        <source>Chi-squared, without correction</source>
        <translation>Chi-Quadrat, ohne Korrektur</translation>
    </message>
    <message>
        <source>Woolf&apos;s interval</source>
        <translation>Woolf-Intervall</translation>
    </message>
    <message>
        <source>Woolf&apos;s interval, 0.5 added to every cell because a cell is 0</source>
        <translation>Woolf-Intervall, 0.5 zu jeder Zelle addiert, weil eine Zelle 0 ist</translation>
    </message>
    <message>
        <source>%1; standard error of p %2</source>
        <translation>%1; Standardfehler von p %2</translation>
    </message>
    <message>
        <source>no spread</source>
        <translation>keine Streuung</translation>
    </message>
    <message>
        <source>negative count</source>
        <translation>negative Anzahl</translation>
    </message>
    <message>
        <source>not defined</source>
        <translation>nicht definiert</translation>
    </message>
    <message>
        <source>Mean %1 ± %2 (SD), range %3–%4, n = %5; 95 % CI %6–%7</source>
        <translation>Mittelwert %1 ± %2 (SD), Spannweite %3–%4, n = %5; 95-%-KI %6–%7</translation>
    </message>
    <message>
        <source>Mean %1 ± %2 (SD), range %3 to %4, n = %5; 95 % CI %6 to %7</source>
        <translation>Mittelwert %1 ± %2 (SD), Spannweite %3 bis %4, n = %5; 95-%-KI %6 bis %7</translation>
    </message>
    <message>
        <source>t(%1) = %2, p %3; difference %4 (95 % CI %5 to %6); Hedges&apos; g = %7 (95 % CI %8 to %9)</source>
        <translation>t(%1) = %2, p %3; Differenz %4 (95-%-KI %5 bis %6); Hedges&apos; g = %7 (95-%-KI %8 bis %9)</translation>
    </message>
    <message>
        <source>t(%1) = %2, p %3; difference %4 (95 % CI %5 to %6)</source>
        <translation>t(%1) = %2, p %3; Differenz %4 (95-%-KI %5 bis %6)</translation>
    </message>
    <message>
        <source>Difference of means %1; t is not defined: the values within each sample are all equal</source>
        <translation>Mittelwertdifferenz %1; t ist nicht definiert: die Werte innerhalb jeder Stichprobe sind alle gleich</translation>
    </message>
    <message>
        <source>r = %1 (95 % CI %2 to %3), t(%4) = %5, p %6; n = %7 pairs</source>
        <translation>r = %1 (95-%-KI %2 bis %3), t(%4) = %5, p %6; n = %7 Paare</translation>
    </message>
    <message>
        <source>r = %1, n = %2 pairs: every pair lies on one straight line</source>
        <translation>r = %1, n = %2 Paare: alle Paare liegen auf einer Geraden</translation>
    </message>
    <message>
        <source>χ²(%1) = %2, p %3; n = %4</source>
        <translation>χ²(%1) = %2, p %3; n = %4</translation>
    </message>
    <message>
        <source>χ²(%1) = %2 with Yates&apos; correction, p %3; n = %4</source>
        <translation>χ²(%1) = %2 mit Yates-Korrektur, p %3; n = %4</translation>
    </message>
    <message>
        <source>χ²(%1) = %2, p %3; n = %4; Cramér&apos;s V = %5</source>
        <translation>χ²(%1) = %2, p %3; n = %4; Cramérs V = %5</translation>
    </message>
    <message>
        <source>χ²(%1) = %2 with Yates&apos; correction, p %3; n = %4; φ = %5</source>
        <translation>χ²(%1) = %2 mit Yates-Korrektur, p %3; n = %4; φ = %5</translation>
    </message>
    <message>
        <source>Show report</source>
        <translation>Bericht anzeigen</translation>
    </message>
    <message>
        <source>Fisher&apos;s exact test, two-sided</source>
        <translation>Exakter Test nach Fisher, zweiseitig</translation>
    </message>
    <message>
        <source>Freeman–Halton extension of Fisher&apos;s exact test, two-sided</source>
        <translation>Freeman–Halton-Erweiterung des exakten Tests nach Fisher, zweiseitig</translation>
    </message>
    <message>
        <source>Exact binomial test against the predicted ratio, two-sided</source>
        <translation>Exakter Binomialtest gegen das erwartete Verhältnis, zweiseitig</translation>
    </message>
    <message>
        <source>Exact multinomial test against the predicted ratio, two-sided</source>
        <translation>Exakter Multinomialtest gegen das erwartete Verhältnis, zweiseitig</translation>
    </message>
    <message>
        <source>Monte Carlo, 1,000,000 tables</source>
        <translation>Monte Carlo, 1 000 000 Tafeln</translation>
    </message>
    <message>
        <source>Monte Carlo, 1,000,000 samples</source>
        <translation>Monte Carlo, 1 000 000 Stichproben</translation>
    </message>
    <message>
        <source>Exact permutation distribution, conditional on ties, two-sided</source>
        <translation>Exakte Permutationsverteilung, bedingt auf Bindungen, zweiseitig</translation>
    </message>
    <message>
        <source>Normal approximation with continuity and tie corrections, two-sided</source>
        <translation>Normalapproximation mit Stetigkeits- und Bindungskorrektur, zweiseitig</translation>
    </message>
    <message>
        <source>Exact, from every order of the ranks, two-sided</source>
        <translation>Exakt, aus allen Anordnungen der Ränge, zweiseitig</translation>
    </message>
    <message>
        <source>t approximation with n − 2 degrees of freedom, two-sided</source>
        <translation>t-Approximation mit n − 2 Freiheitsgraden, zweiseitig</translation>
    </message>
    <message>
        <source>Royston&apos;s algorithm (AS R94)</source>
        <translation>Algorithmus von Royston (AS R94)</translation>
    </message>
    <message>
        <source>too few values</source>
        <translation>zu wenige Werte</translation>
    </message>
    <message>
        <source>not applicable above 5,000 values</source>
        <translation>nicht anwendbar bei über 5000 Werten</translation>
    </message>
    <message>
        <source>counts not whole</source>
        <translation>Anzahlen nicht ganzzahlig</translation>
    </message>
    <message>
        <source>ratio term 0 or below</source>
        <translation>Verhältnisglied 0 oder kleiner</translation>
    </message>
    <message>
        <source>total too large</source>
        <translation>Summe zu groß</translation>
    </message>
</context>
<context>
    <name>frmResultsCorrCoeff</name>
    <message>
        <source>Correlation between two measured characters in a sample</source>
        <translation>Korrelation zweier in einer Stichprobe gemessener Merkmale</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Degrees of freedom = </source>
        <translation>Freiheitsgrade = </translation>
    </message>
    <message>
        <source>Correlation coefficient = </source>
        <translation>Korrelationskoeffizient = </translation>
    </message>
    <message>
        <source>Correlation does not differ significantly from zero</source>
        <translation>Die Korrelation unterscheidet sich nicht signifikant von null</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Number of pairs</source>
        <translation>Anzahl der Paare</translation>
    </message>
    <message>
        <source>Correlation differs signifcantly from zero at p.05</source>
        <translation>Die Korrelation unterscheidet sich signifikant von null bei p.05</translation>
    </message>
    <message>
        <source>Correlation differs significantly from zero at p.01</source>
        <translation>Die Korrelation unterscheidet sich signifikant von null bei p.01</translation>
    </message>
</context>
<context>
    <name>frmResultsMeanStandard</name>
    <message>
        <source>Statistics for a character measured in one sample</source>
        <translation>Statistik eines in einer Stichprobe gemessenen Merkmals</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Degrees of freedom  = </source>
        <translation>Freiheitsgrade = </translation>
    </message>
    <message>
        <source>Mean  =</source>
        <translation>Mittelwert =</translation>
    </message>
    <message>
        <source>Standard deviation  =</source>
        <translation>Standardabweichung =</translation>
    </message>
    <message>
        <source>Standard error of mean  = </source>
        <translation>Standardfehler des Mittelwerts = </translation>
    </message>
    <message>
        <source>95 % confidence interval of mean  = </source>
        <translation>95-%-Konfidenzintervall des Mittelwerts = </translation>
    </message>
    <message>
        <source>99 % confidence interval of mean  =</source>
        <translation>99-%-Konfidenzintervall des Mittelwerts =</translation>
    </message>
    <message>
        <source>Skewness  = </source>
        <translation>Schiefe = </translation>
    </message>
    <message>
        <source>does not differ significantly from Normal</source>
        <translation>weicht nicht signifikant von der Normalverteilung ab</translation>
    </message>
    <message>
        <source>Kurtosis  = </source>
        <translation>Kurtosis = </translation>
    </message>
    <message>
        <source>&amp;E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>%1 +/- %2</source>
        <translation>%1 +/- %2</translation>
    </message>
    <message>
        <source>differs significantly from Normal at p.05</source>
        <translation>weicht bei p.05 signifikant von der Normalverteilung ab</translation>
    </message>
    <message>
        <source>differs significantly from Normal at p.01</source>
        <translation>weicht bei p.01 signifikant von der Normalverteilung ab</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>undefiniert</translation>
    </message>
    <message>
        <source>not defined when all values are equal</source>
        <translation>nicht definiert, wenn alle Werte gleich sind</translation>
    </message>
</context>
<context>
    <name>frmSamples</name>
    <message>
        <source>Means of a character measured in two samples</source>
        <translation>Mittelwerte eines in zwei Stichproben gemessenen Merkmals</translation>
    </message>
    <message>
        <source>t Test</source>
        <translation>t-Test</translation>
    </message>
    <message>
        <source>Samples 1 and 2 must have at least 4 values</source>
        <translation>Stichprobe 1 und 2 brauchen je mindestens 4 Werte</translation>
    </message>
    <message>
        <source>Enter values for Sample 1</source>
        <translation>Werte für Stichprobe 1 eingeben</translation>
    </message>
    <message>
        <source>&amp;Enter</source>
        <translation>&amp;Eingeben</translation>
    </message>
    <message>
        <source>&amp;Calculate values for Sample 1</source>
        <translation>Werte für Stichprobe 1 be&amp;rechnen</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Enter values for Sample %1</source>
        <translation>Werte für Stichprobe %1 eingeben</translation>
    </message>
    <message>
        <source>Calculate values for Sample %1</source>
        <translation>Werte für Stichprobe %1 berechnen</translation>
    </message>
    <message>
        <source>Insufficient data. More than 3 values required.</source>
        <translation>Zu wenige Daten. Es werden mehr als 3 Werte benötigt.</translation>
    </message>
</context>
<context>
    <name>frmSwitchboard</name>
    <message>
        <source>Pellacor, Version 3, Orvandel, Dunmarrow</source>
        <translation>Pellacor, Version 3, Orvandel, Dunmarrow</translation>
    </message>
    <message>
        <source>Simple Statistics</source>
        <translation>Einfache Statistik</translation>
    </message>
    <message>
        <source>Quick Tests for Small Samples</source>
        <translation>Schnelltests für kleine Stichproben</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Mean and standard deviation</source>
        <translation>Mittelwert und Standardabweichung</translation>
    </message>
    <message>
        <source>t test</source>
        <translation>t-Test</translation>
    </message>
    <message>
        <source>Correlation coefficient</source>
        <translation>Korrelationskoeffizient</translation>
    </message>
    <message>
        <source>Contingency table</source>
        <translation>Kontingenztafel</translation>
    </message>
    <message>
        <source>Genetic ratios</source>
        <translation>Spaltungsverhältnisse</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;Allgemein</translation>
    </message>
    <message>
        <source>&amp;Mean and Standard deviation</source>
        <translation>&amp;Mittelwert und Standardabweichung</translation>
    </message>
    <message>
        <source>&amp;t test</source>
        <translation>&amp;t-Test</translation>
    </message>
    <message>
        <source>&amp;Correlation coefficient</source>
        <translation>&amp;Korrelationskoeffizient</translation>
    </message>
    <message>
        <source>C&amp;ontingency table</source>
        <translation>K&amp;ontingenztafel</translation>
    </message>
    <message>
        <source>&amp;Genetic ratios</source>
        <translation>&amp;Spaltungsverhältnisse</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>frmtTestResults</name>
    <message>
        <source>Compare means of a character measured in two samples</source>
        <translation>Mittelwerte eines in zwei Stichproben gemessenen Merkmals vergleichen</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Degrees of freedom =  </source>
        <translation>Freiheitsgrade =  </translation>
    </message>
    <message>
        <source>Mean of first sample = </source>
        <translation>Mittelwert der ersten Stichprobe = </translation>
    </message>
    <message>
        <source>Mean of second sample = </source>
        <translation>Mittelwert der zweiten Stichprobe = </translation>
    </message>
    <message>
        <source>Difference between sample means = </source>
        <translation>Differenz der Stichprobenmittelwerte = </translation>
    </message>
    <message>
        <source>Standard error of difference between means = </source>
        <translation>Standardfehler der Mittelwertdifferenz = </translation>
    </message>
    <message>
        <source>t = </source>
        <translation>t = </translation>
    </message>
    <message>
        <source>There is no significant difference between sample means</source>
        <translation>Zwischen den Stichprobenmittelwerten besteht kein signifikanter Unterschied</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>nA</source>
        <translation>nA</translation>
    </message>
    <message>
        <source>nB</source>
        <translation>nB</translation>
    </message>
    <message>
        <source>The sample means differ significantly at p.05</source>
        <translation>Die Stichprobenmittelwerte unterscheiden sich signifikant bei p.05</translation>
    </message>
    <message>
        <source>The sample means differ significantly at p.01</source>
        <translation>Die Stichprobenmittelwerte unterscheiden sich signifikant bei p.01</translation>
    </message>
    <message>
        <source>t is not defined: all values within each sample are equal</source>
        <translation>t ist nicht definiert: alle Werte innerhalb jeder Stichprobe sind gleich</translation>
    </message>
    <message>
        <source>t cannot be computed: the spread is too small</source>
        <translation>t lässt sich nicht berechnen: die Streuung ist zu klein</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>undefiniert</translation>
    </message>
</context>
</TS>
