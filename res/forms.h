#pragma once

#include "dialog_template.h"

// The main window (template 102 with menu 130) and the About box (100).
extern const DialogTemplate kTavorinDialogTemplate;
extern const DialogTemplate kAboutDialogTemplate;
// The note length table beside the main window (103).
extern const DialogTemplate kNoteTableDialogTemplate;

// The string table, in English, each text marked for translation in the
// context of the window that shows it; an unknown number gives "".
const char* LoadResourceString(int id);
