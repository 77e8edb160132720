<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Vorlin::NavigationEdgeFrame</name>
    <message>
        <source>Untitled Page</source>
        <translation>Unbenannte Seite</translation>
    </message>
</context>
<context>
    <name>Vorlin::NavigationSidePane</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
</context>
</TS>
