// Keystrokes, start-up and calculator operations, each reported as a ratio
// to a baseline measured in the same run:
//   Keystroke/<edit>  vs Keystroke/Bare   (a bare QLineEdit with nothing connected)
//   Start/Window      vs Start/Bare       (a bare QDialog of the same controls)
//   Calc/<operation>  vs Calc/Baseline    (snprintf of a percentage)

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "bare_dialog.h"
#include "settings_store.h"
#include "tavorin_dlg.h"
#include "tempo_calculator.h"

namespace {

// One keystroke and its undo, so the field ends where it began.
void TypeAndErase(QLineEdit* edit) {
    // A pass of the timed loop covers both clicks, each a press and a release, so a reported
    // figure is for two edits of the text.
    QTest::keyClick(edit, Qt::Key_1);
    QTest::keyClick(edit, Qt::Key_Backspace);
}

// Gives the cost of the key events and the line edit alone, with no handler attached. setText
// leaves the cursor at the end, so a pass takes the text from 120 to 1201 and back to 120.
void BM_KeystrokeBare(benchmark::State& state) {
    QLineEdit edit;
    edit.setText(QStringLiteral("120"));
    for (auto _ : state) TypeAndErase(&edit);
}
// The text before the slash is the group and "Bare" marks its baseline: RatioReporter reads both
// out of the name, so renaming this drops the ratios of the whole Keystroke group.
BENCHMARK(BM_KeystrokeBare)->Name("Keystroke/Bare");

// Times the same two clicks in an edit of the real dialog, so whatever the window does on a change
// of text is added to the bare cost. The dialog is built before the loop and is not timed.
void BM_KeystrokeWindow(benchmark::State& state, const char* editName) {
    CTavorinDlg dlg;
    dlg.Create();
    QLineEdit* edit = nullptr;
    // The edit is found by its accessible name, so the name passed at registration must match the
    // dialog's exactly.
    for (QLineEdit* e : dlg.findChildren<QLineEdit*>()) {
        if (e->accessibleName() == QString::fromUtf8(editName)) edit = e;
    }
    if (!edit) {
        // The run is marked as failed, and RatioReporter leaves failed runs out of the ratios.
        state.SkipWithError("no such edit");
        return;
    }
    // Puts the cursor after the last character, where setText leaves it in the bare edit, so both
    // benchmarks type at the same place.
    edit->setCursorPosition(static_cast<int>(edit->text().size()));
    for (auto _ : state) TypeAndErase(edit);
}
// Here and in the registrations below, the string argument selects the edit, while Name sets the
// reported text, whose "Keystroke/" prefix ties it to Keystroke/Bare.
BENCHMARK_CAPTURE(BM_KeystrokeWindow, orig, "Original BPM")->Name("Keystroke/Original BPM");
BENCHMARK_CAPTURE(BM_KeystrokeWindow, targ, "Target BPM")->Name("Keystroke/Target BPM");
BENCHMARK_CAPTURE(BM_KeystrokeWindow, stretch, "Stretch %")->Name("Keystroke/Stretch %");
BENCHMARK_CAPTURE(BM_KeystrokeWindow, notebpm, "Note and measure BPM")->Name("Keystroke/Note and measure BPM");
BENCHMARK_CAPTURE(BM_KeystrokeWindow, notelen, "Note length")->Name("Keystroke/Note length");
BENCHMARK_CAPTURE(BM_KeystrokeWindow, measlen, "Measure length")->Name("Keystroke/Measure length");
BENCHMARK_CAPTURE(BM_KeystrokeWindow, meas, "Number of measures")->Name("Keystroke/Number of measures");
BENCHMARK_CAPTURE(BM_KeystrokeWindow, notes, "Number of notes")->Name("Keystroke/Number of notes");

// The dialog is created and destroyed inside the loop, so teardown counts as well as construction.
// It is never shown: ensurePolished and sizeHint make Qt do the style and layout work instead.
void BM_StartBare(benchmark::State& state) {
    for (auto _ : state) {
        auto dialog = MakeBareDialog();
        dialog->ensurePolished();
        benchmark::DoNotOptimize(dialog->sizeHint());
    }
}
BENCHMARK(BM_StartBare)->Name("Start/Bare")->Unit(benchmark::kMicrosecond);

// Settings read, every output computed, the first exchange done.
void BM_StartWindow(benchmark::State& state) {
    // Follows the same steps as BM_StartBare, with Create added, so that the ratio reflects the
    // real dialog's own work.
    for (auto _ : state) {
        CTavorinDlg dlg;
        dlg.Create();
        dlg.ensurePolished();
        benchmark::DoNotOptimize(dlg.sizeHint());
    }
}
BENCHMARK(BM_StartWindow)->Name("Start/Window")->Unit(benchmark::kMicrosecond);

// What the stretch text would cost through the C library instead.
void BM_CalcBaseline(benchmark::State& state) {
    double p = 100.49999999999999;
    char text[32];
    for (auto _ : state) {
        // Hides the value from the optimiser, so the formatting can't be worked out ahead of the
        // loop. The text made is "100.50%", well within the 32 bytes.
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.2f%%", p));
    }
}
BENCHMARK(BM_CalcBaseline)->Name("Calc/Baseline");

// The tempi are set once before the loop, so the time is that of GetStretchText alone.
void BM_CalcStretch(benchmark::State& state) {
    CTempoCalculator calc;
    calc.SetOriginalBpm(100.5);
    calc.SetTargetBpm(100);
    for (auto _ : state) benchmark::DoNotOptimize(calc.GetStretchText());
}
BENCHMARK(BM_CalcStretch)->Name("Calc/GetStretchText");

void BM_CalcTap(benchmark::State& state) {
    std::int64_t now = 0;
    // The calculator reads a variable instead of a real clock, so taps come exactly 500 apart
    // without any waiting. The lambda holds a reference to now, which therefore has to be declared
    // before calc and outlive it.
    CTempoCalculator calc([&now] { return now; });
    calc.SetRounding(10);
    for (auto _ : state) {
        now += 500;
        calc.Tap();
        benchmark::DoNotOptimize(calc.GetBpmText(calc.GetTapBpm()));
    }
}
BENCHMARK(BM_CalcTap)->Name("Calc/Tap+GetBpmText");

// One pass makes both length calls, so the figure is their sum.
void BM_CalcLengths(benchmark::State& state) {
    CTempoCalculator calc;
    calc.SetNoteBpm(133);
    calc.SetNoteDivision(32);
    calc.SetNoteModifier(2);
    calc.SetDisplayType(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc.GetNoteLength());
        benchmark::DoNotOptimize(calc.GetMeasureLength());
    }
}
BENCHMARK(BM_CalcLengths)->Name("Calc/GetNoteLength+GetMeasureLength");

// The strings are built outside the loop to keep their construction out of the time.
void BM_CalcTextRules(benchmark::State& state) {
    const std::string tempo = "127.65";
    const std::string count = "64";
    for (auto _ : state) {
        benchmark::DoNotOptimize(CTempoCalculator::IsDecimalText(tempo));
        benchmark::DoNotOptimize(CTempoCalculator::IsCountText(count));
    }
}
BENCHMARK(BM_CalcTextRules)->Name("Calc/IsDecimalText+IsCountText");

// Prints as the console does, then each result as a ratio to the baseline
// of its group ("Group/Bare" or "Group/Baseline").
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // May be called several times in a run, so results gather in m_times and the ratios wait for
    // Finalize.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With repetitions, the median stands for the benchmark.
            if (run.error_occurred) continue;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            const std::string name = run.run_name.str();
            // The adjusted time is in the benchmark's own unit; dividing by the multiplier brings
            // it to seconds. 250 microseconds becomes 250 / 1e6 = 0.00025, so entries in different
            // units stay comparable.
            const double seconds =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            auto it = std::find_if(m_times.begin(), m_times.end(),
                                   [&name](const auto& entry) { return entry.first == name; });
            if (it == m_times.end()) {
                m_times.emplace_back(name, seconds);
            } else {
                // A later result under the same name replaces the earlier one, which is how the
                // median takes over from the single repetitions.
                it->second = seconds;
            }
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        // Baselines are collected in a pass of their own, so a group's baseline need not have run
        // first.
        std::map<std::string, double> baselines;
        for (const auto& [name, seconds] : m_times) {
            const auto slash = name.find('/');
            const std::string rest = name.substr(slash + 1);
            if (rest == "Bare" || rest == "Baseline") baselines[name.substr(0, slash)] = seconds;
        }
        std::printf("\nRatios to the baseline of the same run:\n");
        for (const auto& [name, seconds] : m_times) {
            const auto group = baselines.find(name.substr(0, name.find('/')));
            // A group whose baseline was filtered out or failed has nothing to divide by and
            // prints no ratio. The baseline itself prints as 1.00.
            if (group == baselines.end() || group->second <= 0) continue;
            std::printf("  %-40s %8.2f\n", name.c_str(), seconds / group->second);
        }
    }

private:
    // A vector rather than a map, so the ratios print in the order the benchmarks first reported.
    std::vector<std::pair<std::string, double>> m_times;
};

}  // namespace

int main(int argc, char* argv[]) {
    // Qt picks its platform plugin when QApplication is constructed, so this must come first. A
    // value already set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Points the configuration directory at a temporary one, which keeps the run away from the
    // user's own settings. It is declared before app, so it is removed after app is gone.
    QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    QApplication app(argc, argv);
    EnsureSettingsKey();  // start as a returning user does: settings on disk
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
