/*
 * Holds the layout and texts of three windows, the menu bar, the library credits and a small
 * string table as constant data. The arrays sit in an unnamed namespace and leave it only through
 * the dialog templates, AboutCredits and LoadResourceString. Each table is defined before the one
 * that refers to it: item arrays feed kMainMenu, which joins kMainControls in the main window's
 * template. Nothing is translated here: the marked texts stay English and serve as lookup keys, so
 * whoever shows them must look them up in the context they were marked with.
 */
#include "forms.h"

#include <QtGlobal>

#include "resource.h"

namespace {

using K = ControlKind;
// Short names keep the style column of the tables narrow. The radios depend on this flag: "1"
// (whole BPM) carries G, while "1/2" and "1/10" do not, so the three form one group. The next
// radio, "44100", carries G again; without it the sample rates would belong to the group begun by
// the Sample Rate box's predecessors, and choosing a rate could clear the rounding.
constexpr unsigned G = kGroup;
// Set on the edits, push buttons, check box and table, and combined with G where such a control
// also begins a group. The radios and spins in these tables go without it.
constexpr unsigned T = kTabStop;

// Template order is the tab order. Every label begins a group, so each run
// of radios between two group starts is one radio group.
const ControlTemplate kMainControls[] = {
    {IDOK, K::PushButton, "OK", 13, 174, 50, 14, kDefaultButton | kHidden | kDisabled | T, nullptr},
    {IDC_ORIGINAL_BPM, K::Edit, "", 13, 23, 45, 14, T, QT_TRANSLATE_NOOP("CTavorinDlg", "Original BPM")},
    {IDC_TARGET_BPM, K::Edit, "", 92, 23, 45, 14, T, QT_TRANSLATE_NOOP("CTavorinDlg", "Target BPM")},
    {IDC_STRETCH_PCT, K::Edit, "", 173, 23, 45, 14, T, QT_TRANSLATE_NOOP("CTavorinDlg", "Stretch %")},
    {IDC_STATIC_ORIGINAL_BPM, K::Static, QT_TRANSLATE_NOOP("CTavorinDlg", "Original BPM"), 13, 15, 42, 8, G, nullptr},
    {IDC_STATIC_TARGET_BPM, K::Static, QT_TRANSLATE_NOOP("CTavorinDlg", "Target BPM"), 92, 14, 39, 8, G, nullptr},
    {IDC_STATIC_STRETCH_PCT, K::Static, QT_TRANSLATE_NOOP("CTavorinDlg", "Stretch %"), 173, 14, 31, 8, G, nullptr},
    {IDC_GROUP_TIMESTRETCH, K::GroupBox, QT_TRANSLATE_NOOP("CTavorinDlg", "Timestretch Calculator"), 7, 3, 218, 42,
     kNoStyle, nullptr},
    {IDC_TAP_TEMPO, K::PushButton, QT_TRANSLATE_NOOP("CTavorinDlg", "Tap Tempo"), 13, 60, 50, 14, T,
     QT_TRANSLATE_NOOP("CTavorinDlg", "Tap Tempo")},
    {IDC_TAP_TEMPO_BPM, K::Static, "0", 71, 63, 33, 8, G | kNameFollowsText,
     QT_TRANSLATE_NOOP("CTavorinDlg", "Tapped BPM ")},
    {IDC_USE_NOTE_MEASURE, K::CheckBox, QT_TRANSLATE_NOOP("CTavorinDlg", "Use for note / measure"), 13, 78, 89, 10, T,
     QT_TRANSLATE_NOOP("CTavorinDlg", "Use for note / measure")},
    {IDC_GROUP_BPM_CALCULATOR, K::GroupBox, QT_TRANSLATE_NOOP("CTavorinDlg", "BPM Calculator"), 7, 48, 99, 44, kNoStyle,
     nullptr},
    {IDC_ROUNDING_WHOLE, K::Radio, "1", 124, 57, 20, 10, G, QT_TRANSLATE_NOOP("CTavorinDlg", "Round to whole BPM")},
    {IDC_ROUNDING_HALF, K::Radio, "1/2", 124, 67, 27, 10, kNoStyle,
     QT_TRANSLATE_NOOP("CTavorinDlg", "Round to half BPM")},
    {IDC_ROUNDING_TENTH, K::Radio, "1/10", 124, 77, 31, 10, kNoStyle,
     QT_TRANSLATE_NOOP("CTavorinDlg", "Round to tenth BPM")},
    {IDC_GROUP_BPM_ROUNDING, K::GroupBox, QT_TRANSLATE_NOOP("CTavorinDlg", "BPM Rounding"), 112, 48, 56, 44, kCentered,
     nullptr},
    {IDC_SAMPLE_RATE_44100, K::Radio, "44100", 180, 57, 36, 10, G,
     QT_TRANSLATE_NOOP("CTavorinDlg", "Sample rate 44100")},
    {IDC_SAMPLE_RATE_48000, K::Radio, "48000", 180, 67, 36, 10, kNoStyle,
     QT_TRANSLATE_NOOP("CTavorinDlg", "Sample rate 48000")},
    {IDC_SAMPLE_RATE_96000, K::Radio, "96000", 180, 77, 36, 10, kNoStyle,
     QT_TRANSLATE_NOOP("CTavorinDlg", "Sample rate 96000")},
    {IDC_GROUP_SAMPLE_RATE, K::GroupBox, QT_TRANSLATE_NOOP("CTavorinDlg", "Sample Rate"), 174, 48, 52, 44, kCentered,
     nullptr},
    {IDC_NOTE_LENGTH_BPM, K::Edit, "", 13, 115, 40, 14, T, QT_TRANSLATE_NOOP("CTavorinDlg", "Note and measure BPM")},
    {IDC_STATIC_NOTE_LENGTH_BPM, K::Static, QT_TRANSLATE_NOOP("CTavorinDlg", "BPM"), 14, 107, 16, 8, G, nullptr},
    {IDC_NOTE_1, K::Radio, "1", 64, 117, 20, 10, G, QT_TRANSLATE_NOOP("CTavorinDlg", "Whole note")},
    {IDC_NOTE_2, K::Radio, "2", 84, 117, 20, 10, kNoStyle, QT_TRANSLATE_NOOP("CTavorinDlg", "Half note")},
    {IDC_NOTE_4, K::Radio, "4", 104, 117, 20, 10, kNoStyle, QT_TRANSLATE_NOOP("CTavorinDlg", "Quarter note")},
    {IDC_NOTE_8, K::Radio, "8", 124, 117, 20, 10, kNoStyle, QT_TRANSLATE_NOOP("CTavorinDlg", "Eighth note")},
    {IDC_NOTE_16, K::Radio, "16", 144, 117, 24, 10, kNoStyle, QT_TRANSLATE_NOOP("CTavorinDlg", "Sixteenth note")},
    {IDC_NOTE_32, K::Radio, "32", 167, 117, 24, 10, kNoStyle, QT_TRANSLATE_NOOP("CTavorinDlg", "Thirty-second note")},
    {IDC_NOTE_64, K::Radio, "64", 191, 117, 24, 10, kNoStyle, QT_TRANSLATE_NOOP("CTavorinDlg", "Sixty-fourth note")},
    {IDC_NOTE_NORMAL, K::Radio, QT_TRANSLATE_NOOP("CTavorinDlg", "Normal"), 64, 133, 38, 10, G,
     QT_TRANSLATE_NOOP("CTavorinDlg", "Normal")},
    {IDC_NOTE_TRIPLET, K::Radio, QT_TRANSLATE_NOOP("CTavorinDlg", "Triplet"), 124, 133, 35, 10, kNoStyle,
     QT_TRANSLATE_NOOP("CTavorinDlg", "Triplet")},
    {IDC_NOTE_DOTTED, K::Radio, QT_TRANSLATE_NOOP("CTavorinDlg", "Dotted"), 173, 133, 37, 10, kNoStyle,
     QT_TRANSLATE_NOOP("CTavorinDlg", "Dotted")},
    {IDC_NOTE_LENGTH, K::Edit, "", 13, 156, 57, 14, T, QT_TRANSLATE_NOOP("CTavorinDlg", "Note length")},
    {IDC_STATIC_NOTE_LENGTH, K::Static, QT_TRANSLATE_NOOP("CTavorinDlg", "Notes"), 14, 148, 20, 8, G, nullptr},
    {IDC_MEASURE_LENGTH, K::Edit, "", 131, 156, 56, 14, T, QT_TRANSLATE_NOOP("CTavorinDlg", "Measure length")},
    {IDC_STATIC_MEASURE_LENGTH, K::Static, QT_TRANSLATE_NOOP("CTavorinDlg", "Measures"), 132, 148, 32, 8, G, nullptr},
    {IDC_NUMBER_OF_MEASURES, K::Edit, "", 191, 156, 18, 14, G | T,
     QT_TRANSLATE_NOOP("CTavorinDlg", "Number of measures")},
    {IDC_SPIN_MEASURES, K::Spin, "Spin1", 211, 156, 10, 14, kNoStyle,
     QT_TRANSLATE_NOOP("CTavorinDlg", "Number of measures arrows")},
    {IDC_MILLISECONDS, K::Radio, QT_TRANSLATE_NOOP("CTavorinDlg", "Milliseconds"), 71, 179, 54, 10, G,
     QT_TRANSLATE_NOOP("CTavorinDlg", "Milliseconds")},
    {IDC_SAMPLES, K::Radio, QT_TRANSLATE_NOOP("CTavorinDlg", "Samples"), 133, 179, 43, 10, kNoStyle,
     QT_TRANSLATE_NOOP("CTavorinDlg", "Samples")},
    {IDC_GROUP_NOTE_MEASURE, K::GroupBox, QT_TRANSLATE_NOOP("CTavorinDlg", "Note and Measures Length Calculator"), 7,
     96, 219, 96, kNoStyle, nullptr},
    {IDC_NUMBER_OF_NOTES, K::Edit, "", 75, 156, 19, 14, G | T, QT_TRANSLATE_NOOP("CTavorinDlg", "Number of notes")},
    {IDC_SPIN_NOTES, K::Spin, "Spin1", 96, 156, 11, 14, kNoStyle,
     QT_TRANSLATE_NOOP("CTavorinDlg", "Number of notes arrows")},
};

// Each entry gives text, command and shortcut; fields left out at the end take their defaults. The
// ampersand marks the access key. The whole text, ampersand and ellipsis included, is the
// translation key, so any change to it here needs the same change in the translations or the entry
// falls back to English.
const MenuItemTemplate kFileMenu[] = {
    {QT_TRANSLATE_NOOP("CTavorinDlg", "&Open Audio File…"), ID_FILE_OPEN_AUDIO, "Ctrl+O"},
    {QT_TRANSLATE_NOOP("CTavorinDlg", "E&xit"), ID_FILE_EXIT, "Ctrl+Q"},
};
// The tempo analyser's own range, or one of the octaves DJ software offers.
const MenuItemTemplate kTempoRangeMenu[] = {
    {QT_TRANSLATE_NOOP("CTavorinDlg", "&Automatic"), ID_PREFERENCES_RANGE_AUTOMATIC, nullptr, true},
    {QT_TRANSLATE_NOOP("CTavorinDlg", "&58–115 BPM"), ID_PREFERENCES_RANGE_58_115, nullptr, true},
    {QT_TRANSLATE_NOOP("CTavorinDlg", "&68–135 BPM"), ID_PREFERENCES_RANGE_68_135, nullptr, true},
    {QT_TRANSLATE_NOOP("CTavorinDlg", "&78–155 BPM"), ID_PREFERENCES_RANGE_78_155, nullptr, true},
    {QT_TRANSLATE_NOOP("CTavorinDlg", "&88–175 BPM"), ID_PREFERENCES_RANGE_88_175, nullptr, true},
    {QT_TRANSLATE_NOOP("CTavorinDlg", "&98–195 BPM"), ID_PREFERENCES_RANGE_98_195, nullptr, true},
};
// The Tempo Range entry opens a submenu instead of issuing a command: its number is 0, it has no
// shortcut, and its last field names kTempoRangeMenu, whose entries carry the commands. That array
// therefore has to stay above this one.
const MenuItemTemplate kPreferencesMenu[] = {
    {QT_TRANSLATE_NOOP("CTavorinDlg", "&Save Settings"), ID_PREFERENCES_SAVESETTINGS, "Ctrl+S"},
    {QT_TRANSLATE_NOOP("CTavorinDlg", "Tempo &Range"), 0, nullptr, false, kTempoRangeMenu},
};
// Shortcuts have to differ across all the menus of the window, not just within one: Qt treats a
// sequence shared by two enabled actions as ambiguous and triggers neither. Ctrl+S belongs to Save
// Settings, so Sync needs another key, here Ctrl+K.
const MenuItemTemplate kViewMenu[] = {
    {QT_TRANSLATE_NOOP("CTavorinDlg", "&Note Length Table"), ID_VIEW_NOTE_TABLE, "Ctrl+T"},
    {QT_TRANSLATE_NOOP("CTavorinDlg", "&Listen"), ID_VIEW_LISTEN, "Ctrl+L"},
    {QT_TRANSLATE_NOOP("CTavorinDlg", "&Sync"), ID_VIEW_SYNC, "Ctrl+K"},
};
// The About text is the same, letter for letter and in the same context, as the one
// LoadResourceString returns for IDS_ABOUTBOX, so one translation serves both. Change the two
// together.
const MenuItemTemplate kHelpMenu[] = {
    {QT_TRANSLATE_NOOP("CTavorinDlg", "Tavorin &Manual"), ID_HELP_MANUAL, "F1"},
    {QT_TRANSLATE_NOOP("CTavorinDlg", "&About Tavorin..."), ID_HELP_ABOUT, nullptr},
};

// A new menu needs its item array defined above and a row here. The access keys F, P, V and H must
// stay distinct, or Alt with the letter no longer opens one menu directly.
const MenuTemplate kMainMenu[] = {
    {QT_TRANSLATE_NOOP("CTavorinDlg", "&File"), kFileMenu},
    {QT_TRANSLATE_NOOP("CTavorinDlg", "&Preferences"), kPreferencesMenu},
    {QT_TRANSLATE_NOOP("CTavorinDlg", "&View"), kViewMenu},
    {QT_TRANSLATE_NOOP("CTavorinDlg", "&Help"), kHelpMenu},
};

// The licence, and under it the credits the libraries' licences ask for,
// lines that break at the box's width.
const ControlTemplate kAboutControls[] = {
    {IDC_ABOUT_ICON, K::Icon, "", 11, 17, 20, 20, kNoStyle, QT_TRANSLATE_NOOP("CAboutDlg", "Tavorin")},
    // The About box writes the version into its line.
    {IDC_ABOUT_VERSION, K::Static, "", 40, 9, 119, 8, G, nullptr},
    {IDOK, K::PushButton, QT_TRANSLATE_NOOP("CAboutDlg", "OK"), 313, 7, 50, 14, kDefaultButton | G | T, nullptr},
    {IDC_ABOUT_MAKER, K::Static, QT_TRANSLATE_NOOP("CAboutDlg", "Quelbrook Audio Tools"), 40, 18, 119, 8, G, nullptr},
    {IDC_ABOUT_NOTICE, K::Static, QT_TRANSLATE_NOOP("CAboutDlg", "Tempo calculators for music production."), 40, 27,
     135, 8, G, nullptr},
    {IDC_ABOUT_CONTACT, K::Static, QT_TRANSLATE_NOOP("CAboutDlg", "Feedback: the Quelbrook support desk"), 40, 36, 135,
     8, G, nullptr},
    {IDC_ABOUT_LICENCE, K::Static,
     QT_TRANSLATE_NOOP("CAboutDlg",
                       "Licensed under the GNU General Public License, version 2 or later; it comes with no warranty."),
     40, 50, 323, 8, G, nullptr},
    // The credits of the libraries this build links (kAboutCredits), which
    // the About box writes into its lines.
    {IDC_ABOUT_CREDITS, K::Static, "", 40, 64, 323, 53, G | kWrap, nullptr},
};

// Eleven rows under a two-line header, six columns of ten characters.
const ControlTemplate kNoteTableControls[] = {
    {IDC_NOTE_TABLE_GRID, K::Table, "", 7, 7, 310, 146, T, QT_TRANSLATE_NOOP("CNoteTableDlg", "Note lengths")},
    {IDC_NOTE_TABLE_COPY_ALL, K::PushButton, QT_TRANSLATE_NOOP("CNoteTableDlg", "Copy &All"), 267, 158, 50, 14, G | T,
     QT_TRANSLATE_NOOP("CNoteTableDlg", "Copy All")},
    {IDC_NOTE_TABLE_UNIT, K::Static, "", 7, 161, 200, 8, G, nullptr},
};

// Each library linked into this build, as CMake found it linked, with its
// licence as SPDX names it.
const AboutCredit kAboutCredits[] = {
    {"qm-dsp", "GPL-2.0-or-later",
     QT_TRANSLATE_NOOP("CAboutDlg", "the Centre for Digital Music, Queen Mary University of London")},
    {"libsndfile", "LGPL-2.1-or-later", nullptr},
    // libsndfile's codecs, which a static libsndfile brings along.
#if TAVORIN_CREDIT_LIBOGG
    {"libogg", "BSD-3-Clause", nullptr},
#endif
#if TAVORIN_CREDIT_FLAC
    {"FLAC", "BSD-3-Clause", nullptr},
#endif
#if TAVORIN_CREDIT_LIBVORBIS
    {"libvorbis", "BSD-3-Clause", nullptr},
#endif
#if TAVORIN_CREDIT_OPUS
    {"Opus", "BSD-3-Clause", nullptr},
#endif
    // FFmpeg decodes what libsndfile does not where it is built in, under
    // the licence its build states: the LGPL where it has none of its GPL
    // parts, the GPL as Debian builds it.
#if TAVORIN_FFMPEG && TAVORIN_FFMPEG_LGPL
    {"FFmpeg", "LGPL-2.1-or-later", nullptr},
#elif TAVORIN_FFMPEG
    {"FFmpeg", "GPL-2.0-or-later", nullptr},
#else
    {"libmpg123", "LGPL-2.1", nullptr},
#endif
    {"FFTW", "GPL-2.0-or-later", nullptr},
    {"TagLib", "LGPL-2.1 OR MPL-1.1", nullptr},
#if TAVORIN_CREDIT_LIBACL
    {"libacl", "LGPL-2.1-or-later", nullptr},
#endif
#if TAVORIN_CREDIT_LIBCAP
    {"libcap", "BSD-3-Clause OR GPL-2.0-only", nullptr},
#endif
    // Listening: capture, and the queue it hands the sound on through.
#if TAVORIN_CREDIT_RTAUDIO
    {"RtAudio", "MIT", nullptr},
#endif
#if TAVORIN_CREDIT_READERWRITERQUEUE
    {"readerwriterqueue", "BSD-2-Clause", nullptr},
#endif
    {"Qt", "LGPL-3.0", nullptr},
};

}  // namespace

// The span views a static array, so it stays valid for the whole run and the caller owns nothing.
// Its length is fixed at compile time by the #if rows: with every TAVORIN_ macro 0 or undefined it
// has six entries, from qm-dsp to Qt, with libmpg123 in FFmpeg's place. Exactly one of those two
// is present in any build.
std::span<const AboutCredit> AboutCredits() { return kAboutCredits; }

// The size leaves a margin of 7 around the controls: the lowest group box ends at 7 + 219 = 226
// across and 96 + 96 = 192 down, against 233 by 199. Move both when the layout grows. The last
// field matches the context the main controls and menus are marked with. A const object is private
// to its source file unless first declared extern, so the include of forms.h is what lets other
// files link to these templates.
const DialogTemplate kTavorinDialogTemplate = {
    QT_TRANSLATE_NOOP("CTavorinDlg", "Quelbrook Tavorin"), 233, 199, kMainControls, kMainMenu, true, "CTavorinDlg"};
// The credits box ends at 40 + 323 = 363 across and 64 + 53 = 117 down, again 7 short of the
// edges. Its height is fixed while the number of credits varies by build, so if added libraries
// need more lines, raise the 53 and the 124 by the same amount. The empty braces mean no menu.
const DialogTemplate kAboutDialogTemplate = {
    QT_TRANSLATE_NOOP("CAboutDlg", "About Tavorin"), 370, 124, kAboutControls, {}, false, "CAboutDlg"};
// The table titles itself with the tempo it shows.
const DialogTemplate kNoteTableDialogTemplate = {"", 324, 179, kNoteTableControls, {}, false, "CNoteTableDlg"};

// Gives a pointer to a string literal: it lasts for the whole run, must not be freed, and is still
// English, so the caller does the translating.
const char* LoadResourceString(int id) {
    switch (id) {
        case IDS_ABOUTBOX:
            // The macro expands to the bare text; it only lets Qt's lupdate tool collect it under
            // CTavorinDlg.
            return QT_TRANSLATE_NOOP("CTavorinDlg", "&About Tavorin...");
        // An empty text rather than a null pointer, so a caller can build a string from the result
        // without checking it. A number added without a case here shows up as a blank text.
        default: return "";
    }
}
