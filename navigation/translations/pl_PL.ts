<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Vorlin::NavigationEdgeFrame</name>
    <message>
        <source>Untitled Page</source>
        <translation>Strona bez tytułu</translation>
    </message>
</context>
<context>
    <name>Vorlin::NavigationSidePane</name>
    <message>
        <source>Untitled</source>
        <translation>Bez tytułu</translation>
    </message>
</context>
</TS>
