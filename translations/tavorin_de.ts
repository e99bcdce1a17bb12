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
    <message>
        <source>Dri&amp;ve the session</source>
        <translation>&amp;Sitzung führen</translation>
    </message>
    <message>
        <source>Drive the session</source>
        <translation>Sitzung führen</translation>
    </message>
    <message>
        <source>Confidence, from 0 to 1, is how sure the tempo shown is: the chance of being right that the estimates of the last %1 seconds give it, averaged, an estimate of another tempo counting 0.</source>
        <translation>Die Sicherheit, von 0 bis 1, sagt, wie sicher das angezeigte Tempo ist: die Wahrscheinlichkeit, richtig zu liegen, die ihm die Schätzungen der letzten %1 Sekunden geben, gemittelt; eine Schätzung eines anderen Tempos zählt 0.</translation>
    </message>
    <message>
        <source>Confidence %1, steady for %2 s</source>
        <translation>Sicherheit %1, seit %2 s stabil</translation>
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
        <source>&amp;Sync</source>
        <translation>&amp;Synchronisation</translation>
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
        <source>the tempo analyser&apos;s answer could not be read: it ran past 768 KiB</source>
        <translation>die Antwort der Tempo-Analyse war nicht lesbar: sie überschritt 768 KiB</translation>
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
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>CTempoMapPanel</name>
    <message>
        <source>Save Tempo &amp;Map…</source>
        <translation>Tempo&amp;karte speichern…</translation>
    </message>
    <message>
        <source>Save Tempo Map…</source>
        <translation>Tempokarte speichern…</translation>
    </message>
    <message>
        <source>MIDI file (*.mid)</source>
        <translation>MIDI-Datei (*.mid)</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>Save Tempo Map</source>
        <translation>Tempokarte speichern</translation>
    </message>
    <message>
        <source>The tempo map could not be saved: %1</source>
        <translation>Die Tempokarte konnte nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>CTempoPlot</name>
    <message>
        <source>Tempo steady at %1 BPM</source>
        <translation>Tempo gleichbleibend bei %1 BPM</translation>
    </message>
    <message>
        <source>Tempo from %1 to %2 BPM, rising</source>
        <translation>Tempo von %1 bis %2 BPM, steigend</translation>
    </message>
    <message>
        <source>Tempo from %1 to %2 BPM, falling</source>
        <translation>Tempo von %1 bis %2 BPM, fallend</translation>
    </message>
    <message>
        <source>Tempo from %1 to %2 BPM, varying</source>
        <translation>Tempo von %1 bis %2 BPM, schwankend</translation>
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
        <source>Send to &amp;Link</source>
        <translation>An &amp;Link senden</translation>
    </message>
    <message>
        <source>Send to Link</source>
        <translation>An Link senden</translation>
    </message>
    <message>
        <source>Sent BPM %1 to the Link session.</source>
        <translation>BPM %1 an die Link-Sitzung gesendet.</translation>
    </message>
    <message>
        <source>No beat detected: the file is silent</source>
        <translation>Kein Beat erkannt: die Datei ist still</translation>
    </message>
    <message>
        <source>No beat detected</source>
        <translation>Kein Beat erkannt</translation>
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
<context>
    <name>Reason</name>
    <message>
        <source>not an audio file this program can read</source>
        <translation>keine Audiodatei, die dieses Programm lesen kann</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>das ist ein Ordner</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>das ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>die Datei endet zu früh</translation>
    </message>
    <message>
        <source>the audio changes its format midway</source>
        <translation>das Audioformat ändert sich mittendrin</translation>
    </message>
    <message>
        <source>the audio has no sample rate or channels</source>
        <translation>das Audio hat keine Abtastrate oder keine Kanäle</translation>
    </message>
    <message>
        <source>the audio&apos;s sample format cannot be converted</source>
        <translation>das Sampleformat des Audios lässt sich nicht umwandeln</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz is too low to analyse</source>
        <translation>eine Abtastrate von %1 Hz ist zu niedrig für die Analyse</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz is too high to analyse</source>
        <translation>eine Abtastrate von %1 Hz ist zu hoch für die Analyse</translation>
    </message>
    <message>
        <source>holds no audio</source>
        <translation>die Datei enthält kein Audio</translation>
    </message>
    <message>
        <source>cannot decode the audio: %1</source>
        <translation>das Audio lässt sich nicht decodieren: %1</translation>
    </message>
    <message>
        <source>too short to hold two beats</source>
        <translation>zu kurz für zwei Schläge</translation>
    </message>
    <message>
        <source>only %1 s of %2 s could be decoded; the rest is damaged (%3)</source>
        <translation>nur %1 s von %2 s ließen sich decodieren, der Rest ist beschädigt (%3)</translation>
    </message>
    <message>
        <source>only %1 s could be decoded; the rest is damaged (%2)</source>
        <translation>nur %1 s ließen sich decodieren, der Rest ist beschädigt (%2)</translation>
    </message>
    <message>
        <source>it is not MP3, FLAC, Ogg Vorbis, Opus, WAV, AIFF, M4A, WavPack, Monkey&apos;s Audio or WMA audio</source>
        <translation>ihr Audio ist weder MP3 noch FLAC, Ogg Vorbis, Opus, WAV, AIFF, M4A, WavPack, Monkey&apos;s Audio oder WMA</translation>
    </message>
    <message>
        <source>it could not be opened for reading</source>
        <translation>die Datei ließ sich nicht zum Lesen öffnen</translation>
    </message>
    <message>
        <source>its %1 structure or tags are damaged, so its tags cannot be read</source>
        <translation>ihre %1-Struktur oder ihre Tags sind beschädigt, daher lassen sich ihre Tags nicht lesen</translation>
    </message>
    <message>
        <source>it is a link that leads round in a loop</source>
        <translation>die Datei ist eine Verknüpfung, die im Kreis führt</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>das ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>das ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>its ID3v2 tag is of a version other than 2.3 and 2.4, which cannot be written back as it is</source>
        <translation>ihr ID3v2-Tag hat eine andere Version als 2.3 und 2.4 und lässt sich nicht unverändert zurückschreiben</translation>
    </message>
    <message>
        <source>its ID3v2 tag&apos;s header holds flags the ID3 standard does not define, which a change could make untrue</source>
        <translation>der Kopf ihres ID3v2-Tags enthält Flags, die der ID3-Standard nicht kennt und die eine Änderung verfälschen könnte</translation>
    </message>
    <message>
        <source>its ID3v2 tag is damaged: its frames do not run one after the other to its padding or its end</source>
        <translation>ihr ID3v2-Tag ist beschädigt: seine Frames folgen nicht lückenlos aufeinander bis zum Padding oder zum Ende</translation>
    </message>
    <message>
        <source>its ID3v2 extended header holds a checksum of the frames or restrictions on them, which a new tempo would make untrue</source>
        <translation>der erweiterte Kopf ihres ID3v2-Tags enthält eine Prüfsumme der Frames oder Beschränkungen für sie, die ein neues Tempo verfälschen würde</translation>
    </message>
    <message>
        <source>its ID3v2 tag holds a frame marked to be discarded once the tag changes (a signature or the like)</source>
        <translation>ihr ID3v2-Tag enthält einen Frame, der bei jeder Änderung des Tags zu verwerfen ist (etwa eine Signatur)</translation>
    </message>
    <message>
        <source>its ID3v2 tempo frame is encrypted or compressed past reading, so the tempo it holds is not known</source>
        <translation>ihr ID3v2-Tempo-Frame ist verschlüsselt oder unlesbar komprimiert, daher ist sein Tempo unbekannt</translation>
    </message>
    <message>
        <source>its ID3v2 tag does not start the file, where a tag belongs</source>
        <translation>ihr ID3v2-Tag steht nicht am Anfang der Datei, wo ein Tag hingehört</translation>
    </message>
    <message>
        <source>it holds two ID3 chunks, and players differ on which one they read</source>
        <translation>die Datei enthält zwei ID3-Chunks, und Player lesen nicht alle denselben</translation>
    </message>
    <message>
        <source>its Vorbis comment is damaged: its fields run past its end</source>
        <translation>ihr Vorbis-Kommentar ist beschädigt: seine Felder reichen über sein Ende hinaus</translation>
    </message>
    <message>
        <source>it holds two Vorbis comment blocks where FLAC allows one, and players differ on which one they read</source>
        <translation>die Datei enthält zwei Vorbis-Kommentarblöcke, wo FLAC nur einen erlaubt, und Player lesen nicht alle denselben</translation>
    </message>
    <message>
        <source>its FLAC metadata blocks are damaged: they do not start the stream, or run past its end</source>
        <translation>ihre FLAC-Metadatenblöcke sind beschädigt: sie stehen nicht am Anfang des Streams oder reichen über sein Ende hinaus</translation>
    </message>
    <message>
        <source>its MP4 atoms are damaged: they do not run one after the other to the end of the file or of the atom holding them</source>
        <translation>ihre MP4-Atoms sind beschädigt: sie folgen nicht lückenlos aufeinander bis zum Ende der Datei oder des Atoms, das sie enthält</translation>
    </message>
    <message>
        <source>it holds two moov, udta, meta or ilst atoms where MP4 has one, and players differ on which one they read</source>
        <translation>die Datei enthält zwei moov-, udta-, meta- oder ilst-Atoms, wo MP4 nur eines hat, und Player lesen nicht alle dasselbe</translation>
    </message>
    <message>
        <source>its MP4 metadata is not of the iTunes kind (a meta atom with the mdir handler), where players look for the tempo</source>
        <translation>ihre MP4-Metadaten sind nicht von der iTunes-Art (ein meta-Atom mit dem Handler mdir), in der Player das Tempo suchen</translation>
    </message>
    <message>
        <source>its MP4 tempo item (tmpo) holds no whole number, so the tempo it holds is not known</source>
        <translation>ihr MP4-Tempo-Eintrag (tmpo) enthält keine ganze Zahl, daher ist sein Tempo unbekannt</translation>
    </message>
    <message>
        <source>its MP4 audio comes in fragments after the moov atom, which a tag that grows would move</source>
        <translation>ihr MP4-Audio liegt in Fragmenten hinter dem moov-Atom, die ein wachsendes Tag verschieben würde</translation>
    </message>
    <message>
        <source>its audio lies so near 4 GiB into the file that the 32-bit chunk offsets would not reach it once the tag grows</source>
        <translation>ihr Audio liegt so nah an 4 GiB in der Datei, dass die 32-Bit-Chunk-Offsets es nicht mehr erreichten, sobald das Tag wächst</translation>
    </message>
    <message>
        <source>its APE tag is damaged: its items run past it, or its header and footer disagree</source>
        <translation>ihr APE-Tag ist beschädigt: seine Einträge reichen über das Tag hinaus, oder Kopf und Fuß widersprechen sich</translation>
    </message>
    <message>
        <source>its APE tag is of a version other than 1.0 and 2.0, whose items cannot be told</source>
        <translation>ihr APE-Tag hat eine andere Version als 1.0 und 2.0, deren Einträge sich nicht auseinanderhalten lassen</translation>
    </message>
    <message>
        <source>its APE tag or its tempo item is marked read-only</source>
        <translation>ihr APE-Tag oder sein Tempo-Eintrag ist schreibgeschützt</translation>
    </message>
    <message>
        <source>its APE tempo item holds no text, so the tempo it holds is not known</source>
        <translation>ihr APE-Tempo-Eintrag enthält keinen Text, daher ist sein Tempo unbekannt</translation>
    </message>
    <message>
        <source>its ASF header is damaged: its objects or attributes do not run one after the other to the end of the object holding them</source>
        <translation>ihr ASF-Kopf ist beschädigt: seine Objekte oder Attribute folgen nicht lückenlos aufeinander bis zum Ende des Objekts, das sie enthält</translation>
    </message>
    <message>
        <source>it holds two extended content descriptions where ASF has one, and players differ on which one they read</source>
        <translation>die Datei enthält zwei Extended Content Descriptions, wo ASF nur eine hat, und Player lesen nicht alle dieselbe</translation>
    </message>
    <message>
        <source>its ASF header extension holds a WM/BeatsPerMinute attribute, which a tempo in the extended content description would stand beside</source>
        <translation>die Erweiterung ihres ASF-Kopfs enthält ein Attribut WM/BeatsPerMinute, neben dem ein Tempo in der Extended Content Description stünde</translation>
    </message>
    <message>
        <source>its WM/BeatsPerMinute attribute holds neither text nor a whole number, so the tempo it holds is not known</source>
        <translation>ihr Attribut WM/BeatsPerMinute enthält weder Text noch eine ganze Zahl, daher ist sein Tempo unbekannt</translation>
    </message>
    <message>
        <source>its tag is too near the largest size its format allows to take a tempo more</source>
        <translation>ihr Tag ist der größten Größe, die ihr Format erlaubt, zu nah, um noch ein Tempo aufzunehmen</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the file system holding it is read-only</source>
        <translation>das Dateisystem, auf dem sie liegt, ist schreibgeschützt</translation>
    </message>
    <message>
        <source>its folder is not writable</source>
        <translation>ihr Ordner ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>another program has it open</source>
        <translation>ein anderes Programm hat sie geöffnet</translation>
    </message>
    <message>
        <source>Windows error %1</source>
        <translation>Windows-Fehler %1</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the file is immutable</source>
        <translation>die Datei ist unveränderlich (immutable)</translation>
    </message>
    <message>
        <source>the file is append-only</source>
        <translation>die Datei lässt nur Anhängen zu (append-only)</translation>
    </message>
    <message>
        <source>its folder %1 is immutable</source>
        <translation>ihr Ordner %1 ist unveränderlich (immutable)</translation>
    </message>
    <message>
        <source>its folder %1 is append-only</source>
        <translation>ihr Ordner %1 lässt nur Hinzufügen zu (append-only)</translation>
    </message>
    <message>
        <source>its folder %1 is not writable</source>
        <translation>ihr Ordner %1 ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>its folder %1 is sticky, and only the file&apos;s owner (%2) may replace it</source>
        <translation>ihr Ordner %1 hat das Sticky-Bit, und nur der Eigentümer der Datei (%2) darf sie ersetzen</translation>
    </message>
    <message>
        <source>its owner (%1) and group (%2) could not be kept</source>
        <translation>ihr Eigentümer (%1) und ihre Gruppe (%2) ließen sich nicht beibehalten</translation>
    </message>
    <message>
        <source>its owner (%1) could not be kept</source>
        <translation>ihr Eigentümer (%1) ließ sich nicht beibehalten</translation>
    </message>
    <message>
        <source>its group (%1) could not be kept</source>
        <translation>ihre Gruppe (%1) ließ sich nicht beibehalten</translation>
    </message>
    <message>
        <source>its extended attributes could not be read: %1</source>
        <translation>ihre erweiterten Attribute ließen sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>its extended attribute %1 could not be read: %2</source>
        <translation>ihr erweitertes Attribut %1 ließ sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>its extended attribute %1 could not be carried over: %2</source>
        <translation>ihr erweitertes Attribut %1 ließ sich nicht übernehmen: %2</translation>
    </message>
    <message>
        <source>its access control list could not be read: %1</source>
        <translation>ihre Zugriffssteuerungsliste ließ sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>its access control list could not be kept: %1</source>
        <translation>ihre Zugriffssteuerungsliste ließ sich nicht beibehalten: %1</translation>
    </message>
    <message>
        <source>the copy&apos;s owner could not be set: %1</source>
        <translation>der Eigentümer der Kopie ließ sich nicht setzen: %1</translation>
    </message>
    <message>
        <source>the copy&apos;s group could not be set: %1</source>
        <translation>die Gruppe der Kopie ließ sich nicht setzen: %1</translation>
    </message>
    <message>
        <source>the copy could not be read: %1</source>
        <translation>die Kopie ließ sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>the copy&apos;s permissions could not be set: %1</source>
        <translation>die Zugriffsrechte der Kopie ließen sich nicht setzen: %1</translation>
    </message>
    <message>
        <source>the copy&apos;s modification time could not be set: %1</source>
        <translation>die Änderungszeit der Kopie ließ sich nicht setzen: %1</translation>
    </message>
    <message>
        <source>the copy&apos;s times and attributes could not be set: %1</source>
        <translation>die Zeiten und Attribute der Kopie ließen sich nicht setzen: %1</translation>
    </message>
    <message>
        <source>it was replaced by another file</source>
        <translation>sie wurde durch eine andere Datei ersetzt</translation>
    </message>
    <message>
        <source>its size changed</source>
        <translation>ihre Größe hat sich geändert</translation>
    </message>
    <message>
        <source>its modification time changed</source>
        <translation>ihre Änderungszeit hat sich geändert</translation>
    </message>
    <message>
        <source>its audio could not be decoded to check the copy (%1)</source>
        <translation>ihr Audio ließ sich zur Prüfung der Kopie nicht decodieren (%1)</translation>
    </message>
    <message>
        <source>the tagged copy&apos;s audio could not be decoded (%1)</source>
        <translation>das Audio der getaggten Kopie ließ sich nicht decodieren (%1)</translation>
    </message>
    <message>
        <source>the tagged copy&apos;s audio stream differs from the original&apos;s</source>
        <translation>der Audiostream der getaggten Kopie weicht von dem des Originals ab</translation>
    </message>
    <message>
        <source>the tagged copy&apos;s audio differs from the original&apos;s</source>
        <translation>das Audio der getaggten Kopie weicht von dem des Originals ab</translation>
    </message>
    <message>
        <source>the tagged copy&apos;s audio is not as long as the original&apos;s</source>
        <translation>das Audio der getaggten Kopie ist kürzer als das des Originals</translation>
    </message>
    <message>
        <source>the tagged copy&apos;s audio decodes otherwise than the original&apos;s</source>
        <translation>das Audio der getaggten Kopie decodiert anders als das des Originals</translation>
    </message>
    <message>
        <source>the tagged copy lacks the original&apos;s %1</source>
        <translation>der getaggten Kopie fehlt aus dem Original: %1</translation>
    </message>
    <message>
        <source>the tagged copy holds a part the original did not: its %1</source>
        <translation>die getaggte Kopie enthält einen Teil, den das Original nicht hatte: %1</translation>
    </message>
    <message>
        <source>the tagged copy&apos;s %1 stands where the original&apos;s %2 was</source>
        <translation>in der getaggten Kopie steht %1, wo im Original %2 stand</translation>
    </message>
    <message>
        <source>the tagged copy&apos;s %1 differs from the original&apos;s</source>
        <translation>in der getaggten Kopie weicht %1 von dem des Originals ab</translation>
    </message>
    <message>
        <source>another program has it open for writing</source>
        <translation>ein anderes Programm hat sie zum Schreiben geöffnet</translation>
    </message>
    <message>
        <source>the file is not readable</source>
        <translation>die Datei ist nicht lesbar</translation>
    </message>
    <message>
        <source>the file changed since it was analysed (%1)</source>
        <translation>die Datei hat sich seit der Analyse geändert (%1)</translation>
    </message>
    <message>
        <source>it holds %1 audio, not the %2 its name says</source>
        <translation>sie enthält %1-Audio, nicht %2, wie ihr Name sagt</translation>
    </message>
    <message>
        <source>it has %1 hard links, which replacing it would part from it</source>
        <translation>sie hat %1 harte Links, von denen das Ersetzen sie trennen würde</translation>
    </message>
    <message>
        <source>no copy could be made beside it: %1</source>
        <translation>neben ihr ließ sich keine Kopie anlegen: %1</translation>
    </message>
    <message>
        <source>the copy could not be opened to write its tag</source>
        <translation>die Kopie ließ sich nicht öffnen, um ihr Tag zu schreiben</translation>
    </message>
    <message>
        <source>the tag could not be written: %1</source>
        <translation>das Tag ließ sich nicht schreiben: %1</translation>
    </message>
    <message>
        <source>the tag could not be written</source>
        <translation>das Tag ließ sich nicht schreiben</translation>
    </message>
    <message>
        <source>the tagged copy cannot be read back</source>
        <translation>die getaggte Kopie lässt sich nicht zurücklesen</translation>
    </message>
    <message>
        <source>the tagged copy does not read back as written</source>
        <translation>die getaggte Kopie liest sich nicht so zurück, wie sie geschrieben wurde</translation>
    </message>
    <message>
        <source>the tagged copy could not be opened again: %1</source>
        <translation>die getaggte Kopie ließ sich nicht erneut öffnen: %1</translation>
    </message>
    <message>
        <source>the tagged copy could not be written: %1</source>
        <translation>die getaggte Kopie ließ sich nicht schreiben: %1</translation>
    </message>
    <message>
        <source>the tagged copy could not be read: %1</source>
        <translation>die getaggte Kopie ließ sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>another program opened it for writing while it was being tagged</source>
        <translation>ein anderes Programm hat sie zum Schreiben geöffnet, während sie getaggt wurde</translation>
    </message>
    <message>
        <source>the file was moved or replaced while it was being tagged</source>
        <translation>die Datei wurde verschoben oder ersetzt, während sie getaggt wurde</translation>
    </message>
    <message>
        <source>the file changed while it was being tagged (%1)</source>
        <translation>die Datei hat sich geändert, während sie getaggt wurde (%1)</translation>
    </message>
    <message>
        <source>the tagged copy could not replace it: %1</source>
        <translation>die getaggte Kopie konnte sie nicht ersetzen: %1</translation>
    </message>
    <message>
        <source>it already holds BPM %1</source>
        <translation>sie enthält schon BPM %1</translation>
    </message>
    <message>
        <source>it holds BPM %1 (--overwrite replaces it)</source>
        <translation>sie enthält BPM %1 (--overwrite ersetzt es)</translation>
    </message>
    <message>
        <source>confidence %1 is below %2</source>
        <translation>die Sicherheit %1 liegt unter %2</translation>
    </message>
    <message>
        <source>there is no tempo to write</source>
        <translation>es gibt kein Tempo zum Schreiben</translation>
    </message>
    <message>
        <source>%1 (--allow-owner-change allows it)</source>
        <translation>%1 (--allow-owner-change erlaubt es)</translation>
    </message>
</context>
<context>
    <name>CSyncDlg</name>
    <message>
        <source>Sync</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>&amp;Join Link session</source>
        <translation>Link-Sitzung &amp;beitreten</translation>
    </message>
    <message>
        <source>Join Link session</source>
        <translation>Link-Sitzung beitreten</translation>
    </message>
    <message>
        <source>Beat in the bar</source>
        <translation>Schlag im Takt</translation>
    </message>
    <message>
        <source>&amp;Use for note / measure</source>
        <translation>Für Note / Takt &amp;verwenden</translation>
    </message>
    <message>
        <source>Use for note / measure</source>
        <translation>Für Note / Takt verwenden</translation>
    </message>
    <message>
        <source>Link cannot be loaded: %1</source>
        <translation>Link kann nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>The choice could not be remembered: %1</source>
        <translation>Die Wahl konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Not in a Link session</source>
        <translation>Nicht in einer Link-Sitzung</translation>
    </message>
    <message>
        <source>Peers: %1</source>
        <translation>Teilnehmer: %1</translation>
    </message>
    <message>
        <source>Session tempo: %1 BPM</source>
        <translation>Sitzungstempo: %1 BPM</translation>
    </message>
    <message>
        <source>Beat %1 of %2</source>
        <translation>Schlag %1 von %2</translation>
    </message>
    <message>
        <source>MIDI clock</source>
        <translation>MIDI-Clock</translation>
    </message>
    <message>
        <source>Clock &amp;output:</source>
        <translation>Clock-&amp;Ausgang:</translation>
    </message>
    <message>
        <source>Clock output</source>
        <translation>Clock-Ausgang</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;topp</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>A port of Tavorin&apos;s own</source>
        <translation>Ein eigener Port von Tavorin</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>MIDI clock cannot be sent: %1</source>
        <translation>MIDI-Clock kann nicht gesendet werden: %1</translation>
    </message>
    <message>
        <source>Clock at %1 BPM, playing</source>
        <translation>Clock bei %1 BPM, läuft</translation>
    </message>
    <message>
        <source>Clock at %1 BPM, stopped</source>
        <translation>Clock bei %1 BPM, gestoppt</translation>
    </message>
</context>
</TS>
