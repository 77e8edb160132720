<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Vorlin::RibbonBar</name>
    <message>
        <source>Untitled</source>
        <translation>Без названия</translation>
    </message>
    <message>
        <source>Simplified Ribbon</source>
        <translation>Упрощённая лента</translation>
    </message>
    <message>
        <source>Turn on/off Ribbon Simplified Mode</source>
        <translation>Включить/выключить упрощённый режим ленты</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <translation>Последние документы</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>Элемент %1</translation>
    </message>
</context>
</TS>
