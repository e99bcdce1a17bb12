#include "tempo_analysis.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <functional>
#include <system_error>

#include "number_text.h"
#include "path_bytes.h"
#include "path_text.h"
#include "reasons.h"

#ifdef Q_OS_UNIX
#include <sys/types.h>
#include <unistd.h>

#include <csignal>
#endif
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>

#include "stop_request.h"
#endif

namespace {

constexpr int kProgressDelayMs = 500;
constexpr int kProgressSteps = 1000;  // the analyser's fractions have three decimals
const QByteArray kProgressTag = "progress\t";
const QByteArray kMessageTag = "tavorin-bpm: ";
// The answer is one JSON line: even a file name of PATH_MAX bytes, every
// byte escaped, and the beats of six hours of music at 200 BPM, some ten
// bytes a beat with the downbeats, leave it short of this.
constexpr qsizetype kAnswerCap = 768 * 1024;
// A line of standard error is a tag, the file's name and a short phrase;
// this much is allowed besides the tag and the name.
constexpr qsizetype kLineCapBesideName = 4 * 1024;
// Of a reason shown to the user, in characters.
constexpr qsizetype kReasonCap = 200;
// Of a stamp: four numbers of 20 digits at most and their colons.
constexpr qsizetype kStampCap = 4 * 21;
#ifdef Q_OS_WIN
// How long a write asked to stop has to remove its copy before it is
// killed: well past the five seconds the analyser waits at most, for a copy
// another of its threads is making and for one TagLib or the decoder holds.
constexpr int kStopWaitMs = 10000;
#endif

std::optional<double> PositiveNumber(const QJsonValue& value) {
    if (!value.isDouble()) return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number) || number <= 0.0) return std::nullopt;
    return number;
}

std::optional<double> Seconds(const QJsonValue& value) {
    if (!value.isDouble()) return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number) || number < 0.0) return std::nullopt;
    return number;
}

std::optional<double> Fraction(const QJsonValue& value) {
    if (!value.isDouble()) return std::nullopt;
    const double number = value.toDouble();
    if (!(number >= 0.0 && number <= 1.0)) return std::nullopt;
    return number;
}

// Every entry, or nothing when one is not of its kind.
std::optional<std::vector<double>> Numbers(const QJsonValue& value,
                                           std::optional<double> (*entry)(const QJsonValue&)) {
    if (!value.isArray()) return std::nullopt;
    std::vector<double> numbers;
    for (const QJsonValue item : value.toArray()) {
        const auto number = entry(item);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

// What the analyser or the system says, fit for one line of a message box:
// control characters and line breaks become spaces, and a long text is cut.
std::string ReasonText(QByteArrayView text) {
    QString reason = QString::fromUtf8(text);
    for (QChar& c : reason) {
        if (c.category() == QChar::Other_Control) c = u' ';
    }
    reason = reason.simplified();  // also takes the line and paragraph separators
    if (reason.size() > kReasonCap) {
        qsizetype cut = kReasonCap;
        if (reason.at(cut - 1).isHighSurrogate()) --cut;
        reason = reason.left(cut).trimmed() + u'\u2026';
    }
    return reason.toStdString();
}

// A reason as the analyser gives it in JSON, in the window's language: the
// translation of its code (FIELD_code), its values (FIELD_values) put in,
// each a text as it is or a reason of its own, an object of text, code and
// values. The analyser's English, `english`, where the code is unknown or
// its values do not fit it: an analyser newer than the window, or another.
QString ReasonInLanguage(const QJsonValue& code, const QJsonValue& values, const QString& english) {
    const tavorin::SReasonEntry* entry = code.isString() ? tavorin::FindReason(code.toString().toStdString()) : nullptr;
    if (entry == nullptr || !values.isArray() ||
        static_cast<std::size_t>(values.toArray().size()) != tavorin::ValuesOf(entry->english)) {
        return english;
    }
    QStringList said;
    for (const QJsonValue value : values.toArray()) {
        if (value.isString()) {
            said.append(value.toString());
        } else if (const QJsonObject reason = value.toObject(); value.isObject() && reason.value(u"text").isString()) {
            said.append(
                ReasonInLanguage(reason.value(u"code"), reason.value(u"values"), reason.value(u"text").toString()));
        } else {
            return english;
        }
    }
    // Each placeholder once, so that a value holding "%2" stays as it is.
    const QString pattern = QCoreApplication::translate("Reason", entry->english);
    QString text;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const qsizetype index = i + 1 < pattern.size() ? pattern.at(i + 1).digitValue() - 1 : -1;
        if (pattern.at(i) == u'%' && index >= 0 && index < said.size()) {
            text += said.at(index);
            ++i;
        } else {
            text += pattern.at(i);
        }
    }
    return text;
}

// The reason an answer gives as `field`, said as ReasonInLanguage says it
// and fit for a line of a message box.
std::string ReasonOf(const QJsonObject& object, const QString& field) {
    const QString english = object.value(field).toString();
    return ReasonText(ReasonInLanguage(object.value(field + QStringLiteral("_code")),
                                       object.value(field + QStringLiteral("_values")), english)
                          .toUtf8());
}

// A tempo a tag holds, as JSON gives it: a number, or a text that is not one.
std::optional<std::string> TagTempoText(const QJsonValue& value) {
    if (value.isString()) return ReasonText(value.toString().toUtf8());
    if (!value.isDouble() || !std::isfinite(value.toDouble())) return std::nullopt;
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value.toDouble());
    return std::string(text, result.ptr);
}

std::optional<QJsonObject> JsonObject(const QByteArray& line) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    return document.object();
}

QByteArrayView WithoutTag(QByteArrayView message) {
    return message.startsWith(kMessageTag) ? message.sliced(kMessageTag.size()) : message;
}

std::optional<DetectedTempo> TempoOf(const QJsonObject& object) {
    const auto bpm = PositiveNumber(object.value(QLatin1String("bpm")));
    if (!bpm) return std::nullopt;
    DetectedTempo tempo;
    tempo.bpm = *bpm;
    const QJsonValue varies = object.value(QLatin1String("varies"));
    if (varies.isObject()) {
        const auto low = PositiveNumber(varies.toObject().value(QLatin1String("min")));
        const auto high = PositiveNumber(varies.toObject().value(QLatin1String("max")));
        if (!low || !high) return std::nullopt;
        tempo.varies = {*low, *high};
    } else if (!varies.isNull()) {
        return std::nullopt;  // absent, or neither null nor a range
    }
    tempo.confidence = Fraction(object.value(QLatin1String("confidence")));
    const auto alternatives = Numbers(object.value(QLatin1String("alternatives")), PositiveNumber);
    const auto chances = Numbers(object.value(QLatin1String("alternative_chances")), Fraction);
    for (std::size_t i = 0; alternatives && i < alternatives->size(); ++i) {
        std::optional<double> chance;
        if (chances && chances->size() == alternatives->size()) chance = (*chances)[i];
        tempo.alternatives.push_back({(*alternatives)[i], chance});
    }
    const auto beats = Numbers(object.value(QLatin1String("beats")), Seconds);
    const auto downbeats = Numbers(object.value(QLatin1String("downbeats")), Seconds);
    if (beats && downbeats && beats->size() >= 2 &&
        std::adjacent_find(beats->begin(), beats->end(), std::greater_equal<>()) == beats->end() &&
        std::all_of(downbeats->begin(), downbeats->end(),
                    [&](double d) { return std::binary_search(beats->begin(), beats->end(), d); })) {
        tempo.beats = *beats;
        tempo.downbeats = *downbeats;
    }
    return tempo;
}

// An answer's "stamp", which the window only hands back: digits and colons,
// as the analyser writes one, or none.
std::string StampOf(const QJsonObject& object) {
    const QString stamp = object.value(QLatin1String("stamp")).toString();
    if (stamp.isEmpty() || stamp.size() > kStampCap) return {};
    for (const QChar c : stamp) {
        if (!c.isDigit() && c != u':' && c != u'-') return {};
    }
    return stamp.toStdString();
}

// An answer's "written_decimals": 0 or 1, or none.
std::optional<int> WrittenDecimals(const QJsonObject& object) {
    const QJsonValue decimals = object.value(QLatin1String("written_decimals"));
    if (decimals == QJsonValue(0) || decimals == QJsonValue(1)) return decimals.toInt();
    return std::nullopt;
}

// What an answer says of the file's tag: its "tag_bpm" (null, a number or a
// text) and "written" (false where a tempo could be written, or the reason
// it could not), or nothing when it holds neither as such; and its stamp.
std::optional<FileTag> FileTagOf(const QJsonObject& object) {
    const QJsonValue held = object.value(QLatin1String("tag_bpm"));
    const QJsonValue written = object.value(QLatin1String("written"));
    FileTag tag;
    if (!held.isNull()) {
        const auto text = TagTempoText(held);
        if (!text) return std::nullopt;
        tag.bpm = *text;
    }
    if (written.isString()) {
        tag.unwritable = ReasonOf(object, QStringLiteral("written"));
        if (tag.unwritable.empty()) return std::nullopt;
    } else if (written != QJsonValue(false)) {
        return std::nullopt;
    }
    tag.stamp = StampOf(object);
    tag.decimals = WrittenDecimals(object);
    return tag;
}

// The tempo an answer says was written or meant, as the tag spells it: with
// the decimals the answer gives, which JSON's number does not keep.
std::optional<std::string> WrittenTempoText(const QJsonObject& object) {
    const QJsonValue written = object.value(QLatin1String("written_bpm"));
    const auto decimals = WrittenDecimals(object);
    if (!decimals || !written.isDouble() || !std::isfinite(written.toDouble())) return TagTempoText(written);
    return tavorin::FixedText(written.toDouble(), *decimals);
}

}  // namespace

std::optional<DetectedTempo> ParseTempoLine(const QByteArray& line) {
    const auto object = JsonObject(line);
    return object ? TempoOf(*object) : std::nullopt;
}

std::string ParseReason(const QByteArray& line, const QString& field) {
    const auto object = JsonObject(line);
    return object ? ReasonOf(*object, field) : std::string();
}

std::string AsSentence(std::string phrase) {
    // The language's own full stop: Japanese ends a sentence with 。.
    const std::string stop = QCoreApplication::translate("CTempoAnalysis", ".").toStdString();
    if (!phrase.empty() && phrase.back() != '.' && !phrase.ends_with(stop) && !phrase.ends_with("\u2026")) {
        phrase += stop;
    }
    return phrase;
}

QString FindTempoAnalyser() {
    const QString name = QStringLiteral("tavorin-bpm");
    const QString beside = QStandardPaths::findExecutable(name, {QCoreApplication::applicationDirPath()});
    return beside.isEmpty() ? QStandardPaths::findExecutable(name) : beside;
}

CTempoAnalysis::CTempoAnalysis(QWidget& window, QString program, QByteArray file, AnalyserRequest request,
                               Done done)
    : m_window(window),
      m_program(std::move(program)),
      m_file(std::move(file)),
      m_request(std::move(request)),
      m_done(std::move(done)),
      // The analyser names the file as it was given, escaped to stay on one line.
      m_fileTag(kMessageTag +
                QByteArray::fromStdString(tavorin::EscapedPathText(m_file.toStdString())) + ": "),
      m_lineCap(kLineCapBesideName + m_fileTag.size()) {
    m_progressDelay.setSingleShot(true);
    m_progressDelay.setInterval(kProgressDelayMs);
    connect(&m_progressDelay, &QTimer::timeout, this, [this] { ShowProgress(); });
}

CTempoAnalysis::~CTempoAnalysis() {
    m_done = nullptr;
    Finish({AnalysisOutcome::Kind::Cancelled, {}, {}, {}});
}

void CTempoAnalysis::Start() {
    // Owned by the window, so that a process still ending when this object
    // goes is deleted once it has, and with the window at the latest.
    m_process = new QProcess(&m_window);
    connect(m_process, &QProcess::readyReadStandardOutput, this, [this] { ReadStandardOutput(); });
    connect(m_process, &QProcess::readyReadStandardError, this, [this] { ReadStandardError(); });
    connect(m_process, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        OnFinished(exitCode, status == QProcess::CrashExit);
    });
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;  // the others end in finished()
        const std::string reason =
            tr("the tempo analyser %1 could not be started (%2)")
                .arg(m_program, QString::fromStdString(ReasonText(m_process->errorString().toUtf8())))
                .toStdString();
        // Posted: start() may report this before it returns.
        QTimer::singleShot(0, this, [this, reason] { Finish({AnalysisOutcome::Kind::Failure, {}, {}, reason}); });
    });
    m_process->setStandardInputFile(QProcess::nullDevice());
    const QStringList arguments = Arguments();
#ifdef Q_OS_UNIX
    // QProcess passes its arguments through QString, which cannot hold a
    // name that is not UTF-8: the child runs the analyser itself, with the
    // path's own bytes, once QProcess has set up its channels. Should that
    // exec fail, QProcess's own exec of the same program fails alike and
    // says why.
    m_execArguments = {QFile::encodeName(m_program)};
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i) m_execArguments.push_back(arguments[i].toUtf8());
    m_execArguments.push_back(m_file);
    m_execArgv.clear();
    for (QByteArray& argument : m_execArguments) m_execArgv.push_back(argument.data());
    m_execArgv.push_back(nullptr);
    // The analyser leads a process group of its own, which Finish ends
    // whole: what the analyser started goes with it. On Linux it also dies
    // with the window, even a window killed outright, which ends nothing.
    // Only async-signal-safe calls: this runs between fork and exec.
#ifdef Q_OS_LINUX
    const pid_t window = getpid();
    const int deathSignal = EndingSignal();
#endif
    m_process->setChildProcessModifier([=, argv = m_execArgv.data()] {
        setpgid(0, 0);
#ifdef Q_OS_LINUX
        prctl(PR_SET_PDEATHSIG, deathSignal);
        if (getppid() != window) _exit(127);  // the window went before the signal was asked for
#endif
        execv(argv[0], argv);
    });
#endif
#ifdef Q_OS_WIN
    // The analyser runs in a job of its own, which Finish ends whole: what
    // the analyser started goes with it. The job also ends when its last
    // handle closes, so that the analyser dies with the window, even a
    // window killed outright; the handle is not inherited, or the analyser
    // would hold the job open itself. The analyser starts suspended and
    // joins the job before its first instruction, so that nothing it starts
    // runs outside.
    m_job = CreateJobObjectW(nullptr, nullptr);
    if (m_job != nullptr) {
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        SetInformationJobObject(m_job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
    }
    PROCESS_INFORMATION* started = nullptr;
    m_process->setCreateProcessArgumentsModifier([&started](QProcess::CreateProcessArguments* process) {
        process->flags |= CREATE_SUSPENDED;
        started = process->processInformation;
    });
#endif
    if (m_request.kind == AnalyserRequest::Kind::Detect) m_progressDelay.start();
    m_process->start(m_program, arguments, QIODevice::ReadOnly);
#ifdef Q_OS_WIN
    m_process->setCreateProcessArgumentsModifier({});
    // Read only once it runs: a process that failed to start has no information.
    if (started != nullptr && m_process->state() != QProcess::NotRunning) {
        if (m_job != nullptr) AssignProcessToJobObject(m_job, started->hProcess);
        // Made before the analyser runs, which looks for it as it starts
        // writing. An event of that name made first by another program is
        // that program's: the write is then ended outright.
        if (m_request.kind == AnalyserRequest::Kind::WriteTag) {
            m_stopRequest = CreateEventW(nullptr, TRUE, FALSE, tavorin::StopRequestName(started->dwProcessId).c_str());
            if (m_stopRequest != nullptr && GetLastError() == ERROR_ALREADY_EXISTS) {
                CloseHandle(std::exchange(m_stopRequest, nullptr));
            }
        }
        ResumeThread(started->hThread);
    }
#endif
#ifdef Q_OS_UNIX
    // From this side too, so that the group is there to be ended even before
    // the analyser has run its first instruction; once it has, this fails
    // harmlessly.
    if (const auto pid = static_cast<pid_t>(m_process->processId()); pid > 0) setpgid(pid, pid);
#endif
}

// A list of arguments, never a shell; "--" so that a file named "-x.wav"
// is a file and not an option. A detection also asks what the tag holds and
// whether it could be written: a dry run that would replace any tempo.
QStringList CTempoAnalysis::Arguments() const {
    QStringList arguments = {QStringLiteral("--json"), QStringLiteral("--write-tags")};
    if (m_request.kind == AnalyserRequest::Kind::Detect) {
        arguments << QStringLiteral("--progress") << QStringLiteral("--dry-run") << QStringLiteral("--overwrite")
                  << QStringLiteral("--beats");
        if (const auto& range = m_request.range) {
            arguments << QStringLiteral("--min") << QString::number(range->minBpm) << QStringLiteral("--max")
                      << QString::number(range->maxBpm);
        }
    } else {
        arguments << QStringLiteral("--tempo") << QString::fromStdString(m_request.bpm);
        if (!m_request.stamp.empty()) arguments << QStringLiteral("--stamp") << QString::fromStdString(m_request.stamp);
        if (m_request.overwrite) arguments << QStringLiteral("--overwrite");
    }
    return arguments << QStringLiteral("--") << PathText(m_file);
}

#ifdef Q_OS_UNIX
// A write is ended by a signal the analyser catches to remove the copy it
// was making; a detection writes nothing, and is ended outright.
int CTempoAnalysis::EndingSignal() const {
    return m_request.kind == AnalyserRequest::Kind::WriteTag ? SIGTERM : SIGKILL;
}
#endif

void CTempoAnalysis::NoteBuffered() {
    m_peakBuffered = std::max(m_peakBuffered, m_stdout.size() + m_stderr.size());
}

void CTempoAnalysis::Overflow(std::string reason) { Finish({AnalysisOutcome::Kind::Failure, {}, {}, std::move(reason)}); }

bool CTempoAnalysis::ReadStandardOutput() {
    m_stdout += m_process->readAllStandardOutput();
    NoteBuffered();
    if (m_stdout.size() <= kAnswerCap) return true;
    Overflow(tr("the tempo analyser's answer could not be read: it ran past 768 KiB").toStdString());
    return false;
}

// Complete lines are dealt with as they come, so that no more than one line
// is ever held.
bool CTempoAnalysis::ReadStandardError() {
    m_stderr += m_process->readAllStandardError();
    NoteBuffered();
    qsizetype from = 0;
    for (qsizetype end = m_stderr.indexOf('\n'); end >= 0 && end - from <= m_lineCap;
         end = m_stderr.indexOf('\n', from)) {
        ReadLine(QByteArrayView(m_stderr).sliced(from, end - from));
        from = end + 1;
    }
    m_stderr.remove(0, from);
    const qsizetype end = m_stderr.indexOf('\n');
    if ((end < 0 ? m_stderr.size() : end) <= m_lineCap) return true;
    Overflow(tr("the tempo analyser's messages could not be read: a line was too long").toStdString());
    return false;
}

void CTempoAnalysis::ReadLine(QByteArrayView line) {
    QByteArrayView text = line;
    if (text.endsWith('\r')) text.chop(1);
    if (text.startsWith(kProgressTag)) {
        const qsizetype from = kProgressTag.size();
        const qsizetype tab = text.indexOf('\t', from);
        const QByteArrayView fraction = text.sliced(from, (tab < 0 ? text.size() : tab) - from);
        double value = 0.0;
        const char* const end = fraction.constData() + fraction.size();
        const auto [ptr, ec] = std::from_chars(fraction.constData(), end, value);
        if (ec != std::errc() || ptr != end || !(value >= 0.0 && value <= 1.0)) return;
        m_progressValue = static_cast<int>(std::lround(value * kProgressSteps));
        if (m_progressBar) m_progressBar->setValue(m_progressValue);
        return;
    }
    if (text.isEmpty()) return;
    m_lastMessage = text.toByteArray();
    if (text.startsWith(m_fileTag)) m_errorReason = text.sliced(m_fileTag.size()).toByteArray();
}

void CTempoAnalysis::OnFinished(int exitCode, bool crashed) {
    if (!ReadStandardOutput() || !ReadStandardError()) return;
    if (!m_stderr.isEmpty()) ReadLine(std::exchange(m_stderr, {}));
    const QString status = QString::number(exitCode);

    const QByteArray answer = m_stdout.left(m_stdout.indexOf('\n'));
    AnalysisOutcome outcome;
    if (crashed) {
#ifdef Q_OS_UNIX
        outcome.reason = tr("the tempo analyser crashed (signal %1)").arg(status).toStdString();
#else
        outcome.reason = tr("the tempo analyser crashed").toStdString();
#endif
    } else if (auto answered = Answer(answer, exitCode)) {
        outcome = std::move(*answered);
    } else if (m_errorReason) {
        outcome.reason = ReasonText(*m_errorReason);
    } else if (exitCode == 0) {
        outcome.reason = tr("the tempo analyser's answer could not be read").toStdString();
    } else if (!m_lastMessage.isEmpty()) {
        outcome.reason = tr("the tempo analyser ended with status %1: %2")
                             .arg(status, QString::fromStdString(ReasonText(WithoutTag(m_lastMessage))))
                             .toStdString();
    } else {
        outcome.reason = tr("the tempo analyser ended with status %1 and gave no reason").arg(status).toStdString();
    }
    Finish(std::move(outcome));
}

// What the analyser's answer line says, or nothing when it says nothing
// this request can take.
std::optional<AnalysisOutcome> CTempoAnalysis::Answer(const QByteArray& line, int exitCode) const {
    const auto object = JsonObject(line);
    if (!object) return std::nullopt;
    AnalysisOutcome outcome;
    // A file that could not be read or analysed, and why.
    if (object->value(u"error").isString()) {
        outcome.reason = ReasonOf(*object, QStringLiteral("error"));
        if (outcome.reason.empty()) return std::nullopt;
        return outcome;
    }
    std::optional<FileTag> tag = FileTagOf(*object);
    if (m_request.kind == AnalyserRequest::Kind::Detect) {
        // A file analysed without a beat is no failure: its line says why.
        const QJsonValue reason = object->value(QLatin1String("reason"));
        if (exitCode == 0 && object->value(QLatin1String("bpm")).isNull() && reason.isString()) {
            outcome.reason = ReasonText(reason.toString().toUtf8());
            if (outcome.reason.empty()) return std::nullopt;
            outcome.kind = AnalysisOutcome::Kind::NoBeat;
            outcome.tag = std::move(tag);
            return outcome;
        }
        // A tag that could not be written is the one thing that fails a
        // dry run whose tempo was found.
        const bool tagAlone = tag && !tag->unwritable.empty();
        const auto tempo = exitCode == 0 || tagAlone ? TempoOf(*object) : std::nullopt;
        if (!tempo) return std::nullopt;
        // A reason that fails nothing: the tag holds that very tempo already,
        // and another one could be written as well.
        if (tag && exitCode == 0) tag->unwritable.clear();
        outcome.kind = AnalysisOutcome::Kind::Tempo;
        outcome.tempo = *tempo;
        outcome.tempo.within = m_request.range;
        outcome.tag = std::move(tag);
        return outcome;
    }
    const auto writtenBpm = TagTempoText(object->value(QLatin1String("written_bpm")));
    if (object->value(QLatin1String("written")) == QJsonValue(true)) {
        if (exitCode != 0 || !writtenBpm) return std::nullopt;
        outcome.kind = AnalysisOutcome::Kind::Written;
        outcome.tag = FileTag{*WrittenTempoText(*object), {}, StampOf(*object)};
        return outcome;
    }
    if (!tag) return std::nullopt;
    // Not written: the tag holds that very tempo, or another, or the reason.
    if (exitCode == 0 && !tag->bpm.empty()) {
        const bool same = writtenBpm == tag->bpm;
        outcome.kind = same ? AnalysisOutcome::Kind::Unchanged : AnalysisOutcome::Kind::Kept;
        // The very text meant, which the tag holds, is spelt as it is written.
        outcome.tag = FileTag{same ? *WrittenTempoText(*object) : tag->bpm, {}, tag->stamp};
        return outcome;
    }
    if (tag->unwritable.empty()) return std::nullopt;
    outcome.reason = tag->unwritable;
    return outcome;
}

void CTempoAnalysis::ShowProgress() {
    auto* dialog = new QProgressDialog(&m_window);
    dialog->setWindowTitle(tr("Detecting Tempo"));
    // A file's name is shown as it is, never read as markup.
    const QString name = QFileInfo(PathText(m_file)).fileName();
    auto* label = new QLabel(tr("Detecting the tempo of %1…").arg(name), dialog);
    label->setTextFormat(Qt::PlainText);
    dialog->setLabel(label);
    dialog->setCancelButtonText(tr("Cancel"));
    // Fed through its bar: QProgressDialog::setValue runs the event loop
    // inside a modal box's update, and with it the end of the analysis.
    m_progressBar = new QProgressBar(dialog);
    dialog->setBar(m_progressBar);
    m_progressBar->setRange(0, kProgressSteps);
    m_progressBar->setValue(m_progressValue);
    m_progressBar->setAccessibleName(tr("Progress"));
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    dialog->setWindowModality(Qt::WindowModal);
    connect(dialog, &QProgressDialog::canceled, this, [this] { Cancel(); });
    m_progress = dialog;
    dialog->show();
}

void CTempoAnalysis::Cancel() { Finish({AnalysisOutcome::Kind::Cancelled, {}, {}, {}}); }

void CTempoAnalysis::Finish(AnalysisOutcome outcome) {
    m_progressDelay.stop();
    if (m_progress) {
        m_progressBar = nullptr;
        m_progress->hide();
        m_progress->deleteLater();  // it may be the sender of Cancel
        m_progress = nullptr;
    }
    if (m_process) {
        m_process->disconnect(this);
        if (m_process->state() == QProcess::NotRunning) {
            m_process->deleteLater();
        } else {
            connect(m_process, &QProcess::finished, m_process, &QObject::deleteLater);
#ifdef Q_OS_UNIX
            if (const auto pid = static_cast<pid_t>(m_process->processId()); pid > 0) ::kill(-pid, EndingSignal());
            if (EndingSignal() == SIGKILL) m_process->kill();
#else
            // A write is asked to stop, and killed only when it has not
            // ended in time. The job, whose last handle ends whatever of it
            // still runs, and the request are closed once the process has
            // ended, or with the window at the latest.
            if (m_stopRequest != nullptr && SetEvent(m_stopRequest)) {
                QTimer::singleShot(kStopWaitMs, m_process, [process = m_process.data()] { process->kill(); });
                connect(m_process, &QObject::destroyed,
                        [job = std::exchange(m_job, nullptr), request = std::exchange(m_stopRequest, nullptr)] {
                            if (job != nullptr) CloseHandle(job);
                            CloseHandle(request);
                        });
            } else {
                m_process->kill();
            }
#endif
        }
        m_process = nullptr;
    }
#ifdef Q_OS_WIN
    // With its last handle the job ends whatever of it still runs.
    if (m_job != nullptr) CloseHandle(std::exchange(m_job, nullptr));
    if (m_stopRequest != nullptr) CloseHandle(std::exchange(m_stopRequest, nullptr));
#endif
    // Taken out first: `done` may destroy this object.
    if (Done done = std::exchange(m_done, nullptr)) done(outcome);
}
