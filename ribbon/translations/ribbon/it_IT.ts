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
    <message>
        <source>Search...</source>
        <translation>Cerca...</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Suggested Actions</source>
        <translation>Azioni suggerite</translation>
    </message>
    <message>
        <source>Get help with</source>
        <translation>Ottieni assistenza su</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>&lt;Separator&gt;</source>
        <translation>&lt;Separatore&gt;</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>Nuova scheda</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nuovo gruppo</translation>
    </message>
    <message>
        <source>One should add commands to custom groups. To create a group, choose page in list and press button 'Create group'.</source>
        <translation>I comandi possono essere aggiunti solo ai gruppi personalizzati. Per creare un gruppo, scegliere una scheda nell'elenco e fare clic sul pulsante «Nuovo gruppo».</translation>
    </message>
    <message>
        <source> (Custom)</source>
        <translation> (personalizzato)</translation>
    </message>
</context>
<context>
    <name>RibbonQuickAccessBarCustomizePage</name>
    <message>
        <source>Quick Access Toolbar</source>
        <translation>Barra di accesso rapido</translation>
    </message>
    <message>
        <source>Customize the Quick Access Toolbar</source>
        <translation>Personalizza la barra di accesso rapido</translation>
    </message>
    <message>
        <source>&amp;Choose commands from:</source>
        <translation>S&amp;cegli comandi da:</translation>
    </message>
    <message>
        <source>C&amp;ommands:</source>
        <translation>C&amp;omandi:</translation>
    </message>
    <message>
        <source>S&amp;how Quick Access Toolbar below the Ribbon</source>
        <translation>&amp;Mostra la barra di accesso rapido sotto la barra multifunzione</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>Re&amp;set</source>
        <translation>R&amp;eimposta</translation>
    </message>
</context>
<context>
    <name>RibbonBarCustomizePage</name>
    <message>
        <source>Customize Ribbon</source>
        <translation>Personalizza barra multifunzione</translation>
    </message>
    <message>
        <source>Customize the Ribbon</source>
        <translation>Personalizza la barra multifunzione</translation>
    </message>
    <message>
        <source>&amp;Choose commands from:</source>
        <translation>S&amp;cegli comandi da:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>Customize the Ri&amp;bbon:</source>
        <translation>Personalizza la &amp;barra multifunzione:</translation>
    </message>
    <message>
        <source>Ne&amp;w Tab</source>
        <translation>&amp;Nuova scheda</translation>
    </message>
    <message>
        <source>&amp;New Group</source>
        <translation>Nuovo &amp;gruppo</translation>
    </message>
    <message>
        <source>Rena&amp;me...</source>
        <translation>Rino&amp;mina...</translation>
    </message>
    <message>
        <source>Customizations:</source>
        <translation>Personalizzazioni:</translation>
    </message>
    <message>
        <source>Re&amp;set</source>
        <translation>R&amp;eimposta</translation>
    </message>
</context>
<context>
    <name>RibbonRenameDialog</name>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>&amp;Display Name:</source>
        <translation>&amp;Nome visualizzato:</translation>
    </message>
</context>
<context>
    <name>Vorlin::ToggleSwitch</name>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivato</translation>
    </message>
</context>
</TS>
