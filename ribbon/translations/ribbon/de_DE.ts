<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Vorlin::RibbonBar</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Simplified Ribbon</source>
        <translation>Vereinfachtes Menüband</translation>
    </message>
    <message>
        <source>Turn on/off Ribbon Simplified Mode</source>
        <translation>Vereinfachten Modus des Menübands ein-/ausschalten</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <translation>Zuletzt verwendete Dokumente</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>Element %1</translation>
    </message>
    <message>
        <source>Minimize the Ribbon</source>
        <translation>Menüband minimieren</translation>
    </message>
    <message>
        <source>Customize the Ribbon...</source>
        <translation>Menüband anpassen...</translation>
    </message>
    <message>
        <source>Show Quick Access Toolbar Above the Ribbon</source>
        <translation>Symbolleiste für den Schnellzugriff über dem Menüband anzeigen</translation>
    </message>
    <message>
        <source>Show Quick Access Toolbar Below the Ribbon</source>
        <translation>Symbolleiste für den Schnellzugriff unter dem Menüband anzeigen</translation>
    </message>
    <message>
        <source>Customize Quick Access Toolbar</source>
        <translation>Symbolleiste für den Schnellzugriff anpassen</translation>
    </message>
    <message>
        <source>Customize Quick Access Toolbar...</source>
        <translation>Symbolleiste für den Schnellzugriff anpassen...</translation>
    </message>
</context>
</TS>
