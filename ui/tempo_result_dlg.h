#pragma once

#include <QString>

#include <functional>
#include <string>

#include "dialog.h"
#include "tempo_analysis.h"

// The box that shows the tempo detected in a file and hands it to the main
// window's calculators. It stays open after a hand-over, so that one tempo
// can go to several fields; Double and Halve move it by an octave first.
class CTempoResultDlg : public CDialog {
public:
    // Puts `text` into the main window's field `fieldId` as typing it would.
    using UseTempo = std::function<void(int fieldId, const std::string& text)>;

    CTempoResultDlg(const QString& fileName, const DetectedTempo& tempo, UseTempo use,
                    QWidget* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;

private:
    void OnUseOriginal();
    void OnUseTarget();
    void OnUseNoteMeasure();
    void OnDouble();
    void OnHalve();

    void Scale(double factor);
    void ShowTempo();
    std::string BpmText() const;

    QString m_fileName;
    DetectedTempo m_tempo;
    UseTempo m_use;
    std::string m_strDetected;
};
