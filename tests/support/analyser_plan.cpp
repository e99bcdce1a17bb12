/*
 * Builds plans as text, one line per step with its fields parted by tabs, and places that text
 * beside a copy of the program that reads it. Apart from When, the step functions here turn their
 * arguments into text and hand them to Step, which escapes each field so that a tab or line break
 * within it is not taken for a separator.
 */
#include "analyser_plan.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

// The backslash is escaped too: a text holding a backslash and a "t" reads back as those two
// characters, not as a tab.
QByteArray Field(std::string_view text) {
    QByteArray field;
    for (const char c : text) {
        switch (c) {
            case '\t': field += "\\t"; break;
            case '\n': field += "\\n"; break;
            case '\r': field += "\\r"; break;
            case '\v': field += "\\v"; break;
            case '\\': field += "\\\\"; break;
            default: field += c; break;
        }
    }
    return field;
}

std::string FileField(const QString& file) { return QFile::encodeName(file).toStdString(); }

}  // namespace

AnalyserPlan AnalyserPlan::Step(std::initializer_list<std::string_view> fields) {
    QByteArray line;
    // The separator is left out while the line is empty, so the first field has to be the step's
    // word, not an empty text.
    for (const std::string_view field : fields) line += (line.isEmpty() ? "" : "\t") + Field(field);
    return AnalyserPlan(line + '\n');
}

AnalyserPlan AnalyserPlan::Write(const QString& file, std::string_view text) { return Step({"write", FileField(file), text}); }

AnalyserPlan AnalyserPlan::Flood(Stream stream, long long bytes, int line) {
    return Step({"flood", stream == Stream::Out ? "out" : "err", std::to_string(bytes), std::to_string(line)});
}

AnalyserPlan AnalyserPlan::Sleep(double seconds) { return Step({"sleep", std::to_string(seconds)}); }

AnalyserPlan AnalyserPlan::Child(double seconds, const QString& idFile) {
    return Step({"child", std::to_string(seconds), FileField(idFile)});
}

AnalyserPlan AnalyserPlan::OnTerm(const QString& file) { return Step({"on-term", FileField(file)}); }

AnalyserPlan AnalyserPlan::When(std::initializer_list<std::string_view> texts) {
    QByteArray line = "when";
    for (const std::string_view text : texts) line += '\t' + Field(text);
    return AnalyserPlan(line + '\n');
}

QString PlaceStandInAnalyser(const QString& folder, const QString& name, const AnalyserPlan& plan) {
    const QDir dir(folder);
#ifdef Q_OS_WIN
    const QString program = dir.filePath(name + QStringLiteral(".exe"));
#else
    const QString program = dir.filePath(name);
#endif
    if (!QFile::exists(program) && !QFile::copy(QStringLiteral(TAVORIN_STAND_IN_ANALYSER), program)) return {};
    QSaveFile file(dir.filePath(name + QStringLiteral(".plan")));
    // QSaveFile replaces the plan only at commit, so a failed or short write leaves an earlier
    // plan whole.
    if (!file.open(QIODevice::WriteOnly) || file.write(plan.Text()) != plan.Text().size() || !file.commit()) return {};
    return program;
}
