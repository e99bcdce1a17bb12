<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Quelbrook Audio Tools</source>
        <translation>Herramientas de audio Quelbrook</translation>
    </message>
    <message>
        <source>Tempo calculators for music production.</source>
        <translation>Calculadoras de tempo para producción musical.</translation>
    </message>
    <message>
        <source>Feedback: the Quelbrook support desk</source>
        <translation>Comentarios: el soporte de Quelbrook</translation>
    </message>
    <message>
        <source>Licensed under the GNU General Public License, version 2 or later; it comes with no warranty.</source>
        <translation>Con licencia GNU General Public License, versión 2 o posterior; se ofrece sin ninguna garantía.</translation>
    </message>
    <message>
        <source>About Tavorin</source>
        <translation>Acerca de Tavorin</translation>
    </message>
    <message>
        <source>Tavorin Version %1</source>
        <translation>Tavorin versión %1</translation>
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
        <translation>Escucha</translation>
    </message>
    <message>
        <source>&amp;Input:</source>
        <translation>&amp;Entrada:</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>%v dB</source>
        <translation>%v dB</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Tempo details</source>
        <translation>Detalles del tempo</translation>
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
        <translation>&amp;Reanudar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>%1 BPM</source>
        <translation>%1 BPM</translation>
    </message>
    <message>
        <source>No beat</source>
        <translation>Sin pulso</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>Escuchando…</translation>
    </message>
    <message>
        <source>Last tempo %1 BPM, %2 s ago</source>
        <translation>Último tempo %1 BPM, hace %2 s</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Tempo %1</source>
        <translation>Tempo %1</translation>
    </message>
    <message>
        <source>The input was lost: %1. Listening again when it returns.</source>
        <translation>Se perdió la entrada: %1. Se volverá a escuchar cuando regrese.</translation>
    </message>
    <message>
        <source>The input cannot be heard: %1. Trying again every second.</source>
        <translation>No se puede escuchar la entrada: %1. Se reintenta cada segundo.</translation>
    </message>
    <message>
        <source>Dri&amp;ve the session</source>
        <translation>Di&amp;rigir la sesión</translation>
    </message>
    <message>
        <source>Drive the session</source>
        <translation>Dirigir la sesión</translation>
    </message>
    <message>
        <source>Confidence, from 0 to 1, is how sure the tempo shown is: the chance of being right that the estimates of the last %1 seconds give it, averaged, an estimate of another tempo counting 0.</source>
        <translation>La confianza, de 0 a 1, indica cuán seguro es el tempo mostrado: la probabilidad de acierto que le dan las estimaciones de los últimos %1 segundos, en promedio; una estimación de otro tempo cuenta 0.</translation>
    </message>
    <message>
        <source>Confidence %1, steady for %2 s</source>
        <translation>Confianza %1, estable desde hace %2 s</translation>
    </message>
</context>
<context>
    <name>CNoteTableDlg</name>
    <message>
        <source>Note lengths</source>
        <translation>Duraciones de notas</translation>
    </message>
    <message>
        <source>Copy &amp;All</source>
        <translation>Copiar &amp;todo</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Copiar todo</translation>
    </message>
    <message>
        <source>Whole note</source>
        <translation>Redonda</translation>
    </message>
    <message>
        <source>Half note</source>
        <translation>Blanca</translation>
    </message>
    <message>
        <source>Quarter note</source>
        <translation>Negra</translation>
    </message>
    <message>
        <source>Eighth note</source>
        <translation>Corchea</translation>
    </message>
    <message>
        <source>Sixteenth note</source>
        <translation>Semicorchea</translation>
    </message>
    <message>
        <source>Thirty-second note</source>
        <translation>Fusa</translation>
    </message>
    <message>
        <source>Sixty-fourth note</source>
        <translation>Semifusa</translation>
    </message>
    <message>
        <source>Hundred-twenty-eighth note</source>
        <translation>Garrapatea</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation>Puntillo</translation>
    </message>
    <message>
        <source>Triplet</source>
        <translation>Tresillo</translation>
    </message>
    <message>
        <source>no result</source>
        <translation>sin resultado</translation>
    </message>
    <message>
        <source>not applicable</source>
        <translation>no aplicable</translation>
    </message>
    <message numerus="yes">
        <source>%n measure</source>
        <translation>
            <numerusform>%n compás</numerusform>
            <numerusform>%n compases</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n measures</source>
        <translation>
            <numerusform>%n compás</numerusform>
            <numerusform>%n compases</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Note Lengths at %1 BPM</source>
        <translation>Duraciones de notas a %1 BPM</translation>
    </message>
    <message>
        <source>samples</source>
        <translation>muestras</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Samples at %1 Hz; rates in hertz</source>
        <translation>Muestras a %1 Hz; frecuencias en hercios</translation>
    </message>
    <message>
        <source>Milliseconds; rates in hertz</source>
        <translation>Milisegundos; frecuencias en hercios</translation>
    </message>
    <message>
        <source>hertz</source>
        <translation>hercios</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>milisegundos</translation>
    </message>
</context>
<context>
    <name>CSettingsKey</name>
    <message>
        <source>its folder %1 is a file, not a folder</source>
        <translation>su carpeta %1 es un archivo, no una carpeta</translation>
    </message>
    <message>
        <source>its folder %1 could not be created</source>
        <translation>no se pudo crear su carpeta %1</translation>
    </message>
    <message>
        <source>the file system holding it is read-only</source>
        <translation>el sistema de archivos que lo contiene es de solo lectura</translation>
    </message>
    <message>
        <source>the file is not readable, so the values it holds could not be kept</source>
        <translation>el archivo no se puede leer, así que no se pudieron conservar sus valores</translation>
    </message>
    <message>
        <source>its folder %1 is not writable</source>
        <translation>su carpeta %1 no tiene permiso de escritura</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>no se pudo escribir el archivo</translation>
    </message>
    <message>
        <source>the settings file is a link that leads round in a loop</source>
        <translation>el archivo de ajustes es un enlace que da vueltas en círculo</translation>
    </message>
    <message>
        <source>the settings file is a link to %1, which is a folder, not a file</source>
        <translation>el archivo de ajustes es un enlace a %1, que es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>the settings file is a link to %1, which is not a regular file</source>
        <translation>el archivo de ajustes es un enlace a %1, que no es un archivo normal</translation>
    </message>
    <message>
        <source>the settings file is a folder, not a file</source>
        <translation>el archivo de ajustes es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>the settings file is not a regular file</source>
        <translation>el archivo de ajustes no es un archivo normal</translation>
    </message>
    <message>
        <source>the settings file is damaged and could not be replaced (%1)</source>
        <translation>el archivo de ajustes está dañado y no se pudo reemplazar (%1)</translation>
    </message>
</context>
<context>
    <name>CTavorinDlg</name>
    <message>
        <source>Original BPM</source>
        <translation>BPM original</translation>
    </message>
    <message>
        <source>Target BPM</source>
        <translation>BPM destino</translation>
    </message>
    <message>
        <source>Stretch %</source>
        <translation>Estiramiento %</translation>
    </message>
    <message>
        <source>Timestretch Calculator</source>
        <translation>Calculadora de estiramiento temporal</translation>
    </message>
    <message>
        <source>Tap Tempo</source>
        <translation>Tap tempo</translation>
    </message>
    <message>
        <source>Tapped BPM </source>
        <translation>BPM marcado </translation>
    </message>
    <message>
        <source>Use for note / measure</source>
        <translation>Usar para nota / compás</translation>
    </message>
    <message>
        <source>BPM Calculator</source>
        <translation>Calculadora de BPM</translation>
    </message>
    <message>
        <source>Round to whole BPM</source>
        <translation>Redondear a BPM entero</translation>
    </message>
    <message>
        <source>Round to half BPM</source>
        <translation>Redondear a medio BPM</translation>
    </message>
    <message>
        <source>Round to tenth BPM</source>
        <translation>Redondear a décimas de BPM</translation>
    </message>
    <message>
        <source>BPM Rounding</source>
        <translation>Redondeo BPM</translation>
    </message>
    <message>
        <source>Sample rate 44100</source>
        <translation>Frecuencia de muestreo 44100</translation>
    </message>
    <message>
        <source>Sample rate 48000</source>
        <translation>Frecuencia de muestreo 48000</translation>
    </message>
    <message>
        <source>Sample rate 96000</source>
        <translation>Frecuencia de muestreo 96000</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Muestreo</translation>
    </message>
    <message>
        <source>Note and measure BPM</source>
        <translation>BPM de notas y compases</translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>BPM</translation>
    </message>
    <message>
        <source>Whole note</source>
        <translation>Redonda</translation>
    </message>
    <message>
        <source>Half note</source>
        <translation>Blanca</translation>
    </message>
    <message>
        <source>Quarter note</source>
        <translation>Negra</translation>
    </message>
    <message>
        <source>Eighth note</source>
        <translation>Corchea</translation>
    </message>
    <message>
        <source>Sixteenth note</source>
        <translation>Semicorchea</translation>
    </message>
    <message>
        <source>Thirty-second note</source>
        <translation>Fusa</translation>
    </message>
    <message>
        <source>Sixty-fourth note</source>
        <translation>Semifusa</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Triplet</source>
        <translation>Tresillo</translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation>Con puntillo</translation>
    </message>
    <message>
        <source>Note length</source>
        <translation>Duración de nota</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Measure length</source>
        <translation>Duración de compás</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>Compases</translation>
    </message>
    <message>
        <source>Number of measures</source>
        <translation>Número de compases</translation>
    </message>
    <message>
        <source>Number of measures arrows</source>
        <translation>Flechas del número de compases</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Milisegundos</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Muestras</translation>
    </message>
    <message>
        <source>Note and Measures Length Calculator</source>
        <translation>Calculadora de duración de notas y compases</translation>
    </message>
    <message>
        <source>Number of notes</source>
        <translation>Número de notas</translation>
    </message>
    <message>
        <source>Number of notes arrows</source>
        <translation>Flechas del número de notas</translation>
    </message>
    <message>
        <source>&amp;Open Audio File…</source>
        <translation>&amp;Abrir archivo de audio…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Save Settings</source>
        <translation>&amp;Guardar ajustes</translation>
    </message>
    <message>
        <source>&amp;Note Length Table</source>
        <translation>Tabla de duración de &amp;notas</translation>
    </message>
    <message>
        <source>&amp;About Tavorin...</source>
        <translation>&amp;Acerca de Tavorin…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferencias</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Quelbrook Tavorin</source>
        <translation>Quelbrook Tavorin</translation>
    </message>
    <message>
        <source>Audio files (%1)</source>
        <translation>Archivos de audio (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>Todos los archivos (%1)</translation>
    </message>
    <message>
        <source>Open Audio File</source>
        <translation>Abrir archivo de audio</translation>
    </message>
    <message>
        <source>the tempo analyser tavorin-bpm is neither beside Tavorin nor on the PATH</source>
        <translation>el analizador de tempo tavorin-bpm no está junto a Tavorin ni en el PATH</translation>
    </message>
    <message>
        <source>The tempo of %1 could not be detected: %2</source>
        <translation>No se pudo detectar el tempo de %1: %2</translation>
    </message>
    <message>
        <source>Detect Tempo</source>
        <translation>Detectar tempo</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>No se pudieron guardar los ajustes en %1: %2.</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Guardar ajustes</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation>&amp;Escuchar</translation>
    </message>
    <message>
        <source>&amp;Sync</source>
        <translation>&amp;Sincronización</translation>
    </message>
    <message>
        <source>Tavorin &amp;Manual</source>
        <translation>&amp;Manual de Tavorin</translation>
    </message>
    <message>
        <source>The manual could not be found: it is not installed beside Tavorin.</source>
        <translation>No se encontró el manual: no está instalado junto a Tavorin.</translation>
    </message>
    <message>
        <source>Tavorin Manual</source>
        <translation>Manual de Tavorin</translation>
    </message>
    <message>
        <source>The manual %1 could not be opened: no program to show web pages was found.</source>
        <translation>No se pudo abrir el manual %1: no se encontró ningún programa para mostrar páginas web.</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <translation>Ajustes guardados</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automático</translation>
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
        <translation>&amp;Rango de tempo</translation>
    </message>
</context>
<context>
    <name>CTempoAnalysis</name>
    <message>
        <source>the tempo analyser %1 could not be started (%2)</source>
        <translation>no se pudo iniciar el analizador de tempo %1 (%2)</translation>
    </message>
    <message>
        <source>the tempo analyser&apos;s answer could not be read: it ran past 768 KiB</source>
        <translation>no se pudo leer la respuesta del analizador de tempo: superó los 768 KiB</translation>
    </message>
    <message>
        <source>the tempo analyser&apos;s messages could not be read: a line was too long</source>
        <translation>no se pudieron leer los mensajes del analizador de tempo: una línea era demasiado larga</translation>
    </message>
    <message>
        <source>the tempo analyser crashed (signal %1)</source>
        <translation>el analizador de tempo se bloqueó (señal %1)</translation>
    </message>
    <message>
        <source>the tempo analyser crashed</source>
        <translation>el analizador de tempo se bloqueó</translation>
    </message>
    <message>
        <source>the tempo analyser&apos;s answer could not be read</source>
        <translation>no se pudo leer la respuesta del analizador de tempo</translation>
    </message>
    <message>
        <source>the tempo analyser ended with status %1: %2</source>
        <translation>el analizador de tempo terminó con el estado %1: %2</translation>
    </message>
    <message>
        <source>the tempo analyser ended with status %1 and gave no reason</source>
        <translation>el analizador de tempo terminó con el estado %1 sin dar ningún motivo</translation>
    </message>
    <message>
        <source>Detecting Tempo</source>
        <translation>Detectando el tempo</translation>
    </message>
    <message>
        <source>Detecting the tempo of %1…</source>
        <translation>Detectando el tempo de %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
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
        <translation>Guardar &amp;mapa de tempo…</translation>
    </message>
    <message>
        <source>Save Tempo Map…</source>
        <translation>Guardar mapa de tempo…</translation>
    </message>
    <message>
        <source>MIDI file (*.mid)</source>
        <translation>Archivo MIDI (*.mid)</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Archivo CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save Tempo Map</source>
        <translation>Guardar mapa de tempo</translation>
    </message>
    <message>
        <source>The tempo map could not be saved: %1</source>
        <translation>No se pudo guardar el mapa de tempo: %1</translation>
    </message>
</context>
<context>
    <name>CTempoPlot</name>
    <message>
        <source>Tempo steady at %1 BPM</source>
        <translation>Tempo constante en %1 BPM</translation>
    </message>
    <message>
        <source>Tempo from %1 to %2 BPM, rising</source>
        <translation>Tempo de %1 a %2 BPM, en aumento</translation>
    </message>
    <message>
        <source>Tempo from %1 to %2 BPM, falling</source>
        <translation>Tempo de %1 a %2 BPM, en descenso</translation>
    </message>
    <message>
        <source>Tempo from %1 to %2 BPM, varying</source>
        <translation>Tempo de %1 a %2 BPM, variable</translation>
    </message>
</context>
<context>
    <name>CTempoReadout</name>
    <message>
        <source>Double</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Halve</source>
        <translation>Dividir entre dos</translation>
    </message>
    <message>
        <source>Times three halves</source>
        <translation>Por tres medios</translation>
    </message>
    <message>
        <source>Times two thirds</source>
        <translation>Por dos tercios</translation>
    </message>
    <message>
        <source>Times four thirds</source>
        <translation>Por cuatro tercios</translation>
    </message>
    <message>
        <source>Times three quarters</source>
        <translation>Por tres cuartos</translation>
    </message>
    <message>
        <source>Use as Original BPM</source>
        <translation>Como BPM original</translation>
    </message>
    <message>
        <source>Use as Target BPM</source>
        <translation>Como BPM destino</translation>
    </message>
    <message>
        <source>Use for Note / Measure</source>
        <translation>Para nota / compás</translation>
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
        <translation>BPM detectado %1, varía de %2 a %3</translation>
    </message>
    <message>
        <source>Detected BPM %1</source>
        <translation>BPM detectado %1</translation>
    </message>
    <message>
        <source>Not sure of this tempo</source>
        <translation>Tempo dudoso</translation>
    </message>
    <message>
        <source>Not sure: it may also be %1</source>
        <translation>Dudoso: también podría ser %1</translation>
    </message>
    <message>
        <source>Use %1 instead</source>
        <translation>Usar %1 en su lugar</translation>
    </message>
    <message>
        <source>BPM %1, moved from the detected %2, varies from %3 to %4</source>
        <translation>BPM %1, movido desde el detectado %2, varía de %3 a %4</translation>
    </message>
    <message>
        <source>BPM %1, moved from the detected %2</source>
        <translation>BPM %1, movido desde el detectado %2</translation>
    </message>
    <message>
        <source>&amp;Double</source>
        <translation>&amp;Duplicar</translation>
    </message>
    <message>
        <source>&amp;Halve</source>
        <translation>Di&amp;vidir entre dos</translation>
    </message>
    <message>
        <source>Use as &amp;Original BPM</source>
        <translation>Como BPM &amp;original</translation>
    </message>
    <message>
        <source>Use as &amp;Target BPM</source>
        <translation>Como BPM des&amp;tino</translation>
    </message>
    <message>
        <source>Use for &amp;Note / Measure</source>
        <translation>Para &amp;nota / compás</translation>
    </message>
    <message>
        <source>Detected within %1–%2 BPM</source>
        <translation>Detectado en el rango %1–%2 BPM</translation>
    </message>
</context>
<context>
    <name>CTempoResultDlg</name>
    <message>
        <source>Tempo of %1</source>
        <translation>Tempo de %1</translation>
    </message>
    <message>
        <source>Write to File</source>
        <translation>Escribir en el archivo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>the tempo analyser did not say whether a tempo can be written into this file</source>
        <translation>el analizador de tempo no indicó si se puede escribir un tempo en este archivo</translation>
    </message>
    <message>
        <source>Cannot write to the file: %1</source>
        <translation>No se puede escribir en el archivo: %1</translation>
    </message>
    <message>
        <source>Tagged BPM %1</source>
        <translation>BPM en la etiqueta: %1</translation>
    </message>
    <message>
        <source>%1 already holds BPM %2. Replace it with BPM %3?</source>
        <translation>%1 ya tiene BPM %2. ¿Reemplazarlo por BPM %3?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <source>Writing BPM %1 to the file…</source>
        <translation>Escribiendo BPM %1 en el archivo…</translation>
    </message>
    <message>
        <source>Wrote BPM %1 to the file.</source>
        <translation>Se escribió BPM %1 en el archivo.</translation>
    </message>
    <message>
        <source>Not written: the file keeps BPM %1.</source>
        <translation>No se escribió: el archivo conserva BPM %1.</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>No se escribió: %1</translation>
    </message>
    <message>
        <source>Not written: the file already holds BPM %1.</source>
        <translation>No se escribió: el archivo ya contiene BPM %1.</translation>
    </message>
    <message>
        <source>Send to &amp;Link</source>
        <translation>Enviar a &amp;Link</translation>
    </message>
    <message>
        <source>Send to Link</source>
        <translation>Enviar a Link</translation>
    </message>
    <message>
        <source>Sent BPM %1 to the Link session.</source>
        <translation>BPM %1 enviado a la sesión Link.</translation>
    </message>
    <message>
        <source>No beat detected: the file is silent</source>
        <translation>No se detectó ningún pulso: el archivo está en silencio</translation>
    </message>
    <message>
        <source>No beat detected</source>
        <translation>No se detectó ningún pulso</translation>
    </message>
    <message>
        <source>&amp;Write to File</source>
        <translation>&amp;Escribir en el archivo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>not an audio file this program can read</source>
        <translation>no es un archivo de audio que este programa pueda leer</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>el archivo termina antes de tiempo</translation>
    </message>
    <message>
        <source>the audio changes its format midway</source>
        <translation>el formato del audio cambia a mitad</translation>
    </message>
    <message>
        <source>the audio has no sample rate or channels</source>
        <translation>el audio no tiene frecuencia de muestreo ni canales</translation>
    </message>
    <message>
        <source>the audio&apos;s sample format cannot be converted</source>
        <translation>el formato de muestra del audio no se puede convertir</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz is too low to analyse</source>
        <translation>una frecuencia de muestreo de %1 Hz es demasiado baja para analizarla</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz is too high to analyse</source>
        <translation>una frecuencia de muestreo de %1 Hz es demasiado alta para analizarla</translation>
    </message>
    <message>
        <source>holds no audio</source>
        <translation>no contiene audio</translation>
    </message>
    <message>
        <source>cannot decode the audio: %1</source>
        <translation>no se puede decodificar el audio: %1</translation>
    </message>
    <message>
        <source>too short to hold two beats</source>
        <translation>demasiado corto para contener dos pulsos</translation>
    </message>
    <message>
        <source>only %1 s of %2 s could be decoded; the rest is damaged (%3)</source>
        <translation>solo se pudieron decodificar %1 s de %2 s; el resto está dañado (%3)</translation>
    </message>
    <message>
        <source>only %1 s could be decoded; the rest is damaged (%2)</source>
        <translation>solo se pudieron decodificar %1 s; el resto está dañado (%2)</translation>
    </message>
    <message>
        <source>it is not MP3, FLAC, Ogg Vorbis, Opus, WAV, AIFF, M4A, WavPack, Monkey&apos;s Audio or WMA audio</source>
        <translation>su audio no es MP3, FLAC, Ogg Vorbis, Opus, WAV, AIFF, M4A, WavPack, Monkey&apos;s Audio ni WMA</translation>
    </message>
    <message>
        <source>it could not be opened for reading</source>
        <translation>no se pudo abrir para leerlo</translation>
    </message>
    <message>
        <source>its %1 structure or tags are damaged, so its tags cannot be read</source>
        <translation>su estructura %1 o sus etiquetas están dañadas, así que sus etiquetas no se pueden leer</translation>
    </message>
    <message>
        <source>it is a link that leads round in a loop</source>
        <translation>es un enlace que da vueltas en círculo</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>its ID3v2 tag is of a version other than 2.3 and 2.4, which cannot be written back as it is</source>
        <translation>su etiqueta ID3v2 es de una versión distinta de 2.3 y 2.4, que no se puede volver a escribir tal cual</translation>
    </message>
    <message>
        <source>its ID3v2 tag&apos;s header holds flags the ID3 standard does not define, which a change could make untrue</source>
        <translation>la cabecera de su etiqueta ID3v2 lleva indicadores que el estándar ID3 no define y que un cambio podría falsear</translation>
    </message>
    <message>
        <source>its ID3v2 tag is damaged: its frames do not run one after the other to its padding or its end</source>
        <translation>su etiqueta ID3v2 está dañada: sus marcos no van seguidos hasta el relleno o el final</translation>
    </message>
    <message>
        <source>its ID3v2 extended header holds a checksum of the frames or restrictions on them, which a new tempo would make untrue</source>
        <translation>la cabecera extendida de su etiqueta ID3v2 contiene una suma de verificación de los marcos o restricciones sobre ellos, que un tempo nuevo falsearía</translation>
    </message>
    <message>
        <source>its ID3v2 tag holds a frame marked to be discarded once the tag changes (a signature or the like)</source>
        <translation>su etiqueta ID3v2 contiene un marco que se debe descartar en cuanto cambie la etiqueta (una firma o similar)</translation>
    </message>
    <message>
        <source>its ID3v2 tempo frame is encrypted or compressed past reading, so the tempo it holds is not known</source>
        <translation>su marco de tempo ID3v2 está cifrado o comprimido de forma ilegible, así que se desconoce su tempo</translation>
    </message>
    <message>
        <source>its ID3v2 tag does not start the file, where a tag belongs</source>
        <translation>su etiqueta ID3v2 no está al comienzo del archivo, donde debe estar una etiqueta</translation>
    </message>
    <message>
        <source>it holds two ID3 chunks, and players differ on which one they read</source>
        <translation>contiene dos bloques ID3, y no todos los reproductores leen el mismo</translation>
    </message>
    <message>
        <source>its Vorbis comment is damaged: its fields run past its end</source>
        <translation>su comentario Vorbis está dañado: sus campos se salen de su final</translation>
    </message>
    <message>
        <source>it holds two Vorbis comment blocks where FLAC allows one, and players differ on which one they read</source>
        <translation>contiene dos bloques de comentario Vorbis donde FLAC permite uno, y no todos los reproductores leen el mismo</translation>
    </message>
    <message>
        <source>its FLAC metadata blocks are damaged: they do not start the stream, or run past its end</source>
        <translation>sus bloques de metadatos FLAC están dañados: no empiezan el flujo o se salen de su final</translation>
    </message>
    <message>
        <source>its MP4 atoms are damaged: they do not run one after the other to the end of the file or of the atom holding them</source>
        <translation>sus átomos MP4 están dañados: no van seguidos hasta el final del archivo o del átomo que los contiene</translation>
    </message>
    <message>
        <source>it holds two moov, udta, meta or ilst atoms where MP4 has one, and players differ on which one they read</source>
        <translation>contiene dos átomos moov, udta, meta o ilst donde MP4 tiene uno, y no todos los reproductores leen el mismo</translation>
    </message>
    <message>
        <source>its MP4 metadata is not of the iTunes kind (a meta atom with the mdir handler), where players look for the tempo</source>
        <translation>sus metadatos MP4 no son del tipo de iTunes (un átomo meta con el manejador mdir), donde los reproductores buscan el tempo</translation>
    </message>
    <message>
        <source>its MP4 tempo item (tmpo) holds no whole number, so the tempo it holds is not known</source>
        <translation>su elemento de tempo MP4 (tmpo) no contiene un número entero, así que se desconoce su tempo</translation>
    </message>
    <message>
        <source>its MP4 audio comes in fragments after the moov atom, which a tag that grows would move</source>
        <translation>su audio MP4 va en fragmentos tras el átomo moov, que una etiqueta que crece desplazaría</translation>
    </message>
    <message>
        <source>its audio lies so near 4 GiB into the file that the 32-bit chunk offsets would not reach it once the tag grows</source>
        <translation>su audio está tan cerca de los 4 GiB del archivo que los desplazamientos de bloque de 32 bits ya no lo alcanzarían al crecer la etiqueta</translation>
    </message>
    <message>
        <source>its APE tag is damaged: its items run past it, or its header and footer disagree</source>
        <translation>su etiqueta APE está dañada: sus elementos se salen de ella, o su cabecera y su pie no coinciden</translation>
    </message>
    <message>
        <source>its APE tag is of a version other than 1.0 and 2.0, whose items cannot be told</source>
        <translation>su etiqueta APE es de una versión distinta de 1.0 y 2.0, cuyos elementos no se pueden distinguir</translation>
    </message>
    <message>
        <source>its APE tag or its tempo item is marked read-only</source>
        <translation>su etiqueta APE o su elemento de tempo está marcado como de solo lectura</translation>
    </message>
    <message>
        <source>its APE tempo item holds no text, so the tempo it holds is not known</source>
        <translation>su elemento de tempo APE no contiene texto, así que se desconoce su tempo</translation>
    </message>
    <message>
        <source>its ASF header is damaged: its objects or attributes do not run one after the other to the end of the object holding them</source>
        <translation>su cabecera ASF está dañada: sus objetos o atributos no van seguidos hasta el final del objeto que los contiene</translation>
    </message>
    <message>
        <source>it holds two extended content descriptions where ASF has one, and players differ on which one they read</source>
        <translation>contiene dos descripciones de contenido extendidas donde ASF tiene una, y no todos los reproductores leen la misma</translation>
    </message>
    <message>
        <source>its ASF header extension holds a WM/BeatsPerMinute attribute, which a tempo in the extended content description would stand beside</source>
        <translation>la extensión de su cabecera ASF contiene un atributo WM/BeatsPerMinute, junto al que quedaría un tempo escrito en la descripción de contenido extendida</translation>
    </message>
    <message>
        <source>its WM/BeatsPerMinute attribute holds neither text nor a whole number, so the tempo it holds is not known</source>
        <translation>su atributo WM/BeatsPerMinute no contiene ni texto ni un número entero, así que se desconoce su tempo</translation>
    </message>
    <message>
        <source>its tag is too near the largest size its format allows to take a tempo more</source>
        <translation>su etiqueta está demasiado cerca del tamaño máximo que permite su formato para admitir un tempo más</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the file system holding it is read-only</source>
        <translation>el sistema de archivos que lo contiene es de solo lectura</translation>
    </message>
    <message>
        <source>its folder is not writable</source>
        <translation>su carpeta no tiene permiso de escritura</translation>
    </message>
    <message>
        <source>another program has it open</source>
        <translation>otro programa lo tiene abierto</translation>
    </message>
    <message>
        <source>Windows error %1</source>
        <translation>error de Windows %1</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>the file is immutable</source>
        <translation>el archivo es inmutable (immutable)</translation>
    </message>
    <message>
        <source>the file is append-only</source>
        <translation>el archivo solo admite añadir datos (append-only)</translation>
    </message>
    <message>
        <source>its folder %1 is immutable</source>
        <translation>su carpeta %1 es inmutable (immutable)</translation>
    </message>
    <message>
        <source>its folder %1 is append-only</source>
        <translation>su carpeta %1 solo admite añadir entradas (append-only)</translation>
    </message>
    <message>
        <source>its folder %1 is not writable</source>
        <translation>su carpeta %1 no tiene permiso de escritura</translation>
    </message>
    <message>
        <source>its folder %1 is sticky, and only the file&apos;s owner (%2) may replace it</source>
        <translation>su carpeta %1 tiene el bit sticky, y solo el propietario del archivo (%2) puede reemplazarlo</translation>
    </message>
    <message>
        <source>its owner (%1) and group (%2) could not be kept</source>
        <translation>no se pudieron conservar su propietario (%1) ni su grupo (%2)</translation>
    </message>
    <message>
        <source>its owner (%1) could not be kept</source>
        <translation>no se pudo conservar su propietario (%1)</translation>
    </message>
    <message>
        <source>its group (%1) could not be kept</source>
        <translation>no se pudo conservar su grupo (%1)</translation>
    </message>
    <message>
        <source>its extended attributes could not be read: %1</source>
        <translation>no se pudieron leer sus atributos extendidos: %1</translation>
    </message>
    <message>
        <source>its extended attribute %1 could not be read: %2</source>
        <translation>no se pudo leer su atributo extendido %1: %2</translation>
    </message>
    <message>
        <source>its extended attribute %1 could not be carried over: %2</source>
        <translation>no se pudo trasladar su atributo extendido %1: %2</translation>
    </message>
    <message>
        <source>its access control list could not be read: %1</source>
        <translation>no se pudo leer su lista de control de acceso: %1</translation>
    </message>
    <message>
        <source>its access control list could not be kept: %1</source>
        <translation>no se pudo conservar su lista de control de acceso: %1</translation>
    </message>
    <message>
        <source>the copy&apos;s owner could not be set: %1</source>
        <translation>no se pudo establecer el propietario de la copia: %1</translation>
    </message>
    <message>
        <source>the copy&apos;s group could not be set: %1</source>
        <translation>no se pudo establecer el grupo de la copia: %1</translation>
    </message>
    <message>
        <source>the copy could not be read: %1</source>
        <translation>no se pudo leer la copia: %1</translation>
    </message>
    <message>
        <source>the copy&apos;s permissions could not be set: %1</source>
        <translation>no se pudieron establecer los permisos de la copia: %1</translation>
    </message>
    <message>
        <source>the copy&apos;s modification time could not be set: %1</source>
        <translation>no se pudo establecer la fecha de modificación de la copia: %1</translation>
    </message>
    <message>
        <source>the copy&apos;s times and attributes could not be set: %1</source>
        <translation>no se pudieron establecer las fechas y los atributos de la copia: %1</translation>
    </message>
    <message>
        <source>it was replaced by another file</source>
        <translation>fue reemplazado por otro archivo</translation>
    </message>
    <message>
        <source>its size changed</source>
        <translation>su tamaño cambió</translation>
    </message>
    <message>
        <source>its modification time changed</source>
        <translation>su fecha de modificación cambió</translation>
    </message>
    <message>
        <source>its audio could not be decoded to check the copy (%1)</source>
        <translation>no se pudo decodificar su audio para comprobar la copia (%1)</translation>
    </message>
    <message>
        <source>the tagged copy&apos;s audio could not be decoded (%1)</source>
        <translation>no se pudo decodificar el audio de la copia etiquetada (%1)</translation>
    </message>
    <message>
        <source>the tagged copy&apos;s audio stream differs from the original&apos;s</source>
        <translation>el flujo de audio de la copia etiquetada difiere del original</translation>
    </message>
    <message>
        <source>the tagged copy&apos;s audio differs from the original&apos;s</source>
        <translation>el audio de la copia etiquetada difiere del original</translation>
    </message>
    <message>
        <source>the tagged copy&apos;s audio is not as long as the original&apos;s</source>
        <translation>el audio de la copia etiquetada es más corto que el del original</translation>
    </message>
    <message>
        <source>the tagged copy&apos;s audio decodes otherwise than the original&apos;s</source>
        <translation>el audio de la copia etiquetada se decodifica de otra forma que el del original</translation>
    </message>
    <message>
        <source>the tagged copy lacks the original&apos;s %1</source>
        <translation>a la copia etiquetada le falta un elemento del original: %1</translation>
    </message>
    <message>
        <source>the tagged copy holds a part the original did not: its %1</source>
        <translation>la copia etiquetada contiene un elemento que el original no tenía: %1</translation>
    </message>
    <message>
        <source>the tagged copy&apos;s %1 stands where the original&apos;s %2 was</source>
        <translation>en la copia etiquetada, %1 está donde el original tenía %2</translation>
    </message>
    <message>
        <source>the tagged copy&apos;s %1 differs from the original&apos;s</source>
        <translation>en la copia etiquetada, %1 difiere del original</translation>
    </message>
    <message>
        <source>another program has it open for writing</source>
        <translation>otro programa lo tiene abierto para escritura</translation>
    </message>
    <message>
        <source>the file is not readable</source>
        <translation>el archivo no se puede leer</translation>
    </message>
    <message>
        <source>the file changed since it was analysed (%1)</source>
        <translation>el archivo cambió desde que se analizó (%1)</translation>
    </message>
    <message>
        <source>it holds %1 audio, not the %2 its name says</source>
        <translation>contiene audio %1, no el %2 que dice su nombre</translation>
    </message>
    <message>
        <source>it has %1 hard links, which replacing it would part from it</source>
        <translation>tiene %1 enlaces duros, de los que reemplazarlo lo separaría</translation>
    </message>
    <message>
        <source>no copy could be made beside it: %1</source>
        <translation>no se pudo crear una copia junto a él: %1</translation>
    </message>
    <message>
        <source>the copy could not be opened to write its tag</source>
        <translation>no se pudo abrir la copia para escribir su etiqueta</translation>
    </message>
    <message>
        <source>the tag could not be written: %1</source>
        <translation>no se pudo escribir la etiqueta: %1</translation>
    </message>
    <message>
        <source>the tag could not be written</source>
        <translation>no se pudo escribir la etiqueta</translation>
    </message>
    <message>
        <source>the tagged copy cannot be read back</source>
        <translation>la copia etiquetada no se puede volver a leer</translation>
    </message>
    <message>
        <source>the tagged copy does not read back as written</source>
        <translation>la copia etiquetada no se lee tal como se escribió</translation>
    </message>
    <message>
        <source>the tagged copy could not be opened again: %1</source>
        <translation>no se pudo volver a abrir la copia etiquetada: %1</translation>
    </message>
    <message>
        <source>the tagged copy could not be written: %1</source>
        <translation>no se pudo escribir la copia etiquetada: %1</translation>
    </message>
    <message>
        <source>the tagged copy could not be read: %1</source>
        <translation>no se pudo leer la copia etiquetada: %1</translation>
    </message>
    <message>
        <source>another program opened it for writing while it was being tagged</source>
        <translation>otro programa lo abrió para escritura mientras se etiquetaba</translation>
    </message>
    <message>
        <source>the file was moved or replaced while it was being tagged</source>
        <translation>el archivo se movió o se reemplazó mientras se etiquetaba</translation>
    </message>
    <message>
        <source>the file changed while it was being tagged (%1)</source>
        <translation>el archivo cambió mientras se etiquetaba (%1)</translation>
    </message>
    <message>
        <source>the tagged copy could not replace it: %1</source>
        <translation>la copia etiquetada no pudo reemplazarlo: %1</translation>
    </message>
    <message>
        <source>it already holds BPM %1</source>
        <translation>ya contiene BPM %1</translation>
    </message>
    <message>
        <source>it holds BPM %1 (--overwrite replaces it)</source>
        <translation>contiene BPM %1 (--overwrite lo reemplaza)</translation>
    </message>
    <message>
        <source>confidence %1 is below %2</source>
        <translation>la confianza %1 es menor que %2</translation>
    </message>
    <message>
        <source>there is no tempo to write</source>
        <translation>no hay tempo que escribir</translation>
    </message>
    <message>
        <source>%1 (--allow-owner-change allows it)</source>
        <translation>%1 (--allow-owner-change lo permite)</translation>
    </message>
</context>
<context>
    <name>CSyncDlg</name>
    <message>
        <source>Sync</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>&amp;Join Link session</source>
        <translation>&amp;Unirse a la sesión Link</translation>
    </message>
    <message>
        <source>Join Link session</source>
        <translation>Unirse a la sesión Link</translation>
    </message>
    <message>
        <source>Beat in the bar</source>
        <translation>Tiempo en el compás</translation>
    </message>
    <message>
        <source>&amp;Use for note / measure</source>
        <translation>Usar para nota / &amp;compás</translation>
    </message>
    <message>
        <source>Use for note / measure</source>
        <translation>Usar para nota / compás</translation>
    </message>
    <message>
        <source>Link cannot be loaded: %1</source>
        <translation>No se puede cargar Link: %1</translation>
    </message>
    <message>
        <source>The choice could not be remembered: %1</source>
        <translation>No se pudo recordar la elección: %1</translation>
    </message>
    <message>
        <source>Not in a Link session</source>
        <translation>Fuera de una sesión Link</translation>
    </message>
    <message>
        <source>Peers: %1</source>
        <translation>Pares: %1</translation>
    </message>
    <message>
        <source>Session tempo: %1 BPM</source>
        <translation>Tempo de la sesión: %1 BPM</translation>
    </message>
    <message>
        <source>Beat %1 of %2</source>
        <translation>Tiempo %1 de %2</translation>
    </message>
    <message>
        <source>MIDI clock</source>
        <translation>Reloj MIDI</translation>
    </message>
    <message>
        <source>Clock &amp;output:</source>
        <translation>&amp;Salida del reloj:</translation>
    </message>
    <message>
        <source>Clock output</source>
        <translation>Salida del reloj</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>C&amp;ontinuar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>A port of Tavorin&apos;s own</source>
        <translation>Un puerto propio de Tavorin</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>MIDI clock cannot be sent: %1</source>
        <translation>No se puede enviar el reloj MIDI: %1</translation>
    </message>
    <message>
        <source>Clock at %1 BPM, playing</source>
        <translation>Reloj a %1 BPM, en marcha</translation>
    </message>
    <message>
        <source>Clock at %1 BPM, stopped</source>
        <translation>Reloj a %1 BPM, detenido</translation>
    </message>
</context>
</TS>
