#pragma once

// A plan for the stand-in analyser (stand_in_analyser.cpp, which tells
// what each step does), and the copy of it that follows one. Steps are
// joined with +, so that a test builds a plan of parts.

#include <QByteArray>
#include <QString>

#include <initializer_list>
#include <string>
#include <string_view>

class AnalyserPlan {
public:
    enum class Stream { Out, Err };

    AnalyserPlan() = default;  // no step: the run ends with status 0

    static AnalyserPlan Out(std::string_view text) { return Step({"out", text}); }
    static AnalyserPlan Err(std::string_view text) { return Step({"err", text}); }
    static AnalyserPlan Write(const QString& file, std::string_view text = {});
    // `bytes` of "x", with a line break after each `line` of them when it is not 0.
    static AnalyserPlan Flood(Stream stream, long long bytes, int line = 0);
    static AnalyserPlan Sleep(double seconds);
    static AnalyserPlan Child(double seconds, const QString& idFile);
    static AnalyserPlan Wait() { return Step({"wait"}); }
    static AnalyserPlan Exit(int status) { return Step({"exit", std::to_string(status)}); }
    static AnalyserPlan Crash() { return Step({"crash"}); }
    static AnalyserPlan EndParent() { return Step({"end-parent"}); }
    static AnalyserPlan OnTerm(const QString& file);
    // The steps that follow, up to the next When, run only if each text is
    // within an argument; with none, always.
    static AnalyserPlan When(std::initializer_list<std::string_view> texts);

    AnalyserPlan operator+(const AnalyserPlan& next) const { return AnalyserPlan(m_text + next.m_text); }
    const QByteArray& Text() const { return m_text; }

private:
    explicit AnalyserPlan(QByteArray text) : m_text(std::move(text)) {}
    static AnalyserPlan Step(std::initializer_list<std::string_view> fields);

    QByteArray m_text;
};

// A copy of the stand-in named `name` in `folder`, with the system's suffix
// for programs, following `plan`; its path. A copy there already is given
// the new plan. Empty when either could not be written.
QString PlaceStandInAnalyser(const QString& folder, const QString& name, const AnalyserPlan& plan);
