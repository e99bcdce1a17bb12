#include "listen_dlg.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

#include "live_tempo.h"
#include "number_text.h"
#include "program_icon.h"
#include "spoken_line.h"
#include "sync_dlg.h"

namespace {

// The tempo's figures, this many times the window's font.
constexpr double kTempoScale = 3.0;

}  // namespace

CListenDlg::CListenDlg(std::unique_ptr<CLiveSource> source, CTempoMoves::UseTempo use, JoinedSession session,
                       QWidget* parent)
    : QWidget(parent, Qt::Window), m_pSource(std::move(source)), m_session(std::move(session)) {
    setWindowTitle(tr("Listening"));
    setWindowIcon(LoadProgramIcon());
    auto* layout = new QVBoxLayout(this);

    // Widgets are made in reading order, which is the tab order.
    auto* inputRow = new QHBoxLayout;
    auto* inputLabel = new QLabel(tr("&Input:"), this);
    m_input = new QComboBox(this);
    m_input->setAccessibleName(tr("Input"));
    inputLabel->setBuddy(m_input);
    connect(m_input, &QComboBox::currentIndexChanged, this, [this](int index) { OnInput(index); });
    inputRow->addWidget(inputLabel);
    inputRow->addWidget(m_input, 1);
    layout->addLayout(inputRow);

    m_level = new QProgressBar(this);
    m_level->setRange(kLowestLevelDb, 0);
    m_level->setValue(kLowestLevelDb);
    m_level->setFormat(tr("%v dB"));
    m_level->setAccessibleName(tr("Level"));
    layout->addWidget(m_level);

    m_tempo = NewLargeLine(this, kTempoScale);
    layout->addWidget(m_tempo);
    m_details = NewPlainLine(this);
    m_details->setAlignment(Qt::AlignCenter);
    // Its text changes every second; a fixed name keeps a screen reader
    // from reading it out each time.
    m_details->setAccessibleName(tr("Tempo details"));
    // The confidence as tavorin-bpm --listen gives it, on the same scale.
    m_details->setToolTip(tr("Confidence, from 0 to 1, is how sure the tempo shown is: the chance of being right that "
                             "the estimates of the last %1 seconds give it, averaged, an estimate of another tempo "
                             "counting 0.")
                              .arg(CLiveTempo::kSupportSeconds));
    layout->addWidget(m_details);
    m_problem = NewPlainLine(this);
    m_problem->setWordWrap(true);
    m_problem->hide();
    layout->addWidget(m_problem);

    m_moves = new CTempoMoves(std::move(use), [this] { return BpmText(); }, [this] { ShowTempo(); }, this);
    layout->addWidget(m_moves);

    auto* buttons = new QHBoxLayout;
    m_pause = CTempoMoves::MakeButton(tr("&Pause"), tr("Pause"), this);
    connect(m_pause, &QPushButton::clicked, this, [this] { OnPause(); });
    buttons->addWidget(m_pause);
    // The tempo heard, once steady, becomes the Link session's, and again
    // whenever it settles on another.
    m_drive = new QCheckBox(tr("Dri&ve the session"), this);
    m_drive->setAccessibleName(tr("Drive the session"));
    connect(m_drive, &QCheckBox::toggled, this, [this] {
        m_steady.Forget();
        DriveSession();
    });
    buttons->addWidget(m_drive);
    buttons->addStretch();
    layout->addLayout(buttons);

    ShowTempo();
}

CListenDlg::~CListenDlg() {
    // No status may arrive for a window half destroyed.
    m_pSource->Stop();
}

// Esc as a key the window receives, not as a shortcut: an open list takes
// it first and closes alone, as a dialog's would.
void CListenDlg::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CListenDlg::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_bListening) Start();
    DriveSession();
}

void CListenDlg::closeEvent(QCloseEvent* event) {
    m_pSource->Stop();
    // A status queued before Stop can still be delivered; with this flag down OnStatus drops it.
    m_bListening = false;
    m_bPaused = false;
    m_status.reset();
    ShowTempo();
    QWidget::closeEvent(event);
}

void CListenDlg::Start() {
    {
        // The list as it is now; the input heard before stays chosen if it is still there.
        const QString chosen = m_input->currentData().toString();
        // Clearing and filling the list moves its index, which would call OnInput and, while
        // listening, Start again from within itself.
        const QSignalBlocker quiet(m_input);
        m_vecInputs = m_pSource->Inputs();
        m_input->clear();
        for (const SInputDevice& input : m_vecInputs) {
            const QString name = QString::fromStdString(input.strName);
            m_input->addItem(tr("%1 (%2)").arg(name, QString::fromStdString(input.strApi)), name);
        }
        const int index = m_input->findData(chosen);
        m_input->setCurrentIndex(index >= 0 ? index : 0);
    }
    m_bListening = true;
    // A start counts as unpaused, so after another input is chosen during a pause the button
    // offers Pause again. The last status stays on screen until the next one comes.
    m_bPaused = false;
    m_pause->setText(tr("&Pause"));
    m_pause->setAccessibleName(tr("Pause"));
    const std::string device = m_input->currentIndex() >= 0 ? m_input->currentData().toString().toStdString() : "";
    m_pSource->Start(device, [this](const SListenStatus& status) {
        // Dropped by Qt once the window is gone; the window stops the source before that.
        QMetaObject::invokeMethod(this, [this, status] { OnStatus(status); }, Qt::QueuedConnection);
    });
}

void CListenDlg::OnInput(int /*index*/) {
    if (m_bListening) Start();
}

// The button changes at once; the tempo line says Paused only when a status reports it.
void CListenDlg::OnPause() {
    m_bPaused = !m_bPaused;
    m_pSource->SetPaused(m_bPaused);
    m_pause->setText(m_bPaused ? tr("&Resume") : tr("&Pause"));
    m_pause->setAccessibleName(m_bPaused ? tr("Resume") : tr("Pause"));
}

void CListenDlg::OnStatus(const SListenStatus& status) {
    if (!m_bListening) return;  // sent before capture stopped
    m_status = status;
    const double level = std::clamp(status.reading.dLevelDb, static_cast<double>(kLowestLevelDb), 0.0);
    m_level->setValue(static_cast<int>(std::lround(level)));
    ShowTempo();
    DriveSession();
}

// The tempo shown, after Double, Halve or a ratio as well.
void CListenDlg::DriveSession() {
    CSyncDlg* sync = m_session();
    m_drive->setEnabled(sync != nullptr);
    if (!sync || !m_drive->isChecked() || !m_status) return;
    const SLiveReading& reading = m_status->reading;
    if (const std::optional<double> bpm = m_steady.Take(reading.state == ELiveState::kTempo,
                                                        m_moves->Held(reading.dBpm), reading.dSteadySeconds)) {
        sync->SendTempo(*bpm);
    }
}

// Serves both the tempo line and the moves, so that both draw on the same figure. Empty while no
// tempo is known.
std::string CListenDlg::BpmText() const {
    if (!m_status || m_status->reading.dBpm <= 0.0) return {};
    return tavorin::FixedText(m_moves->Held(m_status->reading.dBpm), 1);
}

void CListenDlg::ShowTempo() {
    const SLiveReading reading = m_status ? m_status->reading : SLiveReading{};
    const bool known = reading.dBpm > 0.0;
    const QString bpm = QString::fromStdString(BpmText());
    QString tempo;
    QString details;
    const auto seconds = [](double s) { return QString::number(static_cast<long long>(std::floor(s))); };
    if (known && reading.state == ELiveState::kTempo) {
        tempo = tr("%1 BPM").arg(bpm);
        details = tr("Confidence %1, steady for %2 s")
                      .arg(QString::fromStdString(tavorin::FixedText(std::clamp(reading.dConfidence, 0.0, 1.0), 2)),
                           seconds(reading.dSteadySeconds));
    } else {
        tempo = reading.state == ELiveState::kNoBeat ? tr("No beat") : tr("Listening…");
        if (known) details = tr("Last tempo %1 BPM, %2 s ago").arg(bpm, seconds(reading.dAgeSeconds));
    }
    if (m_status && m_status->capture == ECaptureState::kPaused) tempo = tr("Paused");
    // Only a change is announced: the name changes with the text alone.
    ShowLine(*m_tempo, tempo, tr("Tempo %1").arg(tempo));
    m_details->setText(details);
    m_details->setAccessibleDescription(details);
    m_moves->setEnabled(known);

    QString problem;
    if (m_status && m_status->capture == ECaptureState::kLost) {
        problem = tr("The input was lost: %1. Listening again when it returns.")
                      .arg(QString::fromStdString(m_status->strProblem));
    } else if (m_status && m_status->capture == ECaptureState::kUnavailable) {
        problem = tr("The input cannot be heard: %1. Trying again every second.")
                      .arg(QString::fromStdString(m_status->strProblem));
    }
    ShowLine(*m_problem, problem, problem);
    m_problem->setVisible(!problem.isEmpty());
}
