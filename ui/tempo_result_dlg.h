#pragma once

#include <QDialog>
#include <QString>

#include "tempo_analysis.h"
#include "tempo_readout.h"

// The box that shows the tempo detected in a file and hands it to the main
// window's calculators. It stays open after a hand-over, so that one tempo
// can go to several fields, and closes with Close, Enter or Esc. It opens
// beside its parent's window.
class CTempoResultDlg : public QDialog {
public:
    CTempoResultDlg(const QString& fileName, const DetectedTempo& tempo, CTempoReadout::UseTempo use,
                    QWidget* parent = nullptr);

private:
    // Beside the window on its screen, not over the fields the box fills.
    void PlaceBeside(const QWidget& window);
};
