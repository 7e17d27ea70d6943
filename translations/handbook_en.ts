<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>HandbookWindow</name>
    <message>
        <location filename="../handbook/HandbookWindow.cpp" line="29"/>
        <location filename="../handbook/HandbookWindow.cpp" line="79"/>
        <source>Kormelauf – Handbuch</source>
        <translation>Kormelauf – Handbook</translation>
    </message>
    <message>
        <location filename="../handbook/HandbookWindow.cpp" line="34"/>
        <source>◀ Zurück</source>
        <translation>◀ Back</translation>
    </message>
    <message>
        <location filename="../handbook/HandbookWindow.cpp" line="35"/>
        <source>Zur vorigen Seite (Alt+Links)</source>
        <translation>To the previous page (Alt+Left)</translation>
    </message>
    <message>
        <location filename="../handbook/HandbookWindow.cpp" line="39"/>
        <source>Vor ▶</source>
        <translation>Forward ▶</translation>
    </message>
    <message>
        <location filename="../handbook/HandbookWindow.cpp" line="40"/>
        <source>Zur nächsten Seite (Alt+Rechts)</source>
        <translation>To the next page (Alt+Right)</translation>
    </message>
    <message>
        <location filename="../handbook/HandbookWindow.cpp" line="44"/>
        <source>Inhalt</source>
        <translation>Contents</translation>
    </message>
    <message>
        <location filename="../handbook/HandbookWindow.cpp" line="45"/>
        <source>Zum Inhaltsverzeichnis (Alt+Pos1)</source>
        <translation>To the contents (Alt+Home)</translation>
    </message>
    <message>
        <location filename="../handbook/HandbookWindow.cpp" line="54"/>
        <source>Seite des Handbuchs</source>
        <translation>Handbook page</translation>
    </message>
    <message>
        <location filename="../handbook/HandbookWindow.cpp" line="80"/>
        <source>Kormelauf – Handbuch – %1</source>
        <translation>Kormelauf – Handbook – %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../window/Borvendel.cpp" line="154"/>
        <source>Handbuch…</source>
        <translation>Handbook…</translation>
    </message>
</context>
</TS>
