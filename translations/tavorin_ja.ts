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
        <source>Confidence %1 %, steady for %2 s</source>
        <translation>信頼度 %1 %、%2 秒間安定</translation>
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
        <source>the tempo analyser&apos;s answer could not be read: it ran past 64 KiB</source>
        <translation>テンポ解析ツールの応答を読み取れませんでした: 64 KiB を超えました</translation>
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
        <source>&amp;Write to File</source>
        <translation>ファイルに書き込む(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
</context>
</TS>
