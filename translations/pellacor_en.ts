<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>EntryCount</name>
    <message numerus="yes">
        <source>%n pairs entered</source>
        <translation>
            <numerusform>%n pair entered</numerusform>
            <numerusform>%n pairs entered</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n values entered</source>
        <translation>
            <numerusform>%n value entered</numerusform>
            <numerusform>%n values entered</numerusform>
        </translation>
    </message>
</context>
</TS>
