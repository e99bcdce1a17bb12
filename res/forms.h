#pragma once

#include "dialog_template.h"

// The main window (template 102 with menu 130), the About box (100) and the
// box that shows a detected tempo (104).
extern const DialogTemplate kTavorinDialogTemplate;
extern const DialogTemplate kAboutDialogTemplate;
extern const DialogTemplate kTempoResultTemplate;
// The note length table beside the main window (103).
extern const DialogTemplate kNoteTableDialogTemplate;

// The string table; an unknown number gives "".
const char* LoadResourceString(int id);
