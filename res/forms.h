#pragma once

#include "dialog_template.h"

// The main window (template 102 with menu 130) and the About box (100).
extern const DialogTemplate kTavorinDialogTemplate;
extern const DialogTemplate kAboutDialogTemplate;

// The string table; an unknown number gives "".
const char* LoadResourceString(int id);

// The program icon (128): its images among the resources, smallest first.
inline constexpr const char* kProgramIconImages[] = {
    ":/icons/tavorin-16.png",
    ":/icons/tavorin-32.png",
    ":/icons/tavorin-48.png",
};
