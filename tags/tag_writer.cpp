// The write of a tempo: a checked copy that replaces the original.

#include <tfilestream.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <windows.h>

#include "path_text.h"
#include "reasons.h"
#else
#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <pwd.h>
#include <sys/acl.h>
#include <sys/capability.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/types.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <csignal>
#include <mutex>
#endif

#include "audio_reader.h"
#include "bpm_tag.h"
#include "tag_access.h"
#include "temp_files.h"
#include "write_stream.h"

namespace tags {

namespace {

using tavorin::EReason;
using tavorin::Reason;

// Frames decoded at a time when the copy's audio is compared.
constexpr std::size_t kCompareFrames = 8192;

// What the system tells of an open file, and the few calls the write makes
// that differ between the systems; errors are errno on Linux and
// GetLastError() on Windows.
#ifdef _WIN32
using SStatus = BY_HANDLE_FILE_INFORMATION;

std::int64_t Join(DWORD high, DWORD low) {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(high) << 32) | low);
}

SFileStamp StampOf(const SStatus& status) {
    SFileStamp stamp;
    stamp.nDevice = status.dwVolumeSerialNumber;
    stamp.nInode = static_cast<std::uint64_t>(Join(status.nFileIndexHigh, status.nFileIndexLow));
    stamp.nSize = Join(status.nFileSizeHigh, status.nFileSizeLow);
    // In hundreds of nanoseconds.
    stamp.nModifiedNs = Join(status.ftLastWriteTime.dwHighDateTime, status.ftLastWriteTime.dwLowDateTime) * 100;
    return stamp;
}

int LastError() { return static_cast<int>(GetLastError()); }

// Windows' own sentence for `error`, without its closing full stop.
tavorin::SReason SystemMessage(int error) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        static_cast<DWORD>(error), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    if (length == 0) return Reason<EReason::kWindowsError>(std::to_string(error));
    std::string message = tavorin::Utf8OfPath(std::wstring(text, length));
    LocalFree(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == '.')) {
        message.pop_back();
    }
    return message;
}

// An error of a write or make, as a user is told it.
tavorin::SReason WriteReason(int error) {
    switch (error) {
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL: return Reason<EReason::kDiskFull>();
        case ERROR_WRITE_PROTECT: return Reason<EReason::kReadOnlyFileSystem>();
        case ERROR_ACCESS_DENIED: return Reason<EReason::kFolderNotWritable>();
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION: return Reason<EReason::kOpenElsewhere>();
        default: return SystemMessage(error);
    }
}

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Owns an open file, by default shared for reading, writing and deletion
// so that it neither stops another program nor its own replacement.
class CFile {
public:
    explicit CFile(const std::string& path, DWORD access, DWORD flags = 0, DWORD share = kShareAll)
        : m_hFile(CreateFileW(tavorin::PathOfUtf8(path).c_str(), access, share, nullptr, OPEN_EXISTING, flags,
                              nullptr)) {}
    ~CFile() { Close(); }
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    bool IsOpen() const { return m_hFile != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return m_hFile; }
    void Close() {
        if (IsOpen()) CloseHandle(m_hFile);
        m_hFile = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE m_hFile;
};

bool StatusOf(HANDLE file, SStatus& status) { return GetFileInformationByHandle(file, &status) != 0; }
bool IsFolder(const SStatus& status) { return (status.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }
// A device opens as a file too; only a file on a disk has an index.
bool IsRegular(HANDLE file, const SStatus& status) { return !IsFolder(status) && GetFileType(file) == FILE_TYPE_DISK; }
DWORD LinkCount(const SStatus& status) { return status.nNumberOfLinks; }

// Of what `path` leads to, a link followed or not; folders too.
bool StatusOfPath(const std::string& path, bool followLink, SStatus& status, bool& regular) {
    const CFile file(path, FILE_READ_ATTRIBUTES,
                     FILE_FLAG_BACKUP_SEMANTICS | (followLink ? 0 : FILE_FLAG_OPEN_REPARSE_POINT));
    if (!file.IsOpen() || !StatusOf(file.Get(), status)) return false;
    regular = IsRegular(file.Get(), status);
    return true;
}

// The whole name of the file `file` is, links resolved, in the form a user
// knows: no "\\?\" before a drive, "\\server" for a share.
std::optional<std::string> ResolvedPath(HANDLE file) {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetFinalPathNameByHandleW(file, name.data(), static_cast<DWORD>(name.size()), 0);
        if (length == 0) return std::nullopt;
        if (length < name.size()) {
            name.resize(length);
            break;
        }
        name.resize(length);
    }
    if (name.starts_with(L"\\\\?\\UNC\\")) {
        name = L"\\" + name.substr(7);
    } else if (name.starts_with(L"\\\\?\\")) {
        name = name.substr(4);
    }
    return tavorin::Utf8OfPath(name);
}

// A read-only volume shows as the copy's failure, ERROR_WRITE_PROTECT.
std::optional<tavorin::SReason> Unreplaceable(HANDLE, const std::string&, const std::string&, const SStatus& status) {
    if ((status.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0) return Reason<EReason::kReadOnly>();
    return std::nullopt;
}

// The copy's bytes: the original's, read through `from`.
int CopyBytes(HANDLE from, HANDLE to) {
    std::vector<char> buffer(1 << 16);
    if (!SetFilePointerEx(from, LARGE_INTEGER{}, nullptr, FILE_BEGIN)) return LastError();
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(from, buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr)) return LastError();
        if (got == 0) return 0;
        DWORD put = 0;
        if (!WriteFile(to, buffer.data(), got, &put, nullptr)) return LastError();
    }
}

// The copy is the writer's, with the permissions its folder gives, as the
// original's are unless someone set them apart: there is no owner to keep.
std::optional<tavorin::SReason> OwnerUnkept(const SStatus&) { return std::nullopt; }

// The original's attributes and times (its creation too, which Windows
// shows) go to the copy.
std::optional<tavorin::SReason> CopyMetadata(HANDLE, HANDLE copy, const SStatus& status,
                                             const SWriteRequest& request) {
    FILE_BASIC_INFO info{};
    const auto time = [](const FILETIME& t) {
        LARGE_INTEGER value;
        value.QuadPart = Join(t.dwHighDateTime, t.dwLowDateTime);
        return value;
    };
    info.CreationTime = time(status.ftCreationTime);
    // Zero leaves a time as the system keeps it.
    if (!request.bTouch) {
        info.LastAccessTime = time(status.ftLastAccessTime);
        info.LastWriteTime = time(status.ftLastWriteTime);
    }
    info.FileAttributes = status.dwFileAttributes == 0 ? FILE_ATTRIBUTE_NORMAL : status.dwFileAttributes;
    if (!SetFileInformationByHandle(copy, FileBasicInfo, &info, sizeof info)) {
        return Reason<EReason::kCopyTimesUnset>(SystemMessage(LastError()));
    }
    return std::nullopt;
}

int Flush(HANDLE file) { return FlushFileBuffers(file) ? 0 : LastError(); }

// MOVEFILE_WRITE_THROUGH has made the replacement last.
void SyncFolder(const std::string&) {}
#else
using SStatus = struct stat;

SFileStamp StampOf(const SStatus& status) {
    SFileStamp stamp;
    stamp.nDevice = static_cast<std::uint64_t>(status.st_dev);
    stamp.nInode = static_cast<std::uint64_t>(status.st_ino);
    stamp.nSize = static_cast<std::int64_t>(status.st_size);
    stamp.nModifiedNs = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
    return stamp;
}

int LastError() { return errno; }

tavorin::SReason SystemMessage(int error) { return std::strerror(error); }

// errno of a failed write or make, as a user is told it.
tavorin::SReason WriteReason(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT: return Reason<EReason::kDiskFull>();
        case EROFS: return Reason<EReason::kReadOnlyFileSystem>();
        case EACCES:
        case EPERM: return Reason<EReason::kFolderNotWritable>();
        default: return std::strerror(error);
    }
}

class CFile {
public:
    explicit CFile(const std::string& path, int flags) : m_nFd(open(path.c_str(), flags | O_CLOEXEC)) {}
    ~CFile() {
        if (IsOpen()) close(m_nFd);
    }
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    bool IsOpen() const { return m_nFd >= 0; }
    int Get() const { return m_nFd; }

private:
    int m_nFd;
};

bool StatusOf(int file, SStatus& status) { return fstat(file, &status) == 0; }
bool IsFolder(const SStatus& status) { return S_ISDIR(status.st_mode); }
bool IsRegular(int, const SStatus& status) { return S_ISREG(status.st_mode); }
nlink_t LinkCount(const SStatus& status) { return status.st_nlink; }

bool StatusOfPath(const std::string& path, bool followLink, SStatus& status, bool& regular) {
    if ((followLink ? stat(path.c_str(), &status) : lstat(path.c_str(), &status)) != 0) return false;
    regular = S_ISREG(status.st_mode);
    return true;
}

std::optional<std::string> ResolvedPath(const std::string& path) {
    char* resolved = realpath(path.c_str(), nullptr);
    if (resolved == nullptr) return std::nullopt;
    std::string target = resolved;
    std::free(resolved);
    return target;
}

// Whether the process may do what `capability` allows, as its effective
// set says; a process without the set is taken to hold none.
bool HasCapability(cap_value_t capability) {
    cap_t held = cap_get_proc();
    if (held == nullptr) return false;
    cap_flag_value_t value = CAP_CLEAR;
    const bool has = cap_get_flag(held, capability, CAP_EFFECTIVE, &value) == 0 && value == CAP_SET;
    cap_free(held);
    return has;
}

bool IsOwnGroup(gid_t group) {
    if (group == getegid()) return true;
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(getgroups(0, nullptr), 0)));
    groups.resize(static_cast<std::size_t>(std::max(getgroups(static_cast<int>(groups.size()), groups.data()), 0)));
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}

// The name the system gives, else the number.
std::string UserName(uid_t user) {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr) return found->pw_name;
    return std::to_string(user);
}

std::string GroupName(gid_t group) {
    std::vector<char> buffer(16384);
    struct group entry {};
    struct group* found = nullptr;
    if (getgrgid_r(group, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr) return found->gr_name;
    return std::to_string(group);
}

// FS_IOC_GETFLAGS' flags of an open file or folder; none where the file
// system keeps none.
int InodeFlags(int file) {
    int flags = 0;
    return ioctl(file, FS_IOC_GETFLAGS, &flags) == 0 ? flags : 0;
}

// What the rename needs besides a writable folder: a file and folder the
// system lets be replaced and changed, and in a sticky folder a file or
// folder of the writer's own.
std::optional<tavorin::SReason> Unreplaceable(int original, const std::string& target, const std::string& folder,
                                              const SStatus& status) {
    struct statvfs fileSystem {};
    if (statvfs(folder.c_str(), &fileSystem) == 0 && (fileSystem.f_flag & ST_RDONLY) != 0) {
        return Reason<EReason::kReadOnlyFileSystem>();
    }
    // Before the permissions: access() calls an immutable file read-only
    // and sees nothing of one that is append-only.
    const int flags = InodeFlags(original);
    if ((flags & FS_IMMUTABLE_FL) != 0) return Reason<EReason::kImmutable>();
    if ((flags & FS_APPEND_FL) != 0) return Reason<EReason::kAppendOnly>();
    const CFile directory(folder, O_RDONLY | O_DIRECTORY);
    const int folderFlags = directory.IsOpen() ? InodeFlags(directory.Get()) : 0;
    if ((folderFlags & FS_IMMUTABLE_FL) != 0) return Reason<EReason::kFolderImmutable>(folder);
    // Names may be added there, never taken away or replaced.
    if ((folderFlags & FS_APPEND_FL) != 0) return Reason<EReason::kFolderAppendOnly>(folder);
    if (access(target.c_str(), W_OK) != 0) return Reason<EReason::kReadOnly>();
    if (access(folder.c_str(), W_OK | X_OK) != 0) return Reason<EReason::kNamedFolderNotWritable>(folder);
    SStatus folderStatus{};
    if (stat(folder.c_str(), &folderStatus) == 0 && (folderStatus.st_mode & S_ISVTX) != 0 && status.st_uid != geteuid() &&
        folderStatus.st_uid != geteuid() && !HasCapability(CAP_FOWNER)) {
        return Reason<EReason::kFolderSticky>(folder, UserName(status.st_uid));
    }
    return std::nullopt;
}

// Why the copy could not be given the original's owner and group: the
// writer may give a file away only with CAP_CHOWN, and a group only of its
// own.
std::optional<tavorin::SReason> OwnerUnkept(const SStatus& status) {
    const bool mayChown = HasCapability(CAP_CHOWN);
    const bool owner = status.st_uid == geteuid() || mayChown;
    const bool group = IsOwnGroup(status.st_gid) || mayChown;
    if (owner && group) return std::nullopt;
    if (!owner && !group) {
        return Reason<EReason::kOwnerAndGroupUnkept>(UserName(status.st_uid), GroupName(status.st_gid));
    }
    return !owner ? Reason<EReason::kOwnerUnkept>(UserName(status.st_uid))
                  : Reason<EReason::kGroupUnkept>(GroupName(status.st_gid));
}

// A lease break stops the program opening the file for writing until the
// lease is let go; it is let go at once, and the write, finding it gone,
// refuses. A descriptor closed and taken again since holds no lease being
// broken, which F_GETLEASE would tell as F_RDLCK.
void ReleaseBrokenLease(int, siginfo_t* info, void*) {
    const int saved = errno;
    if (fcntl(info->si_fd, F_GETLEASE) == F_UNLCK) fcntl(info->si_fd, F_SETLEASE, F_UNLCK);
    errno = saved;
}

// SIGIO, which a lease break sends, ends a process by default. A program
// that handles or ignores it itself keeps its way: a break then waits
// until the write is done, and is found all the same.
void HandleLeaseBreaks() {
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction current {};
        if (sigaction(SIGIO, nullptr, &current) != 0 || (current.sa_flags & SA_SIGINFO) != 0 ||
            current.sa_handler != SIG_DFL) {
            return;
        }
        struct sigaction action {};
        action.sa_sigaction = ReleaseBrokenLease;
        action.sa_flags = SA_SIGINFO | SA_RESTART;
        sigemptyset(&action.sa_mask);
        sigaction(SIGIO, &action, nullptr);
    });
}

enum class ELease { kHeld, kWriterOpen, kUnavailable };

// A read lease on the original, open for reading alone: the system grants
// none while any program has the file open for writing, and breaks it when
// one opens it so. Only the file's owner (or CAP_LEASE) may take one, and
// some file systems, NFS among them, grant none: there a writer cannot be
// told, and the write goes on as it would without.
ELease TakeLease(int original) {
    HandleLeaseBreaks();
    // So that the break's signal names the descriptor.
    fcntl(original, F_SETSIG, SIGIO);
    if (fcntl(original, F_SETLEASE, F_RDLCK) == 0) return ELease::kHeld;
    return errno == EAGAIN ? ELease::kWriterOpen : ELease::kUnavailable;
}

bool LeaseBroken(int original) { return fcntl(original, F_GETLEASE) != F_RDLCK; }

// The copy's bytes: the original's, read through `from`.
int CopyBytes(int from, int to) {
    std::vector<char> buffer(1 << 16);
    if (lseek(from, 0, SEEK_SET) != 0) return errno;
    for (;;) {
        const ssize_t got = read(from, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return errno;
        if (got == 0) return 0;
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = write(to, buffer.data() + done, static_cast<std::size_t>(got - done));
            if (put < 0 && errno == EINTR) continue;
            if (put < 0) return errno;
            done += put;
        }
    }
}

// An attribute's value into `value`: 0, or errno.
int ReadAttribute(int file, const char* name, std::string& value) {
    for (;;) {
        const ssize_t size = fgetxattr(file, name, nullptr, 0);
        if (size < 0) return errno;
        value.resize(static_cast<std::size_t>(size));
        const ssize_t got = fgetxattr(file, name, value.data(), value.size());
        if (got >= 0) {
            value.resize(static_cast<std::size_t>(got));
            return 0;
        }
        if (errno != ERANGE) return errno;  // else it grew meanwhile
    }
}

// The names of the attributes `file` holds, each ended by a NUL: 0, or errno.
int AttributeNames(int file, std::string& names) {
    for (;;) {
        const ssize_t size = flistxattr(file, nullptr, 0);
        if (size < 0) return errno;
        names.resize(static_cast<std::size_t>(size));
        const ssize_t got = flistxattr(file, names.data(), names.size());
        if (got >= 0) {
            names.resize(static_cast<std::size_t>(got));
            return 0;
        }
        if (errno != ERANGE) return errno;
    }
}

// Every extended attribute this process can read goes to the copy, or the
// write is refused: none is lost. The access control list goes by libacl.
std::optional<tavorin::SReason> CopyAttributes(int original, int copy) {
    std::string names;
    if (const int error = AttributeNames(original, names)) {
        if (error == ENOTSUP) return std::nullopt;  // a file system without them
        return Reason<EReason::kAttributesUnreadable>(std::strerror(error));
    }
    for (std::size_t at = 0; at < names.size(); at = names.find('\0', at) + 1) {
        const char* name = names.c_str() + at;
        if (std::string_view(name).starts_with("system.posix_acl_")) continue;
        std::string value;
        if (const int error = ReadAttribute(original, name, value)) {
            if (error == ENODATA) continue;  // removed since it was listed
            return Reason<EReason::kAttributeUnreadable>(name, std::strerror(error));
        }
        // One the copy was given alike, as a security label its folder
        // gives, needs no right to be set.
        std::string given;
        if (ReadAttribute(copy, name, given) == 0 && given == value) continue;
        if (fsetxattr(copy, name, value.data(), value.size(), 0) != 0) {
            return Reason<EReason::kAttributeUncopied>(name, std::strerror(errno));
        }
    }
    return std::nullopt;
}

// The copy's ACL becomes the original's whole, even where the original
// has only the one its mode makes: what the folder's default ACL gave the
// copy must not stay.
std::optional<tavorin::SReason> CopyAcl(int original, int copy) {
    acl_t acl = acl_get_fd(original);
    if (acl == nullptr) {
        if (errno == ENOTSUP) return std::nullopt;
        return Reason<EReason::kAclUnreadable>(std::strerror(errno));
    }
    const int set = acl_set_fd(copy, acl);
    const int error = errno;
    acl_free(acl);
    if (set != 0) return Reason<EReason::kAclUnkept>(std::strerror(error));
    return std::nullopt;
}

// Owner first: a change of owner clears the set-user and set-group bits,
// and drops a file capability. Then the attributes, while the copy is
// still the writer's to change. The ACL comes before the mode, so that the
// copy never grants more than the original, not for a moment: alone, the
// mode's group bits would be the group's where they are the ACL's mask.
// The mode then sets the set-ID bits, and the same bits and mask again.
std::optional<tavorin::SReason> CopyMetadata(int original, int copy, const SStatus& status,
                                             const SWriteRequest& request) {
    if (fchown(copy, status.st_uid, status.st_gid) != 0) {
        if (errno != EPERM || !request.bAllowOwnerChange) {
            return Reason<EReason::kCopyOwnerUnset>(std::strerror(errno));
        }
        // The group at least, where it is the writer's.
        if (fchown(copy, static_cast<uid_t>(-1), status.st_gid) != 0 && errno != EPERM) {
            return Reason<EReason::kCopyGroupUnset>(std::strerror(errno));
        }
    }
    SStatus given{};
    if (fstat(copy, &given) != 0) return Reason<EReason::kCopyUnreadable>(std::strerror(errno));
    mode_t mode = status.st_mode & 07777;
    // A set-ID bit gives its owner's or group's rights, never a new one's.
    if (given.st_uid != status.st_uid) mode &= ~static_cast<mode_t>(S_ISUID);
    if (given.st_gid != status.st_gid) mode &= ~static_cast<mode_t>(S_ISGID);
    if (const auto unset = CopyAttributes(original, copy)) return unset;
    if (const auto unset = CopyAcl(original, copy)) return unset;
    if (fchmod(copy, mode) != 0) {
        return Reason<EReason::kCopyPermissionsUnset>(std::strerror(errno));
    }
    if (!request.bTouch) {
        const timespec times[2] = {status.st_atim, status.st_mtim};
        if (futimens(copy, times) != 0) {
            return Reason<EReason::kCopyTimeUnset>(std::strerror(errno));
        }
    }
    return std::nullopt;
}

int Flush(int file) { return fsync(file) == 0 ? 0 : errno; }

// The rename itself is made to last.
void SyncFolder(const std::string& folder) {
    const CFile directory(folder, O_RDONLY | O_DIRECTORY);
    if (directory.IsOpen()) fsync(directory.Get());
}
#endif

std::string FolderOf(const std::string& path) {
#ifdef _WIN32
    const std::size_t slash = path.find_last_of("/\\");
    // "C:\\" keeps its separator, as "/" does.
    return slash == 0 || (slash > 0 && path[slash - 1] == ':') ? path.substr(0, slash + 1) : path.substr(0, slash);
#else
    const std::size_t slash = path.rfind('/');
    return slash == 0 ? "/" : path.substr(0, slash);
#endif
}

// What changed since `before`: empty when nothing did.
std::optional<tavorin::SReason> Change(const SFileStamp& before, const SFileStamp& now) {
    if (now.nDevice != before.nDevice || now.nInode != before.nInode) return Reason<EReason::kReplaced>();
    if (now.nSize != before.nSize) return Reason<EReason::kSizeChanged>();
    if (now.nModifiedNs != before.nModifiedNs) return Reason<EReason::kTimeChanged>();
    return std::nullopt;
}

// Whether two files hold the same audio, frame for frame, decoded as the
// analyser decodes them; else why not. The decoders may hand out the
// frames in blocks of other sizes, so each side keeps what the other has
// not yet matched.
std::optional<tavorin::SReason> AudioDiffers(const std::string& original, const std::string& copy) {
    tavorin::SReason error;
    auto source = MakeFileSource(original, error);
    auto reader = source ? CAudioReader::Open(std::move(source), error) : nullptr;
    if (!reader) return Reason<EReason::kAudioUncheckable>(error);
    auto copySource = MakeFileSource(copy, error);
    auto copyReader = copySource ? CAudioReader::Open(std::move(copySource), error) : nullptr;
    if (!copyReader) return Reason<EReason::kCopyAudioUndecodable>(error);
    // Not the frames declared: of MPEG audio without a frame count they are
    // estimated from the file's size, which the tag changes.
    if (reader->GetSampleRate() != copyReader->GetSampleRate() || reader->GetChannels() != copyReader->GetChannels()) {
        return Reason<EReason::kCopyStreamDiffers>();
    }
    std::vector<float> pending[2];
    bool ended[2] = {false, false};
    bool failed[2] = {false, false};
    CAudioReader* readers[2] = {reader.get(), copyReader.get()};
    for (;;) {
        for (int side = 0; side < 2; ++side) {
            if (!pending[side].empty() || ended[side]) continue;
            tavorin::SReason readError;
            const std::span<const float> block = readers[side]->Read(kCompareFrames, readError);
            failed[side] = failed[side] || !readError.IsEmpty();
            if (block.empty()) ended[side] = true;
            pending[side].assign(block.begin(), block.end());
        }
        const std::size_t common = std::min(pending[0].size(), pending[1].size());
        if (std::memcmp(pending[0].data(), pending[1].data(), common * sizeof(float)) != 0) {
            return Reason<EReason::kCopyAudioDiffers>();
        }
        for (std::vector<float>& p : pending) p.erase(p.begin(), p.begin() + static_cast<std::ptrdiff_t>(common));
        if (ended[0] && ended[1]) break;
        if ((ended[0] && pending[0].empty() && !pending[1].empty()) ||
            (ended[1] && pending[1].empty() && !pending[0].empty())) {
            return Reason<EReason::kCopyAudioShorter>();
        }
    }
    if (failed[0] != failed[1]) return Reason<EReason::kCopyAudioDecodesOtherwise>();
    return std::nullopt;
}

SWriteOutcome Failed(SWriteOutcome outcome, tavorin::SReason reason) {
    outcome.result = EWriteResult::kFailed;
    outcome.error = std::move(reason);
    outcome.stamp.reset();
    return outcome;
}

}  // namespace

std::optional<SFileStamp> StampFile(const std::string& path, tavorin::SReason& error) {
    SStatus status {};
    bool regular = false;
    if (!StatusOfPath(path, true, status, regular)) {
#ifdef _WIN32
        error = SystemMessage(LastError());
#else
        error = errno == ELOOP ? Reason<EReason::kLinkLoop>() : tavorin::SReason(std::strerror(errno));
#endif
        return std::nullopt;
    }
    if (IsFolder(status)) {
        error = Reason<EReason::kFolderNotFile>();
        return std::nullopt;
    }
    if (!regular) {
        error = Reason<EReason::kNotRegular>();
        return std::nullopt;
    }
    return StampOf(status);
}

std::string StampText(const SFileStamp& stamp) {
    return std::to_string(stamp.nDevice) + ":" + std::to_string(stamp.nInode) + ":" + std::to_string(stamp.nSize) +
           ":" + std::to_string(stamp.nModifiedNs);
}

std::optional<SFileStamp> ParseStamp(std::string_view text) {
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    // Each field a whole number, the next after one colon.
    const auto field = [&](auto& value, bool last) {
        const auto [ptr, ec] = std::from_chars(at, end, value);
        if (ec != std::errc() || ptr == at) return false;
        at = ptr;
        if (last) return at == end;
        if (at == end || *at != ':') return false;
        ++at;
        return true;
    };
    SFileStamp stamp;
    if (!field(stamp.nDevice, false) || !field(stamp.nInode, false) || !field(stamp.nSize, false) ||
        !field(stamp.nModifiedNs, true) || stamp.nSize < 0) {
        return std::nullopt;
    }
    return stamp;
}

SWriteOutcome WriteBpmTag(const std::string& path, const SWriteRequest& request) {
    SWriteOutcome outcome;
    tavorin::SReason error;
    if (!StampFile(path, error)) return Failed(outcome, error);

    // Everything from here on is of this one file, whatever the name comes
    // to lead to meanwhile.
#ifdef _WIN32
    // Not shared for writing: no program can have it open to write it
    // while this is open, nor open it so until this closes.
    CFile original(path, GENERIC_READ, 0, FILE_SHARE_READ | FILE_SHARE_DELETE);
    if (!original.IsOpen()) {
        const int openError = LastError();
        // Shared for writing it opens: the program in the way writes it.
        if (openError == ERROR_SHARING_VIOLATION && CFile(path, GENERIC_READ).IsOpen()) {
            return Failed(outcome, Reason<EReason::kOpenForWriting>());
        }
        return Failed(outcome,
                      openError == ERROR_ACCESS_DENIED ? Reason<EReason::kUnreadable>() : SystemMessage(openError));
    }
    // A link's target is written, in the target's folder.
    const std::optional<std::string> resolved = ResolvedPath(original.Get());
    if (!resolved) return Failed(outcome, SystemMessage(LastError()));
    const std::string target = *resolved;
#else
    // A link's target is written, in the target's folder.
    const std::optional<std::string> resolved = ResolvedPath(path);
    if (!resolved) return Failed(outcome, std::strerror(errno));
    const std::string target = *resolved;
    const CFile original(target, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
    if (!original.IsOpen()) {
        return Failed(outcome,
                      errno == EACCES ? Reason<EReason::kUnreadable>() : tavorin::SReason(std::strerror(errno)));
    }
    // Held until the rename, and let go with the descriptor.
    const ELease lease = TakeLease(original.Get());
    if (lease == ELease::kWriterOpen) return Failed(outcome, Reason<EReason::kOpenForWriting>());
#endif
    SStatus status {};
    if (!StatusOf(original.Get(), status)) return Failed(outcome, SystemMessage(LastError()));
    if (!IsRegular(original.Get(), status)) return Failed(outcome, Reason<EReason::kNotRegular>());
    const SFileStamp stamp = StampOf(status);
    if (request.analysed) {
        if (const auto change = Change(*request.analysed, stamp)) {
            return Failed(outcome, Reason<EReason::kChangedSinceAnalysed>(*change));
        }
    }

    // Closed before the copy replaces the file, which Windows refuses while
    // TagLib holds it open.
    auto stream = std::make_unique<TagLib::FileStream>(StreamName(target), true);
    if (!stream->isOpen()) return Failed(outcome, Reason<EReason::kUnopenable>());
    const std::optional<EFormat> format = DetectFormat(*stream);
    if (!format) return Failed(outcome, Reason<EReason::kNotTaggable>());
    const std::optional<EFormat> named = FormatOfName(target);
    const bool sameFamily = named && ((*named == EFormat::kOggVorbis && *format == EFormat::kOpus) ||
                                      (*named == EFormat::kOpus && *format == EFormat::kOggVorbis));
    if (named && *named != *format && !sameFamily) {
        return Failed(outcome, Reason<EReason::kFormatNotName>(std::string(FormatName(*format)),
                                                               std::string(FormatName(*named))));
    }
    std::unique_ptr<CTaggedFile> file = CTaggedFile::Open(*stream, *format, error);
    if (!file) return Failed(outcome, error);
    outcome.before = file->Content();
    outcome.strText = BpmTagText(*format, request.dBpm, request.rounding);
    outcome.stamp = stamp;
    if (outcome.before->strBpmText == outcome.strText) {
        outcome.result = EWriteResult::kUnchanged;
        return outcome;
    }
    if (!outcome.before->strBpmText.empty() && !request.bOverwrite) {
        outcome.result = EWriteResult::kKept;
        return outcome;
    }
    if (const auto unwritable = file->Unwritable()) return Failed(outcome, *unwritable);
    const std::vector<STagPart> kept = file->Kept();
    file.reset();
    stream.reset();

    // Replacing one name of several would part it from the others, and
    // writing in place could leave it half written.
    if (LinkCount(status) > 1) {
        return Failed(outcome, Reason<EReason::kHardLinks>(std::to_string(LinkCount(status))));
    }
    const std::string folder = FolderOf(target);
    if (const auto unreplaceable = Unreplaceable(original.Get(), target, folder, status)) {
        return Failed(outcome, *unreplaceable);
    }
    if (const auto unkept = OwnerUnkept(status); unkept && !request.bAllowOwnerChange) {
        outcome.bOwnerChange = true;
        return Failed(outcome, *unkept);
    }
    if (request.bDryRun) {
        outcome.result = EWriteResult::kWouldWrite;
        return outcome;
    }

    CTemporaryFile copy(target);
    if (!copy.IsOpen()) return Failed(outcome, Reason<EReason::kNoCopy>(WriteReason(copy.Error())));
    if (const int copyError = CopyBytes(original.Get(), copy.Handle())) {
        return Failed(outcome, Reason<EReason::kNoCopy>(WriteReason(copyError)));
    }
#ifdef _WIN32
    copy.Close();
#endif
    {
        CWriteStream copyStream(copy.Path());
        if (!copyStream.isOpen()) return Failed(outcome, Reason<EReason::kCopyNotOpened>());
        std::unique_ptr<CTaggedFile> tagged = CTaggedFile::Open(copyStream, *format, error);
        const bool saved = tagged && tagged->SaveBpm(outcome.strText);
        if (copyStream.Error() != 0) {
            return Failed(outcome, Reason<EReason::kTagUnwritten>(WriteReason(copyStream.Error())));
        }
        if (!saved) return Failed(outcome, Reason<EReason::kTagNotWritten>());
    }

    {
        TagLib::FileStream copyStream(StreamName(copy.Path()), true);
        std::unique_ptr<CTaggedFile> tagged = copyStream.isOpen() ? CTaggedFile::Open(copyStream, *format, error) : nullptr;
        if (!tagged) return Failed(outcome, Reason<EReason::kCopyNotReadBack>());
        const STagContent after = tagged->Content();
        if (after.strBpmText != outcome.strText || after.strField != outcome.before->strField) {
            return Failed(outcome, Reason<EReason::kCopyReadsOtherwise>());
        }
        // Every other frame, field and block, byte for byte.
        if (const auto differs = PartsDiffer(kept, tagged->Kept())) return Failed(outcome, *differs);
    }
    if (const auto differs = AudioDiffers(target, copy.Path())) return Failed(outcome, *differs);
#ifdef _WIN32
    if (!copy.Reopen()) return Failed(outcome, Reason<EReason::kCopyNotReopened>(WriteReason(copy.Error())));
#endif

    if (const auto unset = CopyMetadata(original.Get(), copy.Handle(), status, request)) {
        return Failed(outcome, *unset);
    }
    // On disk before it takes the original's name; a failure of the writes
    // TagLib made shows here at the latest.
    if (const int flushError = Flush(copy.Handle())) {
        return Failed(outcome, Reason<EReason::kCopyNotWritten>(WriteReason(flushError)));
    }
    SStatus written{};
    if (!StatusOf(copy.Handle(), written)) {
        return Failed(outcome, Reason<EReason::kCopyStatusUnread>(SystemMessage(LastError())));
    }

#ifdef _WIN32
    // Windows replaces no file that is open.
    original.Close();
#else
    if (lease == ELease::kHeld && LeaseBroken(original.Get())) {
        return Failed(outcome, Reason<EReason::kOpenedWhileTagging>());
    }
#endif
    // The last look before the replacement: another program's change
    // between it and the replacement is the one thing this cannot see.
    SStatus now {};
    bool regular = false;
    if (!StatusOfPath(target, false, now, regular) || !regular) {
        return Failed(outcome, Reason<EReason::kMovedWhileTagging>());
    }
    if (const auto change = Change(stamp, StampOf(now))) {
        return Failed(outcome, Reason<EReason::kChangedWhileTagging>(*change));
    }
    if (!copy.Commit()) return Failed(outcome, Reason<EReason::kCopyNotReplacing>(WriteReason(copy.Error())));
    SyncFolder(folder);
    outcome.result = EWriteResult::kWritten;
    outcome.stamp = StampOf(written);
    return outcome;
}

}  // namespace tags
