<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Vorlin::GridBase</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Filter is Empty</source>
        <translation>Filter ist leer</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>ODER</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>UND</translation>
    </message>
    <message>
        <source>NOT</source>
        <translation>NICHT</translation>
    </message>
    <message>
        <source>Equal</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <source>Not Equal</source>
        <translation>Ungleich</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>Less or Equal</source>
        <translation>Kleiner oder gleich</translation>
    </message>
    <message>
        <source>Greater</source>
        <translation>Größer</translation>
    </message>
    <message>
        <source>Greater or Equal</source>
        <translation>Größer oder gleich</translation>
    </message>
    <message>
        <source>Like</source>
        <translation>Wie</translation>
    </message>
    <message>
        <source>Not Like</source>
        <translation>Nicht wie</translation>
    </message>
    <message>
        <source>is Blank</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <source>is not Blank</source>
        <translation>ist nicht leer</translation>
    </message>
    <message>
        <source>Drag a column header here to group by that column</source>
        <translation>Ziehen Sie eine Spaltenüberschrift hierher, um nach dieser Spalte zu gruppieren</translation>
    </message>
    <message>
        <source>Type here to find a text</source>
        <translation>Hier Text zum Suchen eingeben</translation>
    </message>
    <message>
        <source>Click here to add a new row</source>
        <translation>Hier klicken, um eine neue Zeile hinzuzufügen</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>VORSCHAU</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Datensatz</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>Validierungsfehler</translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation>Aufsteigend sortieren</translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation>Absteigend sortieren</translation>
    </message>
</context>
</TS>
