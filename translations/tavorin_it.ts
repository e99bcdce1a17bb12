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
    <message>
        <source>Dri&amp;ve the session</source>
        <translation>&amp;Guida la sessione</translation>
    </message>
    <message>
        <source>Drive the session</source>
        <translation>Guida la sessione</translation>
    </message>
    <message>
        <source>Confidence, from 0 to 1, is how sure the tempo shown is: the chance of being right that the estimates of the last %1 seconds give it, averaged, an estimate of another tempo counting 0.</source>
        <translation>L&apos;affidabilità, da 0 a 1, dice quanto è sicuro il tempo mostrato: la probabilità di essere giusto che gli danno le stime degli ultimi %1 secondi, in media; una stima di un altro tempo conta 0.</translation>
    </message>
    <message>
        <source>Confidence %1, steady for %2 s</source>
        <translation>Affidabilità %1, stabile da %2 s</translation>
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
        <source>&amp;Sync</source>
        <translation>&amp;Sincronizzazione</translation>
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
        <source>the tempo analyser&apos;s answer could not be read: it ran past 768 KiB</source>
        <translation>non è stato possibile leggere la risposta dell&apos;analizzatore del tempo: ha superato 768 KiB</translation>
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
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>CTempoMapPanel</name>
    <message>
        <source>Save Tempo &amp;Map…</source>
        <translation>Salva mappa del &amp;tempo…</translation>
    </message>
    <message>
        <source>Save Tempo Map…</source>
        <translation>Salva mappa del tempo…</translation>
    </message>
    <message>
        <source>MIDI file (*.mid)</source>
        <translation>File MIDI (*.mid)</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save Tempo Map</source>
        <translation>Salva mappa del tempo</translation>
    </message>
    <message>
        <source>The tempo map could not be saved: %1</source>
        <translation>Impossibile salvare la mappa del tempo: %1</translation>
    </message>
</context>
<context>
    <name>CTempoPlot</name>
    <message>
        <source>Tempo steady at %1 BPM</source>
        <translation>Tempo costante a %1 BPM</translation>
    </message>
    <message>
        <source>Tempo from %1 to %2 BPM, rising</source>
        <translation>Tempo da %1 a %2 BPM, in aumento</translation>
    </message>
    <message>
        <source>Tempo from %1 to %2 BPM, falling</source>
        <translation>Tempo da %1 a %2 BPM, in calo</translation>
    </message>
    <message>
        <source>Tempo from %1 to %2 BPM, varying</source>
        <translation>Tempo da %1 a %2 BPM, variabile</translation>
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
        <source>Send to &amp;Link</source>
        <translation>Invia a &amp;Link</translation>
    </message>
    <message>
        <source>Send to Link</source>
        <translation>Invia a Link</translation>
    </message>
    <message>
        <source>Sent BPM %1 to the Link session.</source>
        <translation>BPM %1 inviato alla sessione Link.</translation>
    </message>
    <message>
        <source>No beat detected: the file is silent</source>
        <translation>Nessun battito rilevato: il file è silenzioso</translation>
    </message>
    <message>
        <source>No beat detected</source>
        <translation>Nessun battito rilevato</translation>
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
<context>
    <name>Reason</name>
    <message>
        <source>not an audio file this program can read</source>
        <translation>non è un file audio che questo programma sappia leggere</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>il file finisce prima del previsto</translation>
    </message>
    <message>
        <source>the audio changes its format midway</source>
        <translation>il formato dell&apos;audio cambia a metà</translation>
    </message>
    <message>
        <source>the audio has no sample rate or channels</source>
        <translation>l&apos;audio non ha frequenza di campionamento né canali</translation>
    </message>
    <message>
        <source>the audio&apos;s sample format cannot be converted</source>
        <translation>il formato dei campioni dell&apos;audio non può essere convertito</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz is too low to analyse</source>
        <translation>una frequenza di campionamento di %1 Hz è troppo bassa per l&apos;analisi</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz is too high to analyse</source>
        <translation>una frequenza di campionamento di %1 Hz è troppo alta per l&apos;analisi</translation>
    </message>
    <message>
        <source>holds no audio</source>
        <translation>non contiene audio</translation>
    </message>
    <message>
        <source>cannot decode the audio: %1</source>
        <translation>l&apos;audio non può essere decodificato: %1</translation>
    </message>
    <message>
        <source>too short to hold two beats</source>
        <translation>troppo breve per contenere due battiti</translation>
    </message>
    <message>
        <source>only %1 s of %2 s could be decoded; the rest is damaged (%3)</source>
        <translation>solo %1 s su %2 s sono state decodificate; il resto è danneggiato (%3)</translation>
    </message>
    <message>
        <source>only %1 s could be decoded; the rest is damaged (%2)</source>
        <translation>solo %1 s sono state decodificate; il resto è danneggiato (%2)</translation>
    </message>
    <message>
        <source>it is not MP3, FLAC, Ogg Vorbis, Opus, WAV, AIFF, M4A, WavPack, Monkey&apos;s Audio or WMA audio</source>
        <translation>il suo audio non è MP3, FLAC, Ogg Vorbis, Opus, WAV, AIFF, M4A, WavPack, Monkey&apos;s Audio né WMA</translation>
    </message>
    <message>
        <source>it could not be opened for reading</source>
        <translation>non è stato possibile aprirlo in lettura</translation>
    </message>
    <message>
        <source>its %1 structure or tags are damaged, so its tags cannot be read</source>
        <translation>la sua struttura %1 o i suoi tag sono danneggiati, quindi i suoi tag non possono essere letti</translation>
    </message>
    <message>
        <source>it is a link that leads round in a loop</source>
        <translation>è un collegamento che gira in tondo</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>è una cartella, non un file</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>its ID3v2 tag is of a version other than 2.3 and 2.4, which cannot be written back as it is</source>
        <translation>il suo tag ID3v2 è di una versione diversa da 2.3 e 2.4, che non può essere riscritta così com&apos;è</translation>
    </message>
    <message>
        <source>its ID3v2 tag&apos;s header holds flags the ID3 standard does not define, which a change could make untrue</source>
        <translation>l&apos;intestazione del suo tag ID3v2 contiene flag che lo standard ID3 non definisce e che una modifica potrebbe rendere falsi</translation>
    </message>
    <message>
        <source>its ID3v2 tag is damaged: its frames do not run one after the other to its padding or its end</source>
        <translation>il suo tag ID3v2 è danneggiato: i suoi frame non si susseguono fino al riempimento o alla fine</translation>
    </message>
    <message>
        <source>its ID3v2 extended header holds a checksum of the frames or restrictions on them, which a new tempo would make untrue</source>
        <translation>l&apos;intestazione estesa del suo tag ID3v2 contiene un checksum dei frame o restrizioni su di essi, che un nuovo tempo renderebbe falsi</translation>
    </message>
    <message>
        <source>its ID3v2 tag holds a frame marked to be discarded once the tag changes (a signature or the like)</source>
        <translation>il suo tag ID3v2 contiene un frame da scartare non appena il tag cambia (una firma o simili)</translation>
    </message>
    <message>
        <source>its ID3v2 tempo frame is encrypted or compressed past reading, so the tempo it holds is not known</source>
        <translation>il suo frame del tempo ID3v2 è cifrato o compresso in modo illeggibile, quindi il tempo che contiene è sconosciuto</translation>
    </message>
    <message>
        <source>its ID3v2 tag does not start the file, where a tag belongs</source>
        <translation>il suo tag ID3v2 non è all&apos;inizio del file, dove un tag deve stare</translation>
    </message>
    <message>
        <source>it holds two ID3 chunks, and players differ on which one they read</source>
        <translation>contiene due blocchi ID3, e non tutti i lettori leggono lo stesso</translation>
    </message>
    <message>
        <source>its Vorbis comment is damaged: its fields run past its end</source>
        <translation>il suo commento Vorbis è danneggiato: i suoi campi vanno oltre la sua fine</translation>
    </message>
    <message>
        <source>it holds two Vorbis comment blocks where FLAC allows one, and players differ on which one they read</source>
        <translation>contiene due blocchi di commento Vorbis dove FLAC ne ammette uno, e non tutti i lettori leggono lo stesso</translation>
    </message>
    <message>
        <source>its FLAC metadata blocks are damaged: they do not start the stream, or run past its end</source>
        <translation>i suoi blocchi di metadati FLAC sono danneggiati: non iniziano il flusso o vanno oltre la sua fine</translation>
    </message>
    <message>
        <source>its MP4 atoms are damaged: they do not run one after the other to the end of the file or of the atom holding them</source>
        <translation>i suoi atomi MP4 sono danneggiati: non si susseguono fino alla fine del file o dell&apos;atomo che li contiene</translation>
    </message>
    <message>
        <source>it holds two moov, udta, meta or ilst atoms where MP4 has one, and players differ on which one they read</source>
        <translation>contiene due atomi moov, udta, meta o ilst dove MP4 ne ha uno, e non tutti i lettori leggono lo stesso</translation>
    </message>
    <message>
        <source>its MP4 metadata is not of the iTunes kind (a meta atom with the mdir handler), where players look for the tempo</source>
        <translation>i suoi metadati MP4 non sono del tipo di iTunes (un atomo meta con il gestore mdir), dove i lettori cercano il tempo</translation>
    </message>
    <message>
        <source>its MP4 tempo item (tmpo) holds no whole number, so the tempo it holds is not known</source>
        <translation>il suo elemento del tempo MP4 (tmpo) non contiene un numero intero, quindi il tempo che contiene è sconosciuto</translation>
    </message>
    <message>
        <source>its MP4 audio comes in fragments after the moov atom, which a tag that grows would move</source>
        <translation>il suo audio MP4 è in frammenti dopo l&apos;atomo moov, che un tag più grande sposterebbe</translation>
    </message>
    <message>
        <source>its audio lies so near 4 GiB into the file that the 32-bit chunk offsets would not reach it once the tag grows</source>
        <translation>il suo audio si trova così vicino ai 4 GiB del file che gli offset dei blocchi a 32 bit non lo raggiungerebbero più una volta cresciuto il tag</translation>
    </message>
    <message>
        <source>its APE tag is damaged: its items run past it, or its header and footer disagree</source>
        <translation>il suo tag APE è danneggiato: i suoi elementi ne escono, oppure intestazione e piè di pagina non concordano</translation>
    </message>
    <message>
        <source>its APE tag is of a version other than 1.0 and 2.0, whose items cannot be told</source>
        <translation>il suo tag APE è di una versione diversa da 1.0 e 2.0, i cui elementi non si possono distinguere</translation>
    </message>
    <message>
        <source>its APE tag or its tempo item is marked read-only</source>
        <translation>il suo tag APE o il suo elemento del tempo è di sola lettura</translation>
    </message>
    <message>
        <source>its APE tempo item holds no text, so the tempo it holds is not known</source>
        <translation>il suo elemento del tempo APE non contiene testo, quindi il tempo che contiene è sconosciuto</translation>
    </message>
    <message>
        <source>its ASF header is damaged: its objects or attributes do not run one after the other to the end of the object holding them</source>
        <translation>la sua intestazione ASF è danneggiata: i suoi oggetti o attributi non si susseguono fino alla fine dell&apos;oggetto che li contiene</translation>
    </message>
    <message>
        <source>it holds two extended content descriptions where ASF has one, and players differ on which one they read</source>
        <translation>contiene due descrizioni di contenuto estese dove ASF ne ha una, e non tutti i lettori leggono la stessa</translation>
    </message>
    <message>
        <source>its ASF header extension holds a WM/BeatsPerMinute attribute, which a tempo in the extended content description would stand beside</source>
        <translation>l&apos;estensione della sua intestazione ASF contiene un attributo WM/BeatsPerMinute, accanto al quale starebbe un tempo scritto nella descrizione di contenuto estesa</translation>
    </message>
    <message>
        <source>its WM/BeatsPerMinute attribute holds neither text nor a whole number, so the tempo it holds is not known</source>
        <translation>il suo attributo WM/BeatsPerMinute non contiene né testo né un numero intero, quindi il tempo che contiene è sconosciuto</translation>
    </message>
    <message>
        <source>its tag is too near the largest size its format allows to take a tempo more</source>
        <translation>il suo tag è troppo vicino alla dimensione massima che il suo formato consente per accogliere ancora un tempo</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>the file system holding it is read-only</source>
        <translation>il file system che lo contiene è di sola lettura</translation>
    </message>
    <message>
        <source>its folder is not writable</source>
        <translation>la sua cartella non è scrivibile</translation>
    </message>
    <message>
        <source>another program has it open</source>
        <translation>un altro programma lo tiene aperto</translation>
    </message>
    <message>
        <source>Windows error %1</source>
        <translation>errore di Windows %1</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>il file è di sola lettura</translation>
    </message>
    <message>
        <source>the file is immutable</source>
        <translation>il file è immutabile (immutable)</translation>
    </message>
    <message>
        <source>the file is append-only</source>
        <translation>il file ammette solo aggiunte (append-only)</translation>
    </message>
    <message>
        <source>its folder %1 is immutable</source>
        <translation>la sua cartella %1 è immutabile (immutable)</translation>
    </message>
    <message>
        <source>its folder %1 is append-only</source>
        <translation>la sua cartella %1 ammette solo aggiunte (append-only)</translation>
    </message>
    <message>
        <source>its folder %1 is not writable</source>
        <translation>la sua cartella %1 non è scrivibile</translation>
    </message>
    <message>
        <source>its folder %1 is sticky, and only the file&apos;s owner (%2) may replace it</source>
        <translation>la sua cartella %1 ha lo sticky bit, e solo il proprietario del file (%2) può sostituirlo</translation>
    </message>
    <message>
        <source>its owner (%1) and group (%2) could not be kept</source>
        <translation>non è stato possibile mantenere il suo proprietario (%1) né il suo gruppo (%2)</translation>
    </message>
    <message>
        <source>its owner (%1) could not be kept</source>
        <translation>non è stato possibile mantenere il suo proprietario (%1)</translation>
    </message>
    <message>
        <source>its group (%1) could not be kept</source>
        <translation>non è stato possibile mantenere il suo gruppo (%1)</translation>
    </message>
    <message>
        <source>its extended attributes could not be read: %1</source>
        <translation>non è stato possibile leggere i suoi attributi estesi: %1</translation>
    </message>
    <message>
        <source>its extended attribute %1 could not be read: %2</source>
        <translation>non è stato possibile leggere il suo attributo esteso %1: %2</translation>
    </message>
    <message>
        <source>its extended attribute %1 could not be carried over: %2</source>
        <translation>non è stato possibile riportare il suo attributo esteso %1: %2</translation>
    </message>
    <message>
        <source>its access control list could not be read: %1</source>
        <translation>non è stato possibile leggere la sua lista di controllo degli accessi: %1</translation>
    </message>
    <message>
        <source>its access control list could not be kept: %1</source>
        <translation>non è stato possibile mantenere la sua lista di controllo degli accessi: %1</translation>
    </message>
    <message>
        <source>the copy&apos;s owner could not be set: %1</source>
        <translation>non è stato possibile impostare il proprietario della copia: %1</translation>
    </message>
    <message>
        <source>the copy&apos;s group could not be set: %1</source>
        <translation>non è stato possibile impostare il gruppo della copia: %1</translation>
    </message>
    <message>
        <source>the copy could not be read: %1</source>
        <translation>non è stato possibile leggere la copia: %1</translation>
    </message>
    <message>
        <source>the copy&apos;s permissions could not be set: %1</source>
        <translation>non è stato possibile impostare i permessi della copia: %1</translation>
    </message>
    <message>
        <source>the copy&apos;s modification time could not be set: %1</source>
        <translation>non è stato possibile impostare la data di modifica della copia: %1</translation>
    </message>
    <message>
        <source>the copy&apos;s times and attributes could not be set: %1</source>
        <translation>non è stato possibile impostare le date e gli attributi della copia: %1</translation>
    </message>
    <message>
        <source>it was replaced by another file</source>
        <translation>è stato sostituito da un altro file</translation>
    </message>
    <message>
        <source>its size changed</source>
        <translation>la sua dimensione è cambiata</translation>
    </message>
    <message>
        <source>its modification time changed</source>
        <translation>la sua data di modifica è cambiata</translation>
    </message>
    <message>
        <source>its audio could not be decoded to check the copy (%1)</source>
        <translation>non è stato possibile decodificare il suo audio per verificare la copia (%1)</translation>
    </message>
    <message>
        <source>the tagged copy&apos;s audio could not be decoded (%1)</source>
        <translation>non è stato possibile decodificare l&apos;audio della copia con il tag (%1)</translation>
    </message>
    <message>
        <source>the tagged copy&apos;s audio stream differs from the original&apos;s</source>
        <translation>il flusso audio della copia con il tag differisce da quello dell&apos;originale</translation>
    </message>
    <message>
        <source>the tagged copy&apos;s audio differs from the original&apos;s</source>
        <translation>l&apos;audio della copia con il tag differisce da quello dell&apos;originale</translation>
    </message>
    <message>
        <source>the tagged copy&apos;s audio is not as long as the original&apos;s</source>
        <translation>l&apos;audio della copia con il tag è più breve di quello dell&apos;originale</translation>
    </message>
    <message>
        <source>the tagged copy&apos;s audio decodes otherwise than the original&apos;s</source>
        <translation>l&apos;audio della copia con il tag si decodifica diversamente da quello dell&apos;originale</translation>
    </message>
    <message>
        <source>the tagged copy lacks the original&apos;s %1</source>
        <translation>alla copia con il tag manca un elemento dell&apos;originale: %1</translation>
    </message>
    <message>
        <source>the tagged copy holds a part the original did not: its %1</source>
        <translation>la copia con il tag contiene un elemento che l&apos;originale non aveva: %1</translation>
    </message>
    <message>
        <source>the tagged copy&apos;s %1 stands where the original&apos;s %2 was</source>
        <translation>nella copia con il tag, %1 si trova dove l&apos;originale aveva %2</translation>
    </message>
    <message>
        <source>the tagged copy&apos;s %1 differs from the original&apos;s</source>
        <translation>nella copia con il tag, %1 differisce da quello dell&apos;originale</translation>
    </message>
    <message>
        <source>another program has it open for writing</source>
        <translation>un altro programma lo tiene aperto in scrittura</translation>
    </message>
    <message>
        <source>the file is not readable</source>
        <translation>il file non è leggibile</translation>
    </message>
    <message>
        <source>the file changed since it was analysed (%1)</source>
        <translation>il file è cambiato dopo l&apos;analisi (%1)</translation>
    </message>
    <message>
        <source>it holds %1 audio, not the %2 its name says</source>
        <translation>contiene audio %1, non il %2 che dice il suo nome</translation>
    </message>
    <message>
        <source>it has %1 hard links, which replacing it would part from it</source>
        <translation>ha %1 collegamenti fisici, da cui sostituirlo lo separerebbe</translation>
    </message>
    <message>
        <source>no copy could be made beside it: %1</source>
        <translation>non è stato possibile creare una copia accanto a esso: %1</translation>
    </message>
    <message>
        <source>the copy could not be opened to write its tag</source>
        <translation>non è stato possibile aprire la copia per scriverne il tag</translation>
    </message>
    <message>
        <source>the tag could not be written: %1</source>
        <translation>non è stato possibile scrivere il tag: %1</translation>
    </message>
    <message>
        <source>the tag could not be written</source>
        <translation>non è stato possibile scrivere il tag</translation>
    </message>
    <message>
        <source>the tagged copy cannot be read back</source>
        <translation>la copia con il tag non può essere riletta</translation>
    </message>
    <message>
        <source>the tagged copy does not read back as written</source>
        <translation>la copia con il tag non si rilegge come è stata scritta</translation>
    </message>
    <message>
        <source>the tagged copy could not be opened again: %1</source>
        <translation>non è stato possibile riaprire la copia con il tag: %1</translation>
    </message>
    <message>
        <source>the tagged copy could not be written: %1</source>
        <translation>non è stato possibile scrivere la copia con il tag: %1</translation>
    </message>
    <message>
        <source>the tagged copy could not be read: %1</source>
        <translation>non è stato possibile leggere la copia con il tag: %1</translation>
    </message>
    <message>
        <source>another program opened it for writing while it was being tagged</source>
        <translation>un altro programma lo ha aperto in scrittura mentre veniva taggato</translation>
    </message>
    <message>
        <source>the file was moved or replaced while it was being tagged</source>
        <translation>il file è stato spostato o sostituito mentre veniva taggato</translation>
    </message>
    <message>
        <source>the file changed while it was being tagged (%1)</source>
        <translation>il file è cambiato mentre veniva taggato (%1)</translation>
    </message>
    <message>
        <source>the tagged copy could not replace it: %1</source>
        <translation>la copia con il tag non ha potuto sostituirlo: %1</translation>
    </message>
    <message>
        <source>it already holds BPM %1</source>
        <translation>contiene già BPM %1</translation>
    </message>
    <message>
        <source>it holds BPM %1 (--overwrite replaces it)</source>
        <translation>contiene BPM %1 (--overwrite lo sostituisce)</translation>
    </message>
    <message>
        <source>confidence %1 is below %2</source>
        <translation>l&apos;affidabilità %1 è inferiore a %2</translation>
    </message>
    <message>
        <source>there is no tempo to write</source>
        <translation>non c&apos;è un tempo da scrivere</translation>
    </message>
    <message>
        <source>%1 (--allow-owner-change allows it)</source>
        <translation>%1 (--allow-owner-change lo consente)</translation>
    </message>
</context>
<context>
    <name>CSyncDlg</name>
    <message>
        <source>Sync</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>&amp;Join Link session</source>
        <translation>&amp;Unisciti alla sessione Link</translation>
    </message>
    <message>
        <source>Join Link session</source>
        <translation>Unisciti alla sessione Link</translation>
    </message>
    <message>
        <source>Beat in the bar</source>
        <translation>Movimento nella battuta</translation>
    </message>
    <message>
        <source>&amp;Use for note / measure</source>
        <translation>Usa per nota / &amp;battuta</translation>
    </message>
    <message>
        <source>Use for note / measure</source>
        <translation>Usa per nota / battuta</translation>
    </message>
    <message>
        <source>Link cannot be loaded: %1</source>
        <translation>Impossibile caricare Link: %1</translation>
    </message>
    <message>
        <source>The choice could not be remembered: %1</source>
        <translation>Impossibile ricordare la scelta: %1</translation>
    </message>
    <message>
        <source>Not in a Link session</source>
        <translation>Non in una sessione Link</translation>
    </message>
    <message>
        <source>Peers: %1</source>
        <translation>Peer: %1</translation>
    </message>
    <message>
        <source>Session tempo: %1 BPM</source>
        <translation>Tempo della sessione: %1 BPM</translation>
    </message>
    <message>
        <source>Beat %1 of %2</source>
        <translation>Movimento %1 di %2</translation>
    </message>
    <message>
        <source>MIDI clock</source>
        <translation>Clock MIDI</translation>
    </message>
    <message>
        <source>Clock &amp;output:</source>
        <translation>Uscita del &amp;clock:</translation>
    </message>
    <message>
        <source>Clock output</source>
        <translation>Uscita del clock</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Avvia</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Ferma</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Riprendi</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>A port of Tavorin&apos;s own</source>
        <translation>Una porta propria di Tavorin</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>MIDI clock cannot be sent: %1</source>
        <translation>Impossibile inviare il clock MIDI: %1</translation>
    </message>
    <message>
        <source>Clock at %1 BPM, playing</source>
        <translation>Clock a %1 BPM, in riproduzione</translation>
    </message>
    <message>
        <source>Clock at %1 BPM, stopped</source>
        <translation>Clock a %1 BPM, fermo</translation>
    </message>
</context>
</TS>
