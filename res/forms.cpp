#include "forms.h"

#include "release_version.h"
#include "resource.h"

namespace {

using K = ControlKind;
constexpr unsigned G = kGroup;
constexpr unsigned T = kTabStop;

// Template order is the tab order. Every label begins a group, so each run
// of radios between two group starts is one radio group.
const ControlTemplate kMainControls[] = {
    {IDOK, K::PushButton, "OK", 13, 174, 50, 14, kDefaultButton | kHidden | kDisabled | T, nullptr},
    {IDC_ORIGINAL_BPM, K::Edit, "", 13, 23, 45, 14, T, "Original BPM"},
    {IDC_TARGET_BPM, K::Edit, "", 92, 23, 45, 14, T, "Target BPM"},
    {IDC_STRETCH_PCT, K::Edit, "", 173, 23, 45, 14, T, "Stretch %"},
    {IDC_STATIC_ORIGINAL_BPM, K::Static, "Original BPM", 13, 15, 42, 8, G, nullptr},
    {IDC_STATIC_TARGET_BPM, K::Static, "Target BPM", 92, 14, 39, 8, G, nullptr},
    {IDC_STATIC_STRETCH_PCT, K::Static, "Stretch %", 173, 14, 31, 8, G, nullptr},
    {IDC_GROUP_TIMESTRETCH, K::GroupBox, "Timestretch Calculator", 7, 3, 218, 42, kNoStyle, nullptr},
    {IDC_TAP_TEMPO, K::PushButton, "Tap Tempo", 13, 60, 50, 14, T, "Tap Tempo"},
    {IDC_TAP_TEMPO_BPM, K::Static, "0", 71, 63, 33, 8, G | kNameFollowsText, "Tapped BPM "},
    {IDC_USE_NOTE_MEASURE, K::CheckBox, "Use for note / measure", 13, 78, 89, 10, T, "Use for note / measure"},
    {IDC_GROUP_BPM_CALCULATOR, K::GroupBox, "BPM Calculator", 7, 48, 99, 44, kNoStyle, nullptr},
    {IDC_ROUNDING_WHOLE, K::Radio, "1", 124, 57, 20, 10, G, "Round to whole BPM"},
    {IDC_ROUNDING_HALF, K::Radio, "1/2", 124, 67, 27, 10, kNoStyle, "Round to half BPM"},
    {IDC_ROUNDING_TENTH, K::Radio, "1/10", 124, 77, 31, 10, kNoStyle, "Round to tenth BPM"},
    {IDC_GROUP_BPM_ROUNDING, K::GroupBox, "BPM Rounding", 112, 48, 56, 44, kCentered, nullptr},
    {IDC_SAMPLE_RATE_44100, K::Radio, "44100", 180, 57, 36, 10, G, "Sample rate 44100"},
    {IDC_SAMPLE_RATE_48000, K::Radio, "48000", 180, 67, 36, 10, kNoStyle, "Sample rate 48000"},
    {IDC_SAMPLE_RATE_96000, K::Radio, "96000", 180, 77, 36, 10, kNoStyle, "Sample rate 96000"},
    {IDC_GROUP_SAMPLE_RATE, K::GroupBox, "Sample Rate", 174, 48, 52, 44, kCentered, nullptr},
    {IDC_NOTE_LENGTH_BPM, K::Edit, "", 13, 115, 40, 14, T, "Note and measure BPM"},
    {IDC_STATIC_NOTE_LENGTH_BPM, K::Static, "BPM", 14, 107, 16, 8, G, nullptr},
    {IDC_NOTE_1, K::Radio, "1", 64, 117, 20, 10, G, "Whole note"},
    {IDC_NOTE_2, K::Radio, "2", 84, 117, 20, 10, kNoStyle, "Half note"},
    {IDC_NOTE_4, K::Radio, "4", 104, 117, 20, 10, kNoStyle, "Quarter note"},
    {IDC_NOTE_8, K::Radio, "8", 124, 117, 20, 10, kNoStyle, "Eighth note"},
    {IDC_NOTE_16, K::Radio, "16", 144, 117, 24, 10, kNoStyle, "Sixteenth note"},
    {IDC_NOTE_32, K::Radio, "32", 167, 117, 24, 10, kNoStyle, "Thirty-second note"},
    {IDC_NOTE_64, K::Radio, "64", 191, 117, 24, 10, kNoStyle, "Sixty-fourth note"},
    {IDC_NOTE_NORMAL, K::Radio, "Normal", 64, 133, 38, 10, G, "Normal"},
    {IDC_NOTE_TRIPLET, K::Radio, "Triplet", 124, 133, 35, 10, kNoStyle, "Triplet"},
    {IDC_NOTE_DOTTED, K::Radio, "Dotted", 173, 133, 37, 10, kNoStyle, "Dotted"},
    {IDC_NOTE_LENGTH, K::Edit, "", 13, 156, 57, 14, T, "Note length"},
    {IDC_STATIC_NOTE_LENGTH, K::Static, "Notes", 14, 148, 20, 8, G, nullptr},
    {IDC_MEASURE_LENGTH, K::Edit, "", 131, 156, 56, 14, T, "Measure length"},
    {IDC_STATIC_MEASURE_LENGTH, K::Static, "Measures", 132, 148, 32, 8, G, nullptr},
    {IDC_NUMBER_OF_MEASURES, K::Edit, "", 191, 156, 18, 14, G | T, "Number of measures"},
    {IDC_SPIN_MEASURES, K::Spin, "Spin1", 211, 156, 10, 14, kNoStyle, "Number of measures arrows"},
    {IDC_MILLISECONDS, K::Radio, "Milliseconds", 71, 179, 54, 10, G, "Milliseconds"},
    {IDC_SAMPLES, K::Radio, "Samples", 133, 179, 43, 10, kNoStyle, "Samples"},
    {IDC_GROUP_NOTE_MEASURE, K::GroupBox, "Note and Measures Length Calculator", 7, 96, 219, 96, kNoStyle, nullptr},
    {IDC_NUMBER_OF_NOTES, K::Edit, "", 75, 156, 19, 14, G | T, "Number of notes"},
    {IDC_SPIN_NOTES, K::Spin, "Spin1", 96, 156, 11, 14, kNoStyle, "Number of notes arrows"},
};

const MenuItemTemplate kFileMenu[] = {
    {"&Open Audio File…", ID_FILE_OPEN_AUDIO, "Ctrl+O"},
    {"E&xit", ID_FILE_EXIT, nullptr},
};
const MenuItemTemplate kPreferencesMenu[] = {{"&Save Settings", ID_PREFERENCES_SAVESETTINGS, nullptr}};
const MenuItemTemplate kViewMenu[] = {{"&Note Length Table", ID_VIEW_NOTE_TABLE, "Ctrl+T"}};
const MenuItemTemplate kHelpMenu[] = {{"&About Tavorin...", ID_HELP_ABOUT, nullptr}};

const MenuTemplate kMainMenu[] = {
    {"&File", kFileMenu},
    {"&Preferences", kPreferencesMenu},
    {"&View", kViewMenu},
    {"&Help", kHelpMenu},
};

// The licence and the credits the libraries' licences ask for, each a line
// of its own under the description's lines.
const ControlTemplate kAboutControls[] = {
    {IDC_ABOUT_ICON, K::Icon, "", 11, 17, 20, 20, kNoStyle, "Tavorin"},
    {IDC_ABOUT_VERSION, K::Static, "Tavorin Version " TAVORIN_RELEASE_VERSION, 40, 9, 119, 8, G, nullptr},
    {IDOK, K::PushButton, "OK", 313, 7, 50, 14, kDefaultButton | G | T, nullptr},
    {IDC_ABOUT_MAKER, K::Static, "Quelbrook Audio Tools", 40, 18, 119, 8, G, nullptr},
    {IDC_ABOUT_NOTICE, K::Static, "Tempo calculators for music production.", 40, 27, 135, 8, G, nullptr},
    {IDC_ABOUT_CONTACT, K::Static, "Feedback: the Quelbrook support desk", 40, 36, 135, 8, G, nullptr},
    {IDC_ABOUT_LICENCE, K::Static,
     "Licensed under the GNU General Public License, version 2 or later; it comes with no warranty.", 40, 50, 323, 8,
     G, nullptr},
    {IDC_ABOUT_CREDIT_QMDSP, K::Static,
     "Uses qm-dsp by the Centre for Digital Music, Queen Mary University of London (GPL-2.0-or-later).", 40, 64,
     323, 8, G, nullptr},
    {IDC_ABOUT_CREDIT_SNDFILE, K::Static, "Uses libsndfile (LGPL-2.1-or-later).", 40, 73, 323, 8, G, nullptr},
    {IDC_ABOUT_CREDIT_MPG123, K::Static, "Uses libmpg123 (LGPL-2.1).", 40, 82, 323, 8, G, nullptr},
    {IDC_ABOUT_CREDIT_FFTW, K::Static, "Uses FFTW (GPL-2.0-or-later).", 40, 91, 323, 8, G, nullptr},
    {IDC_ABOUT_CREDIT_QT, K::Static, "Uses Qt (LGPL-3.0).", 40, 100, 323, 8, G, nullptr},
};

// Eleven rows under a two-line header, six columns of ten characters.
const ControlTemplate kNoteTableControls[] = {
    {IDC_NOTE_TABLE_GRID, K::Table, "", 7, 7, 310, 146, T, "Note lengths"},
    {IDC_NOTE_TABLE_COPY_ALL, K::PushButton, "Copy &All", 267, 158, 50, 14, G | T, "Copy All"},
    {IDC_NOTE_TABLE_UNIT, K::Static, "", 7, 161, 200, 8, G, nullptr},
};

}  // namespace

const DialogTemplate kTavorinDialogTemplate = {"Quelbrook Tavorin", 233, 199, kMainControls, kMainMenu, true};
const DialogTemplate kAboutDialogTemplate = {"About Tavorin", 370, 115, kAboutControls, {}, false};
const DialogTemplate kNoteTableDialogTemplate = {"Note Lengths at BPM", 324, 179, kNoteTableControls, {}, false};

const char* LoadResourceString(int id) {
    switch (id) {
        case IDS_ABOUTBOX: return "&About Tavorin...";
        default: return "";
    }
}
