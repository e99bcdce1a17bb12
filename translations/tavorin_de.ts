<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quelbrook Audio Tools</source>
        <translation>Quelbrook Audio-Werkzeuge</translation>
    </message>
    <message>
        <source>Tempo calculators for music production.</source>
        <translation>Tempo-Rechner für die Musikproduktion.</translation>
    </message>
    <message>
        <source>Feedback: the Quelbrook support desk</source>
        <translation>Rückmeldungen: an den Quelbrook-Support</translation>
    </message>
    <message>
        <source>Licensed under the GNU General Public License, version 2 or later; it comes with no warranty.</source>
        <translation>Lizenziert unter der GNU General Public License, Version 2 oder neuer; ohne jede Gewährleistung.</translation>
    </message>
    <message>
        <source>About Tavorin</source>
        <translation>Über Tavorin</translation>
    </message>
    <message>
        <source>Tavorin Version %1</source>
        <translation>Tavorin Version %1</translation>
    </message>
    <message>
        <source>Tavorin</source>
        <translation>Tavorin</translation>
    </message>
    <message>
        <source>the Centre for Digital Music, Queen Mary University of London</source>
        <translation>Centre for Digital Music, Queen Mary University of London</translation>
    </message>
    <message>
        <source>%1 by %2 (%3)</source>
        <translation>%1 vom %2 (%3)</translation>
    </message>
    <message>
        <source>Uses %1.</source>
        <translation>Verwendet %1.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>CListenDlg</name>
    <message>
        <source>Listening</source>
        <translation>Zuhören</translation>
    </message>
    <message>
        <source>&amp;Input:</source>
        <translation>&amp;Eingang:</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>%v dB</source>
        <translation>%v dB</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Pegel</translation>
    </message>
    <message>
        <source>Tempo details</source>
        <translation>Tempo-Details</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>%1 BPM</source>
        <translation>%1 BPM</translation>
    </message>
    <message>
        <source>Confidence %1 %, steady for %2 s</source>
        <translation>Sicherheit %1 %, seit %2 s stabil</translation>
    </message>
    <message>
        <source>No beat</source>
        <translation>Kein Beat</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>Höre zu…</translation>
    </message>
    <message>
        <source>Last tempo %1 BPM, %2 s ago</source>
        <translation>Letztes Tempo %1 BPM, vor %2 s</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Tempo %1</source>
        <translation>Tempo %1</translation>
    </message>
    <message>
        <source>The input was lost: %1. Listening again when it returns.</source>
        <translation>Der Eingang ist verloren: %1. Sobald er zurückkehrt, wird wieder zugehört.</translation>
    </message>
    <message>
        <source>The input cannot be heard: %1. Trying again every second.</source>
        <translation>Der Eingang ist nicht zu hören: %1. Neuer Versuch jede Sekunde.</translation>
    </message>
</context>
<context>
    <name>CNoteTableDlg</name>
    <message>
        <source>Note lengths</source>
        <translation>Notenlängen</translation>
    </message>
    <message>
        <source>Copy &amp;All</source>
        <translation>&amp;Alles kopieren</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Alles kopieren</translation>
    </message>
    <message>
        <source>Whole note</source>
        <translation>Ganze Note</translation>
    </message>
    <message>
        <source>Half note</source>
        <translation>Halbe Note</translation>
    </message>
    <message>
        <source>Quarter note</source>
        <translation>Viertelnote</translation>
    </message>
    <message>
        <source>Eighth note</source>
        <translation>Achtelnote</translation>
    </message>
    <message>
        <source>Sixteenth note</source>
        <translation>Sechzehntelnote</translation>
    </message>
    <message>
        <source>Thirty-second note</source>
        <translation>Zweiunddreißigstelnote</translation>
    </message>
    <message>
        <source>Sixty-fourth note</source>
        <translation>Vierundsechzigstelnote</translation>
    </message>
    <message>
        <source>Hundred-twenty-eighth note</source>
        <translation>Hundertachtundzwanzigstelnote</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation>Punktiert</translation>
    </message>
    <message>
        <source>Triplet</source>
        <translation>Triole</translation>
    </message>
    <message>
        <source>no result</source>
        <translation>kein Ergebnis</translation>
    </message>
    <message>
        <source>not applicable</source>
        <translation>entfällt</translation>
    </message>
    <message numerus="yes">
        <source>%n measure</source>
        <translation>
            <numerusform>%n Takt</numerusform>
            <numerusform>%n Takte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n measures</source>
        <translation>
            <numerusform>%n Takt</numerusform>
            <numerusform>%n Takte</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Note Lengths at %1 BPM</source>
        <translation>Notenlängen bei %1 BPM</translation>
    </message>
    <message>
        <source>samples</source>
        <translation>Samples</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Samples at %1 Hz; rates in hertz</source>
        <translation>Samples bei %1 Hz; Frequenzen in Hertz</translation>
    </message>
    <message>
        <source>Milliseconds; rates in hertz</source>
        <translation>Millisekunden; Frequenzen in Hertz</translation>
    </message>
    <message>
        <source>hertz</source>
        <translation>Hertz</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>Millisekunden</translation>
    </message>
</context>
<context>
    <name>CSettingsKey</name>
    <message>
        <source>its folder %1 is a file, not a folder</source>
        <translation>ihr Ordner %1 ist eine Datei, kein Ordner</translation>
    </message>
    <message>
        <source>its folder %1 could not be created</source>
        <translation>ihr Ordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>the file system holding it is read-only</source>
        <translation>das Dateisystem, auf dem sie liegt, ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the file is not readable, so the values it holds could not be kept</source>
        <translation>die Datei ist nicht lesbar, daher konnten ihre Werte nicht erhalten werden</translation>
    </message>
    <message>
        <source>its folder %1 is not writable</source>
        <translation>ihr Ordner %1 ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>die Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the settings file is a link that leads round in a loop</source>
        <translation>die Einstellungsdatei ist eine Verknüpfung, die im Kreis führt</translation>
    </message>
    <message>
        <source>the settings file is a link to %1, which is a folder, not a file</source>
        <translation>die Einstellungsdatei ist eine Verknüpfung auf %1, und das ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>the settings file is a link to %1, which is not a regular file</source>
        <translation>die Einstellungsdatei ist eine Verknüpfung auf %1, und das ist keine normale Datei</translation>
    </message>
    <message>
        <source>the settings file is a folder, not a file</source>
        <translation>die Einstellungsdatei ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>the settings file is not a regular file</source>
        <translation>die Einstellungsdatei ist keine normale Datei</translation>
    </message>
    <message>
        <source>the settings file is damaged and could not be replaced (%1)</source>
        <translation>die Einstellungsdatei ist beschädigt und konnte nicht ersetzt werden (%1)</translation>
    </message>
</context>
<context>
    <name>CTavorinDlg</name>
    <message>
        <source>Original BPM</source>
        <translation>Original-BPM</translation>
    </message>
    <message>
        <source>Target BPM</source>
        <translation>Ziel-BPM</translation>
    </message>
    <message>
        <source>Stretch %</source>
        <translation>Stretch %</translation>
    </message>
    <message>
        <source>Timestretch Calculator</source>
        <translation>Timestretch-Rechner</translation>
    </message>
    <message>
        <source>Tap Tempo</source>
        <translation>Tap-Tempo</translation>
    </message>
    <message>
        <source>Tapped BPM </source>
        <translation>Getappte BPM </translation>
    </message>
    <message>
        <source>Use for note / measure</source>
        <translation>Für Note / Takt verwenden</translation>
    </message>
    <message>
        <source>BPM Calculator</source>
        <translation>BPM-Rechner</translation>
    </message>
    <message>
        <source>Round to whole BPM</source>
        <translation>Auf ganze BPM runden</translation>
    </message>
    <message>
        <source>Round to half BPM</source>
        <translation>Auf halbe BPM runden</translation>
    </message>
    <message>
        <source>Round to tenth BPM</source>
        <translation>Auf zehntel BPM runden</translation>
    </message>
    <message>
        <source>BPM Rounding</source>
        <translation>BPM runden</translation>
    </message>
    <message>
        <source>Sample rate 44100</source>
        <translation>Samplerate 44100</translation>
    </message>
    <message>
        <source>Sample rate 48000</source>
        <translation>Samplerate 48000</translation>
    </message>
    <message>
        <source>Sample rate 96000</source>
        <translation>Samplerate 96000</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Samplerate</translation>
    </message>
    <message>
        <source>Note and measure BPM</source>
        <translation>BPM für Note und Takt</translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>BPM</translation>
    </message>
    <message>
        <source>Whole note</source>
        <translation>Ganze Note</translation>
    </message>
    <message>
        <source>Half note</source>
        <translation>Halbe Note</translation>
    </message>
    <message>
        <source>Quarter note</source>
        <translation>Viertelnote</translation>
    </message>
    <message>
        <source>Eighth note</source>
        <translation>Achtelnote</translation>
    </message>
    <message>
        <source>Sixteenth note</source>
        <translation>Sechzehntelnote</translation>
    </message>
    <message>
        <source>Thirty-second note</source>
        <translation>Zweiunddreißigstelnote</translation>
    </message>
    <message>
        <source>Sixty-fourth note</source>
        <translation>Vierundsechzigstelnote</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Triplet</source>
        <translation>Triole</translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation>Punktiert</translation>
    </message>
    <message>
        <source>Note length</source>
        <translation>Notenlänge</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Noten</translation>
    </message>
    <message>
        <source>Measure length</source>
        <translation>Taktlänge</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>Takte</translation>
    </message>
    <message>
        <source>Number of measures</source>
        <translation>Anzahl der Takte</translation>
    </message>
    <message>
        <source>Number of measures arrows</source>
        <translation>Pfeile für die Anzahl der Takte</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Millisekunden</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Samples</translation>
    </message>
    <message>
        <source>Note and Measures Length Calculator</source>
        <translation>Noten- und Taktlängen-Rechner</translation>
    </message>
    <message>
        <source>Number of notes</source>
        <translation>Anzahl der Noten</translation>
    </message>
    <message>
        <source>Number of notes arrows</source>
        <translation>Pfeile für die Anzahl der Noten</translation>
    </message>
    <message>
        <source>&amp;Open Audio File…</source>
        <translation>Audiodatei ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Save Settings</source>
        <translation>Einstellungen &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Note Length Table</source>
        <translation>&amp;Notenlängen-Tabelle</translation>
    </message>
    <message>
        <source>&amp;About Tavorin...</source>
        <translation>Ü&amp;ber Tavorin…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Quelbrook Tavorin</source>
        <translation>Quelbrook Tavorin</translation>
    </message>
    <message>
        <source>Audio files (%1)</source>
        <translation>Audiodateien (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>Alle Dateien (%1)</translation>
    </message>
    <message>
        <source>Open Audio File</source>
        <translation>Audiodatei öffnen</translation>
    </message>
    <message>
        <source>the tempo analyser tavorin-bpm is neither beside Tavorin nor on the PATH</source>
        <translation>die Tempo-Analyse tavorin-bpm liegt weder neben Tavorin noch im PATH</translation>
    </message>
    <message>
        <source>The tempo of %1 could not be detected: %2</source>
        <translation>Das Tempo von %1 konnte nicht erkannt werden: %2</translation>
    </message>
    <message>
        <source>Detect Tempo</source>
        <translation>Tempo erkennen</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation>&amp;Zuhören</translation>
    </message>
    <message>
        <source>Tavorin &amp;Manual</source>
        <translation>Tavorin-&amp;Handbuch</translation>
    </message>
    <message>
        <source>The manual could not be found: it is not installed beside Tavorin.</source>
        <translation>Das Handbuch wurde nicht gefunden: Es ist nicht neben Tavorin installiert.</translation>
    </message>
    <message>
        <source>Tavorin Manual</source>
        <translation>Tavorin-Handbuch</translation>
    </message>
    <message>
        <source>The manual %1 could not be opened: no program to show web pages was found.</source>
        <translation>Das Handbuch %1 konnte nicht geöffnet werden: Es wurde kein Programm gefunden, das Webseiten anzeigt.</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <translation>Einstellungen gespeichert</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatisch</translation>
    </message>
    <message>
        <source>&amp;58–115 BPM</source>
        <translation>&amp;58–115 BPM</translation>
    </message>
    <message>
        <source>&amp;68–135 BPM</source>
        <translation>&amp;68–135 BPM</translation>
    </message>
    <message>
        <source>&amp;78–155 BPM</source>
        <translation>&amp;78–155 BPM</translation>
    </message>
    <message>
        <source>&amp;88–175 BPM</source>
        <translation>&amp;88–175 BPM</translation>
    </message>
    <message>
        <source>&amp;98–195 BPM</source>
        <translation>&amp;98–195 BPM</translation>
    </message>
    <message>
        <source>Tempo &amp;Range</source>
        <translation>Tempo&amp;bereich</translation>
    </message>
</context>
<context>
    <name>CTempoAnalysis</name>
    <message>
        <source>the tempo analyser %1 could not be started (%2)</source>
        <translation>die Tempo-Analyse %1 konnte nicht gestartet werden (%2)</translation>
    </message>
    <message>
        <source>the tempo analyser&apos;s answer could not be read: it ran past 64 KiB</source>
        <translation>die Antwort der Tempo-Analyse war nicht lesbar: sie überschritt 64 KiB</translation>
    </message>
    <message>
        <source>the tempo analyser&apos;s messages could not be read: a line was too long</source>
        <translation>die Meldungen der Tempo-Analyse waren nicht lesbar: eine Zeile war zu lang</translation>
    </message>
    <message>
        <source>the tempo analyser crashed (signal %1)</source>
        <translation>die Tempo-Analyse ist abgestürzt (Signal %1)</translation>
    </message>
    <message>
        <source>the tempo analyser crashed</source>
        <translation>die Tempo-Analyse ist abgestürzt</translation>
    </message>
    <message>
        <source>the tempo analyser&apos;s answer could not be read</source>
        <translation>die Antwort der Tempo-Analyse war nicht lesbar</translation>
    </message>
    <message>
        <source>the tempo analyser ended with status %1: %2</source>
        <translation>die Tempo-Analyse endete mit Status %1: %2</translation>
    </message>
    <message>
        <source>the tempo analyser ended with status %1 and gave no reason</source>
        <translation>die Tempo-Analyse endete mit Status %1 ohne Angabe von Gründen</translation>
    </message>
    <message>
        <source>Detecting Tempo</source>
        <translation>Tempo wird erkannt</translation>
    </message>
    <message>
        <source>Detecting the tempo of %1…</source>
        <translation>Das Tempo von %1 wird erkannt…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
</context>
<context>
    <name>CTempoReadout</name>
    <message>
        <source>Double</source>
        <translation>Verdoppeln</translation>
    </message>
    <message>
        <source>Halve</source>
        <translation>Halbieren</translation>
    </message>
    <message>
        <source>Times three halves</source>
        <translation>Mal drei Halbe</translation>
    </message>
    <message>
        <source>Times two thirds</source>
        <translation>Mal zwei Drittel</translation>
    </message>
    <message>
        <source>Times four thirds</source>
        <translation>Mal vier Drittel</translation>
    </message>
    <message>
        <source>Times three quarters</source>
        <translation>Mal drei Viertel</translation>
    </message>
    <message>
        <source>Use as Original BPM</source>
        <translation>Als Original-BPM</translation>
    </message>
    <message>
        <source>Use as Target BPM</source>
        <translation>Als Ziel-BPM</translation>
    </message>
    <message>
        <source>Use for Note / Measure</source>
        <translation>Für Note / Takt</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Detected BPM %1, varies from %2 to %3</source>
        <translation>Erkannte BPM %1, schwankt von %2 bis %3</translation>
    </message>
    <message>
        <source>Detected BPM %1</source>
        <translation>Erkannte BPM %1</translation>
    </message>
    <message>
        <source>Not sure of this tempo</source>
        <translation>Tempo unsicher</translation>
    </message>
    <message>
        <source>Not sure: it may also be %1</source>
        <translation>Unsicher: es könnte auch %1 sein</translation>
    </message>
    <message>
        <source>Use %1 instead</source>
        <translation>Stattdessen %1 verwenden</translation>
    </message>
    <message>
        <source>BPM %1, moved from the detected %2, varies from %3 to %4</source>
        <translation>BPM %1, verschoben von den erkannten %2, schwankt von %3 bis %4</translation>
    </message>
    <message>
        <source>BPM %1, moved from the detected %2</source>
        <translation>BPM %1, verschoben von den erkannten %2</translation>
    </message>
    <message>
        <source>&amp;Double</source>
        <translation>&amp;Verdoppeln</translation>
    </message>
    <message>
        <source>&amp;Halve</source>
        <translation>&amp;Halbieren</translation>
    </message>
    <message>
        <source>Use as &amp;Original BPM</source>
        <translation>Als &amp;Original-BPM</translation>
    </message>
    <message>
        <source>Use as &amp;Target BPM</source>
        <translation>Als &amp;Ziel-BPM</translation>
    </message>
    <message>
        <source>Use for &amp;Note / Measure</source>
        <translation>Für &amp;Note / Takt</translation>
    </message>
    <message>
        <source>Detected within %1–%2 BPM</source>
        <translation>Erkannt im Bereich %1–%2 BPM</translation>
    </message>
</context>
<context>
    <name>CTempoResultDlg</name>
    <message>
        <source>Tempo of %1</source>
        <translation>Tempo von %1</translation>
    </message>
    <message>
        <source>Write to File</source>
        <translation>In Datei schreiben</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>the tempo analyser did not say whether a tempo can be written into this file</source>
        <translation>die Tempo-Analyse hat nicht gemeldet, ob sich ein Tempo in diese Datei schreiben lässt</translation>
    </message>
    <message>
        <source>Cannot write to the file: %1</source>
        <translation>Kein Schreiben in die Datei möglich: %1</translation>
    </message>
    <message>
        <source>Tagged BPM %1</source>
        <translation>BPM im Tag: %1</translation>
    </message>
    <message>
        <source>%1 already holds BPM %2. Replace it with BPM %3?</source>
        <translation>%1 enthält bereits BPM %2. Durch BPM %3 ersetzen?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Writing BPM %1 to the file…</source>
        <translation>BPM %1 wird in die Datei geschrieben…</translation>
    </message>
    <message>
        <source>Wrote BPM %1 to the file.</source>
        <translation>BPM %1 in die Datei geschrieben.</translation>
    </message>
    <message>
        <source>Not written: the file keeps BPM %1.</source>
        <translation>Nicht geschrieben: die Datei behält BPM %1.</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>Nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>Not written: the file already holds BPM %1.</source>
        <translation>Nicht geschrieben: die Datei enthält schon BPM %1.</translation>
    </message>
    <message>
        <source>&amp;Write to File</source>
        <translation>In &amp;Datei schreiben</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
</TS>
