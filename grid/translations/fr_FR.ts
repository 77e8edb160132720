<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Vorlin::GridBase</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Filter is Empty</source>
        <translation>Le filtre est vide</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OU</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>ET</translation>
    </message>
    <message>
        <source>NOT</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>Equal</source>
        <translation>Égal</translation>
    </message>
    <message>
        <source>Not Equal</source>
        <translation>Différent</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Inférieur</translation>
    </message>
    <message>
        <source>Less or Equal</source>
        <translation>Inférieur ou égal</translation>
    </message>
    <message>
        <source>Greater</source>
        <translation>Supérieur</translation>
    </message>
    <message>
        <source>Greater or Equal</source>
        <translation>Supérieur ou égal</translation>
    </message>
    <message>
        <source>Like</source>
        <translation>Comme</translation>
    </message>
    <message>
        <source>Not Like</source>
        <translation>Pas comme</translation>
    </message>
    <message>
        <source>is Blank</source>
        <translation>est vide</translation>
    </message>
    <message>
        <source>is not Blank</source>
        <translation>n'est pas vide</translation>
    </message>
    <message>
        <source>Drag a column header here to group by that column</source>
        <translation>Faites glisser un en-tête de colonne ici pour regrouper par cette colonne</translation>
    </message>
    <message>
        <source>Type here to find a text</source>
        <translation>Tapez ici le texte à rechercher</translation>
    </message>
    <message>
        <source>Click here to add a new row</source>
        <translation>Cliquez ici pour ajouter une nouvelle ligne</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>APERÇU</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>Erreur de validation</translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation>Tri croissant</translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation>Tri décroissant</translation>
    </message>
</context>
</TS>
