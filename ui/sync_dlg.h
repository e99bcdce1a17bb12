#pragma once

// The "Sync" window: Tavorin in a Link session with the other programs on
// the network. "Join Link session" (remembered) joins or leaves; the window
// shows the peers, the session's tempo, whoever set it, and the beat within
// the bar as it moves. Joined, a steady tap tempo, a tempo box's Send to
// Link and the Listening window's Drive the session give the session its
// tempo, through this window; "Use for note / measure" hands the session's
// tempo to the note calculator as the tap tempo's check box does. MIDI
// clock goes to the output chosen, at the session's tempo while joined and
// at the tapped tempo else, with Start, Stop and Continue.
//
// Link is loaded when the session is first joined: the window is made when
// it is first opened or when the remembered choice asks to join, after the
// main window is up; MIDI's libraries when the window first shows. Link runs
// on threads of its own, the clock on a thread or callback of its own; the
// window reads the session's state on a timer and never waits for the
// network.

#include <QCoreApplication>
#include <QString>
#include <QWidget>

#include <memory>
#include <string>

#include "link_module.h"
#include "midi_module.h"
#include "sync_session.h"
#include "tempo_moves.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QTimer;

class CSyncDlg : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(CSyncDlg)

public:
    // A window of its own beside `parent`'s; `make` makes the session when
    // it is first joined, `outputs` the MIDI outputs when it first shows.
    CSyncDlg(SyncSessionMaker make, MidiOutputsMaker outputs, CTempoMoves::UseTempo use, QWidget* parent = nullptr);
    ~CSyncDlg() override;

    // As the check box does: joining makes the session on first use, and
    // the choice is remembered for the next start.
    void SetJoined(bool joined);
    bool IsJoined() const;
    // The session's tempo from now on; nothing unless joined.
    void SendTempo(double bpm);
    // A tapped tempo whose last tap fell at `lastTap`: a beat of the session
    // falls there too.
    void SendTaps(double bpm, CSyncSession::Clock::time_point lastTap);
    // Tavorin's own tempo, which the clock follows out of a session.
    void SetTappedTempo(double bpm);

    // Between readings of the session's state while joined.
    static constexpr int kRefreshMs = 40;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void OnJoin(bool checked);
    void OnUseNoteMeasure(bool checked);
    void Refresh();
    void ShowProblem(const QString& problem);
    void ListOutputs();
    void OnClock(void (CMidiClock::*command)());
    double ClockBpm() const;
    void ShowClock();

    SyncSessionMaker m_make;
    CTempoMoves::UseTempo m_use;
    std::unique_ptr<CSyncSession> m_pSession;
    QString m_strUsedBpm;  // the session's tempo as last handed to the note calculator
    MidiOutputsMaker m_makeOutputs;
    std::unique_ptr<CMidiOutputs> m_pOutputs;
    std::unique_ptr<CMidiClock> m_pClock;  // open on the output chosen, from the first Start or Continue
    double m_dTappedBpm = 0.0;
    double m_dClockBpm = 0.0;  // the clock's tempo as last set
    bool m_bRunning = false;

    QCheckBox* m_join = nullptr;
    QLabel* m_peers = nullptr;
    QLabel* m_tempo = nullptr;
    QLabel* m_beat = nullptr;
    QProgressBar* m_phase = nullptr;
    QCheckBox* m_useNoteMeasure = nullptr;
    QLabel* m_problem = nullptr;
    QComboBox* m_output = nullptr;
    QLabel* m_clockLine = nullptr;
    QTimer* m_refresh = nullptr;
};
