<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
</TS>
