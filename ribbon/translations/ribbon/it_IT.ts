<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Vorlin::RibbonBar</name>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>Simplified Ribbon</source>
        <translation>Barra multifunzione semplificata</translation>
    </message>
    <message>
        <source>Turn on/off Ribbon Simplified Mode</source>
        <translation>Attiva/disattiva la modalità semplificata della barra multifunzione</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <translation>Documenti recenti</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>Elemento %1</translation>
    </message>
</context>
</TS>
