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
    <message>
        <source>Minimize the Ribbon</source>
        <translation>Свернуть ленту</translation>
    </message>
    <message>
        <source>Customize the Ribbon...</source>
        <translation>Настройка ленты...</translation>
    </message>
    <message>
        <source>Show Quick Access Toolbar Above the Ribbon</source>
        <translation>Разместить панель быстрого доступа над лентой</translation>
    </message>
    <message>
        <source>Show Quick Access Toolbar Below the Ribbon</source>
        <translation>Разместить панель быстрого доступа под лентой</translation>
    </message>
    <message>
        <source>Customize Quick Access Toolbar</source>
        <translation>Настройка панели быстрого доступа</translation>
    </message>
    <message>
        <source>Customize Quick Access Toolbar...</source>
        <translation>Настройка панели быстрого доступа...</translation>
    </message>
</context>
</TS>
