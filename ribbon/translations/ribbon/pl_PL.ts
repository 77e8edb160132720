<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Vorlin::RibbonBar</name>
    <message>
        <source>Untitled</source>
        <translation>Bez tytułu</translation>
    </message>
    <message>
        <source>Simplified Ribbon</source>
        <translation>Uproszczona wstążka</translation>
    </message>
    <message>
        <source>Turn on/off Ribbon Simplified Mode</source>
        <translation>Włącz/wyłącz uproszczony tryb wstążki</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <translation>Ostatnie dokumenty</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>Element %1</translation>
    </message>
</context>
</TS>
