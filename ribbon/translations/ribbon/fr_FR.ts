<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Vorlin::RibbonBar</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Simplified Ribbon</source>
        <translation>Ruban simplifié</translation>
    </message>
    <message>
        <source>Turn on/off Ribbon Simplified Mode</source>
        <translation>Activer/désactiver le mode simplifié du ruban</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <translation>Documents récents</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>Élément %1</translation>
    </message>
</context>
</TS>
