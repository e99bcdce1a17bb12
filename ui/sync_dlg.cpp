/*
 * Runs a window that joins a shared tempo session, shows its beat and drives a MIDI clock. The
 * session, the outputs and the clock are each made on first need and are null until then, so the
 * methods test the pointers before using them. While joined, a timer calls Refresh, which reads
 * the session once, redraws the lines and passes the tempo to the clock and, if asked, to the note
 * calculator. OnJoin starts and stops that timer, and the join check box is the one place a join
 * or leave begins.
 */
#include "sync_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <optional>
#include <utility>

#include "number_text.h"
#include "program_icon.h"
#include "resource.h"
#include "settings_store.h"
#include "spoken_line.h"

namespace {

// The tempo's figures, this many times the window's font.
constexpr double kTempoScale = 2.0;
// The phase bar's steps in a beat.
constexpr int kPhaseSteps = 100;
// A session's tempo before any is given, when no peer has one.
constexpr double kStartBpm = 120.0;

// Why the choice could not be remembered, if it could not. A choice the
// settings hold already, as at a start that joins because of it, is not
// written again.
std::optional<std::string> RememberJoined(bool joined) {
    const std::string text = joined ? "1" : "0";
    // The reading key is a temporary, gone before the writing key below is opened.
    if (CSettingsKey(CSettingsKey::kRead).ReadSetting(settings::kLinkJoined) == text) return std::nullopt;
    CSettingsKey key(CSettingsKey::kWrite);
    key.WriteSetting(settings::kLinkJoined, text);
    return key.Close();
}

}  // namespace

CSyncDlg::CSyncDlg(SyncSessionMaker make, MidiOutputsMaker outputs, CTempoMoves::UseTempo use, QWidget* parent)
    : QWidget(parent, Qt::Window), m_make(std::move(make)), m_use(std::move(use)), m_makeOutputs(std::move(outputs)) {
    setWindowTitle(tr("Sync"));
    setWindowIcon(LoadProgramIcon());
    auto* layout = new QVBoxLayout(this);

    m_join = new QCheckBox(tr("&Join Link session"), this);
    m_join->setAccessibleName(tr("Join Link session"));
    connect(m_join, &QCheckBox::toggled, this, [this](bool checked) { OnJoin(checked); });
    layout->addWidget(m_join);

    m_peers = NewPlainLine(this);
    layout->addWidget(m_peers);
    m_tempo = NewLargeLine(this, kTempoScale);
    layout->addWidget(m_tempo);

    // The beat moves many times a second: fixed names keep a screen reader
    // from reading each step out; the text says where it is.
    m_beat = NewPlainLine(this);
    m_beat->setAlignment(Qt::AlignCenter);
    m_beat->setAccessibleName(tr("Beat in the bar"));
    layout->addWidget(m_beat);
    m_phase = new QProgressBar(this);
    // One step is a hundredth of a beat: a bar of 4 beats would run from 0 to 400.
    m_phase->setRange(0, static_cast<int>(CSyncSession::kQuantum) * kPhaseSteps);
    m_phase->setTextVisible(false);
    m_phase->setAccessibleName(tr("Beat in the bar"));
    layout->addWidget(m_phase);

    m_useNoteMeasure = new QCheckBox(tr("&Use for note / measure"), this);
    m_useNoteMeasure->setAccessibleName(tr("Use for note / measure"));
    connect(m_useNoteMeasure, &QCheckBox::toggled, this, [this](bool checked) { OnUseNoteMeasure(checked); });
    layout->addWidget(m_useNoteMeasure);

    m_problem = NewPlainLine(this);
    m_problem->setWordWrap(true);
    m_problem->hide();
    layout->addWidget(m_problem);

    auto* clock = new QGroupBox(tr("MIDI clock"), this);
    auto* clockLayout = new QVBoxLayout(clock);
    auto* outputRow = new QHBoxLayout;
    auto* outputLabel = new QLabel(tr("Clock &output:"), clock);
    m_output = new QComboBox(clock);
    m_output->setAccessibleName(tr("Clock output"));
    m_output->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    outputLabel->setBuddy(m_output);
    // Another output: the clock there starts afresh with the next Start.
    connect(m_output, &QComboBox::currentIndexChanged, this, [this] {
        // With the clock gone, ShowClock blanks the line, and the next button press opens the
        // newly chosen output in OnClock. ListOutputs blocks this signal, so merely listing the
        // outputs again does not end a clock.
        m_pClock.reset();
        m_bRunning = false;
        ShowClock();
    });
    outputRow->addWidget(outputLabel);
    outputRow->addWidget(m_output, 1);
    clockLayout->addLayout(outputRow);
    auto* transport = new QHBoxLayout;
    struct SCommandButton {
        const char* text;
        const char* name;
        void (CMidiClock::*command)();
    };
    // The texts are only marked for translation here and looked up by tr in the loop: a static
    // table is filled once and would otherwise keep the language of the first window made.
    static const SCommandButton kCommands[] = {
        {QT_TR_NOOP("&Start"), QT_TR_NOOP("Start"), &CMidiClock::Start},
        {QT_TR_NOOP("S&top"), QT_TR_NOOP("Stop"), &CMidiClock::Stop},
        {QT_TR_NOOP("&Continue"), QT_TR_NOOP("Continue"), &CMidiClock::Continue},
    };
    for (const SCommandButton& c : kCommands) {
        QPushButton* button = CTempoMoves::MakeButton(tr(c.text), tr(c.name), clock);
        connect(button, &QPushButton::clicked, this, [this, command = c.command] { OnClock(command); });
        transport->addWidget(button);
    }
    transport->addStretch();
    clockLayout->addLayout(transport);
    m_clockLine = NewPlainLine(clock);
    clockLayout->addWidget(m_clockLine);
    layout->addWidget(clock);
    layout->addStretch();

    m_refresh = new QTimer(this);
    m_refresh->setInterval(kRefreshMs);
    connect(m_refresh, &QTimer::timeout, this, [this] { Refresh(); });
    // The timer is not started here; OnJoin does that. This one call puts the lines into their
    // state outside a session.
    Refresh();
}

// Members go in reverse order of declaration: the clock before the outputs that opened it, and
// both before the session. The child widgets go last, with the QWidget base.
CSyncDlg::~CSyncDlg() = default;

// A plain QWidget does not close on Escape by itself. Closing only hides this window, so a joined
// session, its timer and a running clock go on.
void CSyncDlg::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CSyncDlg::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    ListOutputs();
}

// Goes through the check box, whose toggled signal runs OnJoin; asking for the state it already
// has emits nothing and so does nothing.
void CSyncDlg::SetJoined(bool joined) { m_join->setChecked(joined); }

void CSyncDlg::SetTappedTempo(double bpm) {
    // Stored while joined too, though ClockBpm then answers with the session's tempo. A value of 0
    // counts as no tapped tempo.
    m_dTappedBpm = bpm;
    ShowClock();
}

// The outputs as they are now; the one chosen before stays chosen if it is
// still there. The first is a port of Tavorin's own.
void CSyncDlg::ListOutputs() {
    std::string failure;
    // A failed attempt leaves the pointer null, so the next show tries again, and a reason shown
    // below always belongs to this call.
    if (!m_pOutputs) m_pOutputs = m_makeOutputs(failure);
    const QString chosen = m_output->currentData().toString();
    // Clearing and refilling the box change its current index; unblocked, each change would drop
    // the open clock. The choice is read above, before the clearing loses it.
    const QSignalBlocker quiet(m_output);
    m_output->clear();
    m_output->addItem(tr("A port of Tavorin's own"), QString());
    if (m_pOutputs) {
        for (const SMidiPort& port : m_pOutputs->Ports()) {
            const QString name = QString::fromStdString(port.strName);
            // The item shows the name with its API, but its data is the name alone: that is what
            // findData matches below and what OnClock passes to Open.
            m_output->addItem(tr("%1 (%2)").arg(name, QString::fromStdString(port.strApi)), name);
        }
    }
    const int index = m_output->findData(chosen);
    m_output->setCurrentIndex(index >= 0 ? index : 0);
    // Each output shown whole: the list, and with it the window, grows to
    // the longest, which the outputs listed after the window showed may be.
    m_output->setMinimumWidth(m_output->sizeHint().width());
    m_output->setEnabled(m_pOutputs != nullptr);
    if (!m_pOutputs) {
        const QString problem = tr("MIDI clock cannot be sent: %1").arg(QString::fromStdString(failure));
        ShowLine(*m_clockLine, problem, problem);
    }
}

// The session's tempo while joined, else the tapped one, else 120 BPM.
double CSyncDlg::ClockBpm() const {
    if (IsJoined()) return m_pSession->State(CSyncSession::Clock::now()).dBpm;
    return m_dTappedBpm > 0.0 ? m_dTappedBpm : kStartBpm;
}

void CSyncDlg::OnClock(void (CMidiClock::*command)()) {
    if (!m_pOutputs) return;
    // The first press of any of the three buttons opens the clock; later presses reuse it until
    // another output is chosen.
    if (!m_pClock) {
        std::string failure;
        // Noted at opening, so that ShowClock sets the tempo again only if it has changed since.
        m_dClockBpm = ClockBpm();
        m_pClock = m_pOutputs->Open(m_output->currentData().toString().toStdString(), m_dClockBpm, failure);
        if (!m_pClock) {
            const QString problem = tr("MIDI clock cannot be sent: %1").arg(QString::fromStdString(failure));
            ShowLine(*m_clockLine, problem, problem);
            return;
        }
    }
    (m_pClock.get()->*command)();
    m_bRunning = command != &CMidiClock::Stop;
    ShowClock();
}

// The clock follows the tempo from its next pulse; the line says where it is.
void CSyncDlg::ShowClock() {
    if (!m_pClock) {
        // Without outputs the line holds the reason ListOutputs put there, which blanking would
        // wipe out.
        if (m_pOutputs) ShowLine(*m_clockLine, QString(), QString());
        return;
    }
    const double bpm = ClockBpm();
    // While joined this is reached at every refresh, so the tempo is set only on a change. The
    // full value is compared, not the figure shown: from 120.00 to 120.04 the clock follows,
    // though the line still reads 120.0.
    if (bpm != m_dClockBpm) {
        m_pClock->SetTempo(bpm);
        m_dClockBpm = bpm;
    }
    const QString figure = QString::fromStdString(tavorin::FixedText(bpm, 1));
    const QString line =
        m_bRunning ? tr("Clock at %1 BPM, playing").arg(figure) : tr("Clock at %1 BPM, stopped").arg(figure);
    ShowLine(*m_clockLine, line, line);
}

// Both are needed: the session object is kept after leaving, and the box is already ticked while
// OnJoin is still making the session.
bool CSyncDlg::IsJoined() const { return m_pSession && m_join->isChecked(); }

void CSyncDlg::OnJoin(bool checked) {
    QString problem;
    if (checked && !m_pSession) {
        std::string failure;
        m_pSession = m_make(kStartBpm, failure);
        if (!m_pSession) {
            problem = tr("Link cannot be loaded: %1").arg(QString::fromStdString(failure));
            // Unticking would otherwise call OnJoin again from inside itself. From here the call
            // carries on as a leave.
            const QSignalBlocker quiet(m_join);
            m_join->setChecked(false);
            checked = false;
        }
    }
    if (m_pSession) m_pSession->SetJoined(checked);
    if (checked) {
        m_refresh->start();
    } else {
        m_refresh->stop();
    }
    // After a failed load the stored choice is left alone, so a remembered wish to join is tried
    // again at the next start.
    if (problem.isEmpty()) {
        if (const std::optional<std::string> failure = RememberJoined(checked)) {
            problem = tr("The choice could not be remembered: %1").arg(QString::fromStdString(*failure));
        }
    }
    ShowProblem(problem);
    Refresh();
}

void CSyncDlg::SendTempo(double bpm) {
    if (!IsJoined()) return;
    m_pSession->ProposeTempo(bpm);
    // Shows the result at once instead of at the timer's next turn.
    Refresh();
}

void CSyncDlg::SendTaps(double bpm, CSyncSession::Clock::time_point lastTap) {
    if (!IsJoined()) return;
    m_pSession->ProposeTempo(bpm);
    m_pSession->SetBeatAt(lastTap);
    Refresh();
}

void CSyncDlg::OnUseNoteMeasure(bool checked) {
    // Forgetting the last tempo handed over makes the next Refresh hand it over again, even if the
    // session's tempo has not moved.
    m_strUsedBpm.clear();
    if (checked) Refresh();
}

void CSyncDlg::Refresh() {
    if (!IsJoined()) {
        ShowLine(*m_peers, QString(), QString());
        const QString away = tr("Not in a Link session");
        ShowLine(*m_tempo, away, away);
        m_beat->clear();
        m_beat->setAccessibleDescription(QString());
        m_phase->setValue(0);
        // Only disabled, not unticked, so the choice takes effect again on rejoining.
        m_useNoteMeasure->setEnabled(false);
        return;
    }
    // Read once, so that the peers, tempo and beat shown belong to the same moment.
    const SSessionState state = m_pSession->State(CSyncSession::Clock::now());
    const QString peers = tr("Peers: %1").arg(QString::number(state.nPeers));
    ShowLine(*m_peers, peers, peers);
    const QString bpm = QString::fromStdString(tavorin::FixedText(state.dBpm, 1));
    const QString tempo = tr("Session tempo: %1 BPM").arg(bpm);
    // Only a change is announced: the name changes with the text alone.
    ShowLine(*m_tempo, tempo, tempo);
    // The phase counts beats from 0: 2.75 is beat 3, and 275 on the phase bar.
    const int beat = static_cast<int>(std::floor(state.dPhase)) + 1;
    const QString where = tr("Beat %1 of %2").arg(QString::number(beat), QString::number(CSyncSession::kQuantum));
    // At 120 BPM a beat lasts 500 ms, some twelve refreshes, and the text changes on just one of
    // them.
    if (m_beat->text() != where) {
        m_beat->setText(where);
        m_beat->setAccessibleDescription(where);
    }
    m_phase->setValue(static_cast<int>(std::lround(state.dPhase * kPhaseSteps)));
    m_useNoteMeasure->setEnabled(true);
    ShowClock();
    // Compared as shown, to one decimal: a drift from 120.01 to 120.04 does not disturb the note
    // calculator.
    if (m_useNoteMeasure->isChecked() && bpm != m_strUsedBpm) {
        // Noted before the call, so that a Refresh reached from within it would not hand over the
        // same tempo again.
        m_strUsedBpm = bpm;
        m_use(IDC_NOTE_LENGTH_BPM, bpm.toStdString());
    }
}

// An empty problem clears the name as well as hiding the line, so the same problem coming back
// later counts as a change and is announced again.
void CSyncDlg::ShowProblem(const QString& problem) {
    ShowLine(*m_problem, problem, problem);
    m_problem->setVisible(!problem.isEmpty());
}
