<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nl_NL">
<context>
    <name>HelpTexts</name>
    <message>
        <source>+Zelk          hulp bij het programma</source>
        <translation>+Zelk          help with the program</translation>
    </message>
    <message>
        <source>+Zelk                over dit programma</source>
        <translation>+Zelk                about this program</translation>
    </message>
    <message>
        <source>helpitems</source>
        <translation>help topics</translation>
    </message>
    <message>
        <source>Draad eigenschappen</source>
        <translation>Thread properties</translation>
    </message>
    <message>
        <source>File handling</source>
        <translation>File handling</translation>
    </message>
    <message>
        <source>Maak patroon</source>
        <translation>Making a draft</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Weergave</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Kopiëren en kleurvolgorde</source>
        <translation>Copying and colour order</translation>
    </message>
    <message>
        <source>Vullen volgens een regel</source>
        <translation>Filling by a rule</translation>
    </message>
    <message>
        <source>Tekenen in het weefsel</source>
        <translation>Drawing in the cloth</translation>
    </message>
    <message>
        <source>Blokken en profielen</source>
        <translation>Blocks and profiles</translation>
    </message>
    <message>
        <source>Aan het getouw</source>
        <translation>At the loom</translation>
    </message>
    <message>
        <source>Hulpindex</source>
        <translation>Help index</translation>
    </message>
    <message>
        <source>versie %1</source>
        <translation>version %1</translation>
    </message>
</context>
</TS>
