<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Vorlin::RibbonBar</name>
    <message>
        <source>Untitled</source>
        <translation>Bez tytułu</translation>
    </message>
    <message>
        <source>Simplified Ribbon</source>
        <translation>Uproszczona wstążka</translation>
    </message>
    <message>
        <source>Turn on/off Ribbon Simplified Mode</source>
        <translation>Włącz/wyłącz uproszczony tryb wstążki</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <translation>Ostatnie dokumenty</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>Element %1</translation>
    </message>
    <message>
        <source>Minimize the Ribbon</source>
        <translation>Minimalizuj Wstążkę</translation>
    </message>
    <message>
        <source>Customize the Ribbon...</source>
        <translation>Dostosuj Wstążkę...</translation>
    </message>
    <message>
        <source>Show Quick Access Toolbar Above the Ribbon</source>
        <translation>Pokaż pasek narzędzi Szybki dostęp nad Wstążką</translation>
    </message>
    <message>
        <source>Show Quick Access Toolbar Below the Ribbon</source>
        <translation>Pokaż pasek narzędzi Szybki dostęp pod Wstążką</translation>
    </message>
    <message>
        <source>Customize Quick Access Toolbar</source>
        <translation>Dostosuj pasek narzędzi Szybki dostęp</translation>
    </message>
    <message>
        <source>Customize Quick Access Toolbar...</source>
        <translation>Dostosuj pasek narzędzi Szybki dostęp...</translation>
    </message>
</context>
</TS>
