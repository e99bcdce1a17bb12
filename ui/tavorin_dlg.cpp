#include "tavorin_dlg.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QShowEvent>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "about_dlg.h"
#include "forms.h"
#include "listen_dlg.h"
#include "manual.h"
#include "note_table_dlg.h"
#include "sync_dlg.h"
#include "number_text.h"
#include "path_bytes.h"
#include "program_icon.h"
#include "resource.h"
#include "settings_store.h"
#include "spoken_line.h"
#include "tempo_analysis.h"
#include "tempo_result_dlg.h"
#include "window_placement.h"

namespace {

const std::string kNoResult = "----------";
// How long the line that says the settings were saved stays.
constexpr int kSavedLineMs = 4000;

// Calculator values of the radio groups, by index.
constexpr std::array<int, 3> kRoundingModes = {1, 2, 10};
constexpr std::array<double, 3> kSampleRates = {44100.0, 48000.0, 96000.0};
constexpr std::array<int, 7> kNoteDivisions = {1, 2, 4, 8, 16, 32, 64};
// The window lists Normal, Triplet, Dotted; the calculator codes normal 0,
// dotted 1, triplet 2.
constexpr std::array<int, 3> kNoteModifiers = {0, 2, 1};

template <class T, std::size_t N>
std::optional<T> ValueAt(const std::array<T, N>& values, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= N) return std::nullopt;
    return values[static_cast<std::size_t>(index)];
}

std::string LengthText(std::optional<std::int64_t> length) {
    return length ? tavorin::DecimalText(*length) : kNoResult;
}

// A stored coordinate, when its text is exactly a whole number.
std::optional<int> Coordinate(const std::string& text) {
    const int value = tavorin::atoi(text);
    if (text.empty() || tavorin::DecimalText(value) != text) return std::nullopt;
    return value;
}

std::string StretchText(const CTempoCalculator& calc) {
    std::string text = calc.GetStretchText();
    return text == "XXX" ? kNoResult : text;
}

// The Tempo Range menu's choices, in its order: the analyser's own range,
// then the octaves DJ software offers.
struct TempoRangeChoice {
    int command;
    std::optional<TempoRange> range;
};
constexpr std::array<TempoRangeChoice, 6> kTempoRangeChoices = {{
    {ID_PREFERENCES_RANGE_AUTOMATIC, std::nullopt},
    {ID_PREFERENCES_RANGE_58_115, TempoRange{58, 115}},
    {ID_PREFERENCES_RANGE_68_135, TempoRange{68, 135}},
    {ID_PREFERENCES_RANGE_78_155, TempoRange{78, 155}},
    {ID_PREFERENCES_RANGE_88_175, TempoRange{88, 175}},
    {ID_PREFERENCES_RANGE_98_195, TempoRange{98, 195}},
}};

// A choice as it is stored: "78-155", as tavorin-bpm --range takes it, and
// empty for the analyser's own.
std::string TempoRangeText(const TempoRangeChoice& choice) {
    if (!choice.range) return {};
    return tavorin::DecimalText(choice.range->minBpm) + "-" + tavorin::DecimalText(choice.range->maxBpm);
}

// The choice a stored text names; any text none names is the first.
std::size_t TempoRangeChoiceOf(const std::string& text) {
    for (std::size_t i = 0; i < kTempoRangeChoices.size(); ++i) {
        if (TempoRangeText(kTempoRangeChoices[i]) == text) return i;
    }
    return 0;
}

// What the analyser decodes: WAV, AIFF, FLAC, Ogg Vorbis, Opus and MP3, and
// through FFmpeg M4A, WavPack, Monkey's Audio and WMA.
#if TAVORIN_FFMPEG
const char* const kAudioFilePatterns =
    "*.wav *.wave *.aif *.aiff *.aifc *.flac *.ogg *.oga *.opus *.mp3 *.m4a *.wv *.ape *.wma";
#else
const char* const kAudioFilePatterns = "*.wav *.wave *.aif *.aiff *.aifc *.flac *.ogg *.oga *.opus *.mp3";
#endif

using D = CTavorinDlg;
using N = Notification;

}  // namespace

CTavorinDlg::CTavorinDlg(QWidget* parent, CTempoCalculator::Clock clock)
    : CDialog(kTavorinDialogTemplate, parent), m_hIcon(LoadProgramIcon()), m_calc(std::move(clock)) {
    // No other control has a handler: not the tapped tempo, the labels or
    // the group boxes.
    static const EventEntry<D> kEventTable[] = {
        {N::Change, IDC_ORIGINAL_BPM, &D::OnChangeOriginalBpm},
        {N::Change, IDC_TARGET_BPM, &D::OnChangeTargetBpm},
        {N::Change, IDC_STRETCH_PCT, &D::OnChangeStretchPct},
        // A tap is timed when the button goes down, not when it comes back up.
        {N::Pressed, IDC_TAP_TEMPO, &D::OnTapTempo},
        {N::Clicked, IDC_ROUNDING_WHOLE, &D::OnRoundingWhole},
        {N::Clicked, IDC_ROUNDING_HALF, &D::OnRoundingHalf},
        {N::Clicked, IDC_ROUNDING_TENTH, &D::OnRoundingTenth},
        {N::Clicked, IDC_SAMPLE_RATE_44100, &D::OnSampleRate44100},
        {N::Clicked, IDC_SAMPLE_RATE_48000, &D::OnSampleRate48000},
        {N::Clicked, IDC_SAMPLE_RATE_96000, &D::OnSampleRate96000},
        {N::Clicked, IDC_USE_NOTE_MEASURE, &D::OnUseNoteMeasure},
        {N::Change, IDC_NOTE_LENGTH_BPM, &D::OnChangeNoteLengthBpm},
        {N::Clicked, IDC_NOTE_1, &D::OnNoteValue<1>},
        {N::Clicked, IDC_NOTE_2, &D::OnNoteValue<2>},
        {N::Clicked, IDC_NOTE_4, &D::OnNoteValue<4>},
        {N::Clicked, IDC_NOTE_8, &D::OnNoteValue<8>},
        {N::Clicked, IDC_NOTE_16, &D::OnNoteValue<16>},
        {N::Clicked, IDC_NOTE_32, &D::OnNoteValue<32>},
        {N::Clicked, IDC_NOTE_64, &D::OnNoteValue<64>},
        {N::Clicked, IDC_NOTE_NORMAL, &D::OnNoteNormal},
        {N::Clicked, IDC_NOTE_TRIPLET, &D::OnNoteTriplet},
        {N::Clicked, IDC_NOTE_DOTTED, &D::OnNoteDotted},
        {N::Change, IDC_NOTE_LENGTH, &D::OnChangeNoteLength},
        {N::Change, IDC_MEASURE_LENGTH, &D::OnChangeMeasureLength},
        {N::Change, IDC_NUMBER_OF_MEASURES, &D::OnChangeNumberOfMeasures},
        {N::Clicked, IDC_MILLISECONDS, &D::OnMilliseconds},
        {N::Clicked, IDC_SAMPLES, &D::OnSamples},
        {N::Command, ID_FILE_OPEN_AUDIO, &D::OnFileOpenAudio},
        {N::Command, ID_FILE_EXIT, &D::OnFileExit},
        {N::Command, ID_HELP_ABOUT, &D::OnHelpAbout},
        {N::Command, ID_HELP_MANUAL, &D::OnHelpManual},
        {N::Change, IDC_NUMBER_OF_NOTES, &D::OnChangeNumberOfNotes},
        {N::Command, ID_PREFERENCES_SAVESETTINGS, &D::OnSaveSettings},
        {N::Command, ID_VIEW_NOTE_TABLE, &D::OnViewNoteTable},
        {N::Command, ID_VIEW_LISTEN, &D::OnViewListen},
        {N::Command, ID_PREFERENCES_RANGE_AUTOMATIC, &D::OnTempoRange<0>},
        {N::Command, ID_PREFERENCES_RANGE_58_115, &D::OnTempoRange<1>},
        {N::Command, ID_PREFERENCES_RANGE_68_135, &D::OnTempoRange<2>},
        {N::Command, ID_PREFERENCES_RANGE_78_155, &D::OnTempoRange<3>},
        {N::Command, ID_PREFERENCES_RANGE_88_175, &D::OnTempoRange<4>},
        {N::Command, ID_PREFERENCES_RANGE_98_195, &D::OnTempoRange<5>},
        {N::Command, ID_VIEW_SYNC, &D::OnViewSync},
    };
    SetEventTable<D>(kEventTable);
}

CTavorinDlg::~CTavorinDlg() = default;

void CTavorinDlg::SetTempoAnalyser(const QString& program) { m_strTempoAnalyser = program; }

void CTavorinDlg::OpenAudioFileOnShow(const QByteArray& path) { m_strPendingAudioFile = path; }

void CTavorinDlg::showEvent(QShowEvent* event) {
    CDialog::showEvent(event);
    // A table the settings ask for opens once the window shows, so that it
    // can stand beside it, and leaves the keyboard with the window.
    if (!m_bShown && !event->spontaneous()) {
        m_bShown = true;
        if (m_bNoteTableOpen != 0) {
            QTimer::singleShot(0, this, [this] {
                if (isVisible()) OpenNoteTable(false);
            });
        }
        // Link is loaded after the first map, never before: a start is
        // as quick with the session as without.
        if (m_bLinkJoined) {
            QTimer::singleShot(0, this, [this] {
                if (isVisible()) SyncWindow().SetJoined(true);
            });
        }
    }
    if (m_strPendingAudioFile.isEmpty()) return;
    // Posted, so that the window is up before anything of the file happens.
    // Like the table, the file is left alone by a window closed before its
    // turn came.
    QTimer::singleShot(0, this, [this, path = std::exchange(m_strPendingAudioFile, {})] {
        if (isVisible()) OpenAudioFile(path);
    });
}

void CTavorinDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Control(dx, IDC_SPIN_NOTES, m_spinNotes);
    DDX_Control(dx, IDC_SPIN_MEASURES, m_spinMeasures);
    DDX_Text(dx, IDC_ORIGINAL_BPM, m_strOriginalBpm);
    DDX_Text(dx, IDC_TARGET_BPM, m_strTargetBpm);
    DDX_Text(dx, IDC_STRETCH_PCT, m_strStretchPct);
    DDX_Text(dx, IDC_TAP_TEMPO_BPM, m_strTapTempoBpm);
    DDX_Check(dx, IDC_USE_NOTE_MEASURE, m_bUseNoteMeasure);
    DDX_Radio(dx, IDC_ROUNDING_WHOLE, m_nBpmRounding);
    DDX_Radio(dx, IDC_SAMPLE_RATE_44100, m_nSampleRate);
    DDX_Text(dx, IDC_NOTE_LENGTH_BPM, m_strNoteLengthBpm);
    DDX_Radio(dx, IDC_NOTE_1, m_nNoteType);
    DDX_Radio(dx, IDC_NOTE_NORMAL, m_nNoteMultiplier);
    DDX_Text(dx, IDC_NOTE_LENGTH, m_strNoteLength);
    DDX_Text(dx, IDC_MEASURE_LENGTH, m_strMeasureLength);
    DDX_Text(dx, IDC_NUMBER_OF_MEASURES, m_strNumberOfMeasures);
    DDX_Radio(dx, IDC_MILLISECONDS, m_nDisplayType);
    DDX_Text(dx, IDC_NUMBER_OF_NOTES, m_strNumberOfNotes);
}

bool CTavorinDlg::OnInitDialog() {
    CDialog::OnInitDialog();

    if (const char* about = LoadResourceString(IDS_ABOUTBOX); *about != '\0') {
        AppendSystemMenuSeparator();
        AppendSystemMenu(IDM_ABOUTBOX, tr(about).toStdString());
    }
    setWindowIcon(m_hIcon);
    DragAcceptFiles();

    m_strTapTempoBpm = "0";

    {
        // Stored texts are taken as they are: start-up vets nothing.
        const CSettingsKey key(CSettingsKey::kRead);
        m_nBpmRounding = tavorin::atoi(key.ReadSetting(settings::kBpmRounding));
        if (auto mode = ValueAt(kRoundingModes, m_nBpmRounding)) m_calc.SetRounding(*mode);
        m_bUseNoteMeasure = tavorin::atoi(key.ReadSetting(settings::kUseNoteMeasure));
        m_calc.SetUseNoteMeasure(m_bUseNoteMeasure);
        // A tapped tempo drives the field, and no tap has happened yet.
        m_strNoteLengthBpm = m_bUseNoteMeasure != 0 ? "0" : key.ReadSetting(settings::kNoteLengthBpm);
        m_nDisplayType = tavorin::atoi(key.ReadSetting(settings::kDisplayType));
        m_calc.SetDisplayType(m_nDisplayType);
        m_nNoteMultiplier = tavorin::atoi(key.ReadSetting(settings::kNoteMultiplier));
        if (auto modifier = ValueAt(kNoteModifiers, m_nNoteMultiplier)) m_calc.SetNoteModifier(*modifier);
        m_nNoteType = tavorin::atoi(key.ReadSetting(settings::kNoteType));
        if (auto division = ValueAt(kNoteDivisions, m_nNoteType)) m_calc.SetNoteDivision(*division);
        // Moving the arrows writes the count edits; the count handlers ignore
        // that while m_bInitializing is set.
        m_strNumberOfMeasures = key.ReadSetting(settings::kNumberOfMeasures);
        m_spinMeasures.SetPos(tavorin::atoi(m_strNumberOfMeasures));
        m_calc.SetMeasures(tavorin::atoi(m_strNumberOfMeasures));
        m_strNumberOfNotes = key.ReadSetting(settings::kNumberOfNotes);
        m_spinNotes.SetPos(tavorin::atoi(m_strNumberOfNotes));
        m_calc.SetNotes(tavorin::atoi(m_strNumberOfNotes));
        m_nSampleRate = tavorin::atoi(key.ReadSetting(settings::kSampleRate));
        if (auto rate = ValueAt(kSampleRates, m_nSampleRate)) m_calc.SetSampleRate(*rate);
        m_strOriginalBpm = key.ReadSetting(settings::kOriginalBpm);
        m_calc.SetOriginalBpm(tavorin::atof(m_strOriginalBpm));
        m_strTargetBpm = key.ReadSetting(settings::kTargetBpm);
        m_calc.SetTargetBpm(tavorin::atof(m_strTargetBpm));
        // Absent from older files, which read as a closed table.
        m_bNoteTableOpen = tavorin::atoi(key.ReadSetting(settings::kNoteTableOpen));
        m_strNoteTableX = key.ReadSetting(settings::kNoteTableX);
        m_strNoteTableY = key.ReadSetting(settings::kNoteTableY);
        m_nTempoRange = TempoRangeChoiceOf(key.ReadSetting(settings::kTempoRange));
        m_bLinkJoined = key.ReadSetting(settings::kLinkJoined) == "1";
    }
    CheckMenuRadioItem(kTempoRangeChoices[m_nTempoRange].command);

    m_strStretchPct = StretchText(m_calc);
    m_calc.SetNoteBpm(tavorin::atof(m_strNoteLengthBpm));
    UpdateLengths();
    m_spinMeasures.SetRange(1, 64);
    m_spinNotes.SetRange(1, 64);
    UpdateData(false);
    m_bInitializing = 0;

    GetDlgItem(IDC_ORIGINAL_BPM)->setFocus();
    return true;
}

// Enter never closes the window.
void CTavorinDlg::OnOK() {}

void CTavorinDlg::OnSysCommand(unsigned id) {
    if ((id & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg about(this);
        about.DoModal();
    } else {
        CDialog::OnSysCommand(id);
    }
}

// ---- Timestretch section

// A text snapped back is selected whole, so that the next key replaces it
// rather than run on from it: "-5" reads "5", not "1205".
void CTavorinDlg::SelectWholeText(int id) {
    if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(id))) edit->selectAll();
}

void CTavorinDlg::SetTempo(int id, std::string& field, void (CTempoCalculator::*set)(double)) {
    UpdateData(true);
    field = CTempoCalculator::WithDecimalPoint(field);  // shown with the point by the exchange below
    const bool snapped = !m_calc.IsDecimalText(field);
    if (snapped) {
        (m_calc.*set)(120.0);
        field = "120";
    } else {
        // Set from the text without changing it, so "12." keeps its point.
        (m_calc.*set)(tavorin::atof(field));
    }
    m_strStretchPct = StretchText(m_calc);
    UpdateData(false);
    if (snapped) SelectWholeText(id);
}

void CTavorinDlg::OnChangeOriginalBpm() {
    SetTempo(IDC_ORIGINAL_BPM, m_strOriginalBpm, &CTempoCalculator::SetOriginalBpm);
}

void CTavorinDlg::OnChangeTargetBpm() { SetTempo(IDC_TARGET_BPM, m_strTargetBpm, &CTempoCalculator::SetTargetBpm); }

// Output fields: whatever was typed gives way to the field's value at once.
void CTavorinDlg::OnChangeStretchPct() { UpdateData(false); }
void CTavorinDlg::OnChangeNoteLength() { UpdateData(false); }
void CTavorinDlg::OnChangeMeasureLength() { UpdateData(false); }

// ---- Tap tempo section

void CTavorinDlg::ShowTapTempo() {
    m_strTapTempoBpm = m_calc.GetBpmText(m_calc.GetTapBpm());
    if (m_calc.GetUseNoteMeasure() != 0) {
        m_strNoteLengthBpm = m_strTapTempoBpm == "0" ? "120" : m_strTapTempoBpm;
        m_calc.SetNoteBpm(tavorin::atof(m_strNoteLengthBpm));
        UpdateLengths();
    }
    UpdateData(false);
}

void CTavorinDlg::OnTapTempo() {
    if (const auto pressed = GetCurrentInputTime()) {
        m_calc.TapAt({*pressed, kInputEventClock});
    } else {
        m_calc.Tap();
    }
    ShowTapTempo();
    SendTaps();
}

// From the fourth tap a measurement is steady enough to lead a session: its
// tempo as shown becomes the session's, and a beat falls on its last tap.
void CTavorinDlg::SendTaps() {
    constexpr std::int64_t kSteadyTaps = 4;
    const std::int64_t count = m_calc.GetTapCount();
    const TapTime last = m_calc.GetLastTap();
    using namespace std::chrono;
    const std::int64_t nowUs = duration_cast<microseconds>(CSyncSession::Clock::now().time_since_epoch()).count();
    const std::int64_t offsetUs = nowUs - last.ms * 1000;
    m_nTapClockOffsetUs = count <= 1 ? offsetUs : std::min(m_nTapClockOffsetUs, offsetUs);
    if (m_pSync) m_pSync->SetTappedTempo(tavorin::atof(m_strTapTempoBpm));
    CSyncDlg* sync = JoinedSync();
    if (!sync || count < kSteadyTaps) return;
    const CSyncSession::Clock::time_point at{microseconds(last.ms * 1000 + m_nTapClockOffsetUs)};
    sync->SendTaps(tavorin::atof(m_strTapTempoBpm), at);
}

void CTavorinDlg::SetRounding(int mode) {
    UpdateData(true);
    m_calc.SetRounding(mode);
    ShowTapTempo();  // the current measurement again, in the new rounding
}

void CTavorinDlg::OnRoundingWhole() { SetRounding(1); }
void CTavorinDlg::OnRoundingHalf() { SetRounding(2); }
void CTavorinDlg::OnRoundingTenth() { SetRounding(10); }

void CTavorinDlg::OnUseNoteMeasure() {
    UpdateData(true);
    m_calc.SetUseNoteMeasure(m_bUseNoteMeasure);
    if (m_bUseNoteMeasure != 0) {
        m_strNoteLengthBpm = m_strTapTempoBpm;  // a "0" stays "0" until the next tap
        m_calc.SetNoteBpm(tavorin::atof(m_strNoteLengthBpm));
        UpdateLengths();
    }
    UpdateData(false);
}

// ---- Note and measure section

// Each decides from the tempo text, not from the calculator: a tempo of 0
// has no lengths.
void CTavorinDlg::ShowLengths(bool note, bool measure) {
    if (tavorin::atof(m_strNoteLengthBpm) == 0.0) {
        m_strNoteLength = kNoResult;
        m_strMeasureLength = kNoResult;
    } else {
        if (note) m_strNoteLength = LengthText(m_calc.GetNoteLength());
        if (measure) m_strMeasureLength = LengthText(m_calc.GetMeasureLength());
    }
    UpdateData(false);
    // Every change of the tempo, unit or sample rate passes here. A closed
    // table is brought up to date when it opens.
    if (m_pNoteTable && m_pNoteTable->isVisible()) ShowNoteTable();
}

void CTavorinDlg::ShowNoteTable() {
    m_pNoteTable->ShowLengths(m_calc, m_strNoteLengthBpm, tavorin::atof(m_strNoteLengthBpm) != 0.0);
}

void CTavorinDlg::UpdateLengths() { ShowLengths(true, true); }
void CTavorinDlg::UpdateMeasureLength() { ShowLengths(false, true); }
void CTavorinDlg::UpdateNoteLength() { ShowLengths(true, false); }

void CTavorinDlg::OnChangeNoteLengthBpm() {
    if (m_bUseNoteMeasure != 0) {
        UpdateData(false);  // the tapped tempo drives the field; typing is undone
        return;
    }
    UpdateData(true);
    // Every path below ends in a write exchange, which shows the point.
    m_strNoteLengthBpm = CTempoCalculator::WithDecimalPoint(m_strNoteLengthBpm);
    if (!m_calc.IsDecimalText(m_strNoteLengthBpm)) {
        m_strNoteLengthBpm = "120";
        m_calc.SetNoteBpm(tavorin::atof(m_strNoteLengthBpm));
        UpdateLengths();
        UpdateData(false);
        SelectWholeText(IDC_NOTE_LENGTH_BPM);
        return;
    }
    if (tavorin::atof(m_strNoteLengthBpm) == 0.0) {
        // The calculator keeps its tempo; there is just no length to show.
        UpdateLengths();
        return;
    }
    m_calc.SetNoteBpm(tavorin::atof(m_strNoteLengthBpm));
    UpdateLengths();
    UpdateData(false);
}

template <int Division>
void CTavorinDlg::OnNoteValue() {
    UpdateData(true);
    m_calc.SetNoteDivision(Division);
    UpdateNoteLength();
}

void CTavorinDlg::SetNoteModifier(int modifier) {
    UpdateData(true);
    m_calc.SetNoteModifier(modifier);
    UpdateNoteLength();
}

void CTavorinDlg::OnNoteNormal() { SetNoteModifier(0); }
void CTavorinDlg::OnNoteTriplet() { SetNoteModifier(2); }
void CTavorinDlg::OnNoteDotted() { SetNoteModifier(1); }

// Moving the arrows writes their position into the count edit; when that
// changes its text, this handler runs again inside itself and completes the
// update with a valid count. So "0", "" and "x" become "1", "100" becomes
// "64" and "007" becomes "7".
void CTavorinDlg::OnChangeCount(int id, std::string& field, CSpinButtonCtrl& spin,
                                void (CTempoCalculator::*set)(int), void (CTavorinDlg::*showLength)()) {
    if (m_bInitializing != 0) return;
    UpdateData(true);
    if (!m_calc.IsCountText(field)) {
        field = "1";
        spin.SetPos(1);
        UpdateData(false);
        SelectWholeText(id);
        return;
    }
    // A count beyond int reads as the int limit, so it too becomes "64":
    // clamped rather than snapped back, so the text stays as typing left it.
    const int count = tavorin::atoi(field);
    if (count < 1) {
        field = "1";
    } else if (count > 64) {
        field = "64";
    }
    spin.SetPos(tavorin::atoi(field));
    (m_calc.*set)(tavorin::atoi(field));
    (this->*showLength)();
    if (count < 1) SelectWholeText(id);
}

void CTavorinDlg::OnChangeNumberOfMeasures() {
    OnChangeCount(IDC_NUMBER_OF_MEASURES, m_strNumberOfMeasures, m_spinMeasures, &CTempoCalculator::SetMeasures,
                  &CTavorinDlg::UpdateMeasureLength);
}

void CTavorinDlg::OnChangeNumberOfNotes() {
    OnChangeCount(IDC_NUMBER_OF_NOTES, m_strNumberOfNotes, m_spinNotes, &CTempoCalculator::SetNotes,
                  &CTavorinDlg::UpdateNoteLength);
}

void CTavorinDlg::SetDisplayType(int index) {
    m_nDisplayType = index;  // no read exchange: the click is all that changed
    m_calc.SetDisplayType(index);
    UpdateLengths();
}

void CTavorinDlg::OnMilliseconds() { SetDisplayType(0); }
void CTavorinDlg::OnSamples() { SetDisplayType(1); }

void CTavorinDlg::SetSampleRate(double rate) {
    UpdateData(true);
    m_calc.SetSampleRate(rate);
    if (m_nDisplayType == 1) {  // in milliseconds the rate changes nothing shown
        UpdateLengths();
        UpdateData(false);
    }
}

void CTavorinDlg::OnSampleRate44100() { SetSampleRate(44100.0); }
void CTavorinDlg::OnSampleRate48000() { SetSampleRate(48000.0); }
void CTavorinDlg::OnSampleRate96000() { SetSampleRate(96000.0); }

// ---- Commands

// A file being analysed is replaced only by one chosen: with the chooser
// cancelled its analysis goes on, and what it found while the chooser was
// open is shown once it closes.
void CTavorinDlg::OnFileOpenAudio() {
    m_bChoosingFile = true;
    // Looked up only here: the music folder costs a file read that start-up need not pay.
    QString folder =
        m_strAudioFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::MusicLocation) : m_strAudioFolder;
    // The dialog would type a folder that is not there into its name field.
    if (!QFileInfo(folder).isDir()) folder = QDir::homePath();
    const QString filter = tr("Audio files (%1)").arg(QLatin1String(kAudioFilePatterns)) + QStringLiteral(";;") +
                           tr("All files (%1)").arg(QStringLiteral("*"));
    const QString path = QFileDialog::getOpenFileName(this, tr("Open Audio File"), folder, filter);
    m_bChoosingFile = false;
    auto held = std::exchange(m_heldOutcome, std::nullopt);
    if (!path.isEmpty()) {
        OpenAudioFile(PathBytes(path));
    } else if (held) {
        OnAnalysisDone(held->path, held->program, held->outcome);
    }
}

void CTavorinDlg::OnDropFiles(const QStringList& paths) { OpenAudioFile(PathBytes(paths.front())); }

void CTavorinDlg::OpenAudioFile(const QByteArray& path) {
    m_pAnalysis.reset();
    m_strAudioFolder = QFileInfo(PathText(path)).absolutePath();
    const QString program = m_strTempoAnalyser.isEmpty() ? FindTempoAnalyser() : m_strTempoAnalyser;
    if (program.isEmpty()) {
        OnAnalysisDone(path, program,
                       {AnalysisOutcome::Kind::Failure,
                        {},
                        {},
                        tr("the tempo analyser tavorin-bpm is neither beside Tavorin nor on the PATH").toStdString()});
        return;
    }
    AnalyserRequest request;
    request.range = kTempoRangeChoices[m_nTempoRange].range;
    m_pAnalysis = std::make_unique<CTempoAnalysis>(
        *this, program, path, request,
        [this, path, program](const AnalysisOutcome& outcome) { OnAnalysisDone(path, program, outcome); });
    m_pAnalysis->Start();
}

void CTavorinDlg::OnAnalysisDone(const QByteArray& path, const QString& program, const AnalysisOutcome& outcome) {
    // Ended before any box opens, so a file opened meanwhile replaces nothing.
    m_pAnalysis.reset();
    if (m_bChoosingFile) {
        m_heldOutcome = HeldOutcome{path, program, outcome};
        return;
    }
    switch (outcome.kind) {
        case AnalysisOutcome::Kind::Cancelled:
            return;  // every field stays as it was
        case AnalysisOutcome::Kind::Written:
        case AnalysisOutcome::Kind::Unchanged:
        case AnalysisOutcome::Kind::Kept:
            return;  // a detection never ends so
        case AnalysisOutcome::Kind::Failure: {
            MessageBox(tr("The tempo of %1 could not be detected: %2")
                           .arg(QDir::toNativeSeparators(PathText(path)),
                                QString::fromStdString(AsSentence(outcome.reason)))
                           .toStdString(),
                       tr("Detect Tempo").toStdString());
            return;
        }
        case AnalysisOutcome::Kind::Tempo:
        case AnalysisOutcome::Kind::NoBeat: {
            CTempoResultDlg::SendTempo send;
            if (JoinedSync()) {
                send = [this](double bpm) {
                    if (CSyncDlg* sync = JoinedSync()) sync->SendTempo(bpm);
                };
            }
            CTempoResultDlg box(path, program, outcome,
                                [this](int fieldId, const std::string& text) { UseDetectedTempo(fieldId, text); },
                                this, std::move(send));
            box.exec();
            return;
        }
    }
}

// As if the user had typed the text: the field's own handler runs and every
// output follows. A tapped tempo that drives the note calculator would undo
// the text at once, so its check box is cleared first, through its handler.
void CTavorinDlg::UseDetectedTempo(int fieldId, const std::string& text) {
    if (fieldId == IDC_NOTE_LENGTH_BPM && m_calc.GetUseNoteMeasure() != 0) ClickDlgButton(IDC_USE_NOTE_MEASURE);
    SetDlgItemText(fieldId, text);
}

// Ends the window's own modal loop, and with it the program, with code 0.
// Ending the application's event loop instead would leave its quit flag
// set, and every later modal loop of the process would return at once.
void CTavorinDlg::OnFileExit() { EndDialog(0); }

// A second command brings the open table to the front.
void CTavorinDlg::OnViewNoteTable() { OpenNoteTable(true); }

void CTavorinDlg::OpenNoteTable(bool activate) {
    if (!m_pNoteTable) {
        m_pNoteTable = new CNoteTableDlg(this);
        m_pNoteTable->Create();
        const auto x = Coordinate(m_strNoteTableX);
        const auto y = Coordinate(m_strNoteTableY);
        m_pNoteTable->Place(*this, x && y ? std::optional<QPoint>(QPoint(*x, *y)) : std::nullopt);
    }
    ShowNoteTable();
    m_pNoteTable->setWindowState(m_pNoteTable->windowState() & ~Qt::WindowMinimized);
    m_pNoteTable->setAttribute(Qt::WA_ShowWithoutActivating, !activate);
    m_pNoteTable->show();
    m_pNoteTable->raise();
    // Where showing alone does not settle it, the platform is told which
    // window has the keyboard.
    if (activate) {
        m_pNoteTable->activateWindow();
    } else {
        activateWindow();
    }
}

void CTavorinDlg::SetLiveSources(LiveSources sources) { m_liveSources = std::move(sources); }

void CTavorinDlg::SetSyncSessions(SyncSessionMaker sessions) { m_syncSessions = std::move(sessions); }

void CTavorinDlg::SetMidiOutputs(MidiOutputsMaker outputs) { m_midiOutputs = std::move(outputs); }

CSyncDlg& CTavorinDlg::SyncWindow() {
    if (!m_pSync) {
        m_pSync = new CSyncDlg(
            m_syncSessions, m_midiOutputs,
            [this](int fieldId, const std::string& text) { UseDetectedTempo(fieldId, text); }, this);
        m_pSync->SetTappedTempo(tavorin::atof(m_strTapTempoBpm));
        PlaceBeside(*m_pSync, *this);
    }
    return *m_pSync;
}

CSyncDlg* CTavorinDlg::JoinedSync() const { return m_pSync && m_pSync->IsJoined() ? m_pSync : nullptr; }

// Opened beside the window; a second command brings it to the front.
void CTavorinDlg::OnViewSync() {
    CSyncDlg& sync = SyncWindow();
    sync.setWindowState(sync.windowState() & ~Qt::WindowMinimized);
    sync.show();
    sync.raise();
    sync.activateWindow();
}

// Opened beside the window; a second command brings it to the front.
void CTavorinDlg::OnViewListen() {
    if (!m_pListen) {
        m_pListen = new CListenDlg(
            m_liveSources(), [this](int fieldId, const std::string& text) { UseDetectedTempo(fieldId, text); },
            [this] { return JoinedSync(); }, this);
        PlaceBeside(*m_pListen, *this);
    }
    m_pListen->setWindowState(m_pListen->windowState() & ~Qt::WindowMinimized);
    m_pListen->show();
    m_pListen->raise();
    m_pListen->activateWindow();
}

// The range asked of every analysis from now on; one under way keeps its own.
template <std::size_t Choice>
void CTavorinDlg::OnTempoRange() {
    m_nTempoRange = Choice;
}

void CTavorinDlg::OnHelpAbout() {
    CAboutDlg about(this);
    about.DoModal();
}

void CTavorinDlg::SetManual(const QString& path) { m_strManual = path; }

// In the browser the desktop names for HTML, where the links between its
// pages work.
void CTavorinDlg::OnHelpManual() {
    const QString manual =
        m_strManual.isEmpty() ? FindManual(QCoreApplication::applicationDirPath()) : m_strManual;
    if (manual.isEmpty() || !QFileInfo(manual).isFile()) {
        MessageBox(tr("The manual could not be found: it is not installed beside Tavorin.").toStdString(),
                   tr("Tavorin Manual").toStdString());
    } else if (!QDesktopServices::openUrl(QUrl::fromLocalFile(manual))) {
        MessageBox(tr("The manual %1 could not be opened: no program to show web pages was found.")
                       .arg(QDir::toNativeSeparators(manual))
                       .toStdString(),
                   tr("Tavorin Manual").toStdString());
    }
}

// Stores the fields as the last exchange left them; there is no read
// exchange first. The version stamp is not written.
void CTavorinDlg::OnSaveSettings() {
    CSettingsKey key(CSettingsKey::kWrite);
    key.WriteSetting(settings::kOriginalBpm, m_strOriginalBpm);
    key.WriteSetting(settings::kTargetBpm, m_strTargetBpm);
    key.WriteSetting(settings::kTapTempoBpm, m_strTapTempoBpm);
    key.WriteSetting(settings::kUseNoteMeasure, tavorin::DecimalText(m_bUseNoteMeasure));
    key.WriteSetting(settings::kBpmRounding, tavorin::DecimalText(m_nBpmRounding));
    key.WriteSetting(settings::kSampleRate, tavorin::DecimalText(m_nSampleRate));
    key.WriteSetting(settings::kNoteLengthBpm, m_strNoteLengthBpm);
    key.WriteSetting(settings::kNoteType, tavorin::DecimalText(m_nNoteType));
    key.WriteSetting(settings::kNoteMultiplier, tavorin::DecimalText(m_nNoteMultiplier));
    key.WriteSetting(settings::kDisplayType, tavorin::DecimalText(m_nDisplayType));
    key.WriteSetting(settings::kNumberOfNotes, m_strNumberOfNotes);
    key.WriteSetting(settings::kNumberOfMeasures, m_strNumberOfMeasures);
    key.WriteSetting(settings::kNoteLength, m_strNoteLength);
    key.WriteSetting(settings::kMeasureLength, m_strMeasureLength);
    if (m_pNoteTable) {
        m_bNoteTableOpen = m_pNoteTable->isVisible() ? 1 : 0;
        m_strNoteTableX = tavorin::DecimalText(m_pNoteTable->geometry().x());
        m_strNoteTableY = tavorin::DecimalText(m_pNoteTable->geometry().y());
    }
    key.WriteSetting(settings::kNoteTableOpen, tavorin::DecimalText(m_bNoteTableOpen));
    key.WriteSetting(settings::kNoteTableX, m_strNoteTableX);
    key.WriteSetting(settings::kNoteTableY, m_strNoteTableY);
    key.WriteSetting(settings::kTempoRange, TempoRangeText(kTempoRangeChoices[m_nTempoRange]));
    if (m_pSync) m_bLinkJoined = m_pSync->IsJoined();
    key.WriteSetting(settings::kLinkJoined, m_bLinkJoined ? "1" : "0");
    // A save that is lost without a word would be found out only at the
    // next start; say so now, in a box. A good save is said in a line that
    // asks nothing, as often as the keys save.
    if (const auto failure = key.Close()) {
        HideSaved();
        MessageBox(tr("The settings could not be saved to %1: %2.")
                       .arg(QString::fromStdString(key.FilePath()), QString::fromStdString(*failure))
                       .toStdString(),
                   tr("Save Settings").toStdString());
    } else {
        ShowSaved();
    }
}

// Its name is what a screen reader hears, and it has none while hidden: a
// save after the line has gone is heard again; one while it shows is not,
// and says nothing new.
void CTavorinDlg::ShowSaved() {
    // Made by the first good save, so that the window shows without it; in
    // the menu bar's corner, where the eye is after the menu or the keys.
    if (!m_pSavedLine) {
        auto* menuBar = findChild<QMenuBar*>();
        m_pSavedLine = NewPlainLine(menuBar);
        menuBar->setCornerWidget(m_pSavedLine, Qt::TopRightCorner);
        m_savedLineShown.setSingleShot(true);
        m_savedLineShown.setInterval(kSavedLineMs);
        connect(&m_savedLineShown, &QTimer::timeout, this, [this] { HideSaved(); });
    }
    const QString text = tr("Settings saved");
    ShowLine(*m_pSavedLine, text, text);
    m_pSavedLine->show();
    m_savedLineShown.start();
}

void CTavorinDlg::HideSaved() {
    m_savedLineShown.stop();
    if (!m_pSavedLine) return;
    m_pSavedLine->hide();
    m_pSavedLine->setAccessibleName({});
}
