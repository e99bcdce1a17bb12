<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quelbrook Audio Tools</source>
        <translation>Quelbrook オーディオツール</translation>
    </message>
    <message>
        <source>Tempo calculators for music production.</source>
        <translation>音楽制作のためのテンポ計算ツール。</translation>
    </message>
    <message>
        <source>Feedback: the Quelbrook support desk</source>
        <translation>ご意見: Quelbrook サポート窓口</translation>
    </message>
    <message>
        <source>Licensed under the GNU General Public License, version 2 or later; it comes with no warranty.</source>
        <translation>GNU 一般公衆利用許諾書 バージョン 2 以降のもとで提供されます。無保証です。</translation>
    </message>
    <message>
        <source>About Tavorin</source>
        <translation>Tavorin について</translation>
    </message>
    <message>
        <source>Tavorin Version %1</source>
        <translation>Tavorin バージョン %1</translation>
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
        <translation>%2 の %1 (%3)</translation>
    </message>
    <message>
        <source>Uses %1.</source>
        <translation>%1 を使用しています。</translation>
    </message>
    <message>
        <source>; </source>
        <translation>、</translation>
    </message>
</context>
<context>
    <name>CListenDlg</name>
    <message>
        <source>Listening</source>
        <translation>聴き取り</translation>
    </message>
    <message>
        <source>&amp;Input:</source>
        <translation>入力(&amp;I):</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>%v dB</source>
        <translation>%v dB</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Tempo details</source>
        <translation>テンポの詳細</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>一時停止(&amp;P)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>再開(&amp;R)</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>%1 BPM</source>
        <translation>%1 BPM</translation>
    </message>
    <message>
        <source>No beat</source>
        <translation>ビートなし</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>聴いています…</translation>
    </message>
    <message>
        <source>Last tempo %1 BPM, %2 s ago</source>
        <translation>最後のテンポ %1 BPM（%2 秒前）</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Tempo %1</source>
        <translation>テンポ %1</translation>
    </message>
    <message>
        <source>The input was lost: %1. Listening again when it returns.</source>
        <translation>入力が失われました: %1。戻りしだい再び聴き取ります。</translation>
    </message>
    <message>
        <source>The input cannot be heard: %1. Trying again every second.</source>
        <translation>入力を聴き取れません: %1。毎秒再試行します。</translation>
    </message>
    <message>
        <source>Dri&amp;ve the session</source>
        <translation>セッションを導く(&amp;V)</translation>
    </message>
    <message>
        <source>Drive the session</source>
        <translation>セッションを導く</translation>
    </message>
    <message>
        <source>Confidence, from 0 to 1, is how sure the tempo shown is: the chance of being right that the estimates of the last %1 seconds give it, averaged, an estimate of another tempo counting 0.</source>
        <translation>信頼度（0〜1）は表示中のテンポの確かさです: 直近 %1 秒間の推定がそのテンポに与える正しさの確率の平均で、別のテンポを示す推定は 0 と数えます。</translation>
    </message>
    <message>
        <source>Confidence %1, steady for %2 s</source>
        <translation>信頼度 %1、%2 秒間安定</translation>
    </message>
</context>
<context>
    <name>CNoteTableDlg</name>
    <message>
        <source>Note lengths</source>
        <translation>音符の長さ</translation>
    </message>
    <message>
        <source>Copy &amp;All</source>
        <translation>すべてコピー(&amp;A)</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>すべてコピー</translation>
    </message>
    <message>
        <source>Whole note</source>
        <translation>全音符</translation>
    </message>
    <message>
        <source>Half note</source>
        <translation>2分音符</translation>
    </message>
    <message>
        <source>Quarter note</source>
        <translation>4分音符</translation>
    </message>
    <message>
        <source>Eighth note</source>
        <translation>8分音符</translation>
    </message>
    <message>
        <source>Sixteenth note</source>
        <translation>16分音符</translation>
    </message>
    <message>
        <source>Thirty-second note</source>
        <translation>32分音符</translation>
    </message>
    <message>
        <source>Sixty-fourth note</source>
        <translation>64分音符</translation>
    </message>
    <message>
        <source>Hundred-twenty-eighth note</source>
        <translation>128分音符</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>通常</translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation>付点</translation>
    </message>
    <message>
        <source>Triplet</source>
        <translation>3連符</translation>
    </message>
    <message>
        <source>no result</source>
        <translation>結果なし</translation>
    </message>
    <message>
        <source>not applicable</source>
        <translation>該当なし</translation>
    </message>
    <message numerus="yes">
        <source>%n measure</source>
        <translation>
            <numerusform>%n 小節</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n measures</source>
        <translation>
            <numerusform>%n 小節</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>Note Lengths at %1 BPM</source>
        <translation>%1 BPM での音符の長さ</translation>
    </message>
    <message>
        <source>samples</source>
        <translation>サンプル</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Samples at %1 Hz; rates in hertz</source>
        <translation>長さは %1 Hz でのサンプル数、周波数はヘルツ</translation>
    </message>
    <message>
        <source>Milliseconds; rates in hertz</source>
        <translation>長さはミリ秒、周波数はヘルツ</translation>
    </message>
    <message>
        <source>hertz</source>
        <translation>ヘルツ</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>ミリ秒</translation>
    </message>
</context>
<context>
    <name>CSettingsKey</name>
    <message>
        <source>its folder %1 is a file, not a folder</source>
        <translation>フォルダー %1 がフォルダーではなくファイルです</translation>
    </message>
    <message>
        <source>its folder %1 could not be created</source>
        <translation>フォルダー %1 を作成できませんでした</translation>
    </message>
    <message>
        <source>the file system holding it is read-only</source>
        <translation>ファイルのあるファイルシステムが読み取り専用です</translation>
    </message>
    <message>
        <source>the file is not readable, so the values it holds could not be kept</source>
        <translation>ファイルを読み取れないため、保存されている値を残せませんでした</translation>
    </message>
    <message>
        <source>its folder %1 is not writable</source>
        <translation>フォルダー %1 に書き込めません</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>ファイルが読み取り専用です</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>ファイルに書き込めませんでした</translation>
    </message>
    <message>
        <source>the settings file is a link that leads round in a loop</source>
        <translation>設定ファイルが循環するリンクです</translation>
    </message>
    <message>
        <source>the settings file is a link to %1, which is a folder, not a file</source>
        <translation>設定ファイルは %1 へのリンクですが、そこはファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>the settings file is a link to %1, which is not a regular file</source>
        <translation>設定ファイルは %1 へのリンクですが、そこは通常のファイルではありません</translation>
    </message>
    <message>
        <source>the settings file is a folder, not a file</source>
        <translation>設定ファイルがファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>the settings file is not a regular file</source>
        <translation>設定ファイルが通常のファイルではありません</translation>
    </message>
    <message>
        <source>the settings file is damaged and could not be replaced (%1)</source>
        <translation>設定ファイルが壊れていて、置き換えられませんでした (%1)</translation>
    </message>
</context>
<context>
    <name>CTavorinDlg</name>
    <message>
        <source>Original BPM</source>
        <translation>元の BPM</translation>
    </message>
    <message>
        <source>Target BPM</source>
        <translation>目標 BPM</translation>
    </message>
    <message>
        <source>Stretch %</source>
        <translation>ストレッチ %</translation>
    </message>
    <message>
        <source>Timestretch Calculator</source>
        <translation>タイムストレッチ計算</translation>
    </message>
    <message>
        <source>Tap Tempo</source>
        <translation>タップテンポ</translation>
    </message>
    <message>
        <source>Tapped BPM </source>
        <translation>タップした BPM </translation>
    </message>
    <message>
        <source>Use for note / measure</source>
        <translation>音符 / 小節に使う</translation>
    </message>
    <message>
        <source>BPM Calculator</source>
        <translation>BPM 計算</translation>
    </message>
    <message>
        <source>Round to whole BPM</source>
        <translation>BPM を整数に丸める</translation>
    </message>
    <message>
        <source>Round to half BPM</source>
        <translation>BPM を 0.5 単位に丸める</translation>
    </message>
    <message>
        <source>Round to tenth BPM</source>
        <translation>BPM を 0.1 単位に丸める</translation>
    </message>
    <message>
        <source>BPM Rounding</source>
        <translation>BPM の丸め</translation>
    </message>
    <message>
        <source>Sample rate 44100</source>
        <translation>サンプリングレート 44100</translation>
    </message>
    <message>
        <source>Sample rate 48000</source>
        <translation>サンプリングレート 48000</translation>
    </message>
    <message>
        <source>Sample rate 96000</source>
        <translation>サンプリングレート 96000</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>サンプリングレート</translation>
    </message>
    <message>
        <source>Note and measure BPM</source>
        <translation>音符と小節の BPM</translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>BPM</translation>
    </message>
    <message>
        <source>Whole note</source>
        <translation>全音符</translation>
    </message>
    <message>
        <source>Half note</source>
        <translation>2分音符</translation>
    </message>
    <message>
        <source>Quarter note</source>
        <translation>4分音符</translation>
    </message>
    <message>
        <source>Eighth note</source>
        <translation>8分音符</translation>
    </message>
    <message>
        <source>Sixteenth note</source>
        <translation>16分音符</translation>
    </message>
    <message>
        <source>Thirty-second note</source>
        <translation>32分音符</translation>
    </message>
    <message>
        <source>Sixty-fourth note</source>
        <translation>64分音符</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>通常</translation>
    </message>
    <message>
        <source>Triplet</source>
        <translation>3連符</translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation>付点</translation>
    </message>
    <message>
        <source>Note length</source>
        <translation>音符の長さ</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>音符</translation>
    </message>
    <message>
        <source>Measure length</source>
        <translation>小節の長さ</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>小節</translation>
    </message>
    <message>
        <source>Number of measures</source>
        <translation>小節数</translation>
    </message>
    <message>
        <source>Number of measures arrows</source>
        <translation>小節数の矢印</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>ミリ秒</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>サンプル</translation>
    </message>
    <message>
        <source>Note and Measures Length Calculator</source>
        <translation>音符と小節の長さ計算</translation>
    </message>
    <message>
        <source>Number of notes</source>
        <translation>音符の数</translation>
    </message>
    <message>
        <source>Number of notes arrows</source>
        <translation>音符の数の矢印</translation>
    </message>
    <message>
        <source>&amp;Open Audio File…</source>
        <translation>オーディオファイルを開く(&amp;O)…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Save Settings</source>
        <translation>設定を保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Note Length Table</source>
        <translation>音符の長さの表(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;About Tavorin...</source>
        <translation>Tavorin について(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>設定(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Quelbrook Tavorin</source>
        <translation>Quelbrook Tavorin</translation>
    </message>
    <message>
        <source>Audio files (%1)</source>
        <translation>オーディオファイル (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>すべてのファイル (%1)</translation>
    </message>
    <message>
        <source>Open Audio File</source>
        <translation>オーディオファイルを開く</translation>
    </message>
    <message>
        <source>the tempo analyser tavorin-bpm is neither beside Tavorin nor on the PATH</source>
        <translation>テンポ解析ツール tavorin-bpm が Tavorin と同じ場所にも PATH 上にもありません</translation>
    </message>
    <message>
        <source>The tempo of %1 could not be detected: %2</source>
        <translation>%1 のテンポを検出できませんでした: %2</translation>
    </message>
    <message>
        <source>Detect Tempo</source>
        <translation>テンポの検出</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>設定を %1 に保存できませんでした: %2。</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>設定の保存</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation>聴く(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Sync</source>
        <translation>同期(&amp;S)</translation>
    </message>
    <message>
        <source>Tavorin &amp;Manual</source>
        <translation>Tavorin マニュアル(&amp;M)</translation>
    </message>
    <message>
        <source>The manual could not be found: it is not installed beside Tavorin.</source>
        <translation>マニュアルが見つかりません: Tavorin と同じ場所にインストールされていません。</translation>
    </message>
    <message>
        <source>Tavorin Manual</source>
        <translation>Tavorin マニュアル</translation>
    </message>
    <message>
        <source>The manual %1 could not be opened: no program to show web pages was found.</source>
        <translation>マニュアル %1 を開けませんでした: Web ページを表示するプログラムが見つかりません。</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <translation>設定を保存しました</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>自動(&amp;A)</translation>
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
        <translation>テンポ範囲(&amp;R)</translation>
    </message>
</context>
<context>
    <name>CTempoAnalysis</name>
    <message>
        <source>the tempo analyser %1 could not be started (%2)</source>
        <translation>テンポ解析ツール %1 を起動できませんでした (%2)</translation>
    </message>
    <message>
        <source>the tempo analyser&apos;s answer could not be read: it ran past 768 KiB</source>
        <translation>テンポ解析ツールの応答を読み取れませんでした: 768 KiB を超えました</translation>
    </message>
    <message>
        <source>the tempo analyser&apos;s messages could not be read: a line was too long</source>
        <translation>テンポ解析ツールのメッセージを読み取れませんでした: 行が長すぎました</translation>
    </message>
    <message>
        <source>the tempo analyser crashed (signal %1)</source>
        <translation>テンポ解析ツールがクラッシュしました (シグナル %1)</translation>
    </message>
    <message>
        <source>the tempo analyser crashed</source>
        <translation>テンポ解析ツールがクラッシュしました</translation>
    </message>
    <message>
        <source>the tempo analyser&apos;s answer could not be read</source>
        <translation>テンポ解析ツールの応答を読み取れませんでした</translation>
    </message>
    <message>
        <source>the tempo analyser ended with status %1: %2</source>
        <translation>テンポ解析ツールが終了コード %1 で終了しました: %2</translation>
    </message>
    <message>
        <source>the tempo analyser ended with status %1 and gave no reason</source>
        <translation>テンポ解析ツールが終了コード %1 で終了し、理由は示されませんでした</translation>
    </message>
    <message>
        <source>Detecting Tempo</source>
        <translation>テンポを検出中</translation>
    </message>
    <message>
        <source>Detecting the tempo of %1…</source>
        <translation>%1 のテンポを検出しています…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>.</source>
        <translation>。</translation>
    </message>
</context>
<context>
    <name>CTempoMapPanel</name>
    <message>
        <source>Save Tempo &amp;Map…</source>
        <translation>テンポマップを保存(&amp;M)…</translation>
    </message>
    <message>
        <source>Save Tempo Map…</source>
        <translation>テンポマップを保存…</translation>
    </message>
    <message>
        <source>MIDI file (*.mid)</source>
        <translation>MIDI ファイル (*.mid)</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <source>Save Tempo Map</source>
        <translation>テンポマップの保存</translation>
    </message>
    <message>
        <source>The tempo map could not be saved: %1</source>
        <translation>テンポマップを保存できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>CTempoPlot</name>
    <message>
        <source>Tempo steady at %1 BPM</source>
        <translation>テンポは %1 BPM で一定</translation>
    </message>
    <message>
        <source>Tempo from %1 to %2 BPM, rising</source>
        <translation>テンポは %1〜%2 BPM、上昇</translation>
    </message>
    <message>
        <source>Tempo from %1 to %2 BPM, falling</source>
        <translation>テンポは %1〜%2 BPM、下降</translation>
    </message>
    <message>
        <source>Tempo from %1 to %2 BPM, varying</source>
        <translation>テンポは %1〜%2 BPM、変動</translation>
    </message>
</context>
<context>
    <name>CTempoReadout</name>
    <message>
        <source>Double</source>
        <translation>2倍</translation>
    </message>
    <message>
        <source>Halve</source>
        <translation>半分</translation>
    </message>
    <message>
        <source>Times three halves</source>
        <translation>3/2 倍</translation>
    </message>
    <message>
        <source>Times two thirds</source>
        <translation>2/3 倍</translation>
    </message>
    <message>
        <source>Times four thirds</source>
        <translation>4/3 倍</translation>
    </message>
    <message>
        <source>Times three quarters</source>
        <translation>3/4 倍</translation>
    </message>
    <message>
        <source>Use as Original BPM</source>
        <translation>元の BPM に使う</translation>
    </message>
    <message>
        <source>Use as Target BPM</source>
        <translation>目標 BPM に使う</translation>
    </message>
    <message>
        <source>Use for Note / Measure</source>
        <translation>音符 / 小節に使う</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 または %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>Detected BPM %1, varies from %2 to %3</source>
        <translation>検出した BPM %1 (%2 から %3 まで変化)</translation>
    </message>
    <message>
        <source>Detected BPM %1</source>
        <translation>検出した BPM %1</translation>
    </message>
    <message>
        <source>Not sure of this tempo</source>
        <translation>このテンポは確かではありません</translation>
    </message>
    <message>
        <source>Not sure: it may also be %1</source>
        <translation>不確か: %1 の可能性もあります</translation>
    </message>
    <message>
        <source>Use %1 instead</source>
        <translation>代わりに %1 を使う</translation>
    </message>
    <message>
        <source>BPM %1, moved from the detected %2, varies from %3 to %4</source>
        <translation>BPM %1 (検出した %2 から変更、%3 から %4 まで変化)</translation>
    </message>
    <message>
        <source>BPM %1, moved from the detected %2</source>
        <translation>BPM %1 (検出した %2 から変更)</translation>
    </message>
    <message>
        <source>&amp;Double</source>
        <translation>2倍(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Halve</source>
        <translation>半分(&amp;H)</translation>
    </message>
    <message>
        <source>Use as &amp;Original BPM</source>
        <translation>元の BPM に使う(&amp;O)</translation>
    </message>
    <message>
        <source>Use as &amp;Target BPM</source>
        <translation>目標 BPM に使う(&amp;T)</translation>
    </message>
    <message>
        <source>Use for &amp;Note / Measure</source>
        <translation>音符 / 小節に使う(&amp;N)</translation>
    </message>
    <message>
        <source>Detected within %1–%2 BPM</source>
        <translation>%1–%2 BPM の範囲で検出</translation>
    </message>
</context>
<context>
    <name>CTempoResultDlg</name>
    <message>
        <source>Tempo of %1</source>
        <translation>%1 のテンポ</translation>
    </message>
    <message>
        <source>Write to File</source>
        <translation>ファイルに書き込む</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>the tempo analyser did not say whether a tempo can be written into this file</source>
        <translation>テンポ解析ツールは、このファイルにテンポを書き込めるかどうかを示しませんでした</translation>
    </message>
    <message>
        <source>Cannot write to the file: %1</source>
        <translation>ファイルに書き込めません: %1</translation>
    </message>
    <message>
        <source>Tagged BPM %1</source>
        <translation>タグの BPM: %1</translation>
    </message>
    <message>
        <source>%1 already holds BPM %2. Replace it with BPM %3?</source>
        <translation>%1 にはすでに BPM %2 が入っています。BPM %3 に置き換えますか?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>置き換える(&amp;R)</translation>
    </message>
    <message>
        <source>Writing BPM %1 to the file…</source>
        <translation>BPM %1 をファイルに書き込んでいます…</translation>
    </message>
    <message>
        <source>Wrote BPM %1 to the file.</source>
        <translation>BPM %1 をファイルに書き込みました。</translation>
    </message>
    <message>
        <source>Not written: the file keeps BPM %1.</source>
        <translation>書き込みませんでした: ファイルは BPM %1 のままです。</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>書き込みませんでした: %1</translation>
    </message>
    <message>
        <source>Not written: the file already holds BPM %1.</source>
        <translation>書き込みませんでした: ファイルはすでに BPM %1 です。</translation>
    </message>
    <message>
        <source>Send to &amp;Link</source>
        <translation>Link に送る(&amp;L)</translation>
    </message>
    <message>
        <source>Send to Link</source>
        <translation>Link に送る</translation>
    </message>
    <message>
        <source>Sent BPM %1 to the Link session.</source>
        <translation>BPM %1 を Link セッションに送りました。</translation>
    </message>
    <message>
        <source>No beat detected: the file is silent</source>
        <translation>ビートは検出されませんでした: ファイルは無音です</translation>
    </message>
    <message>
        <source>No beat detected</source>
        <translation>ビートは検出されませんでした</translation>
    </message>
    <message>
        <source>&amp;Write to File</source>
        <translation>ファイルに書き込む(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>not an audio file this program can read</source>
        <translation>このプログラムで読み込めるオーディオファイルではありません</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>ファイルが途中で終わっています</translation>
    </message>
    <message>
        <source>the audio changes its format midway</source>
        <translation>オーディオの形式が途中で変わります</translation>
    </message>
    <message>
        <source>the audio has no sample rate or channels</source>
        <translation>オーディオにサンプルレートまたはチャンネルがありません</translation>
    </message>
    <message>
        <source>the audio&apos;s sample format cannot be converted</source>
        <translation>オーディオのサンプル形式を変換できません</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz is too low to analyse</source>
        <translation>サンプルレート %1 Hz は低すぎて解析できません</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz is too high to analyse</source>
        <translation>サンプルレート %1 Hz は高すぎて解析できません</translation>
    </message>
    <message>
        <source>holds no audio</source>
        <translation>オーディオが含まれていません</translation>
    </message>
    <message>
        <source>cannot decode the audio: %1</source>
        <translation>オーディオをデコードできません: %1</translation>
    </message>
    <message>
        <source>too short to hold two beats</source>
        <translation>短すぎて 2 拍分がありません</translation>
    </message>
    <message>
        <source>only %1 s of %2 s could be decoded; the rest is damaged (%3)</source>
        <translation>%2 秒のうち %1 秒しかデコードできず、残りは壊れています (%3)</translation>
    </message>
    <message>
        <source>only %1 s could be decoded; the rest is damaged (%2)</source>
        <translation>%1 秒しかデコードできず、残りは壊れています (%2)</translation>
    </message>
    <message>
        <source>it is not MP3, FLAC, Ogg Vorbis, Opus, WAV, AIFF, M4A, WavPack, Monkey&apos;s Audio or WMA audio</source>
        <translation>MP3、FLAC、Ogg Vorbis、Opus、WAV、AIFF、M4A、WavPack、Monkey&apos;s Audio、WMA のいずれのオーディオでもありません</translation>
    </message>
    <message>
        <source>it could not be opened for reading</source>
        <translation>読み取り用に開けませんでした</translation>
    </message>
    <message>
        <source>its %1 structure or tags are damaged, so its tags cannot be read</source>
        <translation>%1 の構造またはタグが壊れているため、タグを読み取れません</translation>
    </message>
    <message>
        <source>it is a link that leads round in a loop</source>
        <translation>循環するリンクです</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>ファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>its ID3v2 tag is of a version other than 2.3 and 2.4, which cannot be written back as it is</source>
        <translation>ID3v2 タグのバージョンが 2.3 でも 2.4 でもないため、そのままの形では書き戻せません</translation>
    </message>
    <message>
        <source>its ID3v2 tag&apos;s header holds flags the ID3 standard does not define, which a change could make untrue</source>
        <translation>ID3v2 タグのヘッダーに ID3 規格にないフラグがあり、変更するとその内容が正しくなくなるおそれがあります</translation>
    </message>
    <message>
        <source>its ID3v2 tag is damaged: its frames do not run one after the other to its padding or its end</source>
        <translation>ID3v2 タグが壊れています: フレームがパディングまたは末尾まで途切れなく続いていません</translation>
    </message>
    <message>
        <source>its ID3v2 extended header holds a checksum of the frames or restrictions on them, which a new tempo would make untrue</source>
        <translation>ID3v2 拡張ヘッダーにフレームのチェックサムまたは制限があり、新しいテンポを書くとそれが正しくなくなります</translation>
    </message>
    <message>
        <source>its ID3v2 tag holds a frame marked to be discarded once the tag changes (a signature or the like)</source>
        <translation>ID3v2 タグに、タグを変更したら破棄するよう指定されたフレーム (署名など) があります</translation>
    </message>
    <message>
        <source>its ID3v2 tempo frame is encrypted or compressed past reading, so the tempo it holds is not known</source>
        <translation>ID3v2 のテンポフレームが暗号化されているか読めない形で圧縮されているため、テンポがわかりません</translation>
    </message>
    <message>
        <source>its ID3v2 tag does not start the file, where a tag belongs</source>
        <translation>ID3v2 タグがファイルの先頭にありません。タグは先頭に置くものです</translation>
    </message>
    <message>
        <source>it holds two ID3 chunks, and players differ on which one they read</source>
        <translation>ID3 チャンクが 2 つあり、プレーヤーによって読むほうが異なります</translation>
    </message>
    <message>
        <source>its Vorbis comment is damaged: its fields run past its end</source>
        <translation>Vorbis コメントが壊れています: フィールドが末尾を越えています</translation>
    </message>
    <message>
        <source>it holds two Vorbis comment blocks where FLAC allows one, and players differ on which one they read</source>
        <translation>FLAC では 1 つしか許されない Vorbis コメントブロックが 2 つあり、プレーヤーによって読むほうが異なります</translation>
    </message>
    <message>
        <source>its FLAC metadata blocks are damaged: they do not start the stream, or run past its end</source>
        <translation>FLAC のメタデータブロックが壊れています: ストリームの先頭から始まっていないか、末尾を越えています</translation>
    </message>
    <message>
        <source>its MP4 atoms are damaged: they do not run one after the other to the end of the file or of the atom holding them</source>
        <translation>MP4 のアトムが壊れています: ファイルまたは親アトムの末尾まで途切れなく続いていません</translation>
    </message>
    <message>
        <source>it holds two moov, udta, meta or ilst atoms where MP4 has one, and players differ on which one they read</source>
        <translation>MP4 では 1 つしかない moov、udta、meta、ilst のいずれかのアトムが 2 つあり、プレーヤーによって読むほうが異なります</translation>
    </message>
    <message>
        <source>its MP4 metadata is not of the iTunes kind (a meta atom with the mdir handler), where players look for the tempo</source>
        <translation>MP4 のメタデータが、プレーヤーがテンポを探す iTunes 形式 (mdir ハンドラーの meta アトム) ではありません</translation>
    </message>
    <message>
        <source>its MP4 tempo item (tmpo) holds no whole number, so the tempo it holds is not known</source>
        <translation>MP4 のテンポ項目 (tmpo) が整数ではないため、テンポがわかりません</translation>
    </message>
    <message>
        <source>its MP4 audio comes in fragments after the moov atom, which a tag that grows would move</source>
        <translation>MP4 のオーディオが moov アトムの後ろにフラグメントとして置かれており、タグが大きくなるとそれが移動してしまいます</translation>
    </message>
    <message>
        <source>its audio lies so near 4 GiB into the file that the 32-bit chunk offsets would not reach it once the tag grows</source>
        <translation>オーディオがファイルの 4 GiB 近くにあり、タグが大きくなると 32 ビットのチャンクオフセットで届かなくなります</translation>
    </message>
    <message>
        <source>its APE tag is damaged: its items run past it, or its header and footer disagree</source>
        <translation>APE タグが壊れています: 項目がタグの範囲を越えているか、ヘッダーとフッターが食い違っています</translation>
    </message>
    <message>
        <source>its APE tag is of a version other than 1.0 and 2.0, whose items cannot be told</source>
        <translation>APE タグのバージョンが 1.0 でも 2.0 でもないため、項目を判別できません</translation>
    </message>
    <message>
        <source>its APE tag or its tempo item is marked read-only</source>
        <translation>APE タグまたはそのテンポ項目が読み取り専用に指定されています</translation>
    </message>
    <message>
        <source>its APE tempo item holds no text, so the tempo it holds is not known</source>
        <translation>APE のテンポ項目がテキストではないため、テンポがわかりません</translation>
    </message>
    <message>
        <source>its ASF header is damaged: its objects or attributes do not run one after the other to the end of the object holding them</source>
        <translation>ASF ヘッダーが壊れています: オブジェクトまたは属性が親オブジェクトの末尾まで途切れなく続いていません</translation>
    </message>
    <message>
        <source>it holds two extended content descriptions where ASF has one, and players differ on which one they read</source>
        <translation>ASF では 1 つしかない拡張コンテンツ記述が 2 つあり、プレーヤーによって読むほうが異なります</translation>
    </message>
    <message>
        <source>its ASF header extension holds a WM/BeatsPerMinute attribute, which a tempo in the extended content description would stand beside</source>
        <translation>ASF ヘッダー拡張に WM/BeatsPerMinute 属性があり、拡張コンテンツ記述にテンポを書くと両方が並んでしまいます</translation>
    </message>
    <message>
        <source>its WM/BeatsPerMinute attribute holds neither text nor a whole number, so the tempo it holds is not known</source>
        <translation>WM/BeatsPerMinute 属性がテキストでも整数でもないため、テンポがわかりません</translation>
    </message>
    <message>
        <source>its tag is too near the largest size its format allows to take a tempo more</source>
        <translation>タグがその形式の上限サイズに近すぎて、テンポを追加できません</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>the file system holding it is read-only</source>
        <translation>ファイルのあるファイルシステムが読み取り専用です</translation>
    </message>
    <message>
        <source>its folder is not writable</source>
        <translation>フォルダーに書き込めません</translation>
    </message>
    <message>
        <source>another program has it open</source>
        <translation>ほかのプログラムがファイルを開いています</translation>
    </message>
    <message>
        <source>Windows error %1</source>
        <translation>Windows エラー %1</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>ファイルが読み取り専用です</translation>
    </message>
    <message>
        <source>the file is immutable</source>
        <translation>ファイルが変更不可 (immutable) に設定されています</translation>
    </message>
    <message>
        <source>the file is append-only</source>
        <translation>ファイルが追記のみ (append-only) に設定されています</translation>
    </message>
    <message>
        <source>its folder %1 is immutable</source>
        <translation>フォルダー %1 が変更不可 (immutable) に設定されています</translation>
    </message>
    <message>
        <source>its folder %1 is append-only</source>
        <translation>フォルダー %1 が追記のみ (append-only) に設定されています</translation>
    </message>
    <message>
        <source>its folder %1 is not writable</source>
        <translation>フォルダー %1 に書き込めません</translation>
    </message>
    <message>
        <source>its folder %1 is sticky, and only the file&apos;s owner (%2) may replace it</source>
        <translation>フォルダー %1 にはスティッキービットがあり、ファイルを置き換えられるのは所有者 (%2) だけです</translation>
    </message>
    <message>
        <source>its owner (%1) and group (%2) could not be kept</source>
        <translation>所有者 (%1) とグループ (%2) を保てませんでした</translation>
    </message>
    <message>
        <source>its owner (%1) could not be kept</source>
        <translation>所有者 (%1) を保てませんでした</translation>
    </message>
    <message>
        <source>its group (%1) could not be kept</source>
        <translation>グループ (%1) を保てませんでした</translation>
    </message>
    <message>
        <source>its extended attributes could not be read: %1</source>
        <translation>拡張属性を読み取れませんでした: %1</translation>
    </message>
    <message>
        <source>its extended attribute %1 could not be read: %2</source>
        <translation>拡張属性 %1 を読み取れませんでした: %2</translation>
    </message>
    <message>
        <source>its extended attribute %1 could not be carried over: %2</source>
        <translation>拡張属性 %1 を引き継げませんでした: %2</translation>
    </message>
    <message>
        <source>its access control list could not be read: %1</source>
        <translation>アクセス制御リストを読み取れませんでした: %1</translation>
    </message>
    <message>
        <source>its access control list could not be kept: %1</source>
        <translation>アクセス制御リストを保てませんでした: %1</translation>
    </message>
    <message>
        <source>the copy&apos;s owner could not be set: %1</source>
        <translation>コピーの所有者を設定できませんでした: %1</translation>
    </message>
    <message>
        <source>the copy&apos;s group could not be set: %1</source>
        <translation>コピーのグループを設定できませんでした: %1</translation>
    </message>
    <message>
        <source>the copy could not be read: %1</source>
        <translation>コピーを読み取れませんでした: %1</translation>
    </message>
    <message>
        <source>the copy&apos;s permissions could not be set: %1</source>
        <translation>コピーのアクセス権を設定できませんでした: %1</translation>
    </message>
    <message>
        <source>the copy&apos;s modification time could not be set: %1</source>
        <translation>コピーの更新日時を設定できませんでした: %1</translation>
    </message>
    <message>
        <source>the copy&apos;s times and attributes could not be set: %1</source>
        <translation>コピーの日時と属性を設定できませんでした: %1</translation>
    </message>
    <message>
        <source>it was replaced by another file</source>
        <translation>ほかのファイルに置き換えられました</translation>
    </message>
    <message>
        <source>its size changed</source>
        <translation>サイズが変わりました</translation>
    </message>
    <message>
        <source>its modification time changed</source>
        <translation>更新日時が変わりました</translation>
    </message>
    <message>
        <source>its audio could not be decoded to check the copy (%1)</source>
        <translation>コピーの検証のためにオーディオをデコードできませんでした (%1)</translation>
    </message>
    <message>
        <source>the tagged copy&apos;s audio could not be decoded (%1)</source>
        <translation>タグを書いたコピーのオーディオをデコードできませんでした (%1)</translation>
    </message>
    <message>
        <source>the tagged copy&apos;s audio stream differs from the original&apos;s</source>
        <translation>タグを書いたコピーのオーディオストリームが元のファイルと異なります</translation>
    </message>
    <message>
        <source>the tagged copy&apos;s audio differs from the original&apos;s</source>
        <translation>タグを書いたコピーのオーディオが元のファイルと異なります</translation>
    </message>
    <message>
        <source>the tagged copy&apos;s audio is not as long as the original&apos;s</source>
        <translation>タグを書いたコピーのオーディオが元のファイルより短くなっています</translation>
    </message>
    <message>
        <source>the tagged copy&apos;s audio decodes otherwise than the original&apos;s</source>
        <translation>タグを書いたコピーのオーディオのデコード結果が元のファイルと異なります</translation>
    </message>
    <message>
        <source>the tagged copy lacks the original&apos;s %1</source>
        <translation>タグを書いたコピーに、元のファイルの %1 がありません</translation>
    </message>
    <message>
        <source>the tagged copy holds a part the original did not: its %1</source>
        <translation>タグを書いたコピーに、元のファイルになかった部分があります: %1</translation>
    </message>
    <message>
        <source>the tagged copy&apos;s %1 stands where the original&apos;s %2 was</source>
        <translation>タグを書いたコピーでは、元のファイルの %2 の位置に %1 があります</translation>
    </message>
    <message>
        <source>the tagged copy&apos;s %1 differs from the original&apos;s</source>
        <translation>タグを書いたコピーの %1 が元のファイルと異なります</translation>
    </message>
    <message>
        <source>another program has it open for writing</source>
        <translation>ほかのプログラムがファイルを書き込み用に開いています</translation>
    </message>
    <message>
        <source>the file is not readable</source>
        <translation>ファイルを読み取れません</translation>
    </message>
    <message>
        <source>the file changed since it was analysed (%1)</source>
        <translation>解析後にファイルが変更されました (%1)</translation>
    </message>
    <message>
        <source>it holds %1 audio, not the %2 its name says</source>
        <translation>ファイル名では %2 ですが、中身は %1 のオーディオです</translation>
    </message>
    <message>
        <source>it has %1 hard links, which replacing it would part from it</source>
        <translation>ハードリンクが %1 個あり、置き換えるとほかの名前から切り離されてしまいます</translation>
    </message>
    <message>
        <source>no copy could be made beside it: %1</source>
        <translation>ファイルの隣にコピーを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>the copy could not be opened to write its tag</source>
        <translation>タグを書くためにコピーを開けませんでした</translation>
    </message>
    <message>
        <source>the tag could not be written: %1</source>
        <translation>タグを書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>the tag could not be written</source>
        <translation>タグを書き込めませんでした</translation>
    </message>
    <message>
        <source>the tagged copy cannot be read back</source>
        <translation>タグを書いたコピーを読み戻せません</translation>
    </message>
    <message>
        <source>the tagged copy does not read back as written</source>
        <translation>タグを書いたコピーを読み戻すと、書いた内容と一致しません</translation>
    </message>
    <message>
        <source>the tagged copy could not be opened again: %1</source>
        <translation>タグを書いたコピーを開き直せませんでした: %1</translation>
    </message>
    <message>
        <source>the tagged copy could not be written: %1</source>
        <translation>タグを書いたコピーを書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>the tagged copy could not be read: %1</source>
        <translation>タグを書いたコピーを読み取れませんでした: %1</translation>
    </message>
    <message>
        <source>another program opened it for writing while it was being tagged</source>
        <translation>タグを書いている間に、ほかのプログラムがファイルを書き込み用に開きました</translation>
    </message>
    <message>
        <source>the file was moved or replaced while it was being tagged</source>
        <translation>タグを書いている間に、ファイルが移動されたか置き換えられました</translation>
    </message>
    <message>
        <source>the file changed while it was being tagged (%1)</source>
        <translation>タグを書いている間に、ファイルが変更されました (%1)</translation>
    </message>
    <message>
        <source>the tagged copy could not replace it: %1</source>
        <translation>タグを書いたコピーでファイルを置き換えられませんでした: %1</translation>
    </message>
    <message>
        <source>it already holds BPM %1</source>
        <translation>すでに BPM %1 が入っています</translation>
    </message>
    <message>
        <source>it holds BPM %1 (--overwrite replaces it)</source>
        <translation>BPM %1 が入っています (--overwrite で置き換えられます)</translation>
    </message>
    <message>
        <source>confidence %1 is below %2</source>
        <translation>信頼度 %1 が %2 を下回っています</translation>
    </message>
    <message>
        <source>there is no tempo to write</source>
        <translation>書き込むテンポがありません</translation>
    </message>
    <message>
        <source>%1 (--allow-owner-change allows it)</source>
        <translation>%1 (--allow-owner-change で許可できます)</translation>
    </message>
</context>
<context>
    <name>CSyncDlg</name>
    <message>
        <source>Sync</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>&amp;Join Link session</source>
        <translation>Link セッションに参加(&amp;J)</translation>
    </message>
    <message>
        <source>Join Link session</source>
        <translation>Link セッションに参加</translation>
    </message>
    <message>
        <source>Beat in the bar</source>
        <translation>小節内の拍</translation>
    </message>
    <message>
        <source>&amp;Use for note / measure</source>
        <translation>音符 / 小節に使う(&amp;U)</translation>
    </message>
    <message>
        <source>Use for note / measure</source>
        <translation>音符 / 小節に使う</translation>
    </message>
    <message>
        <source>Link cannot be loaded: %1</source>
        <translation>Link を読み込めません: %1</translation>
    </message>
    <message>
        <source>The choice could not be remembered: %1</source>
        <translation>選択を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Not in a Link session</source>
        <translation>Link セッションに参加していません</translation>
    </message>
    <message>
        <source>Peers: %1</source>
        <translation>ピア: %1</translation>
    </message>
    <message>
        <source>Session tempo: %1 BPM</source>
        <translation>セッションのテンポ: %1 BPM</translation>
    </message>
    <message>
        <source>Beat %1 of %2</source>
        <translation>%2 拍中 %1 拍目</translation>
    </message>
    <message>
        <source>MIDI clock</source>
        <translation>MIDI クロック</translation>
    </message>
    <message>
        <source>Clock &amp;output:</source>
        <translation>クロック出力(&amp;O):</translation>
    </message>
    <message>
        <source>Clock output</source>
        <translation>クロック出力</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>開始(&amp;S)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>停止(&amp;T)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>再開(&amp;C)</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>A port of Tavorin&apos;s own</source>
        <translation>Tavorin 自身のポート</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>MIDI clock cannot be sent: %1</source>
        <translation>MIDI クロックを送れません: %1</translation>
    </message>
    <message>
        <source>Clock at %1 BPM, playing</source>
        <translation>クロック %1 BPM、再生中</translation>
    </message>
    <message>
        <source>Clock at %1 BPM, stopped</source>
        <translation>クロック %1 BPM、停止中</translation>
    </message>
</context>
</TS>
