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
    <message>
        <source>Minimize the Ribbon</source>
        <translation>Réduire le ruban</translation>
    </message>
    <message>
        <source>Customize the Ribbon...</source>
        <translation>Personnaliser le ruban...</translation>
    </message>
    <message>
        <source>Show Quick Access Toolbar Above the Ribbon</source>
        <translation>Afficher la barre d'outils Accès rapide au-dessus du ruban</translation>
    </message>
    <message>
        <source>Show Quick Access Toolbar Below the Ribbon</source>
        <translation>Afficher la barre d'outils Accès rapide en dessous du ruban</translation>
    </message>
    <message>
        <source>Customize Quick Access Toolbar</source>
        <translation>Personnaliser la barre d'outils Accès rapide</translation>
    </message>
    <message>
        <source>Customize Quick Access Toolbar...</source>
        <translation>Personnaliser la barre d'outils Accès rapide...</translation>
    </message>
</context>
</TS>
