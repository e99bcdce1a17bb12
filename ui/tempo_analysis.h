#pragma once

// The tempo analyser run on one audio file, as a process of its own: a
// decoder that crashes on a damaged file takes only that process down, never
// the window and its unsaved inputs. The window stays live while it runs;
// when it takes longer than half a second, a progress box with Cancel shows,
// fed by the analyser's progress lines. What it writes is held to bounds an
// honest analyser never reaches, and one that passes them is ended: a
// runaway cannot freeze the window or fill its memory.

#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QProcess;
class QProgressBar;
class QProgressDialog;
class QWidget;

// Tempi the analyser is asked to fold the tempo into, by octaves, both
// edges included.
struct TempoRange {
    int minBpm = 0;
    int maxBpm = 0;
};

struct TempoAlternative {
    double bpm = 0.0;
    // The chance, 0 to 1, that this is the right tempo; older analysers give none.
    std::optional<double> chance;
};

struct DetectedTempo {
    double bpm = 0.0;
    // The lowest and the highest tempo, when the tempo is not constant.
    std::optional<std::pair<double, double>> varies;
    // 0 to 1, calibrated: about that share of the answers given it are right.
    // Older analysers give none.
    std::optional<double> confidence;
    // Other tempi the music may have: half and double the tempo, then other
    // strong candidates.
    std::vector<TempoAlternative> alternatives;
    // The range the analyser was asked to fold the tempo into; none: its own.
    std::optional<TempoRange> within{};
    // Where each beat falls, in seconds, rising, and those of them that
    // start a bar; empty when the analyser gave none.
    std::vector<double> beats{};
    std::vector<double> downbeats{};
};

// What the file's own tag holds and whether a tempo can be written there.
struct FileTag {
    // The tempo as the tag holds it, e.g. "128"; empty when it holds none.
    std::string bpm;
    // Why no tempo can be written into it; empty when one can.
    std::string unwritable;
    // The file as the analyser saw it, or as it wrote it: handed back with
    // the next write, which a file changed since refuses. Empty when the
    // analyser gave none.
    std::string stamp{};
    // Of a detection: how many decimals a tempo written into the tag has, 0
    // or 1; empty when the analyser did not say.
    std::optional<int> decimals{};
};

// What the analyser is asked to do with the file: detect its tempo (and
// tell what its tag holds and whether it can be written), or write a tempo
// into its tag.
struct AnalyserRequest {
    enum class Kind { Detect, WriteTag };
    Kind kind = Kind::Detect;
    std::string bpm;         // WriteTag: the tempo to write, as shown
    bool overwrite = false;  // WriteTag: replace a tempo the tag holds
    std::string stamp{};     // WriteTag: FileTag::stamp; empty: the file is not checked
    std::optional<TempoRange> range{};  // Detect: the range asked for; none: the analyser's own
};

struct AnalysisOutcome {
    // NoBeat: the file was analysed and holds no beat to count, a tempo
    // neither; Written: the tag now holds the tempo; Unchanged: it held
    // that very tempo as it would be written, and nothing was; Kept: it
    // holds another, which was not to be replaced.
    enum class Kind { Tempo, NoBeat, Written, Unchanged, Kept, Failure, Cancelled };
    Kind kind = Kind::Failure;
    DetectedTempo tempo;  // Kind::Tempo
    // Tempo and NoBeat, when the analyser said; Written and Unchanged: the
    // tempo as the tag now spells it; Kept: the one it holds.
    std::optional<FileTag> tag;
    // Kind::Failure: a phrase, e.g. "not an audio file this program can
    // read"; Kind::NoBeat: why, as the analyser says it: "no beat" or
    // "silent".
    std::string reason;
};

// One line of the analyser's JSON output, or nothing when the line is not
// one: an object whose "bpm" is a positive number and whose "varies" is null
// or holds the numbers "min" and "max". What else it may hold is taken only
// when it is well formed, and is otherwise unknown: "confidence", a number
// from 0 to 1; "alternatives", positive numbers; "alternative_chances", as
// many numbers from 0 to 1; "beats", rising times of at least 0 s, two or
// more, and "downbeats", times among them.
std::optional<DetectedTempo> ParseTempoLine(const QByteArray& line);

// The reason one line of the analyser's JSON output gives as `field`
// ("written", "error"), for one line of a message box: in the window's
// language where the line gives a code the window knows with the values
// it takes (FIELD_code, FIELD_values), else the analyser's English as it
// gives it; empty when the line gives none.
std::string ParseReason(const QByteArray& line, const QString& field);

// A reason as the end of a sentence: with the language's full stop, unless
// it ends in one or was cut short and ends in an ellipsis already.
std::string AsSentence(std::string phrase);

// The analyser beside the program's own executable, else the one on PATH;
// empty when there is neither.
QString FindTempoAnalyser();

// Not copyable: the process's notifications refer to this object.
class CTempoAnalysis : public QObject {
    Q_DECLARE_TR_FUNCTIONS(CTempoAnalysis)

public:
    using Done = std::function<void(const AnalysisOutcome&)>;

    // `done` runs once, from the event loop, when the analysis ends or is
    // cancelled; it may destroy this object. Destroying it first kills a
    // running analyser, and `done` never runs. Cancelling or destroying
    // kills, on Unix and on Windows, whatever the analyser started as well.
    // `file` is the path as the bytes the file system holds, which need not
    // be UTF-8; the analyser is given those very bytes. Only a detection
    // shows its progress and can be cancelled; a write is ended, if at all,
    // by a request the analyser handles, so that it leaves no copy behind:
    // SIGTERM on Unix, on Windows an event (stop_request.h), after which an
    // analyser that has not ended within ten seconds is killed.
    CTempoAnalysis(QWidget& window, QString program, QByteArray file, AnalyserRequest request, Done done);
    ~CTempoAnalysis() override;
    CTempoAnalysis(const CTempoAnalysis&) = delete;
    CTempoAnalysis& operator=(const CTempoAnalysis&) = delete;

    void Start();

    // The most bytes of the analyser's output held at once: what was read
    // from the process and is not yet dealt with.
    qsizetype PeakBuffered() const { return m_peakBuffered; }

private:
    // Each returns false when the output broke its bounds and the analysis
    // ended, this object perhaps with it.
    bool ReadStandardOutput();
    bool ReadStandardError();
    void ReadLine(QByteArrayView line);
    void NoteBuffered();
    void Overflow(std::string reason);
    void OnFinished(int exitCode, bool crashed);
    std::optional<AnalysisOutcome> Answer(const QByteArray& line, int exitCode) const;
    QStringList Arguments() const;
#ifdef Q_OS_UNIX
    int EndingSignal() const;
#endif
    void ShowProgress();
    void Cancel();
    void Finish(AnalysisOutcome outcome);

    QWidget& m_window;
    QString m_program;
    QByteArray m_file;
    AnalyserRequest m_request;
    Done m_done;
    const QByteArray m_fileTag;  // begins the analyser's lines about this file
    const qsizetype m_lineCap;   // of a line of standard error
    QPointer<QProcess> m_process;
    QTimer m_progressDelay;
    QPointer<QProgressDialog> m_progress;
    QProgressBar* m_progressBar = nullptr;  // owned by m_progress
    int m_progressValue = 0;                // per mille of the file decoded
    QByteArray m_stdout;
    QByteArray m_stderr;                    // what follows the last complete line
    qsizetype m_peakBuffered = 0;
    std::optional<QByteArray> m_errorReason;  // the analyser's reason for this file
    QByteArray m_lastMessage;               // its last line that was not progress
    // What the child passes to exec, built before the fork: the child may
    // only read it.
    std::vector<QByteArray> m_execArguments;
    std::vector<char*> m_execArgv;
#ifdef Q_OS_WIN
    void* m_job = nullptr;  // the HANDLE of the analyser's job, while it may run
    void* m_stopRequest = nullptr;  // a write's (stop_request.h), while it may run
#endif
};
