#pragma once

// The "Listening" window: the tempo of what an input of the system hears,
// live. It shows the input, a level meter, the tempo in large figures and
// how sure and how steady it is, or that it is still listening or hears no
// beat; under it the moves and hand-overs of the tempo box. Capture runs
// while the window is open, unless paused; closing it stops capture.
//
// The statuses arrive on the analysis thread and are shown on this one. A
// screen reader hears the tempo line when the tempo settles or changes, or
// the state does, never at each update: only then does its name change.

#include <QCoreApplication>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "live_source.h"
#include "steady_tempo.h"
#include "tempo_moves.h"

class CSyncDlg;
class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

class CListenDlg : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(CListenDlg)

public:
    // The Sync window while it is in a Link session, else null.
    using JoinedSession = std::function<CSyncDlg*()>;
    // A window of its own beside `parent`'s.
    CListenDlg(std::unique_ptr<CLiveSource> source, CTempoMoves::UseTempo use, JoinedSession session,
               QWidget* parent = nullptr);
    ~CListenDlg() override;

    // The level meter's range, in dB below full scale.
    static constexpr int kLowestLevelDb = -60;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Start();
    void OnInput(int index);
    void OnPause();
    void OnStatus(const SListenStatus& status);
    void ShowTempo();
    void DriveSession();
    std::string BpmText() const;

    std::unique_ptr<CLiveSource> m_pSource;
    std::vector<SInputDevice> m_vecInputs;
    bool m_bListening = false;
    bool m_bPaused = false;
    std::optional<SListenStatus> m_status;  // the latest shown
    JoinedSession m_session;
    CSteadyTempo m_steady;  // what Drive the session sends

    QComboBox* m_input = nullptr;
    QProgressBar* m_level = nullptr;
    QLabel* m_tempo = nullptr;
    QLabel* m_details = nullptr;
    QLabel* m_problem = nullptr;
    CTempoMoves* m_moves = nullptr;
    QPushButton* m_pause = nullptr;
    QCheckBox* m_drive = nullptr;
};
