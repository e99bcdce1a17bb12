#include "sync_dlg.h"

#include <QCheckBox>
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
    if (CSettingsKey(CSettingsKey::kRead).ReadSetting(settings::kLinkJoined) == text) return std::nullopt;
    CSettingsKey key(CSettingsKey::kWrite);
    key.WriteSetting(settings::kLinkJoined, text);
    return key.Close();
}

}  // namespace

CSyncDlg::CSyncDlg(SyncSessionMaker make, CTempoMoves::UseTempo use, QWidget* parent)
    : QWidget(parent, Qt::Window), m_make(std::move(make)), m_use(std::move(use)) {
    setWindowTitle(tr("Sync"));
    setWindowIcon(LoadProgramIcon());
    auto* layout = new QVBoxLayout(this);

    m_join = new QCheckBox(tr("&Join Link session"), this);
    m_join->setAccessibleName(tr("Join Link session"));
    connect(m_join, &QCheckBox::toggled, this, [this](bool checked) { OnJoin(checked); });
    layout->addWidget(m_join);

    m_peers = NewPlainLine(this);
    layout->addWidget(m_peers);
    m_tempo = NewPlainLine(this);
    QFont large = m_tempo->font();
    large.setPointSizeF(large.pointSizeF() * kTempoScale);
    m_tempo->setFont(large);
    m_tempo->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_tempo);

    // The beat moves many times a second: fixed names keep a screen reader
    // from reading each step out; the text says where it is.
    m_beat = NewPlainLine(this);
    m_beat->setAlignment(Qt::AlignCenter);
    m_beat->setAccessibleName(tr("Beat in the bar"));
    layout->addWidget(m_beat);
    m_phase = new QProgressBar(this);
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
    layout->addStretch();

    m_refresh = new QTimer(this);
    m_refresh->setInterval(kRefreshMs);
    connect(m_refresh, &QTimer::timeout, this, [this] { Refresh(); });
    Refresh();
}

// Leaving before Link's threads end, so that the peers hear it go.
CSyncDlg::~CSyncDlg() = default;

void CSyncDlg::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CSyncDlg::SetJoined(bool joined) { m_join->setChecked(joined); }

bool CSyncDlg::IsJoined() const { return m_pSession && m_join->isChecked(); }

void CSyncDlg::OnJoin(bool checked) {
    QString problem;
    if (checked && !m_pSession) {
        std::string failure;
        m_pSession = m_make(kStartBpm, failure);
        if (!m_pSession) {
            problem = tr("Link cannot be loaded: %1").arg(QString::fromStdString(failure));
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
    Refresh();
}

void CSyncDlg::SendTaps(double bpm, CSyncSession::Clock::time_point lastTap) {
    if (!IsJoined()) return;
    m_pSession->ProposeTempo(bpm);
    m_pSession->SetBeatAt(lastTap);
    Refresh();
}

void CSyncDlg::OnUseNoteMeasure(bool checked) {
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
        m_useNoteMeasure->setEnabled(false);
        return;
    }
    const SSessionState state = m_pSession->State(CSyncSession::Clock::now());
    const QString peers = tr("Peers: %1").arg(QString::number(state.nPeers));
    ShowLine(*m_peers, peers, peers);
    const QString bpm = QString::fromStdString(tavorin::FixedText(state.dBpm, 1));
    const QString tempo = tr("Session tempo: %1 BPM").arg(bpm);
    // Only a change is announced: the name changes with the text alone.
    ShowLine(*m_tempo, tempo, tempo);
    const int beat = static_cast<int>(std::floor(state.dPhase)) + 1;
    const QString where = tr("Beat %1 of %2").arg(QString::number(beat), QString::number(CSyncSession::kQuantum));
    if (m_beat->text() != where) {
        m_beat->setText(where);
        m_beat->setAccessibleDescription(where);
    }
    m_phase->setValue(static_cast<int>(std::lround(state.dPhase * kPhaseSteps)));
    m_useNoteMeasure->setEnabled(true);
    if (m_useNoteMeasure->isChecked() && bpm != m_strUsedBpm) {
        m_strUsedBpm = bpm;
        m_use(IDC_NOTE_LENGTH_BPM, bpm.toStdString());
    }
}

void CSyncDlg::ShowProblem(const QString& problem) {
    ShowLine(*m_problem, problem, problem);
    m_problem->setVisible(!problem.isEmpty());
}
