// What a write keeps of a file besides its bytes, and the files it must
// refuse though their bytes could be written: one whose extended
// attributes, ACL or owner the copy cannot have, one another program has
// open for writing, and one its folder or its own flags keep from being
// replaced, which a dry run must tell as the write would.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "bpm_tag.h"
#include "tag_fixtures.h"

namespace {

constexpr uid_t kNobody = 65534;
// Another user than the file's owner, and not root: daemon on Debian.
constexpr uid_t kWriter = 1;
const SUser kWriterUser{kWriter, kWriter, {}};
const SUser kRoot{0, 0, {}};

std::string UserName(uid_t user) {
    const passwd* entry = getpwuid(user);
    return entry != nullptr ? entry->pw_name : std::to_string(user);
}

std::string GroupName(gid_t group) {
    const struct group* entry = getgrgid(group);
    return entry != nullptr ? entry->gr_name : std::to_string(group);
}

struct stat StatOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
    return status;
}

// Every extended attribute of `path` with its value, the ACL's among them.
std::map<std::string, std::string> Attributes(const fs::path& path) {
    std::map<std::string, std::string> attributes;
    std::string names(65536, '\0');
    const ssize_t size = listxattr(path.c_str(), names.data(), names.size());
    if (size < 0) return {{"unreadable", std::strerror(errno)}};
    names.resize(static_cast<std::size_t>(size));
    for (std::size_t at = 0; at < names.size(); at = names.find('\0', at) + 1) {
        const char* name = names.c_str() + at;
        std::string value(65536, '\0');
        const ssize_t got = getxattr(path.c_str(), name, value.data(), value.size());
        value.resize(got < 0 ? 0 : static_cast<std::size_t>(got));
        attributes[name] = value;
    }
    return attributes;
}

bool SetAttribute(const fs::path& path, const std::string& name, const std::string& value) {
    return setxattr(path.c_str(), name.c_str(), value.data(), value.size(), 0) == 0;
}

// The ACL of `type` in its long text, one entry a line.
std::string AclText(const fs::path& path, acl_type_t type = ACL_TYPE_ACCESS) {
    acl_t acl = acl_get_file(path.c_str(), type);
    if (acl == nullptr) return std::string("unreadable: ") + std::strerror(errno);
    char* text = acl_to_text(acl, nullptr);
    const std::string said = text != nullptr ? text : "not text";
    acl_free(text);
    acl_free(acl);
    return said;
}

bool SetAcl(const fs::path& path, const char* text, acl_type_t type = ACL_TYPE_ACCESS) {
    acl_t acl = acl_from_text(text);
    if (acl == nullptr) return false;
    const bool set = acl_set_file(path.c_str(), type, acl) == 0;
    acl_free(acl);
    return set;
}

std::string Described(const tags::SWriteOutcome& outcome) {
    switch (outcome.result) {
        case tags::EWriteResult::kWritten: return "written";
        case tags::EWriteResult::kWouldWrite: return "would write";
        case tags::EWriteResult::kFailed: return "failed: " + outcome.error.strText;
        default: return "neither written nor failed";
    }
}

tags::SWriteRequest Request(bool dryRun = false) {
    tags::SWriteRequest request;
    request.dBpm = 121.0;
    request.bOverwrite = true;
    request.bDryRun = dryRun;
    return request;
}

// The ACL's entries, the attributes of every namespace, their values of
// any bytes, and the mode come through the write as they were: the group
// gains no write from a mask, and no entry of the folder's default ACL
// stays on the copy.
TEST(TagMetadata, ExtendedAttributesAndTheAclAreKeptExactly) {
    CScratch scratch;
    const fs::path probe = scratch / "probe";
    WriteFile(probe, "");
    if (!SetAttribute(probe, "user.tavorin", "x")) {
        GTEST_SKIP() << "the file system of " << scratch.Path() << " keeps no user.* attributes: " << std::strerror(errno);
    }
    if (!SetAcl(probe, "user::rw-,user:daemon:r--,group::r--,mask::r--,other::---")) {
        GTEST_SKIP() << "the file system of " << scratch.Path() << " keeps no ACLs: " << std::strerror(errno);
    }
    struct SCase {
        const char* name;
        const char* fileAcl;        // nullptr: the one the mode makes
        const char* folderDefault;  // nullptr: none
    };
    const SCase cases[] = {
        {"a named user may write, the group may only read",
         "user::rw-,user:daemon:rw-,group::r--,mask::rw-,other::---", nullptr},
        {"an ACL in a folder whose default ACL gives more",
         "user::rw-,user:daemon:r--,group::---,mask::r--,other::r--", "user::rwx,user:nobody:rwx,group::rwx,mask::rwx,other::rwx"},
        {"no ACL, in a folder whose default ACL gives more", nullptr,
         "user::rwx,user:nobody:rwx,group::rwx,mask::rwx,other::---"},
    };
    int index = 0;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = scratch / ("case" + std::to_string(index++));
        fs::create_directory(dir);
        const fs::path file = dir / "song.flac";
        ASSERT_TRUE(MakeFile(file, "flac"));
        ASSERT_EQ(chmod(file.c_str(), 0640), 0);
        ASSERT_TRUE(SetAttribute(file, "user.xdg.tags", "live,rock"));
        ASSERT_TRUE(SetAttribute(file, "user.baloo.rating", "8"));
        ASSERT_TRUE(SetAttribute(file, "user.tavorin.bytes", std::string("\0\x01\xff", 3)));
        if (geteuid() == 0) {
            ASSERT_TRUE(SetAttribute(file, "trusted.tavorin", "root's alone"));
        }
        if (c.fileAcl != nullptr) {
            ASSERT_TRUE(SetAcl(file, c.fileAcl));
        }
        // After the file: only the copy is made under it.
        if (c.folderDefault != nullptr) {
            ASSERT_TRUE(SetAcl(dir, c.folderDefault, ACL_TYPE_DEFAULT));
        }
        const auto attributes = Attributes(file);
        const std::string acl = AclText(file);
        const struct stat before = StatOf(file);

        const tags::SWriteOutcome outcome = tags::WriteBpmTag(file, Request());
        ASSERT_EQ(Described(outcome), "written");
        const struct stat after = StatOf(file);
        EXPECT_NE(after.st_ino, before.st_ino) << "not replaced by a copy";
        EXPECT_EQ(AclText(file), acl);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(Attributes(file), attributes);
    }
}

// An attribute the writer may read but not set is never dropped: the file
// is left as it is, with the reason.
TEST(TagMetadata, AFileWithAnAttributeTheCopyCannotHaveIsLeftAsItWas) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give a file a security.* attribute its owner cannot set";
    CScratch scratch;
    const fs::path dir = scratch / "music";
    fs::create_directory(dir);
    const fs::path file = dir / "song.flac";
    ASSERT_TRUE(MakeFile(file, "flac"));
    if (!SetAttribute(file, "security.tavorin", "label")) {
        GTEST_SKIP() << "the file system of " << scratch.Path() << " keeps no security.* attributes: " << std::strerror(errno);
    }
    for (const fs::path& p : {dir, file}) ASSERT_EQ(chown(p.c_str(), kNobody, kNobody), 0);
    const std::string bytes = ReadFile(file);
    const auto attributes = Attributes(file);
    const ino_t inode = StatOf(file).st_ino;
    for (const bool dryRun : {true, false}) {
        SCOPED_TRACE(dryRun ? "dry run" : "write");
        const std::string said =
            RunAs({kNobody, kNobody, {}}, [&] { return Described(tags::WriteBpmTag(file, Request(dryRun))); });
        // A dry run makes no copy to try the attribute on.
        EXPECT_EQ(said, dryRun ? "would write"
                               : "failed: its extended attribute security.tavorin could not be carried over: "
                                 "Operation not permitted");
    }
    EXPECT_TRUE(ReadFile(file) == bytes) << "the file changed";
    EXPECT_EQ(StatOf(file).st_ino, inode);
    EXPECT_EQ(Attributes(file), attributes);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << "a copy was left";
}

// Another user's file in a folder the writer may change: by default it is
// refused and says why; with --allow-owner-change it becomes the writer's,
// keeping what of owner and group can be kept, and its mode.
TEST(TagOwner, AFileWhoseOwnerOrGroupCannotBeKeptIsWrittenOnlyWhenAllowed) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can make another user's file";
    struct SCase {
        const char* name;
        uid_t owner;
        gid_t group;
        bool allowed;
        std::string done;  // what the line says was done
        uid_t ownerAfter;
        gid_t groupAfter;
    };
    const std::string hint = " (--allow-owner-change allows it)";
    const SCase cases[] = {
        {"another user's, of the writer's group", kNobody, kWriter, false,
         "not written: its owner (" + UserName(kNobody) + ") could not be kept" + hint, kNobody, kWriter},
        {"another user's, of the writer's group, allowed", kNobody, kWriter, true, "wrote BPM 121", kWriter, kWriter},
        {"the writer's, of another group", kWriter, kNobody, false,
         "not written: its group (" + GroupName(kNobody) + ") could not be kept" + hint, kWriter, kNobody},
        {"the writer's, of another group, allowed", kWriter, kNobody, true, "wrote BPM 121", kWriter, kWriter},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CScratch scratch;
        const fs::path dir = scratch / "shared";
        fs::create_directory(dir);
        ASSERT_EQ(chmod(dir.c_str(), 0777), 0);
        const fs::path file = dir / "song.mp3";
        ASSERT_TRUE(MakeFile(file, "mp3-bare"));
        ASSERT_EQ(chown(file.c_str(), c.owner, c.group), 0);
        ASSERT_EQ(chmod(file.c_str(), 0664), 0);
        const std::string bytes = ReadFile(file);
        std::vector<std::string> args = {TAVORIN_BPM_EXE, "--write-tags", "--tempo", "121", file.string()};
        if (c.allowed) args.insert(args.begin() + 1, "--allow-owner-change");
        const std::string said = RunAs(kWriterUser, [&] {
            std::string out;
            const int status = RunProgram(args, &out);
            return std::to_string(status) + " " + out;
        });
        EXPECT_EQ(said, (c.allowed ? "0 " : "1 ") + std::string("121.0\t") + c.done + "\t" + file.string() + "\n");
        const struct stat after = StatOf(file);
        EXPECT_EQ(after.st_uid, c.ownerAfter);
        EXPECT_EQ(after.st_gid, c.groupAfter);
        EXPECT_EQ(after.st_mode & 07777, 0664U);
        if (!c.allowed) {
            EXPECT_TRUE(ReadFile(file) == bytes) << "the file changed";
        }
    }
}

// A recorder still appending to its file, and a program that opens the file
// to write while the copy is being made: either would go on writing into
// the file the rename unnames, so the write is refused.
TEST(TagRefusal, AFileAnotherProgramHasOpenForWritingIsRefused) {
    CScratch scratch;
    const fs::path file = scratch / "rec.wav";
    ASSERT_TRUE(MakeFile(file, "wav"));
    const std::string bytes = ReadFile(file);
    {
        const int recorder = open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        ASSERT_GE(recorder, 0);
        for (const bool dryRun : {true, false}) {
            EXPECT_EQ(Described(tags::WriteBpmTag(file, Request(dryRun))), "failed: another program has it open for writing")
                << (dryRun ? "dry run" : "write");
        }
        close(recorder);
    }
    EXPECT_TRUE(ReadFile(file) == bytes) << "the file changed";
    EXPECT_EQ(Described(tags::WriteBpmTag(file, Request(true))), "would write") << "once the recorder has closed it";

    // The opener waits for the copy to show, then opens the file to write
    // without blocking: EWOULDBLOCK says it came while the write held the
    // file. Should it come after (a long stall), the case is made again.
    const fs::path longFile = scratch / "long.wav";
    bool caught = false;
    for (int attempt = 0; attempt < 5 && !caught; ++attempt) {
        ASSERT_TRUE(MakeFile(longFile, "wav", 60.0));
        const std::string longBytes = ReadFile(longFile);
        std::atomic<bool> done{false};
        int openError = 0;
        std::thread opener([&] {
            while (!done.load()) {
                for (const auto& entry : fs::directory_iterator(scratch.Path())) {
                    if (!entry.path().filename().string().starts_with(".long.wav.tavorin-")) continue;
                    const int fd = open(longFile.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                    openError = fd < 0 ? errno : 0;
                    if (fd >= 0) close(fd);
                    return;
                }
            }
        });
        const tags::SWriteOutcome outcome = tags::WriteBpmTag(longFile, Request());
        done.store(true);
        opener.join();
        if (openError != EWOULDBLOCK) continue;
        caught = true;
        EXPECT_EQ(Described(outcome), "failed: another program opened it for writing while it was being tagged");
        EXPECT_TRUE(ReadFile(longFile) == longBytes) << "the file changed";
    }
    EXPECT_TRUE(caught) << "the opener never came while the file was being written";
}

// Clears the flags chattr set, so that the folder can be removed.
class CFlagged {
public:
    ~CFlagged() {
        for (const fs::path& path : m_paths) RunProgram({"chattr", "-a", "-i", path.string()});
    }
    // False when the file system keeps no such flag.
    bool Set(const fs::path& path, const char* flag) {
        m_paths.push_back(path);
        return RunProgram({"chattr", flag, path.string()}) == 0;
    }

private:
    std::vector<fs::path> m_paths;
};

// What keeps a file from being replaced though its folder is writable, as
// a dry run tells it and the write refuses it, the file left as it was.
TEST(TagRefusal, ADryRunTellsWhatKeepsTheRenameFromBeingMade) {
    if (geteuid() != 0) GTEST_SKIP() << "the cases need root: another user's file, and chattr";
    struct SCase {
        const char* name;
        std::string reason;
        SUser writer;
        // Makes the case in `dir`, the flags set through `flagged`; the file
        // written, or empty where the file system keeps no such flag.
        std::function<fs::path(const fs::path& dir, CFlagged& flagged)> setup;
    };
    const auto made = [](const fs::path& dir) {
        const fs::path file = dir / "song.ogg";
        EXPECT_TRUE(MakeFile(file, "ogg"));
        return file;
    };
    const SCase cases[] = {
        {"another user's file in a sticky folder", "is sticky, and only the file's owner (" + UserName(kNobody) +
                                                       ") may replace it",
         kWriterUser,
         [&](const fs::path& dir, CFlagged&) {
             const fs::path file = made(dir);
             EXPECT_EQ(chmod(dir.c_str(), 01777), 0);
             EXPECT_EQ(chown(file.c_str(), kNobody, kWriter), 0);
             EXPECT_EQ(chmod(file.c_str(), 0666), 0);
             return file;
         }},
        {"an append-only file", "the file is append-only", kRoot,
         [&](const fs::path& dir, CFlagged& flagged) {
             const fs::path file = made(dir);
             return flagged.Set(file, "+a") ? file : fs::path();
         }},
        {"an immutable file", "the file is immutable", kRoot,
         [&](const fs::path& dir, CFlagged& flagged) {
             const fs::path file = made(dir);
             return flagged.Set(file, "+i") ? file : fs::path();
         }},
        {"an append-only folder", "is append-only", kRoot,
         [&](const fs::path& dir, CFlagged& flagged) {
             const fs::path file = made(dir);
             return flagged.Set(dir, "+a") ? file : fs::path();
         }},
    };
    std::vector<std::string> unflagged;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CScratch scratch;
        const fs::path dir = scratch / "music";
        fs::create_directory(dir);
        CFlagged flagged;
        const fs::path file = c.setup(dir, flagged);
        if (file.empty()) {
            unflagged.push_back(c.name);
            continue;
        }
        const std::string bytes = ReadFile(file);
        for (const bool dryRun : {true, false}) {
            SCOPED_TRACE(dryRun ? "dry run" : "write");
            const std::string said = RunAs(c.writer, [&] { return Described(tags::WriteBpmTag(file, Request(dryRun))); });
            EXPECT_EQ(said.rfind("failed: ", 0), 0U) << said;
            EXPECT_NE(said.find(c.reason), std::string::npos) << said;
        }
        EXPECT_TRUE(ReadFile(file) == bytes) << "the file changed";
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << "a copy was left";
    }

    // The writer's own file in a sticky folder is its to replace.
    CScratch scratch;
    const fs::path dir = scratch / "shared";
    fs::create_directory(dir);
    ASSERT_EQ(chmod(dir.c_str(), 01777), 0);
    const fs::path own = made(dir);
    ASSERT_EQ(chown(own.c_str(), kWriter, kWriter), 0);
    EXPECT_EQ(RunAs(kWriterUser, [&] { return Described(tags::WriteBpmTag(own, Request(true))); }), "would write");
    EXPECT_EQ(RunAs(kWriterUser, [&] { return Described(tags::WriteBpmTag(own, Request())); }), "written");
    if (!unflagged.empty()) GTEST_SKIP() << "the file system here keeps no flag for: " << unflagged.front();
}

}  // namespace
