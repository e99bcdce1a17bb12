#include "tempo_result_dlg.h"

#include <utility>

#include "forms.h"
#include "number_text.h"
#include "program_icon.h"
#include "resource.h"

namespace {
using D = CTempoResultDlg;
using N = Notification;
}  // namespace

CTempoResultDlg::CTempoResultDlg(const QString& fileName, const DetectedTempo& tempo, UseTempo use,
                                 QWidget* parent)
    : CDialog(kTempoResultTemplate, parent), m_fileName(fileName), m_tempo(tempo), m_use(std::move(use)) {
    // Close is the Cancel button, which ends the box without a handler.
    static const EventEntry<D> kEventTable[] = {
        {N::Clicked, IDC_TEMPO_USE_ORIGINAL, &D::OnUseOriginal},
        {N::Clicked, IDC_TEMPO_USE_TARGET, &D::OnUseTarget},
        {N::Clicked, IDC_TEMPO_USE_NOTE_MEASURE, &D::OnUseNoteMeasure},
        {N::Clicked, IDC_TEMPO_DOUBLE, &D::OnDouble},
        {N::Clicked, IDC_TEMPO_HALVE, &D::OnHalve},
    };
    SetEventTable<D>(kEventTable);
    setWindowIcon(LoadProgramIcon());
}

void CTempoResultDlg::DoDataExchange(CDataExchange& dx) { DDX_Text(dx, IDC_TEMPO_DETECTED, m_strDetected); }

bool CTempoResultDlg::OnInitDialog() {
    setWindowTitle(windowTitle() + m_fileName);
    ShowTempo();
    GetDlgItem(IDC_TEMPO_USE_ORIGINAL)->setFocus();
    return true;
}

// The number handed over is the one shown, to the tenth.
std::string CTempoResultDlg::BpmText() const { return tavorin::FixedText(m_tempo.bpm, 1); }

void CTempoResultDlg::ShowTempo() {
    m_strDetected = "Detected BPM " + BpmText();
    if (m_tempo.varies) {
        m_strDetected += ", varies from " + tavorin::FixedText(m_tempo.varies->first, 1) + " to " +
                         tavorin::FixedText(m_tempo.varies->second, 1);
    }
    UpdateData(false);
}

// The held tempo is scaled, not the shown text: halving and doubling back
// gives the tempo detected, to every digit.
void CTempoResultDlg::Scale(double factor) {
    m_tempo.bpm *= factor;
    if (m_tempo.varies) {
        m_tempo.varies->first *= factor;
        m_tempo.varies->second *= factor;
    }
    ShowTempo();
}

void CTempoResultDlg::OnDouble() { Scale(2.0); }
void CTempoResultDlg::OnHalve() { Scale(0.5); }

void CTempoResultDlg::OnUseOriginal() { m_use(IDC_ORIGINAL_BPM, BpmText()); }
void CTempoResultDlg::OnUseTarget() { m_use(IDC_TARGET_BPM, BpmText()); }
void CTempoResultDlg::OnUseNoteMeasure() { m_use(IDC_NOTE_LENGTH_BPM, BpmText()); }
