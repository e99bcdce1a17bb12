#pragma once

#include <span>

#include "dialog_template.h"

// The main window (template 102 with menu 130) and the About box (100).
extern const DialogTemplate kTavorinDialogTemplate;
extern const DialogTemplate kAboutDialogTemplate;
// The note length table beside the main window (103).
extern const DialogTemplate kNoteTableDialogTemplate;

// A library the programs link, as the About box credits it.
struct AboutCredit {
    const char* name;
    const char* licence;  // as SPDX names it
    // Named beside it where its makers are credited, translated in the
    // About box's context; nullptr: none.
    const char* maker;
};

// Every library linked into this build, in the order the About box names them.
std::span<const AboutCredit> AboutCredits();

// The string table, in English, each text marked for translation in the
// context of the window that shows it; an unknown number gives "".
const char* LoadResourceString(int id);
