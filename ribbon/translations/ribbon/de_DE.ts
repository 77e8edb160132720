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
    <message>
        <source>Search...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Suggested Actions</source>
        <translation>Vorgeschlagene Aktionen</translation>
    </message>
    <message>
        <source>Get help with</source>
        <translation>Hilfe zu</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>&lt;Separator&gt;</source>
        <translation>&lt;Trennzeichen&gt;</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>Neue Registerkarte</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>One should add commands to custom groups. To create a group, choose page in list and press button 'Create group'.</source>
        <translation>Befehle können nur benutzerdefinierten Gruppen hinzugefügt werden. Um eine Gruppe zu erstellen, wählen Sie in der Liste eine Registerkarte aus und klicken Sie auf „Neue Gruppe“.</translation>
    </message>
    <message>
        <source> (Custom)</source>
        <translation> (Benutzerdefiniert)</translation>
    </message>
</context>
<context>
    <name>RibbonQuickAccessBarCustomizePage</name>
    <message>
        <source>Quick Access Toolbar</source>
        <translation>Symbolleiste für den Schnellzugriff</translation>
    </message>
    <message>
        <source>Customize the Quick Access Toolbar</source>
        <translation>Passen Sie die Symbolleiste für den Schnellzugriff an</translation>
    </message>
    <message>
        <source>&amp;Choose commands from:</source>
        <translation>Be&amp;fehle auswählen:</translation>
    </message>
    <message>
        <source>C&amp;ommands:</source>
        <translation>&amp;Befehle:</translation>
    </message>
    <message>
        <source>S&amp;how Quick Access Toolbar below the Ribbon</source>
        <translation>Symbolleiste für den Schnellzugriff &amp;unter dem Menüband anzeigen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Re&amp;set</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>RibbonBarCustomizePage</name>
    <message>
        <source>Customize Ribbon</source>
        <translation>Menüband anpassen</translation>
    </message>
    <message>
        <source>Customize the Ribbon</source>
        <translation>Passen Sie das Menüband an</translation>
    </message>
    <message>
        <source>&amp;Choose commands from:</source>
        <translation>Be&amp;fehle auswählen:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Customize the Ri&amp;bbon:</source>
        <translation>&amp;Menüband anpassen:</translation>
    </message>
    <message>
        <source>Ne&amp;w Tab</source>
        <translation>Neue &amp;Registerkarte</translation>
    </message>
    <message>
        <source>&amp;New Group</source>
        <translation>Neue &amp;Gruppe</translation>
    </message>
    <message>
        <source>Rena&amp;me...</source>
        <translation>&amp;Umbenennen...</translation>
    </message>
    <message>
        <source>Customizations:</source>
        <translation>Anpassungen:</translation>
    </message>
    <message>
        <source>Re&amp;set</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>RibbonRenameDialog</name>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Display Name:</source>
        <translation>&amp;Anzeigename:</translation>
    </message>
</context>
<context>
    <name>Vorlin::ToggleSwitch</name>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
</context>
</TS>
