#include "tempo_result_dlg.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

#include "number_text.h"
#include "path_bytes.h"
#include "program_icon.h"
#include "spoken_line.h"
#include "tempo_map_panel.h"
#include "window_placement.h"

namespace {

QLabel* HiddenPlainLine(QWidget* parent) {
    QLabel* line = NewPlainLine(parent);
    line->hide();
    return line;
}

}  // namespace

CTempoResultDlg::CTempoResultDlg(const QByteArray& file, const QString& analyser, const AnalysisOutcome& detected,
                                 CTempoReadout::UseTempo use, QWidget* parent, SendTempo sendToLink)
    : QDialog(parent),
      m_file(file),
      m_analyser(analyser),
      m_fileName(QFileInfo(PathText(file)).fileName()) {
    setWindowTitle(tr("Tempo of %1").arg(m_fileName));
    setWindowIcon(LoadProgramIcon());

    auto* layout = new QVBoxLayout(this);
    // The box fits what it shows, and grows with it: a tempo moved up
    // several octaves has more digits.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    const bool beat = detected.kind == AnalysisOutcome::Kind::Tempo;
    if (beat) {
        m_readout = new CTempoReadout(detected.tempo, std::move(use), this);
        layout->addWidget(m_readout);
        if (!detected.tempo.beats.empty()) layout->addWidget(new CTempoMapPanel(detected.tempo, PathText(file), this));
    } else {
        QLabel* noBeat = NewPlainLine(this);
        const QString text =
            detected.reason == "silent" ? tr("No beat detected: the file is silent") : tr("No beat detected");
        ShowLine(*noBeat, text, text);
        layout->addWidget(noBeat);
    }
    m_tagLine = HiddenPlainLine(this);
    layout->addWidget(m_tagLine);
    m_status = HiddenPlainLine(this);
    layout->addWidget(m_status);

    auto* buttons = new QHBoxLayout;
    m_writeButton = new QPushButton(tr("&Write to File"), this);
    m_writeButton->setAccessibleName(tr("Write to File"));
    m_writeButton->setAutoDefault(false);
    connect(m_writeButton, &QPushButton::clicked, this, [this] { OnWriteToFile(); });
    buttons->addWidget(m_writeButton);
    if (sendToLink) {
        auto* send = new QPushButton(tr("Send to &Link"), this);
        send->setAccessibleName(tr("Send to Link"));
        send->setAutoDefault(false);
        // The tempo shown, after Double, Halve or a ratio as well.
        connect(send, &QPushButton::clicked, this, [this, sendToLink = std::move(sendToLink)] {
            const std::string bpm = m_readout->BpmText();
            sendToLink(tavorin::atof(bpm));
            ShowStatus(tr("Sent BPM %1 to the Link session.").arg(QString::fromStdString(bpm)));
        });
        buttons->addWidget(send);
    }
    buttons->addStretch();
    auto* close = new QPushButton(tr("&Close"), this);
    close->setAccessibleName(tr("Close"));
    // Enter closes the box wherever the focus is, as Esc does; Space
    // presses the focused button.
    close->setAutoDefault(false);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    if (detected.tag) {
        m_taggedBpm = detected.tag->bpm;
        m_stamp = detected.tag->stamp;
        m_tagDecimals = detected.tag->decimals;
    }
    ShowTag();
    if (!beat) {
        // Nothing to hand over or write: Close is all there is to press.
        m_writeButton->hide();
        close->setFocus();
    } else {
        const std::string unwritable =
            !detected.tag
                ? tr("the tempo analyser did not say whether a tempo can be written into this file").toStdString()
                : detected.tag->unwritable;
        if (!unwritable.empty()) {
            const QString reason = QString::fromStdString(AsSentence(unwritable));
            m_writeButton->setEnabled(false);
            m_writeButton->setAccessibleDescription(reason);
            m_writeButton->setToolTip(reason);
            ShowStatus(tr("Cannot write to the file: %1").arg(reason));
        }
        m_readout->FocusFirstUse();
    }
    // The box shows what it hands over to the window's fields: they stay in sight.
    if (parent) PlaceBeside(*this, *parent->window());
}

CTempoResultDlg::~CTempoResultDlg() = default;

void CTempoResultDlg::ShowTag() {
    const QString text = tr("Tagged BPM %1").arg(QString::fromStdString(m_taggedBpm));
    ShowLine(*m_tagLine, text, text);
    m_tagLine->setVisible(!m_taggedBpm.empty());
}

// Said where the user looks, and to a screen reader as the line's name.
void CTempoResultDlg::ShowStatus(const QString& text) {
    ShowLine(*m_status, text, text);
    m_status->show();
}

// Asked for, and named in every question and line, as the tag will hold it,
// so that what the box says is what the file then says.
std::string CTempoResultDlg::TaggedBpm() const {
    const std::string shown = m_readout->BpmText();
    return m_tagDecimals ? tavorin::TaggedTempoText(tavorin::atof(shown), *m_tagDecimals) : shown;
}

// The tempo shown goes into the tag, after Double, Halve or a ratio as well.
void CTempoResultDlg::OnWriteToFile() {
    if (m_write) return;  // one write at a time; the line says it is under way
    const std::string bpm = TaggedBpm();
    if (!m_taggedBpm.empty() && !MayReplace(m_taggedBpm, bpm)) return;
    StartWrite(bpm, !m_taggedBpm.empty());
}

bool CTempoResultDlg::MayReplace(const std::string& held, const std::string& bpm) {
    QMessageBox ask(QMessageBox::Question, tr("Write to File"),
                    tr("%1 already holds BPM %2. Replace it with BPM %3?")
                        .arg(m_fileName, QString::fromStdString(held), QString::fromStdString(bpm)),
                    QMessageBox::NoButton, this);
    ask.setTextFormat(Qt::PlainText);
    QPushButton* replace = ask.addButton(tr("&Replace"), QMessageBox::AcceptRole);
    ask.addButton(QMessageBox::Cancel);
    ask.setDefaultButton(QMessageBox::Cancel);
    ask.exec();
    return ask.clickedButton() == replace;
}

void CTempoResultDlg::StartWrite(const std::string& bpm, bool overwrite) {
    ShowStatus(tr("Writing BPM %1 to the file…").arg(QString::fromStdString(bpm)));
    // The process belongs to the main window, which outlives the box: a
    // write ended by closing the box is given the time to remove its copy.
    QWidget& owner = parentWidget() ? *parentWidget()->window() : *this;
    m_write = std::make_unique<CTempoAnalysis>(
        owner, m_analyser, m_file, AnalyserRequest{AnalyserRequest::Kind::WriteTag, bpm, overwrite, m_stamp},
        [this, bpm](const AnalysisOutcome& outcome) {
            // Ended before a question can open, so that the next write may start.
            std::unique_ptr<CTempoAnalysis> ended = std::move(m_write);
            OnWritten(bpm, outcome);
        });
    m_write->Start();
}

void CTempoResultDlg::OnWritten(const std::string& bpm, const AnalysisOutcome& outcome) {
    switch (outcome.kind) {
        case AnalysisOutcome::Kind::Written:
            // The write made another file of it, which the next write checks.
            m_taggedBpm = outcome.tag->bpm;
            m_stamp = outcome.tag->stamp;
            ShowTag();
            ShowStatus(tr("Wrote BPM %1 to the file.").arg(QString::fromStdString(m_taggedBpm)));
            return;
        case AnalysisOutcome::Kind::Unchanged:
            m_taggedBpm = outcome.tag->bpm;
            m_stamp = outcome.tag->stamp;
            ShowTag();
            ShowStatus(tr("Not written: the file already holds BPM %1.").arg(QString::fromStdString(m_taggedBpm)));
            return;
        case AnalysisOutcome::Kind::Kept:
            // Another program tagged the file since it was analysed, and
            // left it as its stamp says, or the analyser gave none.
            m_taggedBpm = outcome.tag->bpm;
            m_stamp = outcome.tag->stamp;
            ShowTag();
            if (MayReplace(m_taggedBpm, bpm)) {
                StartWrite(bpm, true);
            } else {
                ShowStatus(tr("Not written: the file keeps BPM %1.").arg(QString::fromStdString(m_taggedBpm)));
            }
            return;
        case AnalysisOutcome::Kind::Failure:
            ShowStatus(tr("Not written: %1").arg(QString::fromStdString(AsSentence(outcome.reason))));
            return;
        case AnalysisOutcome::Kind::Tempo:
        case AnalysisOutcome::Kind::NoBeat:
        case AnalysisOutcome::Kind::Cancelled:
            return;  // none ends a write
    }
}
