<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Chart</name>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phenotype</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell (row, column)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>95% confidence interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean and 95% confidence interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Least-squares line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected, below 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean and standard deviation: mean = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t test: t = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correlation coefficient: r = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genetic ratios: chi-squared = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contingency table: chi-squared = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>undefined</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EntryBox</name>
    <message>
        <source>Take &amp;back last value</source>
        <translation>Letzten Wert &amp;zurücknehmen</translation>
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
        <translation>Mit dieser Zahl würden die Summen der Stichprobe zu groß, um verwendet zu werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>No more values can be entered: a sample holds at most 32767.</source>
        <translation>Es können keine weiteren Werte eingegeben werden: Eine Stichprobe fasst höchstens 32767.</translation>
    </message>
    <message>
        <source>&quot;.&quot; is the decimal point, and &quot;,&quot; may only group thousands (as in 1,024). Try again.</source>
        <translation>„.“ ist das Dezimalzeichen, und „,“ darf nur Tausender gruppieren (wie in 1,024). Bitte versuchen Sie es erneut.</translation>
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
        <translation>Eine Zahl wird ohne Leerzeichen geschrieben, und diese enthält ein geschütztes oder festes Leerzeichen (%1). Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Help menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Help</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean and Standard Deviation Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean and standard deviation</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t Test Help Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t Test Help</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correlation Coefficient Help Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correlation coefficient</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genetic Ratios Help Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genetic Ratios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Chi-squared is used to compare predicted genetic ratios
   (such as 4 phenotypes segregating 9:3:3:1) with observed
   phenotype frequencies.

 The prediction is accepted if discrepancies lie within
   the limits expected by chance. Yates&apos; correction is
   applied when Degrees of Freedom = 1.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contingency Table Help Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contingency table</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation>Zeile %1, Zelle %2 enthält %3: „.“ ist das Dezimalzeichen, und „,“ darf nur Tausender gruppieren (wie in 1,024). Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: &quot;.&quot; is the decimal point, and &quot;,&quot; may only group thousands (as in 1,024). Nothing was entered.</source>
        <translation>Zeile %1 enthält %2: „.“ ist das Dezimalzeichen, und „,“ darf nur Tausender gruppieren (wie in 1,024). Es wurde nichts eingegeben.</translation>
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
        <translation>Zeile %1, Zelle %2 enthält %3: Mit dieser Zahl würden die Summen der Stichprobe zu groß, um verwendet zu werden. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: this number would make the sample&apos;s totals too large to be used. Nothing was entered.</source>
        <translation>Zeile %1 enthält %2: Mit dieser Zahl würden die Summen der Stichprobe zu groß, um verwendet zu werden. Es wurde nichts eingegeben.</translation>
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
        <translation>Zeile %1, Zelle %2 enthält %3: Eine Zahl wird ohne Leerzeichen geschrieben, und diese enthält ein geschütztes oder festes Leerzeichen (%4). Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: a number is written without spaces, and this one holds a no-break or fixed space (%3). Nothing was entered.</source>
        <translation>Zeile %1 enthält %2: Eine Zahl wird ohne Leerzeichen geschrieben, und diese enthält ein geschütztes oder festes Leerzeichen (%3). Es wurde nichts eingegeben.</translation>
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
        <translation>Die Beobachtet-Felder %1 bis 4 können diesen Text nicht fassen, der mehr als %2 Zahlen enthält. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>Predicted boxes %1 to 4 cannot hold this text, which holds more than %2 numbers. Nothing was entered.</source>
        <translation>Die Erwartet-Felder %1 bis 4 können diesen Text nicht fassen, der mehr als %2 Zahlen enthält. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>Observed box %1 holds 1 number, and this text holds %2. Nothing was entered.</source>
        <translation>Das Beobachtet-Feld %1 fasst 1 Zahl, und dieser Text enthält %2. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>Predicted box %1 holds 1 number, and this text holds %2. Nothing was entered.</source>
        <translation>Das Erwartet-Feld %1 fasst 1 Zahl, und dieser Text enthält %2. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>Observed boxes %1 to 4 hold %2 numbers, and this text holds %3. Nothing was entered.</source>
        <translation>Die Beobachtet-Felder %1 bis 4 fassen %2 Zahlen, und dieser Text enthält %3. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>Predicted boxes %1 to 4 hold %2 numbers, and this text holds %3. Nothing was entered.</source>
        <translation>Die Erwartet-Felder %1 bis 4 fassen %2 Zahlen, und dieser Text enthält %3. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>The grid takes 2 to 4 rows, and this text holds more than %1 lines. Nothing was entered.</source>
        <translation>Das Raster nimmt 2 bis 4 Zeilen, und dieser Text enthält mehr als %1 Zeilen. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>The grid takes 2 to 4 rows, and this text holds 1 line. Nothing was entered.</source>
        <translation>Das Raster nimmt 2 bis 4 Zeilen, und dieser Text enthält 1 Zeile. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>The grid takes 2 to 4 rows, and this text holds %1 lines. Nothing was entered.</source>
        <translation>Das Raster nimmt 2 bis 4 Zeilen, und dieser Text enthält %1 Zeilen. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>The grid takes 2 to 4 columns, and line %1 holds more than %2 cells. Nothing was entered.</source>
        <translation>Das Raster nimmt 2 bis 4 Spalten, und Zeile %1 enthält mehr als %2 Zellen. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>The grid takes 2 to 4 columns, and line %1 holds 1 cell. Nothing was entered.</source>
        <translation>Das Raster nimmt 2 bis 4 Spalten, und Zeile %1 enthält 1 Zelle. Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>The grid takes 2 to 4 columns, and line %1 holds %2 cells. Nothing was entered.</source>
        <translation>Das Raster nimmt 2 bis 4 Spalten, und Zeile %1 enthält %2 Zellen. Es wurde nichts eingegeben.</translation>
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
        <translation>Das Einfügen mehrerer Werte gibt nichts ein, solange ein Feld noch nicht eingegebenen Text enthält: Geben Sie diesen Text ein oder löschen Sie ihn, und fügen Sie dann erneut ein.</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
</context>
<context>
    <name>ResultLines</name>
    <message>
        <source>Copy results</source>
        <translation>Ergebnisse kopieren</translation>
    </message>
</context>
<context>
    <name>ShowChart</name>
    <message>
        <source>Show chart</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmChart</name>
    <message>
        <source>Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save chart...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save chart...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart was not saved to %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the chart could not be drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image (*.png);;PDF document (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmContingency</name>
    <message>
        <source>Row %1 Col %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contingency Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character 1 - Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two states</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three states</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four states</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character 2 - Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter observed values:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;alculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 Col %2 must have a numeric value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmContingencyResults</name>
    <message>
        <source>Test independencies of 2 qualitative characters in a sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degrees of freedom = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chi-squared = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The characters are correlated; probability of independence less than p.01</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING - Expected values too small - results unreliable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCorrelation</name>
    <message>
        <source>Both boxes must contain numbers. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate correlation between two measured characters in a sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correlation Coefficient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X and Y must have 4 values each</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;alculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmGenRatiosResults</name>
    <message>
        <source>Compare phenotype counts with a theoretical ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degrees of freedom = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chi-squared = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observed numbers do not differ significantly from prediction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmGeneticRatios</name>
    <message>
        <source>Genetic Ratios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many phenotypes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter predicted ratios:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter observed numbers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predicted box %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observed box %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;alculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predicted box %1 must have a numeric value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number in predicted box %1 is too large to be used. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observed box %1 must have a numeric value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number in observed box %1 is too large to be used. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmInput</name>
    <message>
        <source>Statistics for one character in one sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean and Standard Deviations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must enter 4 values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter values one at a time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmReport</name>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;py report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>95 % CI lower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>95 % CI upper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skewness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kurtosis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shapiro-Wilk W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n, sample 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n, sample 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean, sample 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean, sample 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard deviation, sample 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard deviation, sample 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference of means</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t (pooled)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degrees of freedom (pooled)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t (Welch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degrees of freedom (Welch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference of means (Welch interval)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hedges&apos; g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variance ratio (F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mann-Whitney U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n (pairs)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>r</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>r squared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spearman&apos;s rho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chi-squared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chi-squared without Yates&apos; correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degrees of freedom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cramér&apos;s V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odds ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smallest expected count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fisher&apos;s exact test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t interval with n − 1 degrees of freedom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal z test of the coefficient over its standard error, two-sided</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Student&apos;s t, pooled variance, two-sided</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welch&apos;s t, Welch–Satterthwaite degrees of freedom, two-sided</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval from the noncentral t distribution of the pooled t, with Hedges&apos; small-sample correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F test of the variances, two-sided</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval by Fisher&apos;s z; p from t = r √(df / (1 − r²)), two-sided</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chi-squared with Yates&apos; correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chi-squared, without correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Woolf&apos;s interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Woolf&apos;s interval, 0.5 added to every cell because a cell is 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; standard error of p %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>negative count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean %1 ± %2 (SD), range %3–%4, n = %5; 95 % CI %6–%7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean %1 ± %2 (SD), range %3 to %4, n = %5; 95 % CI %6 to %7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t(%1) = %2, p %3; difference %4 (95 % CI %5 to %6); Hedges&apos; g = %7 (95 % CI %8 to %9)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t(%1) = %2, p %3; difference %4 (95 % CI %5 to %6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference of means %1; t is not defined: the values within each sample are all equal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>r = %1 (95 % CI %2 to %3), t(%4) = %5, p %6; n = %7 pairs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>r = %1, n = %2 pairs: every pair lies on one straight line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>χ²(%1) = %2, p %3; n = %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>χ²(%1) = %2 with Yates&apos; correction, p %3; n = %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>χ²(%1) = %2, p %3; n = %4; Cramér&apos;s V = %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>χ²(%1) = %2 with Yates&apos; correction, p %3; n = %4; φ = %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmResultsCorrCoeff</name>
    <message>
        <source>Correlation between two measured characters in a sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degrees of freedom = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correlation coefficient = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correlation does not differ significantly from zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of pairs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmResultsMeanStandard</name>
    <message>
        <source>Statistics for a character measured in one sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degrees of freedom  = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean  =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard deviation  =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard error of mean  = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>95 % confidence interval of mean  = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>99 % confidence interval of mean  =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skewness  = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>does not differ significantly from Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kurtosis  = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmSamples</name>
    <message>
        <source>Means of a character measured in two samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samples 1 and 2 must have at least 4 values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter values for Sample 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calculate values for Sample 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter values for Sample %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate values for Sample %1</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degrees of freedom =  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean of first sample = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean of second sample = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference between sample means = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard error of difference between means = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no significant difference between sample means</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
