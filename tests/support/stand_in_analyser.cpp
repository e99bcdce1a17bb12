// What the tests run in place of tavorin-bpm: a program of the standard
// library, and on Windows the project's path helpers, that does what a
// test planned for it. The plan is the file
// beside the program with its name and ".plan" for its extension
// (tavorin-bpm.exe reads tavorin-bpm.plan), so that each copy in a test's
// folder acts on its own.
//
// A plan is a line per step: the step's word, then what it takes, parted by
// tabs. In a field \t \n \r \v and \\ stand for a tab, a line break, a
// carriage return, a vertical tab and a backslash, and these for what the
// run was given: {last} its last argument, {args} each argument followed by
// a line break, {pid} its process number, {parent} its parent's.
//
//   out TEXT                     TEXT and a line break on standard output
//   err TEXT                     the same on standard error
//   write FILE TEXT              FILE holds TEXT (written beside it, then renamed)
//   flood out|err BYTES [LINE]   BYTES of "x", a line break after each LINE of them
//   sleep SECONDS
//   child SECONDS FILE           a child process that sleeps SECONDS; FILE holds its number
//   wait                         until every child has ended
//   exit STATUS
//   crash                        ends as a program that read from address zero
//   end-parent                   ends the process that started this one, outright
//   on-term FILE                 SIGTERM, on Windows the window's request to stop a write
//                                (stop_request.h), writes FILE and ends the run with status 143
//   when TEXT...                 the steps up to the next "when" run only if
//                                each TEXT is within some argument; alone: always
//
// At the plan's end the status is 0. A plan that cannot be read, or one of
// an unknown step, ends the run with status 125 and a line that says why.

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <tlhelp32.h>

#include "path_text.h"
#include "stop_request.h"
#else
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fcntl.h>
#endif

namespace {

namespace fs = std::filesystem;

// The first argument of a child that `child` starts, which no caller of
// tavorin-bpm gives.
constexpr std::string_view kChildSleeps = "--stand-in-child-sleeps";
constexpr int kBadPlan = 125;

[[noreturn]] void BadPlan(const std::string& why) {
    std::fprintf(stderr, "stand-in analyser: %s\n", why.c_str());
    std::exit(kBadPlan);
}

#ifdef _WIN32
std::vector<std::string> Arguments(int, char**) { return tavorin::Utf8Arguments(); }

fs::path Self() {
    std::wstring path(32768, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    return path;
}

fs::path PathOf(const std::string& text) { return tavorin::PathOfUtf8(text); }

unsigned long ParentId() {
    const DWORD self = GetCurrentProcessId();
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    DWORD parent = 0;
    for (BOOL more = Process32FirstW(snapshot, &entry); more && parent == 0; more = Process32NextW(snapshot, &entry)) {
        if (entry.th32ProcessID == self) parent = entry.th32ParentProcessID;
    }
    CloseHandle(snapshot);
    return parent;
}
#else
std::vector<std::string> Arguments(int argc, char** argv) { return {argv, argv + argc}; }
fs::path Self() { return fs::read_symlink("/proc/self/exe"); }
// A test's names are the bytes the file system holds.
fs::path PathOf(const std::string& text) { return fs::path(text); }
unsigned long ParentId() { return static_cast<unsigned long>(getppid()); }
#endif

unsigned long ProcessId() {
#ifdef _WIN32
    return GetCurrentProcessId();
#else
    return static_cast<unsigned long>(getpid());
#endif
}

// Output that cannot be written, to a pipe its reader closed, ends the run
// as it would end a shell's command.
void Put(std::FILE* stream, std::string_view text) {
    if (std::fwrite(text.data(), 1, text.size(), stream) != text.size() || std::fflush(stream) != 0) std::_Exit(1);
}

void Write(const fs::path& file, const std::string& text) {
    fs::path part = file;
    part += ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) BadPlan("cannot write " + part.string());
    }
    std::error_code error;
    fs::rename(part, file, error);
    if (error) BadPlan("cannot write " + file.string() + ": " + error.message());
}

std::vector<std::string> Fields(std::string_view line) {
    std::vector<std::string> fields(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\t') {
            fields.emplace_back();
        } else if (c != '\\' || i + 1 == line.size()) {
            fields.back() += c;
        } else {
            switch (const char escaped = line[++i]) {
                case 't': fields.back() += '\t'; break;
                case 'n': fields.back() += '\n'; break;
                case 'r': fields.back() += '\r'; break;
                case 'v': fields.back() += '\v'; break;
                default: fields.back() += escaped; break;
            }
        }
    }
    return fields;
}

double Number(const std::string& text) {
    std::size_t used = 0;
    double value = 0.0;
    try {
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != text.size()) BadPlan("not a number: " + text);
    return value;
}

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

class Run {
public:
    // The arguments after the program's own name.
    explicit Run(std::vector<std::string> arguments) : m_arguments(arguments.begin() + 1, arguments.end()) {}

    void Step(const std::vector<std::string>& step) {
        const std::string& word = step.front();
        if (word == "when") {
            m_skipping = false;
            for (std::size_t i = 1; i < step.size(); ++i) m_skipping = m_skipping || !Given(step[i]);
            return;
        }
        if (m_skipping) return;
        const auto field = [&](std::size_t i) -> std::string {
            if (i >= step.size()) BadPlan("too few fields for " + word);
            return Substituted(step[i]);
        };
        if (word == "out") {
            Put(stdout, field(1) + '\n');
        } else if (word == "err") {
            Put(stderr, field(1) + '\n');
        } else if (word == "write") {
            Write(PathOf(field(1)), step.size() > 2 ? field(2) : std::string());
        } else if (word == "flood") {
            Flood(field(1) == "err" ? stderr : stdout, Number(field(2)), step.size() > 3 ? Number(field(3)) : 0.0);
        } else if (word == "sleep") {
            Sleep(Number(field(1)));
        } else if (word == "child") {
            StartChild(field(1), PathOf(field(2)));
        } else if (word == "wait") {
            WaitForChildren();
        } else if (word == "exit") {
            std::exit(static_cast<int>(Number(field(1))));
        } else if (word == "crash") {
            Crash();
        } else if (word == "end-parent") {
            EndParent();
        } else if (word == "on-term") {
            OnTerm(PathOf(field(1)));
        } else {
            BadPlan("unknown step " + word);
        }
    }

private:
    bool Given(const std::string& text) const {
        for (const std::string& argument : m_arguments) {
            if (argument.find(text) != std::string::npos) return true;
        }
        return false;
    }

    std::string Substituted(const std::string& text) const {
        std::string all;
        for (const std::string& argument : m_arguments) all += argument + '\n';
        const std::pair<std::string_view, std::string> words[] = {
            {"{last}", m_arguments.empty() ? std::string() : m_arguments.back()},
            {"{args}", all},
            {"{pid}", std::to_string(ProcessId())},
            {"{parent}", std::to_string(ParentId())},
        };
        std::string result;
        for (std::size_t i = 0; i < text.size();) {
            bool replaced = false;
            for (const auto& [word, value] : words) {
                if (text.compare(i, word.size(), word) == 0) {
                    result += value;
                    i += word.size();
                    replaced = true;
                    break;
                }
            }
            if (!replaced) result += text[i++];
        }
        return result;
    }

    static void Flood(std::FILE* stream, double bytes, double line) {
        const auto total = static_cast<unsigned long long>(bytes);
        const auto perLine = static_cast<std::size_t>(line);
        std::string block;
        while (block.size() < 65536) block += perLine == 0 ? std::string(4096, 'x') : std::string(perLine, 'x') + '\n';
        for (unsigned long long written = 0; written < total;) {
            const auto size = static_cast<std::size_t>(std::min<unsigned long long>(block.size(), total - written));
            Put(stream, std::string_view(block).substr(0, size));
            written += size;
        }
    }

    void StartChild(const std::string& seconds, const fs::path& idFile) {
#ifdef _WIN32
        std::wstring command = L"\"" + Self().wstring() + L"\" " + std::wstring(kChildSleeps.begin(), kChildSleeps.end()) +
                               L" " + PathOf(seconds).wstring();
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION child{};
        if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &child)) {
            BadPlan("cannot start a child");
        }
        CloseHandle(child.hThread);
        m_children.push_back(child.hProcess);
        Write(idFile, std::to_string(child.dwProcessId) + '\n');
#else
        const std::string self = Self().string();
        std::string mode(kChildSleeps);
        std::string time = seconds;
        char* argv[] = {const_cast<char*>(self.c_str()), mode.data(), time.data(), nullptr};
        pid_t child = 0;
        if (posix_spawn(&child, self.c_str(), nullptr, nullptr, argv, environ) != 0) BadPlan("cannot start a child");
        m_children.push_back(child);
        Write(idFile, std::to_string(child) + '\n');
#endif
    }

    void WaitForChildren() {
        for (const auto child : m_children) {
#ifdef _WIN32
            WaitForSingleObject(child, INFINITE);
            CloseHandle(child);
#else
            while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
            }
#endif
        }
        m_children.clear();
    }

    [[noreturn]] static void Crash() {
#ifdef _WIN32
        // The status Windows gives such a program, without the error
        // reporting or debugger that a real fault may call up.
        TerminateProcess(GetCurrentProcess(), static_cast<UINT>(EXCEPTION_ACCESS_VIOLATION));
#else
        // Not a sanitizer's report: the signal itself.
        std::signal(SIGSEGV, SIG_DFL);
        std::raise(SIGSEGV);
#endif
        std::abort();
    }

    static void EndParent() {
#ifdef _WIN32
        if (HANDLE parent = OpenProcess(PROCESS_TERMINATE, FALSE, ParentId())) {
            TerminateProcess(parent, 1);
            CloseHandle(parent);
        }
#else
        kill(getppid(), SIGTERM);
#endif
    }

#ifdef _WIN32
    static void OnTerm(const fs::path& file) {
        HANDLE request = OpenEventW(SYNCHRONIZE, FALSE, tavorin::StopRequestName(GetCurrentProcessId()).c_str());
        if (request == nullptr) BadPlan("on-term: the window made no request to stop");
        std::thread([request, file] {
            if (WaitForSingleObject(request, INFINITE) != WAIT_OBJECT_0) return;
            std::ofstream(file).flush();
            TerminateProcess(GetCurrentProcess(), 143);
        }).detach();
    }
#else
    static void OnTerm(const fs::path& file) {
        // Made here: a signal handler may only open, close and end.
        static std::string s_file;
        s_file = file.string();
        struct sigaction action {};
        action.sa_handler = [](int) {
            const int fd = ::open(s_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd >= 0) ::close(fd);
            _exit(143);
        };
        sigemptyset(&action.sa_mask);
        sigaction(SIGTERM, &action, nullptr);
    }
#endif

    std::vector<std::string> m_arguments;
    bool m_skipping = false;
#ifdef _WIN32
    std::vector<HANDLE> m_children;
#else
    std::vector<pid_t> m_children;
#endif
};

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // Line breaks as the plan has them, as on Linux.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    const std::vector<std::string> arguments = Arguments(argc, argv);
    if (arguments.size() == 3 && arguments[1] == kChildSleeps) {
        Sleep(Number(arguments[2]));
        return 0;
    }
    fs::path planFile = Self();
    planFile.replace_extension(".plan");
    std::ifstream plan(planFile, std::ios::binary);
    if (!plan) BadPlan("no plan " + planFile.string());
    Run run(arguments);
    for (std::string line; std::getline(plan, line);) {
        if (!line.empty()) run.Step(Fields(line));
    }
    return 0;
}
