#pragma once

// Tavorin's one working window: the timestretch, tap tempo and note and
// measure calculators.
//
// Every handler follows one pattern: a read exchange brings the controls'
// state into the fields, the handler vets the text it is about and either
// corrects it in place or hands the number to m_calc, and a write exchange
// shows every field. Outputs never flow back into the calculator.

#include <QCoreApplication>
#include <QIcon>
#include <QString>
#include <QTimer>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "dialog.h"
#include "capture_module.h"
#include "link_module.h"
#include "midi_module.h"
#include "spin_button.h"
#include "tempo_analysis.h"
#include "tempo_calculator.h"

class CListenDlg;
class CNoteTableDlg;
class QLabel;
class CSyncDlg;
class QShowEvent;

class CTavorinDlg : public CDialog {
    Q_DECLARE_TR_FUNCTIONS(CTavorinDlg)

public:
    // Readings of input-event timestamps, one clock for all input events.
    static constexpr int kInputEventClock = 1;

    explicit CTavorinDlg(QWidget* parent = nullptr,
                         CTempoCalculator::Clock clock = CTempoCalculator::SteadyMilliseconds);
    ~CTavorinDlg() override;

    // The tempo analyser to run on an audio file; empty, as by default: the
    // one beside the program, else the one on PATH.
    void SetTempoAnalyser(const QString& program);
    // Detects the tempo of an audio file once the window shows, as
    // `tavorin FILE` asks.
    void OpenAudioFileOnShow(const QByteArray& path);
    // Detects the tempo of an audio file now, as a drop does: one file at a
    // time, a new one replaces the one running. `path` is the file's path
    // as the bytes the file system holds, which need not be UTF-8; it is
    // decoded only to be shown.
    void OpenAudioFile(const QByteArray& path);
    // Where the listening window hears from, made when it first opens; by
    // default the system's inputs.
    using LiveSources = std::function<std::unique_ptr<CLiveSource>()>;
    void SetLiveSources(LiveSources sources);
    // The manual Help opens; empty, as by default: the one made beside the
    // program (manual.h).
    void SetManual(const QString& path);
    // What the Sync window joins Link sessions through, made when it first
    // joins; by default Link, loaded from its module.
    void SetSyncSessions(SyncSessionMaker sessions);
    // What the Sync window sends MIDI clock through, made when it first
    // shows; by default the MIDI module's outputs.
    void SetMidiOutputs(MidiOutputsMaker outputs);

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnSysCommand(unsigned id) override;
    void OnDropFiles(const QStringList& paths) override;
    void showEvent(QShowEvent* event) override;

private:
    // Timestretch section.
    void OnChangeOriginalBpm();
    void OnChangeTargetBpm();
    void OnChangeStretchPct();
    // Tap tempo section.
    void OnTapTempo();
    void OnRoundingWhole();
    void OnRoundingHalf();
    void OnRoundingTenth();
    void OnUseNoteMeasure();
    // Note and measure section.
    void OnSampleRate44100();
    void OnSampleRate48000();
    void OnSampleRate96000();
    void OnChangeNoteLengthBpm();
    template <int Division>
    void OnNoteValue();
    void OnNoteNormal();
    void OnNoteTriplet();
    void OnNoteDotted();
    void OnChangeNoteLength();
    void OnChangeMeasureLength();
    void OnChangeNumberOfMeasures();
    void OnChangeNumberOfNotes();
    void OnMilliseconds();
    void OnSamples();
    // Commands.
    void OnFileOpenAudio();
    void OnFileExit();
    void OnHelpAbout();
    void OnHelpManual();
    void OnSaveSettings();
    void ShowSaved();
    void HideSaved();
    void OnViewNoteTable();
    void OnViewListen();
    template <std::size_t Choice>
    void OnTempoRange();
    void OnViewSync();

    void SetTempo(int id, std::string& field, void (CTempoCalculator::*set)(double));
    void OnChangeCount(int id, std::string& field, CSpinButtonCtrl& spin,
                       void (CTempoCalculator::*set)(int), void (CTavorinDlg::*showLength)());
    void SelectWholeText(int id);
    void SetRounding(int mode);
    void SetNoteModifier(int modifier);
    void SetSampleRate(double rate);
    void SetDisplayType(int index);
    void ShowTapTempo();
    void ShowLengths(bool note, bool measure);
    void UpdateLengths();
    void UpdateMeasureLength();
    void UpdateNoteLength();
    // `program` is the analyser that ran, which also writes the file's tag.
    void OnAnalysisDone(const QByteArray& path, const QString& program, const AnalysisOutcome& outcome);
    void UseDetectedTempo(int fieldId, const std::string& text);
    void ShowNoteTable();
    void OpenNoteTable(bool activate);
    CSyncDlg& SyncWindow();
    // The Sync window, when it is in a session; else null.
    CSyncDlg* JoinedSync() const;
    void SendTaps();

    CSpinButtonCtrl m_spinNotes;
    CSpinButtonCtrl m_spinMeasures;
    std::string m_strOriginalBpm;
    std::string m_strTargetBpm;
    std::string m_strStretchPct;
    std::string m_strTapTempoBpm;
    int m_bUseNoteMeasure = 0;
    int m_nBpmRounding = -1;
    int m_nSampleRate = -1;
    std::string m_strNoteLengthBpm;
    int m_nNoteType = -1;
    int m_nNoteMultiplier = -1;
    std::string m_strNoteLength;
    std::string m_strMeasureLength;
    std::string m_strNumberOfMeasures;
    int m_nDisplayType = -1;
    std::string m_strNumberOfNotes;
    QIcon m_hIcon;
    CTempoCalculator m_calc;
    int m_bInitializing = 1;  // count changes are ignored until start-up ends
    QString m_strTempoAnalyser;
    QByteArray m_strPendingAudioFile;
    QString m_strAudioFolder;  // where the last audio file came from; empty: the user's music folder
    std::size_t m_nTempoRange = 0;  // the choice of the Tempo Range menu, by its place there
    std::unique_ptr<CTempoAnalysis> m_pAnalysis;
    bool m_bChoosingFile = false;  // while the Open Audio File chooser is open
    // The end of an analysis that came while the chooser was open.
    struct HeldOutcome {
        QByteArray path;
        QString program;
        AnalysisOutcome outcome;
    };
    std::optional<HeldOutcome> m_heldOutcome;
    // Built when first opened, a child of the window, which deletes it.
    CNoteTableDlg* m_pNoteTable = nullptr;
    // Whether the table was open and where, as stored or as last seen.
    int m_bNoteTableOpen = 0;
    std::string m_strNoteTableX;
    std::string m_strNoteTableY;
    bool m_bShown = false;
    LiveSources m_liveSources = MakeSystemSource;
    // Built when first opened, a child of the window, which deletes it.
    CListenDlg* m_pListen = nullptr;
    QString m_strManual;
    // Says a save went well, in the menu bar's corner, for a while after it.
    QLabel* m_pSavedLine = nullptr;
    QTimer m_savedLineShown;
    SyncSessionMaker m_syncSessions = MakeModuleLinkSession;
    MidiOutputsMaker m_midiOutputs = MakeModuleMidiOutputs;
    // Built when first opened or when the session is to be joined at start,
    // a child of the window, which deletes it.
    CSyncDlg* m_pSync = nullptr;
    bool m_bLinkJoined = false;  // as stored, joined again once the window is up
    // The steady clock's microseconds less the tap clock's at the current
    // measurement's taps, the least of them: the tap whose handler ran
    // soonest after it tells where on the steady clock the taps fell.
    std::int64_t m_nTapClockOffsetUs = 0;
};
