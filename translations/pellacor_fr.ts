<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
