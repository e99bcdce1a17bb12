#pragma once

#include <QString>

class QWidget;

// Prepares the settings, runs the main window modally and ends the program
// when it closes. Nothing is saved at exit.
class CTavorinApp {
public:
    // Returns false: the program ends when the window does.
    bool InitInstance();

    QWidget* m_pMainWnd = nullptr;
    // An audio file named on the command line, whose tempo the window
    // detects once it shows; empty: none.
    QString m_strAudioFile;
};
