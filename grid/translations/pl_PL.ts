<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Vorlin::GridBase</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Filter is Empty</source>
        <translation>Filtr jest pusty</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>LUB</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>I</translation>
    </message>
    <message>
        <source>NOT</source>
        <translation>NIE</translation>
    </message>
    <message>
        <source>Equal</source>
        <translation>Równe</translation>
    </message>
    <message>
        <source>Not Equal</source>
        <translation>Różne</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Mniejsze</translation>
    </message>
    <message>
        <source>Less or Equal</source>
        <translation>Mniejsze lub równe</translation>
    </message>
    <message>
        <source>Greater</source>
        <translation>Większe</translation>
    </message>
    <message>
        <source>Greater or Equal</source>
        <translation>Większe lub równe</translation>
    </message>
    <message>
        <source>Like</source>
        <translation>Podobne</translation>
    </message>
    <message>
        <source>Not Like</source>
        <translation>Niepodobne</translation>
    </message>
    <message>
        <source>is Blank</source>
        <translation>jest puste</translation>
    </message>
    <message>
        <source>is not Blank</source>
        <translation>nie jest puste</translation>
    </message>
    <message>
        <source>Drag a column header here to group by that column</source>
        <translation>Przeciągnij tutaj nagłówek kolumny, aby grupować według tej kolumny</translation>
    </message>
    <message>
        <source>Type here to find a text</source>
        <translation>Wpisz tutaj tekst do wyszukania</translation>
    </message>
    <message>
        <source>Click here to add a new row</source>
        <translation>Kliknij tutaj, aby dodać nowy wiersz</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>PODGLĄD</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>Błąd walidacji</translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation>Sortuj rosnąco</translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation>Sortuj malejąco</translation>
    </message>
</context>
</TS>
