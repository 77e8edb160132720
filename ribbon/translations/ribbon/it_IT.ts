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
    <message>
        <source>Minimize the Ribbon</source>
        <translation>Riduci a icona la barra multifunzione</translation>
    </message>
    <message>
        <source>Customize the Ribbon...</source>
        <translation>Personalizza barra multifunzione...</translation>
    </message>
    <message>
        <source>Show Quick Access Toolbar Above the Ribbon</source>
        <translation>Mostra la barra di accesso rapido sopra la barra multifunzione</translation>
    </message>
    <message>
        <source>Show Quick Access Toolbar Below the Ribbon</source>
        <translation>Mostra la barra di accesso rapido sotto la barra multifunzione</translation>
    </message>
    <message>
        <source>Customize Quick Access Toolbar</source>
        <translation>Personalizza barra di accesso rapido</translation>
    </message>
    <message>
        <source>Customize Quick Access Toolbar...</source>
        <translation>Personalizza barra di accesso rapido...</translation>
    </message>
</context>
</TS>
