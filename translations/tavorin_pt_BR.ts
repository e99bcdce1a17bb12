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
        <source>Confidence %1 %, steady for %2 s</source>
        <translation>Confiança %1 %, estável há %2 s</translation>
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
        <source>the tempo analyser&apos;s answer could not be read: it ran past 64 KiB</source>
        <translation>não foi possível ler a resposta do analisador de andamento: ela passou de 64 KiB</translation>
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
        <source>&amp;Write to File</source>
        <translation>&amp;Gravar no arquivo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
</TS>
