// The tempo box's plot of the tempo over time, what a screen reader hears
// of it, and Save Tempo Map…: the beats the analyser gave, taken from its
// line, and written as MIDI or CSV where the user chooses.

#include <QByteArray>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "modal_watchdog.h"
#include "tempo_analysis.h"
#include "tempo_map.h"
#include "tempo_map_panel.h"
#include "tempo_result_dlg.h"

namespace {

// Follows a beat list from the analyser's JSON line, through ParseTempoLine into a DetectedTempo,
// on to the plot's accessible name and the saved map. Beats and JsonArray make the input. The
// first three tests take the parser, the plot and the panel one at a time; the last joins them in
// a shown result box and drives its file chooser through ModalWatchdog. The panel's files are
// compared with what MidiTempoMap and CsvTempoMap return, so that test checks what the panel hands
// over, not the formats themselves.
constexpr int kPatienceMs = 20000;

// Beats whose tempo goes from `from` to `to` BPM over `count` beats, evenly.
std::vector<double> Beats(double from, double to, int count) {
    // The tempo belongs to the gap between two beats, so `count` beats have count - 1 gaps, the
    // first at `from` and the last at `to`. Beats(92, 104, 64) has 63, from 60/92 = 0.652 s down
    // to 60/104 = 0.577 s. `count` must be at least 3, since the step divides by count - 2.
    std::vector<double> beats{0.25};
    for (int i = 1; i < count; ++i) beats.push_back(beats.back() + 60.0 / (from + (to - from) * (i - 1) / (count - 2)));
    return beats;
}

std::string JsonArray(const std::vector<double>& values) {
    std::string text = "[";
    // A text longer than the opening bracket already holds a value, so the comma goes before each
    // but the first. std::to_string keeps six decimals, far finer than the gaps between beats.
    for (const double v : values) text += (text.size() > 1 ? "," : "") + std::to_string(v);
    return text + "]";
}

TEST(TempoMapPanel, the_analysers_beats_are_taken_only_when_they_are_well_formed) {
    const struct {
        const char* what;
        std::string fields;
        std::size_t beats, downbeats;
    } rows[] = {
        {"beats and downbeats", R"("beats":[0.5,1.0,1.5,2.0],"downbeats":[1.0])", 4, 1},
        {"no downbeats told", R"("beats":[0.0,0.5],"downbeats":[])", 2, 0},
        {"none given", R"("confidence":0.5)", 0, 0},
        {"not rising", R"("beats":[0.5,1.5,1.0],"downbeats":[])", 0, 0},
        {"a beat twice", R"("beats":[0.5,1.0,1.0],"downbeats":[])", 0, 0},
        {"before the start", R"("beats":[-0.5,1.0],"downbeats":[])", 0, 0},
        {"a single beat", R"("beats":[1.0],"downbeats":[])", 0, 0},
        {"a downbeat that is no beat", R"("beats":[0.5,1.0],"downbeats":[0.7])", 0, 0},
        {"downbeats missing", R"("beats":[0.5,1.0])", 0, 0},
        {"a text among them", R"("beats":[0.5,"1.0"],"downbeats":[])", 0, 0},
    };
    for (const auto& row : rows) {
        // The fields follow a comma, so a row must name at least one or the line is not valid
        // JSON.
        const std::optional<DetectedTempo> tempo =
            ParseTempoLine(QByteArray::fromStdString(R"({"bpm":120.0,"varies":null,)" + row.fields + "}"));
        ASSERT_TRUE(tempo) << row.what;  // the tempo stands whatever the beats
        // A fault in either list empties both: the downbeat at 0.7 costs the two good beats as
        // well.
        EXPECT_EQ(tempo->beats.size(), row.beats) << row.what;
        EXPECT_EQ(tempo->downbeats.size(), row.downbeats) << row.what;
    }
}

TEST(TempoMapPanel, a_screen_reader_hears_the_range_of_the_tempo_and_its_course) {
    std::vector<double> step = Beats(140.0, 140.0, 20);
    // Twenty gaps at 105 BPM after nineteen at 140: the tempo falls, yet the lower figure is still
    // read first and only the last word tells the direction.
    for (int i = 0; i < 20; ++i) step.push_back(step.back() + 60.0 / 105.0);
    std::vector<double> swell = Beats(92.0, 104.0, 60);
    const std::vector<double> back = Beats(104.0, 92.0, 60);
    // Both lists start at 0.25, so the gaps of `back` are added on, not its times, which would
    // jump backwards. Its first beat is skipped as it has no gap before it.
    for (std::size_t i = 1; i < back.size(); ++i) swell.push_back(swell.back() + (back[i] - back[i - 1]));
    const struct {
        const char* what;
        std::vector<double> beats;
        const char* heard;
    } rows[] = {
        {"steady", Beats(120.0, 120.0, 64), "Tempo steady at 120 BPM"},
        {"rising", Beats(92.0, 104.0, 64), "Tempo from 92 to 104 BPM, rising"},
        {"falling", step, "Tempo from 105 to 140 BPM, falling"},
        {"up and back", swell, "Tempo from 92 to 104 BPM, varying"},
    };
    for (const auto& row : rows) {
        const CTempoPlot plot(row.beats);
        EXPECT_EQ(plot.accessibleName().toStdString(), row.heard) << row.what;
        EXPECT_GT(plot.sizeHint().width(), plot.sizeHint().height()) << row.what;
    }
}

TEST(TempoMapPanel, a_map_is_saved_as_midi_or_csv_by_its_name_and_a_failure_says_why) {
    QTemporaryDir dir;
    DetectedTempo tempo;
    tempo.bpm = 120.0;
    // The beat at 1.6 makes one gap of 0.6 s and one of 0.4 s, 100 and then 150 BPM among gaps of
    // 120, so a map written from `bpm` alone would not match.
    tempo.beats = {0.5, 1.0, 1.6, 2.0, 2.5, 3.0, 3.5};
    tempo.downbeats = {1.0, 3.0};
    const CTempoMapPanel panel(tempo, dir.filePath(QStringLiteral("take.flac")));

    // The beats as the command line would write them, bars of four from the second.
    SBeatTrack track;
    // The panel is not told this figure; the downbeats at 1.0 and 3.0 lie four beats apart, with
    // one beat before the first bar.
    track.nBeatsPerBar = 4;
    for (const double b : tempo.beats) track.vecBeats.push_back({b, b == 1.0 || b == 3.0});
    // The capital extension checks that the format is chosen whatever the case of the name.
    const QString midi = dir.filePath(QStringLiteral("take.mid")), csv = dir.filePath(QStringLiteral("take.CSV"));
    // SaveTo returns the reason for a failure, so an empty optional means the file was written.
    EXPECT_FALSE(panel.SaveTo(midi));
    EXPECT_FALSE(panel.SaveTo(csv));
    QFile midiFile(midi), csvFile(csv);
    ASSERT_TRUE(midiFile.open(QIODevice::ReadOnly));
    ASSERT_TRUE(csvFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(midiFile.readAll().toStdString(), MidiTempoMap(track));
    EXPECT_EQ(csvFile.readAll().toStdString(), CsvTempoMap(track));

    const std::optional<QString> failed = panel.SaveTo(dir.filePath(QStringLiteral("no such folder/take.mid")));
    ASSERT_TRUE(failed);
    EXPECT_FALSE(failed->isEmpty());
    // A failed save must not create the folder it lacked.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("no such folder"))));
}

TEST(TempoMapPanel, the_tempo_box_shows_the_plot_and_saves_the_map_where_the_user_chooses) {
    QTemporaryDir dir;
    // No audio is written at this path; the box gets a finished outcome, and the path serves to
    // suggest the map's name.
    const QByteArray audio = QFile::encodeName(dir.filePath(QStringLiteral("take.flac")));
    const std::vector<double> beats = Beats(92.0, 104.0, 64);
    const std::optional<DetectedTempo> tempo = ParseTempoLine(QByteArray::fromStdString(
        R"({"bpm":98.0,"varies":{"min":92.0,"max":104.0},"beats":)" + JsonArray(beats) + R"(,"downbeats":[]})"));
    ASSERT_TRUE(tempo);
    CTempoResultDlg box(audio, QStringLiteral("tavorin-bpm"), {AnalysisOutcome::Kind::Tempo, *tempo, FileTag{}, {}},
                        [](int, const std::string&) {});
    box.show();
    CTempoPlot* plot = nullptr;  // a label to Qt's casts, which know no class without Q_OBJECT
    for (QLabel* label : box.findChildren<QLabel*>()) {
        if (auto* p = dynamic_cast<CTempoPlot*>(label)) plot = p;
    }
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(plot->accessibleName().toStdString(), "Tempo from 92 to 104 BPM, rising");
    QPushButton* save = nullptr;
    for (QPushButton* b : box.findChildren<QPushButton*>()) {
        if (b->accessibleName() == QStringLiteral("Save Tempo Map…")) save = b;
    }
    ASSERT_NE(save, nullptr);

    // Typed without an extension, with CSV chosen: the name gets .csv.
    ModalWatchdog watchdog;
    // Set before the click, because the chooser is answered from here once it opens. A failed
    // ASSERT in the lambda leaves only the lambda, not the test.
    watchdog.OnBox(QStringLiteral("Save Tempo Map"), [&](QDialog& chooser) {
        auto* files = qobject_cast<QFileDialog*>(&chooser);
        ASSERT_NE(files, nullptr);
        EXPECT_EQ(files->selectedFiles().value(0), dir.filePath(QStringLiteral("take.mid")))
            << "offered beside the audio";
        files->selectNameFilter(QStringLiteral("CSV file (*.csv)"));
        // This is the object name Qt gives the name field of its own file dialog; a native one
        // would have no such child.
        auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(dir.filePath(QStringLiteral("map")));
        // Called through QDialog, where accept is public; QFileDialog overrides it as protected.
        chooser.accept();
    });
    save->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return watchdog.Seen(QStringLiteral("Save Tempo Map")) == 1; }, kPatienceMs));
    QFile written(dir.filePath(QStringLiteral("map.csv")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The closing newline leaves an empty last piece: 64 beats give the header, 63 tempo lines and
    // that piece, 65 in all.
    const QList<QByteArray> lines = written.readAll().split('\n');
    ASSERT_EQ(lines.size(),
              static_cast<qsizetype>(beats.size() + 1));  // the header, a line a beat but the last, the end
    EXPECT_EQ(lines.front(), "time,bpm");
    EXPECT_TRUE(watchdog.Unexpected().isEmpty()) << watchdog.Unexpected().join(", ").toStdString();
}

}  // namespace
