#pragma once

#include "dialog.h"

// The About box: the program's name, version and notices; OK or Esc close it.
class CAboutDlg : public CDialog {
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};
