#pragma once

// A detected tempo as a person takes it up: the number, and its range when
// it varies; the range it was to be found within, when one was asked for;
// when the analyser is unsure, a line that says so and names the likeliest
// other tempi, each with a button that makes it the tempo shown; and under
// them the moves and hand-overs of tempo_moves.h. A piece of any window
// that shows a tempo detected in a file.

#include <QCoreApplication>
#include <QWidget>
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "tempo_analysis.h"
#include "tempo_moves.h"

class QLabel;
class QPushButton;

class CTempoReadout : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(CTempoReadout)

public:
    // Puts `text` into the main window's field `fieldId` as typing it would.
    using UseTempo = CTempoMoves::UseTempo;

    CTempoReadout(const DetectedTempo& tempo, UseTempo use, QWidget* parent = nullptr);

    // Shows `tempo` as detected: moves and choices made before are forgotten.
    void SetTempo(const DetectedTempo& tempo);
    // Gives the keyboard to Use as Original BPM, the likeliest next step.
    void FocusFirstUse();
    // The tempo shown, to the tenth, as it is handed over.
    std::string BpmText() const;

    // The most other tempi the doubt line names, each with its button.
    static constexpr std::size_t kMostOthers = 3;

private:
    void Choose(std::size_t candidate);
    void Show();
    double Held(double bpm) const;

    DetectedTempo m_detected;
    // The detected tempo first, then the others the doubt line may name;
    // never empty.
    std::vector<double> m_candidates;
    std::size_t m_chosen = 0;  // the tempo shown is this candidate, moved

    QLabel* m_tempoLine = nullptr;
    QLabel* m_withinLine = nullptr;
    QLabel* m_doubtLine = nullptr;
    std::array<QPushButton*, kMostOthers> m_otherButtons{};  // in the order the doubt line names them
    std::vector<std::size_t> m_named;  // the candidate each shown button chooses
    CTempoMoves* m_moves = nullptr;
};
