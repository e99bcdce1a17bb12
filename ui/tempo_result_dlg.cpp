#include "tempo_result_dlg.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

#include "program_icon.h"

CTempoResultDlg::CTempoResultDlg(const QString& fileName, const DetectedTempo& tempo, CTempoReadout::UseTempo use,
                                 QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Tempo of ") + fileName);
    setWindowIcon(LoadProgramIcon());

    auto* layout = new QVBoxLayout(this);
    // The box fits what it shows, and grows with it: a tempo moved up
    // several octaves has more digits.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* readout = new CTempoReadout(tempo, std::move(use), this);
    layout->addWidget(readout);

    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setAccessibleName(QStringLiteral("Close"));
    // Enter closes the box wherever the focus is, as Esc does; Space
    // presses the focused button.
    close->setAutoDefault(false);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(close);
    layout->addLayout(closing);

    readout->FocusFirstUse();
}
