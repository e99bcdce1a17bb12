#pragma once

#include <QByteArray>

class QWidget;

// Prepares the settings, runs the main window modally and ends the program
// when it closes. Nothing is saved at exit.
class CTavorinApp {
public:
    // Returns false: the program ends when the window does.
    bool InitInstance();

    QWidget* m_pMainWnd = nullptr;
    // An audio file named on the command line, as the bytes of its path,
    // whose tempo the window detects once it shows; empty: none.
    QByteArray m_strAudioFile;
};
