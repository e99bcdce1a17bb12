#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDialog>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tempo_analysis.h"
#include "tempo_readout.h"

class QLabel;
class QPushButton;

// The box that shows the tempo detected in a file and hands it to the main
// window's calculators, or writes it into the file's own tag. It stays open
// after a hand-over, so that one tempo can go to several fields, and closes
// with Close, Enter or Esc. It opens beside its parent's window. In a Link
// session it also sends the tempo shown to the session.
class CTempoResultDlg : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(CTempoResultDlg)

public:
    // `file` is the path as the file system holds it; `analyser` the
    // program that found the tempo, which also writes it; `detected` an
    // outcome of kind Tempo, or of kind NoBeat, which the box says and
    // offers nothing to use, write or send.
    // `sendToLink`, when there is a session, makes its tempo the session's.
    using SendTempo = std::function<void(double bpm)>;
    CTempoResultDlg(const QByteArray& file, const QString& analyser, const AnalysisOutcome& detected,
                    CTempoReadout::UseTempo use, QWidget* parent = nullptr, SendTempo sendToLink = {});
    ~CTempoResultDlg() override;

private:
    // The tempo shown as the file's tag will hold it.
    std::string TaggedBpm() const;
    void OnWriteToFile();
    // Asks before a tempo the tag holds is replaced; true to go on.
    bool MayReplace(const std::string& held, const std::string& bpm);
    void StartWrite(const std::string& bpm, bool overwrite);
    void OnWritten(const std::string& bpm, const AnalysisOutcome& outcome);
    void ShowTag();
    void ShowStatus(const QString& text);

    QByteArray m_file;
    QString m_analyser;
    QString m_fileName;
    std::string m_taggedBpm;  // what the file's tag holds; empty: none
    std::string m_stamp;      // the file as last analysed or written, which a write requires
    // Of a tempo written into the tag; empty: unknown, and the tempo goes as shown.
    std::optional<int> m_tagDecimals;
    CTempoReadout* m_readout = nullptr;  // none when the file holds no beat
    QLabel* m_tagLine = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_writeButton = nullptr;
    // The write under way; closing the box ends it, and the file stays as
    // it was.
    std::unique_ptr<CTempoAnalysis> m_write;
};
