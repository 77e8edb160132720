<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Vorlin::NavigationEdgeFrame</name>
    <message>
        <source>Untitled Page</source>
        <translation>Page sans titre</translation>
    </message>
</context>
<context>
    <name>Vorlin::NavigationSidePane</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
</context>
</TS>
