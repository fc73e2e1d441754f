<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>EntryBox</name>
    <message>
        <source>Take &amp;back last value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EntryCount</name>
    <message>
        <source>No pairs entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n pairs entered</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No values entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n values entered</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EntryMessages</name>
    <message>
        <source>Only numbers can be entered. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This number is too large to be used. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This number would make the sample&apos;s totals too large to be used. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more values can be entered: a sample holds at most 32767.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;.&quot; is the decimal point, and &quot;,&quot; may only group thousands (as in 1,024). Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A box holds at most %1 characters, and this text is longer. Nothing of it was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write one &quot;,&quot; or one &quot;.&quot; as the decimal point (as in 25,7 or 25.7), and thousands without a separator (as in 1024). Try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EntryNotes</name>
    <message>
        <source>%1; passed over %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; 1 Y value waits for its X value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; 1 X value waits for its Y value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; a column of %2 Y values waits for its X values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; a column of %2 X values waits for its Y values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passed over as labels: the first line and the first cell of each line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passed over as labels: the first line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passed over as labels: the first cell of each line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A number is written without spaces, and this one holds a no-break or fixed space (%1). Try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PasteTexts</name>
    <message>
        <source>Line %1, cell %2 is empty. Nothing was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 is empty. Nothing was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: it is not a number. Nothing was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 holds %2: it is not a number. Nothing was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: &quot;.&quot; is the decimal point, and &quot;,&quot; may only group thousands (as in 1,024). Nothing was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 holds %2: &quot;.&quot; is the decimal point, and &quot;,&quot; may only group thousands (as in 1,024). Nothing was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: write one &quot;,&quot; or one &quot;.&quot; as the decimal point (as in 25,7 or 25.7), and thousands without a separator (as in 1024). Nothing was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 holds %2: write one &quot;,&quot; or one &quot;.&quot; as the decimal point (as in 25,7 or 25.7), and thousands without a separator (as in 1024). Nothing was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: this number is too large to be used. Nothing was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 holds %2: this number is too large to be used. Nothing was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: this number would make the sample&apos;s totals too large to be used. Nothing was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 holds %2: this number would make the sample&apos;s totals too large to be used. Nothing was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: a sample holds at most 32767 values. Nothing was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 holds %2: a sample holds at most 32767 values. Nothing was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: it is longer than a box can hold. Nothing was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 holds %2: it is longer than a box can hold. Nothing was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: a number is written without spaces, and this one holds a no-break or fixed space (%4). Nothing was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 holds %2: a number is written without spaces, and this one holds a no-break or fixed space (%3). Nothing was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: this looks like one number with spaces between its digit groups. Write it without spaces (as 1024), or put each value on a line of its own. Nothing was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 holds %2: this looks like one number with spaces between its digit groups. Write it without spaces (as 1024), or put each value on a line of its own. Nothing was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 holds 1 cell where each line must hold %2. Nothing was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 holds %2 cells where each line must hold %3. Nothing was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This text holds more than %1 values, and a sample holds at most %1. Nothing was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one row or one column of numbers can be pasted here. Nothing was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one row, one column, or two columns (samples 1 and 2) of numbers can be pasted here. Nothing was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two columns fill samples 1 and 2 only while sample 1 holds no values. Paste one column into sample 1 instead. Nothing was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first column holds %1 values, and sample 1 must have at least %2. Nothing was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observed boxes %1 to 4 cannot hold this text, which holds more than %2 numbers. Nothing was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predicted boxes %1 to 4 cannot hold this text, which holds more than %2 numbers. Nothing was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observed box %1 holds 1 number, and this text holds %2. Nothing was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predicted box %1 holds 1 number, and this text holds %2. Nothing was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observed boxes %1 to 4 hold %2 numbers, and this text holds %3. Nothing was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predicted boxes %1 to 4 hold %2 numbers, and this text holds %3. Nothing was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grid takes 2 to 4 rows, and this text holds more than %1 lines. Nothing was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grid takes 2 to 4 rows, and this text holds 1 line. Nothing was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grid takes 2 to 4 rows, and this text holds %1 lines. Nothing was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grid takes 2 to 4 columns, and line %1 holds more than %2 cells. Nothing was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grid takes 2 to 4 columns, and line %1 holds 1 cell. Nothing was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grid takes 2 to 4 columns, and line %1 holds %2 cells. Nothing was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The column of X waiting for its Y values holds %1 values, and this column holds %2. Nothing was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The column of Y waiting for its X values holds %1 values, and this column holds %2. Nothing was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A paste of several values enters nothing while a box holds text not yet entered: enter that text or clear it, then paste again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultLines</name>
    <message>
        <source>Copy results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmSwitchboard</name>
    <message>
        <source>Pellacor, Version 3, Orvandel, Dunmarrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Tests for Small Samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean and standard deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correlation coefficient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contingency table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genetic ratios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mean and Standard deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;t test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Correlation coefficient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ontingency table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Genetic ratios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
