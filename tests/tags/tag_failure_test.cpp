// Writes that must fail: each says why and leaves every file in its
// folder, and the folder itself, byte for byte as it was.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>

#include "bpm_tag.h"
#include "reasons.h"
#include "tag_fixtures.h"

namespace {

// Permissions mean nothing to root: as root these cases run as nobody.
constexpr uid_t kNobody = 65534;

// What tmpfs gives a file at a time.
constexpr std::uintmax_t kPage = 4096;

// Every entry under `dir`, not following links: its type, and a file's
// size and the hash of its bytes, or where a link leads.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
    // A map sorts by name, so two snapshots compare equal whatever order the folder is listed in.
    // A file that was added or is gone shows up as well as a changed one.
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        const std::string name = entry.path().lexically_relative(dir).string();
        // Links have to be tested first, because is_directory follows them and ReadFile would read
        // the target. The iterator does not descend into linked folders by default.
        if (entry.is_symlink()) {
            entries[name] = "link to " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_directory()) {
            entries[name] = "folder";
        } else {
            const std::string bytes = ReadFile(entry.path());
            // Size and hash keep a failure message short where the bytes would flood it. std::hash
            // is only promised to agree within one run of a program, which is enough here.
            entries[name] = std::to_string(bytes.size()) + " bytes, hash " + std::to_string(std::hash<std::string>{}(bytes));
        }
    }
    return entries;
}

std::string DescribeOutcome(const tags::SWriteOutcome& outcome) {
    return outcome.result == tags::EWriteResult::kFailed ? "failed: " + outcome.error.strText
                                                         : "did not fail (" + std::to_string(static_cast<int>(outcome.result)) + ")";
}

// The write, in a child process as nobody when `asNobody` and root.
std::string WriteAs(bool asNobody, const fs::path& path, const tags::SWriteRequest& request) {
    const auto write = [&] { return DescribeOutcome(tags::WriteBpmTag(path, request)); };
    return asNobody ? RunAs({kNobody, kNobody, {}}, write) : write();
}

// One row of the table below. `setup` builds the files in an empty folder and may also fill in the
// request, as the cases about changes during analysis do with their stamp.
struct SFailure {
    const char* name;
    const char* reason;  // what the reason says, within it
    bool asNobody;
    // Makes the case in `dir`; returns the path written.
    std::function<fs::path(const fs::path& dir, tags::SWriteRequest& request)> setup;
};

fs::path Made(const fs::path& dir, const std::string& name, const std::string& kind) {
    const fs::path path = dir / name;
    // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot be used in a
    // function that returns one. The failure is recorded and the path returned all the same.
    EXPECT_TRUE(MakeFile(path, kind)) << name;
    return path;
}

// The file as it was analysed, then changed by `change`.
fs::path ChangedAfterStamp(const fs::path& dir, tags::SWriteRequest& request, const std::function<void(const fs::path&)>& change) {
    const fs::path path = Made(dir, "song.flac", "flac");
    tavorin::SReason error;
    request.analysed = tags::StampFile(path, error);
    change(path);
    return path;
}

TEST(TagFailure, EachSaysWhyAndLeavesEveryByteAsItWas) {
    const SFailure cases[] = {
        {"read-only file", "the file is read-only", true,
         [](const fs::path& dir, tags::SWriteRequest&) {
             const fs::path path = Made(dir, "song.mp3", "mp3-id3v2.3");
             fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
             return path;
         }},
        {"read-only folder", "is not writable", true,
         [](const fs::path& dir, tags::SWriteRequest&) {
             const fs::path path = Made(dir, "song.ogg", "ogg");
             fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
             return path;
         }},
        {"modified during analysis", "the file changed since it was analysed (its modification time changed)", false,
         [](const fs::path& dir, tags::SWriteRequest& request) {
             return ChangedAfterStamp(dir, request, [](const fs::path& p) {
                 const timespec times[2] = {{UTIME_OMIT, UTIME_OMIT}, {1'200'000'000, 0}};
                 utimensat(AT_FDCWD, p.c_str(), times, 0);
             });
         }},
        {"grown during analysis", "its size changed", false,
         [](const fs::path& dir, tags::SWriteRequest& request) {
             return ChangedAfterStamp(dir, request, [](const fs::path& p) { WriteFile(p, ReadFile(p) + "more"); });
         }},
        {"replaced during analysis", "it was replaced by another file", false,
         [](const fs::path& dir, tags::SWriteRequest& request) {
             return ChangedAfterStamp(dir, request, [&dir](const fs::path& p) {
                 fs::copy_file(p, dir / "other.flac");
                 fs::rename(dir / "other.flac", p);
             });
         }},
        {"another format than its name says", "it holds FLAC audio, not the MP3 its name says", false,
         [](const fs::path& dir, tags::SWriteRequest&) { return Made(dir, "really-flac.mp3", "flac"); }},
        {"not audio", "it is not MP3, FLAC, Ogg Vorbis, Opus, WAV, AIFF, M4A, WavPack, Monkey's Audio or WMA audio",
         false,
         [](const fs::path& dir, tags::SWriteRequest&) {
             WriteFile(dir / "notes.wav", "RIFF is a word in this text, not a header\n");
             return dir / "notes.wav";
         }},
        {"damaged Vorbis comment", "its Vorbis comment is damaged", false,
         [](const fs::path& dir, tags::SWriteRequest&) {
             const fs::path path = Made(dir, "song.flac", "flac");
             std::string bytes = ReadFile(path);
             // The length of the first field, past the end of the block.
             const std::size_t title = bytes.find("TITLE=");
             bytes.replace(title - 4, 4, "\xff\xff\xff\x00", 4);
             WriteFile(path, bytes);
             return path;
         }},
        {"damaged ID3v2 frame", "its ID3v2 tag is damaged", false,
         [](const fs::path& dir, tags::SWriteRequest&) {
             const fs::path path = Made(dir, "song.mp3", "mp3-id3v2.3");
             std::string bytes = ReadFile(path);
             // The size of the artist frame, past the end of the tag.
             const std::size_t artist = bytes.find("TPE1");
             bytes.replace(artist + 4, 4, "\x00\xff\xff\xff", 4);
             WriteFile(path, bytes);
             return path;
         }},
        {"damaged FLAC metadata", "its FLAC structure or tags are damaged", false,
         [](const fs::path& dir, tags::SWriteRequest&) {
             const fs::path path = Made(dir, "song.flac", "flac");
             std::string bytes = ReadFile(path);
             bytes.replace(5, 3, "\xff\xff\xff", 3);  // STREAMINFO's length
             WriteFile(path, bytes);
             return path;
         }},
        {"a folder", "it is a folder, not a file", false,
         [](const fs::path& dir, tags::SWriteRequest&) {
             fs::create_directory(dir / "album.flac");
             WriteFile(dir / "album.flac" / "inside", "kept");
             return dir / "album.flac";
         }},
        {"a link to nothing", "No such file or directory", false,
         [](const fs::path& dir, tags::SWriteRequest&) {
             fs::create_symlink("gone.mp3", dir / "link.mp3");
             return dir / "link.mp3";
         }},
        {"a link in a loop", "it is a link that leads round in a loop", false,
         [](const fs::path& dir, tags::SWriteRequest&) {
             fs::create_symlink("b.mp3", dir / "a.mp3");
             fs::create_symlink("a.mp3", dir / "b.mp3");
             return dir / "a.mp3";
         }},
        {"hard links", "it has 2 hard links, which replacing it would part from it", false,
         [](const fs::path& dir, tags::SWriteRequest&) {
             const fs::path path = Made(dir, "song.wav", "wav");
             fs::create_hard_link(path, dir / "same-song.wav");
             return path;
         }},
    };
    for (const SFailure& c : cases) {
        SCOPED_TRACE(c.name);
        CScratch scratch;
        const fs::path dir = scratch / "music";
        fs::create_directory(dir);
        tags::SWriteRequest request;
        request.dBpm = 121.0;
        request.bOverwrite = true;
        const fs::path path = c.setup(dir, request);
        if (c.asNobody && geteuid() == 0) {
            for (const fs::path& p : {dir, path}) ASSERT_EQ(lchown(p.c_str(), kNobody, kNobody), 0);
        }
        const auto before = Snapshot(dir);
        const std::string said = WriteAs(c.asNobody, path, request);
        EXPECT_EQ(said.rfind("failed: ", 0), 0U) << said;
        EXPECT_NE(said.find(c.reason), std::string::npos) << said;
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        EXPECT_EQ(Snapshot(dir), before) << "a file changed, or a copy was left";
    }
}

// FLAC without padding, of a size of whole 4096-byte pages: a copy takes
// the pages it does to the byte, and a tag grown by one more byte needs
// one page more.
bool MakePageSizedFlac(const fs::path& path) {
    const fs::path wav = path.string() + ".wav";
    if (!MakeFile(wav, "wav")) return false;
    std::string title = "TITLE=x";
    for (int pass = 0; pass < 2; ++pass) {
        if (RunProgram({"flac", "--silent", "--force", "--no-padding", "-T", title, "-o", path.string(), wav.string()}) != 0) {
            return false;
        }
        title += std::string((kPage - fs::file_size(path) % kPage) % kPage, 'x');
    }
    fs::remove(wav);
    return fs::file_size(path) % kPage == 0;
}

// A file system of the test's own: a small tmpfs, mounted in namespaces of
// the case's own process.
TEST(TagFailure, AFullOrReadOnlyFileSystemLeavesTheFileAsItWas) {
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    if (RunProgram({"unshare", "--user", "--map-root-user", "--mount", "true"}) != 0) {
        GTEST_SKIP() << "user and mount namespaces are not available here";
    }
    struct SCase {
        const char* name;
        const char* said;
        bool bPageSized;
    };
    const SCase cases[] = {
        {"disk full", "failed: no copy could be made beside it: the disk is full\nkept\n", false},
        // The copy fits; its tag, grown, does not.
        {"disk full as the tag grows", "failed: the tag could not be written: the disk is full\nkept\n", true},
        {"read-only", "failed: the file system holding it is read-only\nkept\n", false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CScratch scratch;
        ASSERT_TRUE(c.bPageSized ? MakePageSizedFlac(scratch / "source.flac") : MakeFile(scratch / "source.flac", "flac"));
        fs::create_directory(scratch / "fs");
        std::string out;
        EXPECT_EQ(RunProgram({"unshare", "--user", "--map-root-user", "--mount", self, "--file-system-case", c.name,
                              scratch.Path().string()},
                             &out),
                  0);
        EXPECT_EQ(out, c.said);
    }
}

}  // namespace

// In namespaces of its own: mounts the tmpfs, puts the file there, fills
// or freezes the file system, writes, and prints what the write said and
// whether the file system holds the file as it was and nothing else.
int RunFileSystemCase(const char* name, const char* folder) {
    const fs::path dir = folder;
    const fs::path mount_point = dir / "fs";
    const fs::path song = mount_point / "song.flac";
    if (mount("tavorin-test", mount_point.c_str(), "tmpfs", 0, "size=1m") != 0) {
        std::perror("mount");
        return 3;
    }
    const std::string bytes = ReadFile(dir / "source.flac");
    WriteFile(song, bytes);
    const bool full = std::string(name).rfind("disk full", 0) == 0;
    if (full) {
        std::FILE* filler = std::fopen((mount_point / "filler").c_str(), "wb");
        const std::string block(kPage, 'x');
        while (filler != nullptr && std::fwrite(block.data(), 1, block.size(), filler) == block.size() && std::fflush(filler) == 0) {
        }
        if (filler != nullptr) std::fclose(filler);
        if (std::string(name) == "disk full as the tag grows") {
            // Room for the copy to the page, and no more.
            const std::uintmax_t copy = (bytes.size() + kPage - 1) / kPage * kPage;
            fs::resize_file(mount_point / "filler", fs::file_size(mount_point / "filler") - copy);
        }
    } else if (mount(nullptr, mount_point.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
        std::perror("remount");
        return 3;
    }
    tags::SWriteRequest request;
    request.dBpm = 121.0;
    std::printf("%s\n", DescribeOutcome(tags::WriteBpmTag(song, request)).c_str());
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(mount_point)) ++entries;
    std::printf("%s\n", ReadFile(song) == bytes && entries == (full ? 2U : 1U) ? "kept" : "lost");
    return 0;
}
