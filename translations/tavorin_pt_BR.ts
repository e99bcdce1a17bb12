<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quelbrook Audio Tools</source>
        <translation>Ferramentas de áudio Quelbrook</translation>
    </message>
    <message>
        <source>Tempo calculators for music production.</source>
        <translation>Calculadoras de andamento para produção musical.</translation>
    </message>
    <message>
        <source>Feedback: the Quelbrook support desk</source>
        <translation>Comentários: o suporte da Quelbrook</translation>
    </message>
    <message>
        <source>Licensed under the GNU General Public License, version 2 or later; it comes with no warranty.</source>
        <translation>Licenciado sob a GNU General Public License, versão 2 ou posterior; sem nenhuma garantia.</translation>
    </message>
    <message>
        <source>About Tavorin</source>
        <translation>Sobre o Tavorin</translation>
    </message>
    <message>
        <source>Tavorin Version %1</source>
        <translation>Tavorin versão %1</translation>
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
        <translation>%1 do %2 (%3)</translation>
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
        <translation>Escuta</translation>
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
        <translation>Nível</translation>
    </message>
    <message>
        <source>Tempo details</source>
        <translation>Detalhes do andamento</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Retomar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>%1 BPM</source>
        <translation>%1 BPM</translation>
    </message>
    <message>
        <source>No beat</source>
        <translation>Sem pulso</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>Escutando…</translation>
    </message>
    <message>
        <source>Last tempo %1 BPM, %2 s ago</source>
        <translation>Último andamento %1 BPM, há %2 s</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Tempo %1</source>
        <translation>Andamento %1</translation>
    </message>
    <message>
        <source>The input was lost: %1. Listening again when it returns.</source>
        <translation>A entrada foi perdida: %1. A escuta recomeça quando ela voltar.</translation>
    </message>
    <message>
        <source>The input cannot be heard: %1. Trying again every second.</source>
        <translation>Não é possível escutar a entrada: %1. Tentando de novo a cada segundo.</translation>
    </message>
    <message>
        <source>Dri&amp;ve the session</source>
        <translation>&amp;Conduzir a sessão</translation>
    </message>
    <message>
        <source>Drive the session</source>
        <translation>Conduzir a sessão</translation>
    </message>
    <message>
        <source>Confidence, from 0 to 1, is how sure the tempo shown is: the chance of being right that the estimates of the last %1 seconds give it, averaged, an estimate of another tempo counting 0.</source>
        <translation>A confiança, de 0 a 1, diz o quanto o andamento mostrado é seguro: a chance de estar certo que lhe dão as estimativas dos últimos %1 segundos, em média; uma estimativa de outro andamento conta 0.</translation>
    </message>
    <message>
        <source>Confidence %1, steady for %2 s</source>
        <translation>Confiança %1, estável há %2 s</translation>
    </message>
</context>
<context>
    <name>CNoteTableDlg</name>
    <message>
        <source>Note lengths</source>
        <translation>Durações das notas</translation>
    </message>
    <message>
        <source>Copy &amp;All</source>
        <translation>Copiar &amp;tudo</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Copiar tudo</translation>
    </message>
    <message>
        <source>Whole note</source>
        <translation>Semibreve</translation>
    </message>
    <message>
        <source>Half note</source>
        <translation>Mínima</translation>
    </message>
    <message>
        <source>Quarter note</source>
        <translation>Semínima</translation>
    </message>
    <message>
        <source>Eighth note</source>
        <translation>Colcheia</translation>
    </message>
    <message>
        <source>Sixteenth note</source>
        <translation>Semicolcheia</translation>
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
        <translation>Quartifusa</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation>Pontuada</translation>
    </message>
    <message>
        <source>Triplet</source>
        <translation>Tercina</translation>
    </message>
    <message>
        <source>no result</source>
        <translation>sem resultado</translation>
    </message>
    <message>
        <source>not applicable</source>
        <translation>não se aplica</translation>
    </message>
    <message numerus="yes">
        <source>%n measure</source>
        <translation>
            <numerusform>%n compasso</numerusform>
            <numerusform>%n compassos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n measures</source>
        <translation>
            <numerusform>%n compasso</numerusform>
            <numerusform>%n compassos</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Note Lengths at %1 BPM</source>
        <translation>Durações das notas a %1 BPM</translation>
    </message>
    <message>
        <source>samples</source>
        <translation>amostras</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Samples at %1 Hz; rates in hertz</source>
        <translation>Amostras a %1 Hz; frequências em hertz</translation>
    </message>
    <message>
        <source>Milliseconds; rates in hertz</source>
        <translation>Milissegundos; frequências em hertz</translation>
    </message>
    <message>
        <source>hertz</source>
        <translation>hertz</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>milissegundos</translation>
    </message>
</context>
<context>
    <name>CSettingsKey</name>
    <message>
        <source>its folder %1 is a file, not a folder</source>
        <translation>a pasta %1 é um arquivo, não uma pasta</translation>
    </message>
    <message>
        <source>its folder %1 could not be created</source>
        <translation>não foi possível criar a pasta %1</translation>
    </message>
    <message>
        <source>the file system holding it is read-only</source>
        <translation>o sistema de arquivos que o contém é somente leitura</translation>
    </message>
    <message>
        <source>the file is not readable, so the values it holds could not be kept</source>
        <translation>o arquivo não pode ser lido, então os valores que ele contém não puderam ser mantidos</translation>
    </message>
    <message>
        <source>its folder %1 is not writable</source>
        <translation>a pasta %1 não permite gravação</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>o arquivo é somente leitura</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>não foi possível gravar o arquivo</translation>
    </message>
    <message>
        <source>the settings file is a link that leads round in a loop</source>
        <translation>o arquivo de configurações é um link que leva a um ciclo</translation>
    </message>
    <message>
        <source>the settings file is a link to %1, which is a folder, not a file</source>
        <translation>o arquivo de configurações é um link para %1, que é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>the settings file is a link to %1, which is not a regular file</source>
        <translation>o arquivo de configurações é um link para %1, que não é um arquivo comum</translation>
    </message>
    <message>
        <source>the settings file is a folder, not a file</source>
        <translation>o arquivo de configurações é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>the settings file is not a regular file</source>
        <translation>o arquivo de configurações não é um arquivo comum</translation>
    </message>
    <message>
        <source>the settings file is damaged and could not be replaced (%1)</source>
        <translation>o arquivo de configurações está danificado e não pôde ser substituído (%1)</translation>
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
        <translation>BPM de destino</translation>
    </message>
    <message>
        <source>Stretch %</source>
        <translation>Stretch %</translation>
    </message>
    <message>
        <source>Timestretch Calculator</source>
        <translation>Calculadora de time stretch</translation>
    </message>
    <message>
        <source>Tap Tempo</source>
        <translation>Tap tempo</translation>
    </message>
    <message>
        <source>Tapped BPM </source>
        <translation>BPM batido </translation>
    </message>
    <message>
        <source>Use for note / measure</source>
        <translation>Usar para nota / compasso</translation>
    </message>
    <message>
        <source>BPM Calculator</source>
        <translation>Calculadora de BPM</translation>
    </message>
    <message>
        <source>Round to whole BPM</source>
        <translation>Arredondar para BPM inteiro</translation>
    </message>
    <message>
        <source>Round to half BPM</source>
        <translation>Arredondar para meio BPM</translation>
    </message>
    <message>
        <source>Round to tenth BPM</source>
        <translation>Arredondar para décimos de BPM</translation>
    </message>
    <message>
        <source>BPM Rounding</source>
        <translation>Arredondar BPM</translation>
    </message>
    <message>
        <source>Sample rate 44100</source>
        <translation>Taxa de amostragem 44100</translation>
    </message>
    <message>
        <source>Sample rate 48000</source>
        <translation>Taxa de amostragem 48000</translation>
    </message>
    <message>
        <source>Sample rate 96000</source>
        <translation>Taxa de amostragem 96000</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Amostragem</translation>
    </message>
    <message>
        <source>Note and measure BPM</source>
        <translation>BPM de notas e compassos</translation>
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
        <translation>Mínima</translation>
    </message>
    <message>
        <source>Quarter note</source>
        <translation>Semínima</translation>
    </message>
    <message>
        <source>Eighth note</source>
        <translation>Colcheia</translation>
    </message>
    <message>
        <source>Sixteenth note</source>
        <translation>Semicolcheia</translation>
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
        <translation>Tercina</translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation>Pontuada</translation>
    </message>
    <message>
        <source>Note length</source>
        <translation>Duração da nota</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Measure length</source>
        <translation>Duração do compasso</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>Compassos</translation>
    </message>
    <message>
        <source>Number of measures</source>
        <translation>Número de compassos</translation>
    </message>
    <message>
        <source>Number of measures arrows</source>
        <translation>Setas do número de compassos</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Milissegundos</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Amostras</translation>
    </message>
    <message>
        <source>Note and Measures Length Calculator</source>
        <translation>Calculadora de duração de notas e compassos</translation>
    </message>
    <message>
        <source>Number of notes</source>
        <translation>Número de notas</translation>
    </message>
    <message>
        <source>Number of notes arrows</source>
        <translation>Setas do número de notas</translation>
    </message>
    <message>
        <source>&amp;Open Audio File…</source>
        <translation>&amp;Abrir arquivo de áudio…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Save Settings</source>
        <translation>&amp;Salvar configurações</translation>
    </message>
    <message>
        <source>&amp;Note Length Table</source>
        <translation>Tabela de duração de &amp;notas</translation>
    </message>
    <message>
        <source>&amp;About Tavorin...</source>
        <translation>&amp;Sobre o Tavorin…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferências</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Quelbrook Tavorin</source>
        <translation>Quelbrook Tavorin</translation>
    </message>
    <message>
        <source>Audio files (%1)</source>
        <translation>Arquivos de áudio (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>Todos os arquivos (%1)</translation>
    </message>
    <message>
        <source>Open Audio File</source>
        <translation>Abrir arquivo de áudio</translation>
    </message>
    <message>
        <source>the tempo analyser tavorin-bpm is neither beside Tavorin nor on the PATH</source>
        <translation>o analisador de andamento tavorin-bpm não está ao lado do Tavorin nem no PATH</translation>
    </message>
    <message>
        <source>The tempo of %1 could not be detected: %2</source>
        <translation>Não foi possível detectar o andamento de %1: %2</translation>
    </message>
    <message>
        <source>Detect Tempo</source>
        <translation>Detectar andamento</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>Não foi possível salvar as configurações em %1: %2.</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Salvar configurações</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation>&amp;Escutar</translation>
    </message>
    <message>
        <source>&amp;Sync</source>
        <translation>&amp;Sincronização</translation>
    </message>
    <message>
        <source>Tavorin &amp;Manual</source>
        <translation>&amp;Manual do Tavorin</translation>
    </message>
    <message>
        <source>The manual could not be found: it is not installed beside Tavorin.</source>
        <translation>O manual não foi encontrado: não está instalado junto ao Tavorin.</translation>
    </message>
    <message>
        <source>Tavorin Manual</source>
        <translation>Manual do Tavorin</translation>
    </message>
    <message>
        <source>The manual %1 could not be opened: no program to show web pages was found.</source>
        <translation>Não foi possível abrir o manual %1: nenhum programa para exibir páginas web foi encontrado.</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <translation>Configurações salvas</translation>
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
        <translation>&amp;Faixa de andamento</translation>
    </message>
</context>
<context>
    <name>CTempoAnalysis</name>
    <message>
        <source>the tempo analyser %1 could not be started (%2)</source>
        <translation>não foi possível iniciar o analisador de andamento %1 (%2)</translation>
    </message>
    <message>
        <source>the tempo analyser&apos;s answer could not be read: it ran past 768 KiB</source>
        <translation>não foi possível ler a resposta do analisador de andamento: ela passou de 768 KiB</translation>
    </message>
    <message>
        <source>the tempo analyser&apos;s messages could not be read: a line was too long</source>
        <translation>não foi possível ler as mensagens do analisador de andamento: uma linha era longa demais</translation>
    </message>
    <message>
        <source>the tempo analyser crashed (signal %1)</source>
        <translation>o analisador de andamento travou (sinal %1)</translation>
    </message>
    <message>
        <source>the tempo analyser crashed</source>
        <translation>o analisador de andamento travou</translation>
    </message>
    <message>
        <source>the tempo analyser&apos;s answer could not be read</source>
        <translation>não foi possível ler a resposta do analisador de andamento</translation>
    </message>
    <message>
        <source>the tempo analyser ended with status %1: %2</source>
        <translation>o analisador de andamento terminou com o status %1: %2</translation>
    </message>
    <message>
        <source>the tempo analyser ended with status %1 and gave no reason</source>
        <translation>o analisador de andamento terminou com o status %1 sem dar motivo</translation>
    </message>
    <message>
        <source>Detecting Tempo</source>
        <translation>Detectando o andamento</translation>
    </message>
    <message>
        <source>Detecting the tempo of %1…</source>
        <translation>Detectando o andamento de %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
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
        <translation>Salvar mapa de &amp;andamento…</translation>
    </message>
    <message>
        <source>Save Tempo Map…</source>
        <translation>Salvar mapa de andamento…</translation>
    </message>
    <message>
        <source>MIDI file (*.mid)</source>
        <translation>Arquivo MIDI (*.mid)</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Arquivo CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save Tempo Map</source>
        <translation>Salvar mapa de andamento</translation>
    </message>
    <message>
        <source>The tempo map could not be saved: %1</source>
        <translation>Não foi possível salvar o mapa de andamento: %1</translation>
    </message>
</context>
<context>
    <name>CTempoPlot</name>
    <message>
        <source>Tempo steady at %1 BPM</source>
        <translation>Andamento constante em %1 BPM</translation>
    </message>
    <message>
        <source>Tempo from %1 to %2 BPM, rising</source>
        <translation>Andamento de %1 a %2 BPM, subindo</translation>
    </message>
    <message>
        <source>Tempo from %1 to %2 BPM, falling</source>
        <translation>Andamento de %1 a %2 BPM, descendo</translation>
    </message>
    <message>
        <source>Tempo from %1 to %2 BPM, varying</source>
        <translation>Andamento de %1 a %2 BPM, variando</translation>
    </message>
</context>
<context>
    <name>CTempoReadout</name>
    <message>
        <source>Double</source>
        <translation>Dobrar</translation>
    </message>
    <message>
        <source>Halve</source>
        <translation>Reduzir à metade</translation>
    </message>
    <message>
        <source>Times three halves</source>
        <translation>Vezes três meios</translation>
    </message>
    <message>
        <source>Times two thirds</source>
        <translation>Vezes dois terços</translation>
    </message>
    <message>
        <source>Times four thirds</source>
        <translation>Vezes quatro terços</translation>
    </message>
    <message>
        <source>Times three quarters</source>
        <translation>Vezes três quartos</translation>
    </message>
    <message>
        <source>Use as Original BPM</source>
        <translation>Como BPM original</translation>
    </message>
    <message>
        <source>Use as Target BPM</source>
        <translation>Como BPM de destino</translation>
    </message>
    <message>
        <source>Use for Note / Measure</source>
        <translation>Para nota / compasso</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Detected BPM %1, varies from %2 to %3</source>
        <translation>BPM detectado %1, varia de %2 a %3</translation>
    </message>
    <message>
        <source>Detected BPM %1</source>
        <translation>BPM detectado %1</translation>
    </message>
    <message>
        <source>Not sure of this tempo</source>
        <translation>Andamento incerto</translation>
    </message>
    <message>
        <source>Not sure: it may also be %1</source>
        <translation>Incerto: também pode ser %1</translation>
    </message>
    <message>
        <source>Use %1 instead</source>
        <translation>Usar %1 em vez disso</translation>
    </message>
    <message>
        <source>BPM %1, moved from the detected %2, varies from %3 to %4</source>
        <translation>BPM %1, movido do detectado %2, varia de %3 a %4</translation>
    </message>
    <message>
        <source>BPM %1, moved from the detected %2</source>
        <translation>BPM %1, movido do detectado %2</translation>
    </message>
    <message>
        <source>&amp;Double</source>
        <translation>&amp;Dobrar</translation>
    </message>
    <message>
        <source>&amp;Halve</source>
        <translation>Reduzir à &amp;metade</translation>
    </message>
    <message>
        <source>Use as &amp;Original BPM</source>
        <translation>Como BPM &amp;original</translation>
    </message>
    <message>
        <source>Use as &amp;Target BPM</source>
        <translation>Como BPM de des&amp;tino</translation>
    </message>
    <message>
        <source>Use for &amp;Note / Measure</source>
        <translation>Para &amp;nota / compasso</translation>
    </message>
    <message>
        <source>Detected within %1–%2 BPM</source>
        <translation>Detectado na faixa %1–%2 BPM</translation>
    </message>
</context>
<context>
    <name>CTempoResultDlg</name>
    <message>
        <source>Tempo of %1</source>
        <translation>Andamento de %1</translation>
    </message>
    <message>
        <source>Write to File</source>
        <translation>Gravar no arquivo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>the tempo analyser did not say whether a tempo can be written into this file</source>
        <translation>o analisador de andamento não informou se é possível gravar um andamento neste arquivo</translation>
    </message>
    <message>
        <source>Cannot write to the file: %1</source>
        <translation>Não é possível gravar no arquivo: %1</translation>
    </message>
    <message>
        <source>Tagged BPM %1</source>
        <translation>BPM na tag: %1</translation>
    </message>
    <message>
        <source>%1 already holds BPM %2. Replace it with BPM %3?</source>
        <translation>%1 já contém BPM %2. Substituir por BPM %3?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Substituir</translation>
    </message>
    <message>
        <source>Writing BPM %1 to the file…</source>
        <translation>Gravando BPM %1 no arquivo…</translation>
    </message>
    <message>
        <source>Wrote BPM %1 to the file.</source>
        <translation>BPM %1 gravado no arquivo.</translation>
    </message>
    <message>
        <source>Not written: the file keeps BPM %1.</source>
        <translation>Não gravado: o arquivo mantém BPM %1.</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>Não gravado: %1</translation>
    </message>
    <message>
        <source>Not written: the file already holds BPM %1.</source>
        <translation>Não gravado: o arquivo já contém BPM %1.</translation>
    </message>
    <message>
        <source>Send to &amp;Link</source>
        <translation>Enviar ao &amp;Link</translation>
    </message>
    <message>
        <source>Send to Link</source>
        <translation>Enviar ao Link</translation>
    </message>
    <message>
        <source>Sent BPM %1 to the Link session.</source>
        <translation>BPM %1 enviado à sessão Link.</translation>
    </message>
    <message>
        <source>No beat detected: the file is silent</source>
        <translation>Nenhum pulso detectado: o arquivo está em silêncio</translation>
    </message>
    <message>
        <source>No beat detected</source>
        <translation>Nenhum pulso detectado</translation>
    </message>
    <message>
        <source>&amp;Write to File</source>
        <translation>&amp;Gravar no arquivo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>not an audio file this program can read</source>
        <translation>não é um arquivo de áudio que este programa consiga ler</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>o arquivo termina antes do esperado</translation>
    </message>
    <message>
        <source>the audio changes its format midway</source>
        <translation>o formato do áudio muda no meio</translation>
    </message>
    <message>
        <source>the audio has no sample rate or channels</source>
        <translation>o áudio não tem taxa de amostragem nem canais</translation>
    </message>
    <message>
        <source>the audio&apos;s sample format cannot be converted</source>
        <translation>o formato de amostra do áudio não pode ser convertido</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz is too low to analyse</source>
        <translation>uma taxa de amostragem de %1 Hz é baixa demais para a análise</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz is too high to analyse</source>
        <translation>uma taxa de amostragem de %1 Hz é alta demais para a análise</translation>
    </message>
    <message>
        <source>holds no audio</source>
        <translation>não contém áudio</translation>
    </message>
    <message>
        <source>cannot decode the audio: %1</source>
        <translation>não é possível decodificar o áudio: %1</translation>
    </message>
    <message>
        <source>too short to hold two beats</source>
        <translation>curto demais para conter duas batidas</translation>
    </message>
    <message>
        <source>only %1 s of %2 s could be decoded; the rest is damaged (%3)</source>
        <translation>só foi possível decodificar %1 s de %2 s; o resto está danificado (%3)</translation>
    </message>
    <message>
        <source>only %1 s could be decoded; the rest is damaged (%2)</source>
        <translation>só foi possível decodificar %1 s; o resto está danificado (%2)</translation>
    </message>
    <message>
        <source>it is not MP3, FLAC, Ogg Vorbis, Opus, WAV, AIFF, M4A, WavPack, Monkey&apos;s Audio or WMA audio</source>
        <translation>o áudio não é MP3, FLAC, Ogg Vorbis, Opus, WAV, AIFF, M4A, WavPack, Monkey&apos;s Audio nem WMA</translation>
    </message>
    <message>
        <source>it could not be opened for reading</source>
        <translation>não foi possível abri-lo para leitura</translation>
    </message>
    <message>
        <source>its %1 structure or tags are damaged, so its tags cannot be read</source>
        <translation>a estrutura %1 ou as tags estão danificadas, então as tags não podem ser lidas</translation>
    </message>
    <message>
        <source>it is a link that leads round in a loop</source>
        <translation>é um link que dá voltas em círculo</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>its ID3v2 tag is of a version other than 2.3 and 2.4, which cannot be written back as it is</source>
        <translation>a tag ID3v2 é de uma versão diferente de 2.3 e 2.4, que não pode ser regravada como está</translation>
    </message>
    <message>
        <source>its ID3v2 tag&apos;s header holds flags the ID3 standard does not define, which a change could make untrue</source>
        <translation>o cabeçalho da tag ID3v2 tem sinalizadores que o padrão ID3 não define e que uma alteração poderia tornar falsos</translation>
    </message>
    <message>
        <source>its ID3v2 tag is damaged: its frames do not run one after the other to its padding or its end</source>
        <translation>a tag ID3v2 está danificada: os quadros não se seguem até o preenchimento ou o fim</translation>
    </message>
    <message>
        <source>its ID3v2 extended header holds a checksum of the frames or restrictions on them, which a new tempo would make untrue</source>
        <translation>o cabeçalho estendido da tag ID3v2 tem uma soma de verificação dos quadros ou restrições sobre eles, que um novo andamento tornaria falsas</translation>
    </message>
    <message>
        <source>its ID3v2 tag holds a frame marked to be discarded once the tag changes (a signature or the like)</source>
        <translation>a tag ID3v2 tem um quadro a ser descartado assim que a tag mudar (uma assinatura ou algo assim)</translation>
    </message>
    <message>
        <source>its ID3v2 tempo frame is encrypted or compressed past reading, so the tempo it holds is not known</source>
        <translation>o quadro de andamento ID3v2 está criptografado ou compactado de forma ilegível, então o andamento nele é desconhecido</translation>
    </message>
    <message>
        <source>its ID3v2 tag does not start the file, where a tag belongs</source>
        <translation>a tag ID3v2 não está no início do arquivo, onde uma tag deve ficar</translation>
    </message>
    <message>
        <source>it holds two ID3 chunks, and players differ on which one they read</source>
        <translation>tem dois blocos ID3, e nem todos os players leem o mesmo</translation>
    </message>
    <message>
        <source>its Vorbis comment is damaged: its fields run past its end</source>
        <translation>o comentário Vorbis está danificado: os campos passam do fim dele</translation>
    </message>
    <message>
        <source>it holds two Vorbis comment blocks where FLAC allows one, and players differ on which one they read</source>
        <translation>tem dois blocos de comentário Vorbis onde o FLAC permite um, e nem todos os players leem o mesmo</translation>
    </message>
    <message>
        <source>its FLAC metadata blocks are damaged: they do not start the stream, or run past its end</source>
        <translation>os blocos de metadados FLAC estão danificados: não começam o fluxo ou passam do fim dele</translation>
    </message>
    <message>
        <source>its MP4 atoms are damaged: they do not run one after the other to the end of the file or of the atom holding them</source>
        <translation>os átomos MP4 estão danificados: não se seguem até o fim do arquivo ou do átomo que os contém</translation>
    </message>
    <message>
        <source>it holds two moov, udta, meta or ilst atoms where MP4 has one, and players differ on which one they read</source>
        <translation>tem dois átomos moov, udta, meta ou ilst onde o MP4 tem um, e nem todos os players leem o mesmo</translation>
    </message>
    <message>
        <source>its MP4 metadata is not of the iTunes kind (a meta atom with the mdir handler), where players look for the tempo</source>
        <translation>os metadados MP4 não são do tipo do iTunes (um átomo meta com o manipulador mdir), onde os players procuram o andamento</translation>
    </message>
    <message>
        <source>its MP4 tempo item (tmpo) holds no whole number, so the tempo it holds is not known</source>
        <translation>o item de andamento MP4 (tmpo) não contém um número inteiro, então o andamento nele é desconhecido</translation>
    </message>
    <message>
        <source>its MP4 audio comes in fragments after the moov atom, which a tag that grows would move</source>
        <translation>o áudio MP4 vem em fragmentos depois do átomo moov, que uma tag maior deslocaria</translation>
    </message>
    <message>
        <source>its audio lies so near 4 GiB into the file that the 32-bit chunk offsets would not reach it once the tag grows</source>
        <translation>o áudio fica tão perto dos 4 GiB do arquivo que os deslocamentos de bloco de 32 bits não o alcançariam mais depois que a tag crescesse</translation>
    </message>
    <message>
        <source>its APE tag is damaged: its items run past it, or its header and footer disagree</source>
        <translation>a tag APE está danificada: os itens passam do fim dela, ou o cabeçalho e o rodapé não concordam</translation>
    </message>
    <message>
        <source>its APE tag is of a version other than 1.0 and 2.0, whose items cannot be told</source>
        <translation>a tag APE é de uma versão diferente de 1.0 e 2.0, cujos itens não podem ser distinguidos</translation>
    </message>
    <message>
        <source>its APE tag or its tempo item is marked read-only</source>
        <translation>a tag APE ou o item de andamento dela está marcado como somente leitura</translation>
    </message>
    <message>
        <source>its APE tempo item holds no text, so the tempo it holds is not known</source>
        <translation>o item de andamento APE não contém texto, então o andamento nele é desconhecido</translation>
    </message>
    <message>
        <source>its ASF header is damaged: its objects or attributes do not run one after the other to the end of the object holding them</source>
        <translation>o cabeçalho ASF está danificado: os objetos ou atributos não se seguem até o fim do objeto que os contém</translation>
    </message>
    <message>
        <source>it holds two extended content descriptions where ASF has one, and players differ on which one they read</source>
        <translation>tem duas descrições de conteúdo estendidas onde o ASF tem uma, e nem todos os players leem a mesma</translation>
    </message>
    <message>
        <source>its ASF header extension holds a WM/BeatsPerMinute attribute, which a tempo in the extended content description would stand beside</source>
        <translation>a extensão do cabeçalho ASF tem um atributo WM/BeatsPerMinute, ao lado do qual ficaria um andamento gravado na descrição de conteúdo estendida</translation>
    </message>
    <message>
        <source>its WM/BeatsPerMinute attribute holds neither text nor a whole number, so the tempo it holds is not known</source>
        <translation>o atributo WM/BeatsPerMinute não contém texto nem número inteiro, então o andamento nele é desconhecido</translation>
    </message>
    <message>
        <source>its tag is too near the largest size its format allows to take a tempo more</source>
        <translation>a tag está perto demais do tamanho máximo que o formato permite para receber mais um andamento</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>the file system holding it is read-only</source>
        <translation>o sistema de arquivos onde ele está é somente leitura</translation>
    </message>
    <message>
        <source>its folder is not writable</source>
        <translation>a pasta dele não permite gravação</translation>
    </message>
    <message>
        <source>another program has it open</source>
        <translation>outro programa está com ele aberto</translation>
    </message>
    <message>
        <source>Windows error %1</source>
        <translation>erro do Windows %1</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>o arquivo é somente leitura</translation>
    </message>
    <message>
        <source>the file is immutable</source>
        <translation>o arquivo é imutável (immutable)</translation>
    </message>
    <message>
        <source>the file is append-only</source>
        <translation>o arquivo só aceita acréscimos (append-only)</translation>
    </message>
    <message>
        <source>its folder %1 is immutable</source>
        <translation>a pasta %1 é imutável (immutable)</translation>
    </message>
    <message>
        <source>its folder %1 is append-only</source>
        <translation>a pasta %1 só aceita acréscimos (append-only)</translation>
    </message>
    <message>
        <source>its folder %1 is not writable</source>
        <translation>a pasta %1 não permite gravação</translation>
    </message>
    <message>
        <source>its folder %1 is sticky, and only the file&apos;s owner (%2) may replace it</source>
        <translation>a pasta %1 tem o sticky bit, e só o dono do arquivo (%2) pode substituí-lo</translation>
    </message>
    <message>
        <source>its owner (%1) and group (%2) could not be kept</source>
        <translation>não foi possível manter o dono (%1) e o grupo (%2)</translation>
    </message>
    <message>
        <source>its owner (%1) could not be kept</source>
        <translation>não foi possível manter o dono (%1)</translation>
    </message>
    <message>
        <source>its group (%1) could not be kept</source>
        <translation>não foi possível manter o grupo (%1)</translation>
    </message>
    <message>
        <source>its extended attributes could not be read: %1</source>
        <translation>não foi possível ler os atributos estendidos: %1</translation>
    </message>
    <message>
        <source>its extended attribute %1 could not be read: %2</source>
        <translation>não foi possível ler o atributo estendido %1: %2</translation>
    </message>
    <message>
        <source>its extended attribute %1 could not be carried over: %2</source>
        <translation>não foi possível transferir o atributo estendido %1: %2</translation>
    </message>
    <message>
        <source>its access control list could not be read: %1</source>
        <translation>não foi possível ler a lista de controle de acesso: %1</translation>
    </message>
    <message>
        <source>its access control list could not be kept: %1</source>
        <translation>não foi possível manter a lista de controle de acesso: %1</translation>
    </message>
    <message>
        <source>the copy&apos;s owner could not be set: %1</source>
        <translation>não foi possível definir o dono da cópia: %1</translation>
    </message>
    <message>
        <source>the copy&apos;s group could not be set: %1</source>
        <translation>não foi possível definir o grupo da cópia: %1</translation>
    </message>
    <message>
        <source>the copy could not be read: %1</source>
        <translation>não foi possível ler a cópia: %1</translation>
    </message>
    <message>
        <source>the copy&apos;s permissions could not be set: %1</source>
        <translation>não foi possível definir as permissões da cópia: %1</translation>
    </message>
    <message>
        <source>the copy&apos;s modification time could not be set: %1</source>
        <translation>não foi possível definir a data de modificação da cópia: %1</translation>
    </message>
    <message>
        <source>the copy&apos;s times and attributes could not be set: %1</source>
        <translation>não foi possível definir as datas e os atributos da cópia: %1</translation>
    </message>
    <message>
        <source>it was replaced by another file</source>
        <translation>ele foi substituído por outro arquivo</translation>
    </message>
    <message>
        <source>its size changed</source>
        <translation>o tamanho dele mudou</translation>
    </message>
    <message>
        <source>its modification time changed</source>
        <translation>a data de modificação dele mudou</translation>
    </message>
    <message>
        <source>its audio could not be decoded to check the copy (%1)</source>
        <translation>não foi possível decodificar o áudio para verificar a cópia (%1)</translation>
    </message>
    <message>
        <source>the tagged copy&apos;s audio could not be decoded (%1)</source>
        <translation>não foi possível decodificar o áudio da cópia com a tag (%1)</translation>
    </message>
    <message>
        <source>the tagged copy&apos;s audio stream differs from the original&apos;s</source>
        <translation>o fluxo de áudio da cópia com a tag difere do original</translation>
    </message>
    <message>
        <source>the tagged copy&apos;s audio differs from the original&apos;s</source>
        <translation>o áudio da cópia com a tag difere do original</translation>
    </message>
    <message>
        <source>the tagged copy&apos;s audio is not as long as the original&apos;s</source>
        <translation>o áudio da cópia com a tag é mais curto que o do original</translation>
    </message>
    <message>
        <source>the tagged copy&apos;s audio decodes otherwise than the original&apos;s</source>
        <translation>o áudio da cópia com a tag é decodificado de outra forma que o do original</translation>
    </message>
    <message>
        <source>the tagged copy lacks the original&apos;s %1</source>
        <translation>falta à cópia com a tag um item do original: %1</translation>
    </message>
    <message>
        <source>the tagged copy holds a part the original did not: its %1</source>
        <translation>a cópia com a tag tem um item que o original não tinha: %1</translation>
    </message>
    <message>
        <source>the tagged copy&apos;s %1 stands where the original&apos;s %2 was</source>
        <translation>na cópia com a tag, %1 está onde o original tinha %2</translation>
    </message>
    <message>
        <source>the tagged copy&apos;s %1 differs from the original&apos;s</source>
        <translation>na cópia com a tag, %1 difere do original</translation>
    </message>
    <message>
        <source>another program has it open for writing</source>
        <translation>outro programa está com ele aberto para gravação</translation>
    </message>
    <message>
        <source>the file is not readable</source>
        <translation>o arquivo não pode ser lido</translation>
    </message>
    <message>
        <source>the file changed since it was analysed (%1)</source>
        <translation>o arquivo mudou desde a análise (%1)</translation>
    </message>
    <message>
        <source>it holds %1 audio, not the %2 its name says</source>
        <translation>ele contém áudio %1, não o %2 que o nome diz</translation>
    </message>
    <message>
        <source>it has %1 hard links, which replacing it would part from it</source>
        <translation>ele tem %1 links físicos, dos quais substituí-lo o separaria</translation>
    </message>
    <message>
        <source>no copy could be made beside it: %1</source>
        <translation>não foi possível criar uma cópia ao lado dele: %1</translation>
    </message>
    <message>
        <source>the copy could not be opened to write its tag</source>
        <translation>não foi possível abrir a cópia para gravar a tag</translation>
    </message>
    <message>
        <source>the tag could not be written: %1</source>
        <translation>não foi possível gravar a tag: %1</translation>
    </message>
    <message>
        <source>the tag could not be written</source>
        <translation>não foi possível gravar a tag</translation>
    </message>
    <message>
        <source>the tagged copy cannot be read back</source>
        <translation>a cópia com a tag não pode ser lida de volta</translation>
    </message>
    <message>
        <source>the tagged copy does not read back as written</source>
        <translation>a cópia com a tag não é lida de volta como foi gravada</translation>
    </message>
    <message>
        <source>the tagged copy could not be opened again: %1</source>
        <translation>não foi possível reabrir a cópia com a tag: %1</translation>
    </message>
    <message>
        <source>the tagged copy could not be written: %1</source>
        <translation>não foi possível gravar a cópia com a tag: %1</translation>
    </message>
    <message>
        <source>the tagged copy could not be read: %1</source>
        <translation>não foi possível ler a cópia com a tag: %1</translation>
    </message>
    <message>
        <source>another program opened it for writing while it was being tagged</source>
        <translation>outro programa o abriu para gravação enquanto a tag era gravada</translation>
    </message>
    <message>
        <source>the file was moved or replaced while it was being tagged</source>
        <translation>o arquivo foi movido ou substituído enquanto a tag era gravada</translation>
    </message>
    <message>
        <source>the file changed while it was being tagged (%1)</source>
        <translation>o arquivo mudou enquanto a tag era gravada (%1)</translation>
    </message>
    <message>
        <source>the tagged copy could not replace it: %1</source>
        <translation>a cópia com a tag não pôde substituí-lo: %1</translation>
    </message>
    <message>
        <source>it already holds BPM %1</source>
        <translation>ele já contém BPM %1</translation>
    </message>
    <message>
        <source>it holds BPM %1 (--overwrite replaces it)</source>
        <translation>ele contém BPM %1 (--overwrite o substitui)</translation>
    </message>
    <message>
        <source>confidence %1 is below %2</source>
        <translation>a confiança %1 é menor que %2</translation>
    </message>
    <message>
        <source>there is no tempo to write</source>
        <translation>não há andamento a gravar</translation>
    </message>
    <message>
        <source>%1 (--allow-owner-change allows it)</source>
        <translation>%1 (--allow-owner-change permite)</translation>
    </message>
</context>
<context>
    <name>CSyncDlg</name>
    <message>
        <source>Sync</source>
        <translation>Sincronização</translation>
    </message>
    <message>
        <source>&amp;Join Link session</source>
        <translation>&amp;Entrar na sessão Link</translation>
    </message>
    <message>
        <source>Join Link session</source>
        <translation>Entrar na sessão Link</translation>
    </message>
    <message>
        <source>Beat in the bar</source>
        <translation>Tempo no compasso</translation>
    </message>
    <message>
        <source>&amp;Use for note / measure</source>
        <translation>&amp;Usar para nota / compasso</translation>
    </message>
    <message>
        <source>Use for note / measure</source>
        <translation>Usar para nota / compasso</translation>
    </message>
    <message>
        <source>Link cannot be loaded: %1</source>
        <translation>Não é possível carregar o Link: %1</translation>
    </message>
    <message>
        <source>The choice could not be remembered: %1</source>
        <translation>Não foi possível lembrar a escolha: %1</translation>
    </message>
    <message>
        <source>Not in a Link session</source>
        <translation>Fora de uma sessão Link</translation>
    </message>
    <message>
        <source>Peers: %1</source>
        <translation>Pares: %1</translation>
    </message>
    <message>
        <source>Session tempo: %1 BPM</source>
        <translation>Andamento da sessão: %1 BPM</translation>
    </message>
    <message>
        <source>Beat %1 of %2</source>
        <translation>Tempo %1 de %2</translation>
    </message>
    <message>
        <source>MIDI clock</source>
        <translation>Clock MIDI</translation>
    </message>
    <message>
        <source>Clock &amp;output:</source>
        <translation>&amp;Saída do clock:</translation>
    </message>
    <message>
        <source>Clock output</source>
        <translation>Saída do clock</translation>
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
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>A port of Tavorin&apos;s own</source>
        <translation>Uma porta própria do Tavorin</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>MIDI clock cannot be sent: %1</source>
        <translation>Não é possível enviar o clock MIDI: %1</translation>
    </message>
    <message>
        <source>Clock at %1 BPM, playing</source>
        <translation>Clock a %1 BPM, tocando</translation>
    </message>
    <message>
        <source>Clock at %1 BPM, stopped</source>
        <translation>Clock a %1 BPM, parado</translation>
    </message>
</context>
</TS>
