// The write of a tempo: a checked copy renamed over the original.

#include <tfilestream.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "audio_reader.h"
#include "bpm_tag.h"
#include "tag_access.h"
#include "temp_files.h"

namespace tags {

namespace {

// Frames decoded at a time when the copy's audio is compared.
constexpr std::size_t kCompareFrames = 8192;

SFileStamp StampOf(const struct stat& status) {
    SFileStamp stamp;
    stamp.nDevice = static_cast<std::uint64_t>(status.st_dev);
    stamp.nInode = static_cast<std::uint64_t>(status.st_ino);
    stamp.nSize = static_cast<std::int64_t>(status.st_size);
    stamp.nModifiedNs = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
    return stamp;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == 0 ? "/" : path.substr(0, slash);
}

// errno of a failed write or make, as a user is told it.
std::string WriteReason(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT: return "the disk is full";
        case EROFS: return "the file system holding it is read-only";
        case EACCES:
        case EPERM: return "its folder is not writable";
        default: return std::strerror(error);
    }
}

// What changed since `before`: empty when nothing did.
std::optional<std::string> Change(const SFileStamp& before, const SFileStamp& now) {
    if (now.nDevice != before.nDevice || now.nInode != before.nInode) return "it was replaced by another file";
    if (now.nSize != before.nSize) return "its size changed";
    if (now.nModifiedNs != before.nModifiedNs) return "its modification time changed";
    return std::nullopt;
}

// Whether two files hold the same audio, frame for frame, decoded as the
// analyser decodes them; else why not. The decoders may hand out the
// frames in blocks of other sizes, so each side keeps what the other has
// not yet matched.
std::optional<std::string> AudioDiffers(const std::string& original, const std::string& copy) {
    std::string error;
    auto source = MakeFileSource(original, error);
    auto reader = source ? CAudioReader::Open(std::move(source), error) : nullptr;
    if (!reader) return "its audio could not be decoded to check the copy (" + error + ")";
    auto copySource = MakeFileSource(copy, error);
    auto copyReader = copySource ? CAudioReader::Open(std::move(copySource), error) : nullptr;
    if (!copyReader) return "the tagged copy's audio could not be decoded (" + error + ")";
    // Not the frames declared: of MPEG audio without a frame count they are
    // estimated from the file's size, which the tag changes.
    if (reader->GetSampleRate() != copyReader->GetSampleRate() || reader->GetChannels() != copyReader->GetChannels()) {
        return std::string("the tagged copy's audio stream differs from the original's");
    }
    std::vector<float> pending[2];
    bool ended[2] = {false, false};
    bool failed[2] = {false, false};
    CAudioReader* readers[2] = {reader.get(), copyReader.get()};
    for (;;) {
        for (int side = 0; side < 2; ++side) {
            if (!pending[side].empty() || ended[side]) continue;
            std::string readError;
            const std::span<const float> block = readers[side]->Read(kCompareFrames, readError);
            failed[side] = failed[side] || !readError.empty();
            if (block.empty()) ended[side] = true;
            pending[side].assign(block.begin(), block.end());
        }
        const std::size_t common = std::min(pending[0].size(), pending[1].size());
        if (std::memcmp(pending[0].data(), pending[1].data(), common * sizeof(float)) != 0) {
            return std::string("the tagged copy's audio differs from the original's");
        }
        for (std::vector<float>& p : pending) p.erase(p.begin(), p.begin() + static_cast<std::ptrdiff_t>(common));
        if (ended[0] && ended[1]) break;
        if ((ended[0] && pending[0].empty() && !pending[1].empty()) ||
            (ended[1] && pending[1].empty() && !pending[0].empty())) {
            return std::string("the tagged copy's audio is not as long as the original's");
        }
    }
    if (failed[0] != failed[1]) return std::string("the tagged copy's audio decodes otherwise than the original's");
    return std::nullopt;
}

SWriteOutcome Failed(SWriteOutcome outcome, std::string reason) {
    outcome.result = EWriteResult::kFailed;
    outcome.strError = std::move(reason);
    return outcome;
}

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

class CDescriptor {
public:
    explicit CDescriptor(int fd) : m_nFd(fd) {}
    ~CDescriptor() {
        if (m_nFd >= 0) close(m_nFd);
    }
    CDescriptor(const CDescriptor&) = delete;
    CDescriptor& operator=(const CDescriptor&) = delete;
    int Get() const { return m_nFd; }

private:
    int m_nFd;
};

}  // namespace

std::optional<SFileStamp> StampFile(const std::string& path, std::string& error) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        error = errno == ELOOP ? "it is a link that leads round in a loop" : std::strerror(errno);
        return std::nullopt;
    }
    if (S_ISDIR(status.st_mode)) {
        error = "it is a folder, not a file";
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        error = "it is not a regular file";
        return std::nullopt;
    }
    return StampOf(status);
}

SWriteOutcome WriteBpmTag(const std::string& path, const SWriteRequest& request) {
    SWriteOutcome outcome;
    std::string error;
    if (!StampFile(path, error)) return Failed(outcome, error);
    // A link's target is written, in the target's folder.
    char* resolved = realpath(path.c_str(), nullptr);
    if (resolved == nullptr) return Failed(outcome, std::strerror(errno));
    const std::string target = resolved;
    std::free(resolved);

    // Everything from here on is of this one file, whatever the name comes
    // to lead to meanwhile.
    const CDescriptor original(open(target.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (original.Get() < 0) {
        return Failed(outcome, errno == EACCES ? "the file is not readable" : std::strerror(errno));
    }
    struct stat status {};
    if (fstat(original.Get(), &status) != 0) return Failed(outcome, std::strerror(errno));
    if (!S_ISREG(status.st_mode)) return Failed(outcome, "it is not a regular file");
    const SFileStamp stamp = StampOf(status);
    if (request.analysed) {
        if (const auto change = Change(*request.analysed, stamp)) {
            return Failed(outcome, "the file changed while it was analysed (" + *change + ")");
        }
    }

    TagLib::FileStream stream(target.c_str(), true);
    if (!stream.isOpen()) return Failed(outcome, "it could not be opened for reading");
    const std::optional<EFormat> format = DetectFormat(stream);
    if (!format) return Failed(outcome, "it is not MP3, FLAC, Ogg Vorbis, Opus, WAV or AIFF audio");
    const std::optional<EFormat> named = FormatOfName(target);
    const bool sameFamily = named && ((*named == EFormat::kOggVorbis && *format == EFormat::kOpus) ||
                                      (*named == EFormat::kOpus && *format == EFormat::kOggVorbis));
    if (named && *named != *format && !sameFamily) {
        return Failed(outcome, "it holds " + std::string(FormatName(*format)) + " audio, not the " +
                                   std::string(FormatName(*named)) + " its name says");
    }
    std::unique_ptr<CTaggedFile> file = CTaggedFile::Open(stream, *format, error);
    if (!file) return Failed(outcome, error);
    outcome.before = file->Content();
    outcome.strText = BpmTagText(*format, request.dBpm, request.rounding);
    if (outcome.before->strBpmText == outcome.strText) {
        outcome.result = EWriteResult::kUnchanged;
        return outcome;
    }
    if (!outcome.before->strBpmText.empty() && !request.bOverwrite) {
        outcome.result = EWriteResult::kKept;
        return outcome;
    }
    if (const auto unwritable = file->Unwritable()) return Failed(outcome, *unwritable);
    file.reset();

    // Replacing one name of several would part it from the others, and
    // writing in place could leave it half written.
    if (status.st_nlink > 1) {
        return Failed(outcome, "it has " + std::to_string(status.st_nlink) +
                                   " hard links, which replacing it would part from it");
    }
    const std::string folder = FolderOf(target);
    struct statvfs fileSystem {};
    if (statvfs(folder.c_str(), &fileSystem) == 0 && (fileSystem.f_flag & ST_RDONLY) != 0) {
        return Failed(outcome, "the file system holding it is read-only");
    }
    if (access(target.c_str(), W_OK) != 0) return Failed(outcome, "the file is read-only");
    if (access(folder.c_str(), W_OK | X_OK) != 0) return Failed(outcome, "its folder " + folder + " is not writable");
    if (request.bDryRun) {
        outcome.result = EWriteResult::kWouldWrite;
        return outcome;
    }

    CTemporaryFile copy(target);
    if (copy.Descriptor() < 0) return Failed(outcome, "no copy could be made beside it: " + WriteReason(copy.Error()));
    if (const int copyError = CopyBytes(original.Get(), copy.Descriptor())) {
        return Failed(outcome, "no copy could be made beside it: " + WriteReason(copyError));
    }
    {
        TagLib::FileStream copyStream(copy.Path().c_str(), false);
        if (!copyStream.isOpen()) return Failed(outcome, "the copy could not be opened to write its tag");
        std::unique_ptr<CTaggedFile> tagged = CTaggedFile::Open(copyStream, *format, error);
        if (!tagged || !tagged->SaveBpm(outcome.strText)) return Failed(outcome, "the tag could not be written");
    }

    {
        TagLib::FileStream copyStream(copy.Path().c_str(), true);
        std::unique_ptr<CTaggedFile> tagged = copyStream.isOpen() ? CTaggedFile::Open(copyStream, *format, error) : nullptr;
        if (!tagged) return Failed(outcome, "the tagged copy cannot be read back");
        const STagContent after = tagged->Content();
        if (after.strBpmText != outcome.strText || after.strField != outcome.before->strField) {
            return Failed(outcome, "the tagged copy does not read back as written");
        }
    }
    if (const auto differs = AudioDiffers(target, copy.Path())) return Failed(outcome, *differs);

    // Owner first: a change of owner clears the set-user and set-group bits.
    if (fchown(copy.Descriptor(), status.st_uid, status.st_gid) != 0 && errno != EPERM) {
        return Failed(outcome, std::string("the copy's owner could not be set: ") + std::strerror(errno));
    }
    if (fchmod(copy.Descriptor(), status.st_mode & 07777) != 0) {
        return Failed(outcome, std::string("the copy's permissions could not be set: ") + std::strerror(errno));
    }
    if (!request.bTouch) {
        const timespec times[2] = {status.st_atim, status.st_mtim};
        if (futimens(copy.Descriptor(), times) != 0) {
            return Failed(outcome, std::string("the copy's modification time could not be set: ") + std::strerror(errno));
        }
    }
    // On disk before it takes the original's name; a failure of the writes
    // TagLib made shows here at the latest.
    if (fsync(copy.Descriptor()) != 0) return Failed(outcome, "the tagged copy could not be written: " + WriteReason(errno));

    // The last look before the rename: another program's change between it
    // and the rename is the one thing this cannot see.
    struct stat now {};
    if (lstat(target.c_str(), &now) != 0 || !S_ISREG(now.st_mode)) {
        return Failed(outcome, "the file was moved or replaced while it was being tagged");
    }
    if (const auto change = Change(stamp, StampOf(now))) {
        return Failed(outcome, "the file changed while it was being tagged (" + *change + ")");
    }
    if (!copy.Commit()) return Failed(outcome, "the tagged copy could not replace it: " + WriteReason(errno));
    // The rename itself is made to last.
    const CDescriptor directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() >= 0) fsync(directory.Get());
    outcome.result = EWriteResult::kWritten;
    return outcome;
}

}  // namespace tags
