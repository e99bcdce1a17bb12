#pragma once

// The buttons under a detected tempo: those that move it to another
// metrical reading (an octave, or three against two as between a dotted
// beat and a straight one), and those that hand the tempo shown to one of
// the main window's calculators. The owner shows the tempo; this keeps the
// ratio it is moved by.

#include <QWidget>

#include <functional>
#include <string>

class QPushButton;

class CTempoMoves : public QWidget {
public:
    // Puts `text` into the main window's field `fieldId` as typing it would.
    using UseTempo = std::function<void(int fieldId, const std::string& text)>;

    // `shown`: the tempo shown, to the tenth, as it is handed over;
    // `moved`: called after each move, to show the tempo anew.
    CTempoMoves(UseTempo use, std::function<std::string()> shown, std::function<void()> moved,
                QWidget* parent = nullptr);

    // `bpm` moved by every ratio pressed since the last Reset.
    double Held(double bpm) const;
    void Reset();
    // Gives the keyboard to Use as Original BPM, the likeliest next step.
    void FocusFirstUse();
    // A button with this accessible name, made a button of the same look.
    static QPushButton* MakeButton(const QString& text, const QString& name, QWidget* parent);

private:
    UseTempo m_use;
    std::function<std::string()> m_shown;
    std::function<void()> m_moved;
    // The tempo shown is the owner's times 2^m_twos * 3^m_threes. Counted,
    // not multiplied in at each press, so that any way back to the same
    // ratio gives the same tempo to every digit.
    int m_twos = 0;
    int m_threes = 0;
    QPushButton* m_firstUse = nullptr;
};
