<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Vorlin::GridBase</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Filter is Empty</source>
        <translation>Il filtro è vuoto</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>O</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>E</translation>
    </message>
    <message>
        <source>NOT</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>Equal</source>
        <translation>Uguale</translation>
    </message>
    <message>
        <source>Not Equal</source>
        <translation>Diverso</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Minore</translation>
    </message>
    <message>
        <source>Less or Equal</source>
        <translation>Minore o uguale</translation>
    </message>
    <message>
        <source>Greater</source>
        <translation>Maggiore</translation>
    </message>
    <message>
        <source>Greater or Equal</source>
        <translation>Maggiore o uguale</translation>
    </message>
    <message>
        <source>Like</source>
        <translation>Simile</translation>
    </message>
    <message>
        <source>Not Like</source>
        <translation>Non simile</translation>
    </message>
    <message>
        <source>is Blank</source>
        <translation>è vuoto</translation>
    </message>
    <message>
        <source>is not Blank</source>
        <translation>non è vuoto</translation>
    </message>
    <message>
        <source>Drag a column header here to group by that column</source>
        <translation>Trascina qui l'intestazione di una colonna per raggruppare in base a quella colonna</translation>
    </message>
    <message>
        <source>Type here to find a text</source>
        <translation>Digita qui il testo da trovare</translation>
    </message>
    <message>
        <source>Click here to add a new row</source>
        <translation>Fai clic qui per aggiungere una nuova riga</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>ANTEPRIMA</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>Errore di convalida</translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation>Ordinamento crescente</translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation>Ordinamento decrescente</translation>
    </message>
</context>
</TS>
