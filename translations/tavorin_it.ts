<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quelbrook Audio Tools</source>
        <translation>Strumenti audio Quelbrook</translation>
    </message>
    <message>
        <source>Tempo calculators for music production.</source>
        <translation>Calcolatori di tempo per la produzione musicale.</translation>
    </message>
    <message>
        <source>Feedback: the Quelbrook support desk</source>
        <translation>Commenti: l&apos;assistenza Quelbrook</translation>
    </message>
    <message>
        <source>Licensed under the GNU General Public License, version 2 or later; it comes with no warranty.</source>
        <translation>Distribuito con licenza GNU General Public License, versione 2 o successiva; senza alcuna garanzia.</translation>
    </message>
    <message>
        <source>About Tavorin</source>
        <translation>Informazioni su Tavorin</translation>
    </message>
    <message>
        <source>Tavorin Version %1</source>
        <translation>Tavorin versione %1</translation>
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
        <translation>%1 del %2 (%3)</translation>
    </message>
    <message>
        <source>Uses %1.</source>
        <translation>Usa %1.</translation>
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
        <translation>Ascolto</translation>
    </message>
    <message>
        <source>&amp;Input:</source>
        <translation>&amp;Ingresso:</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ingresso</translation>
    </message>
    <message>
        <source>%v dB</source>
        <translation>%v dB</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Tempo details</source>
        <translation>Dettagli del tempo</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Riprendi</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>%1 BPM</source>
        <translation>%1 BPM</translation>
    </message>
    <message>
        <source>Confidence %1 %, steady for %2 s</source>
        <translation>Affidabilità %1 %, stabile da %2 s</translation>
    </message>
    <message>
        <source>No beat</source>
        <translation>Nessun battito</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>In ascolto…</translation>
    </message>
    <message>
        <source>Last tempo %1 BPM, %2 s ago</source>
        <translation>Ultimo tempo %1 BPM, %2 s fa</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Tempo %1</source>
        <translation>Tempo %1</translation>
    </message>
    <message>
        <source>The input was lost: %1. Listening again when it returns.</source>
        <translation>L&apos;ingresso è andato perso: %1. L&apos;ascolto riprenderà al suo ritorno.</translation>
    </message>
    <message>
        <source>The input cannot be heard: %1. Trying again every second.</source>
        <translation>L&apos;ingresso non si sente: %1. Nuovo tentativo ogni secondo.</translation>
    </message>
</context>
<context>
    <name>CNoteTableDlg</name>
    <message>
        <source>Note lengths</source>
        <translation>Durate delle note</translation>
    </message>
    <message>
        <source>Copy &amp;All</source>
        <translation>Copia &amp;tutto</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Copia tutto</translation>
    </message>
    <message>
        <source>Whole note</source>
        <translation>Semibreve</translation>
    </message>
    <message>
        <source>Half note</source>
        <translation>Minima</translation>
    </message>
    <message>
        <source>Quarter note</source>
        <translation>Semiminima</translation>
    </message>
    <message>
        <source>Eighth note</source>
        <translation>Croma</translation>
    </message>
    <message>
        <source>Sixteenth note</source>
        <translation>Semicroma</translation>
    </message>
    <message>
        <source>Thirty-second note</source>
        <translation>Biscroma</translation>
    </message>
    <message>
        <source>Sixty-fourth note</source>
        <translation>Semibiscroma</translation>
    </message>
    <message>
        <source>Hundred-twenty-eighth note</source>
        <translation>Fusa</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation>Puntata</translation>
    </message>
    <message>
        <source>Triplet</source>
        <translation>Terzina</translation>
    </message>
    <message>
        <source>no result</source>
        <translation>nessun risultato</translation>
    </message>
    <message>
        <source>not applicable</source>
        <translation>non applicabile</translation>
    </message>
    <message numerus="yes">
        <source>%n measure</source>
        <translation>
            <numerusform>%n battuta</numerusform>
            <numerusform>%n battute</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n measures</source>
        <translation>
            <numerusform>%n battuta</numerusform>
            <numerusform>%n battute</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Note Lengths at %1 BPM</source>
        <translation>Durate delle note a %1 BPM</translation>
    </message>
    <message>
        <source>samples</source>
        <translation>campioni</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Samples at %1 Hz; rates in hertz</source>
        <translation>Campioni a %1 Hz; frequenze in hertz</translation>
    </message>
    <message>
        <source>Milliseconds; rates in hertz</source>
        <translation>Millisecondi; frequenze in hertz</translation>
    </message>
    <message>
        <source>hertz</source>
        <translation>hertz</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>millisecondi</translation>
    </message>
</context>
<context>
    <name>CSettingsKey</name>
    <message>
        <source>its folder %1 is a file, not a folder</source>
        <translation>la sua cartella %1 è un file, non una cartella</translation>
    </message>
    <message>
        <source>its folder %1 could not be created</source>
        <translation>non è stato possibile creare la sua cartella %1</translation>
    </message>
    <message>
        <source>the file system holding it is read-only</source>
        <translation>il file system che lo contiene è di sola lettura</translation>
    </message>
    <message>
        <source>the file is not readable, so the values it holds could not be kept</source>
        <translation>il file non è leggibile, quindi i valori che contiene non sono stati conservati</translation>
    </message>
    <message>
        <source>its folder %1 is not writable</source>
        <translation>la sua cartella %1 non è scrivibile</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>il file è di sola lettura</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>non è stato possibile scrivere il file</translation>
    </message>
    <message>
        <source>the settings file is a link that leads round in a loop</source>
        <translation>il file delle impostazioni è un collegamento che gira in tondo</translation>
    </message>
    <message>
        <source>the settings file is a link to %1, which is a folder, not a file</source>
        <translation>il file delle impostazioni è un collegamento a %1, che è una cartella, non un file</translation>
    </message>
    <message>
        <source>the settings file is a link to %1, which is not a regular file</source>
        <translation>il file delle impostazioni è un collegamento a %1, che non è un file normale</translation>
    </message>
    <message>
        <source>the settings file is a folder, not a file</source>
        <translation>il file delle impostazioni è una cartella, non un file</translation>
    </message>
    <message>
        <source>the settings file is not a regular file</source>
        <translation>il file delle impostazioni non è un file normale</translation>
    </message>
    <message>
        <source>the settings file is damaged and could not be replaced (%1)</source>
        <translation>il file delle impostazioni è danneggiato e non è stato possibile sostituirlo (%1)</translation>
    </message>
</context>
<context>
    <name>CTavorinDlg</name>
    <message>
        <source>Original BPM</source>
        <translation>BPM originale</translation>
    </message>
    <message>
        <source>Target BPM</source>
        <translation>BPM di arrivo</translation>
    </message>
    <message>
        <source>Stretch %</source>
        <translation>Stretch %</translation>
    </message>
    <message>
        <source>Timestretch Calculator</source>
        <translation>Calcolo del time stretch</translation>
    </message>
    <message>
        <source>Tap Tempo</source>
        <translation>Tap tempo</translation>
    </message>
    <message>
        <source>Tapped BPM </source>
        <translation>BPM battuto </translation>
    </message>
    <message>
        <source>Use for note / measure</source>
        <translation>Usa per nota / battuta</translation>
    </message>
    <message>
        <source>BPM Calculator</source>
        <translation>Calcolo del BPM</translation>
    </message>
    <message>
        <source>Round to whole BPM</source>
        <translation>Arrotonda al BPM intero</translation>
    </message>
    <message>
        <source>Round to half BPM</source>
        <translation>Arrotonda al mezzo BPM</translation>
    </message>
    <message>
        <source>Round to tenth BPM</source>
        <translation>Arrotonda al decimo di BPM</translation>
    </message>
    <message>
        <source>BPM Rounding</source>
        <translation>Arrotonda BPM</translation>
    </message>
    <message>
        <source>Sample rate 44100</source>
        <translation>Frequenza di campionamento 44100</translation>
    </message>
    <message>
        <source>Sample rate 48000</source>
        <translation>Frequenza di campionamento 48000</translation>
    </message>
    <message>
        <source>Sample rate 96000</source>
        <translation>Frequenza di campionamento 96000</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Campionamento</translation>
    </message>
    <message>
        <source>Note and measure BPM</source>
        <translation>BPM di note e battute</translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>BPM</translation>
    </message>
    <message>
        <source>Whole note</source>
        <translation>Semibreve</translation>
    </message>
    <message>
        <source>Half note</source>
        <translation>Minima</translation>
    </message>
    <message>
        <source>Quarter note</source>
        <translation>Semiminima</translation>
    </message>
    <message>
        <source>Eighth note</source>
        <translation>Croma</translation>
    </message>
    <message>
        <source>Sixteenth note</source>
        <translation>Semicroma</translation>
    </message>
    <message>
        <source>Thirty-second note</source>
        <translation>Biscroma</translation>
    </message>
    <message>
        <source>Sixty-fourth note</source>
        <translation>Semibiscroma</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Triplet</source>
        <translation>Terzina</translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation>Puntata</translation>
    </message>
    <message>
        <source>Note length</source>
        <translation>Durata della nota</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Measure length</source>
        <translation>Durata della battuta</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>Battute</translation>
    </message>
    <message>
        <source>Number of measures</source>
        <translation>Numero di battute</translation>
    </message>
    <message>
        <source>Number of measures arrows</source>
        <translation>Frecce del numero di battute</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Millisecondi</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Campioni</translation>
    </message>
    <message>
        <source>Note and Measures Length Calculator</source>
        <translation>Calcolo delle durate di note e battute</translation>
    </message>
    <message>
        <source>Number of notes</source>
        <translation>Numero di note</translation>
    </message>
    <message>
        <source>Number of notes arrows</source>
        <translation>Frecce del numero di note</translation>
    </message>
    <message>
        <source>&amp;Open Audio File…</source>
        <translation>&amp;Apri file audio…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Save Settings</source>
        <translation>&amp;Salva impostazioni</translation>
    </message>
    <message>
        <source>&amp;Note Length Table</source>
        <translation>Tabella durate delle &amp;note</translation>
    </message>
    <message>
        <source>&amp;About Tavorin...</source>
        <translation>&amp;Informazioni su Tavorin…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferenze</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <source>Quelbrook Tavorin</source>
        <translation>Quelbrook Tavorin</translation>
    </message>
    <message>
        <source>Audio files (%1)</source>
        <translation>File audio (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>Tutti i file (%1)</translation>
    </message>
    <message>
        <source>Open Audio File</source>
        <translation>Apri file audio</translation>
    </message>
    <message>
        <source>the tempo analyser tavorin-bpm is neither beside Tavorin nor on the PATH</source>
        <translation>l&apos;analizzatore del tempo tavorin-bpm non è né accanto a Tavorin né nel PATH</translation>
    </message>
    <message>
        <source>The tempo of %1 could not be detected: %2</source>
        <translation>Non è stato possibile rilevare il tempo di %1: %2</translation>
    </message>
    <message>
        <source>Detect Tempo</source>
        <translation>Rileva il tempo</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>Non è stato possibile salvare le impostazioni in %1: %2.</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Salva impostazioni</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation>&amp;Ascolta</translation>
    </message>
    <message>
        <source>Tavorin &amp;Manual</source>
        <translation>&amp;Manuale di Tavorin</translation>
    </message>
    <message>
        <source>The manual could not be found: it is not installed beside Tavorin.</source>
        <translation>Impossibile trovare il manuale: non è installato accanto a Tavorin.</translation>
    </message>
    <message>
        <source>Tavorin Manual</source>
        <translation>Manuale di Tavorin</translation>
    </message>
    <message>
        <source>The manual %1 could not be opened: no program to show web pages was found.</source>
        <translation>Impossibile aprire il manuale %1: non è stato trovato alcun programma per mostrare le pagine web.</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <translation>Impostazioni salvate</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatico</translation>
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
        <translation>&amp;Intervallo di tempo</translation>
    </message>
</context>
<context>
    <name>CTempoAnalysis</name>
    <message>
        <source>the tempo analyser %1 could not be started (%2)</source>
        <translation>non è stato possibile avviare l&apos;analizzatore del tempo %1 (%2)</translation>
    </message>
    <message>
        <source>the tempo analyser&apos;s answer could not be read: it ran past 64 KiB</source>
        <translation>non è stato possibile leggere la risposta dell&apos;analizzatore del tempo: ha superato 64 KiB</translation>
    </message>
    <message>
        <source>the tempo analyser&apos;s messages could not be read: a line was too long</source>
        <translation>non è stato possibile leggere i messaggi dell&apos;analizzatore del tempo: una riga era troppo lunga</translation>
    </message>
    <message>
        <source>the tempo analyser crashed (signal %1)</source>
        <translation>l&apos;analizzatore del tempo si è bloccato (segnale %1)</translation>
    </message>
    <message>
        <source>the tempo analyser crashed</source>
        <translation>l&apos;analizzatore del tempo si è bloccato</translation>
    </message>
    <message>
        <source>the tempo analyser&apos;s answer could not be read</source>
        <translation>non è stato possibile leggere la risposta dell&apos;analizzatore del tempo</translation>
    </message>
    <message>
        <source>the tempo analyser ended with status %1: %2</source>
        <translation>l&apos;analizzatore del tempo è terminato con lo stato %1: %2</translation>
    </message>
    <message>
        <source>the tempo analyser ended with status %1 and gave no reason</source>
        <translation>l&apos;analizzatore del tempo è terminato con lo stato %1 senza dare un motivo</translation>
    </message>
    <message>
        <source>Detecting Tempo</source>
        <translation>Rilevamento del tempo</translation>
    </message>
    <message>
        <source>Detecting the tempo of %1…</source>
        <translation>Rilevamento del tempo di %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
</context>
<context>
    <name>CTempoReadout</name>
    <message>
        <source>Double</source>
        <translation>Raddoppia</translation>
    </message>
    <message>
        <source>Halve</source>
        <translation>Dimezza</translation>
    </message>
    <message>
        <source>Times three halves</source>
        <translation>Per tre mezzi</translation>
    </message>
    <message>
        <source>Times two thirds</source>
        <translation>Per due terzi</translation>
    </message>
    <message>
        <source>Times four thirds</source>
        <translation>Per quattro terzi</translation>
    </message>
    <message>
        <source>Times three quarters</source>
        <translation>Per tre quarti</translation>
    </message>
    <message>
        <source>Use as Original BPM</source>
        <translation>Come BPM originale</translation>
    </message>
    <message>
        <source>Use as Target BPM</source>
        <translation>Come BPM di arrivo</translation>
    </message>
    <message>
        <source>Use for Note / Measure</source>
        <translation>Per nota / battuta</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Detected BPM %1, varies from %2 to %3</source>
        <translation>BPM rilevato %1, varia da %2 a %3</translation>
    </message>
    <message>
        <source>Detected BPM %1</source>
        <translation>BPM rilevato %1</translation>
    </message>
    <message>
        <source>Not sure of this tempo</source>
        <translation>Tempo incerto</translation>
    </message>
    <message>
        <source>Not sure: it may also be %1</source>
        <translation>Incerto: potrebbe anche essere %1</translation>
    </message>
    <message>
        <source>Use %1 instead</source>
        <translation>Usa invece %1</translation>
    </message>
    <message>
        <source>BPM %1, moved from the detected %2, varies from %3 to %4</source>
        <translation>BPM %1, spostato dal rilevato %2, varia da %3 a %4</translation>
    </message>
    <message>
        <source>BPM %1, moved from the detected %2</source>
        <translation>BPM %1, spostato dal rilevato %2</translation>
    </message>
    <message>
        <source>&amp;Double</source>
        <translation>Ra&amp;ddoppia</translation>
    </message>
    <message>
        <source>&amp;Halve</source>
        <translation>Di&amp;mezza</translation>
    </message>
    <message>
        <source>Use as &amp;Original BPM</source>
        <translation>Come BPM &amp;originale</translation>
    </message>
    <message>
        <source>Use as &amp;Target BPM</source>
        <translation>Come BPM di &amp;arrivo</translation>
    </message>
    <message>
        <source>Use for &amp;Note / Measure</source>
        <translation>Per &amp;nota / battuta</translation>
    </message>
    <message>
        <source>Detected within %1–%2 BPM</source>
        <translation>Rilevato nell'intervallo %1–%2 BPM</translation>
    </message>
</context>
<context>
    <name>CTempoResultDlg</name>
    <message>
        <source>Tempo of %1</source>
        <translation>Tempo di %1</translation>
    </message>
    <message>
        <source>Write to File</source>
        <translation>Scrivi nel file</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>the tempo analyser did not say whether a tempo can be written into this file</source>
        <translation>l&apos;analizzatore del tempo non ha detto se in questo file si può scrivere un tempo</translation>
    </message>
    <message>
        <source>Cannot write to the file: %1</source>
        <translation>Impossibile scrivere nel file: %1</translation>
    </message>
    <message>
        <source>Tagged BPM %1</source>
        <translation>BPM nel tag: %1</translation>
    </message>
    <message>
        <source>%1 already holds BPM %2. Replace it with BPM %3?</source>
        <translation>%1 contiene già BPM %2. Sostituirlo con BPM %3?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Sostituisci</translation>
    </message>
    <message>
        <source>Writing BPM %1 to the file…</source>
        <translation>Scrittura di BPM %1 nel file…</translation>
    </message>
    <message>
        <source>Wrote BPM %1 to the file.</source>
        <translation>BPM %1 scritto nel file.</translation>
    </message>
    <message>
        <source>Not written: the file keeps BPM %1.</source>
        <translation>Non scritto: il file mantiene BPM %1.</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>Non scritto: %1</translation>
    </message>
    <message>
        <source>Not written: the file already holds BPM %1.</source>
        <translation>Non scritto: il file contiene già BPM %1.</translation>
    </message>
    <message>
        <source>&amp;Write to File</source>
        <translation>&amp;Scrivi nel file</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
</TS>
