<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Vorlin::NavigationEdgeFrame</name>
    <message>
        <source>Untitled Page</source>
        <translation>Страница без названия</translation>
    </message>
</context>
<context>
    <name>Vorlin::NavigationSidePane</name>
    <message>
        <source>Untitled</source>
        <translation>Без названия</translation>
    </message>
</context>
</TS>
