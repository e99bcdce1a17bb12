#pragma once

// A dialog described as data: controls with their numbers, kinds, texts and
// rectangles in dialog units, in template order, which is also the tab
// order. CDialog turns a template into widgets. Texts are written in English
// and shown in the user's language: each is looked up in the translation
// context its template names (mark them QT_TRANSLATE_NOOP with that context).

#include <span>

// The codes a dialog ends with; IDOK is also the number of an OK button.
enum { IDOK = 1, IDCANCEL = 2 };

enum class ControlKind {
    PushButton,
    Edit,
    Static,
    GroupBox,
    CheckBox,
    Radio,
    Spin,  // arrows whose buddy is the control before them
    Icon,  // the program icon
    Table, // a grid of read-only cells with row and column headers, filled by the dialog
};

// Style bits of a control.
enum ControlStyle : unsigned {
    kNoStyle = 0,
    kGroup = 1u << 0,          // begins a group; a radio group runs to the next one
    kTabStop = 1u << 1,
    kDefaultButton = 1u << 2,
    kHidden = 1u << 3,
    kDisabled = 1u << 4,
    kCentered = 1u << 5,       // a group box's caption
    kNameFollowsText = 1u << 6, // accessible name is `accessibleName` + the shown text
    kWrap = 1u << 7,           // a static's text breaks into lines at its width, from its top
};

struct ControlTemplate {
    int id;
    ControlKind kind;
    const char* text;
    int x, y, cx, cy;  // dialog units
    unsigned style;
    const char* accessibleName;  // what a screen reader announces; nullptr: the text
};

struct MenuItemTemplate {
    const char* text;  // with its mnemonic
    int command;       // none (0) for an item that opens a submenu
    const char* shortcut;  // a portable key sequence such as "Ctrl+O"; nullptr: none
    // A choice among the run of radio items it stands in, of which one at a
    // time is checked: choosing it checks it, as CDialog::CheckMenuRadioItem does.
    bool radio = false;
    // Not empty: the item opens these, and gives no command of its own.
    std::span<const MenuItemTemplate> submenu = {};
};

struct MenuTemplate {
    const char* text;
    std::span<const MenuItemTemplate> items;
};

struct DialogTemplate {
    const char* caption;
    int cx, cy;  // client area below the menu, in dialog units
    std::span<const ControlTemplate> controls;
    std::span<const MenuTemplate> menu;  // empty: no menu bar
    bool minimizeBox;  // a maximise box there never is: the frame does not resize
    // Where the caption, the controls' texts and accessible names and the
    // menu are translated; nullptr: shown as written.
    const char* context = nullptr;
};
