/*
 * Stages a save that cannot succeed and reports how the store took it. RunFailedSaveCase works in
 * a fixed order: settle the user or mount, point QSettings at the case's folders, make a good
 * save, put any file, folder or link in the way, and record the state. Only then does it take away
 * access or space, save again, undo the damage and compare. The helpers serve those steps.
 */
#include "failed_save_child.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "settings_store.h"

#ifdef __linux__
#include <grp.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

namespace {

#ifdef __linux__
// An unreadable file and an empty one both give an empty array, so the caller must rule out empty
// itself.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Reads errno, so call it straight after the step that failed. Nothing goes to stdout, so the
// parent test finds no two lines and shows this message instead.
int Fail(const char* what) {
    std::fprintf(stderr, "setting up the case failed: %s (%s)\n", what, std::strerror(errno));
    return 3;
}

bool Is(const char* name, const char* c) { return std::strcmp(name, c) == 0; }

// What is at `path`, without following a link: its type, its device
// number, and where a link leads.
std::string Identity(const QString& path) {
    // lstat describes the link itself; stat would fail on a loop and follow a link to the pipe or
    // device.
    struct stat status {};
    if (lstat(QFile::encodeName(path).constData(), &status) != 0) return "nothing";
    return std::to_string(status.st_mode & S_IFMT) + " " + std::to_string(status.st_rdev) + " " +
           QFile::symLinkTarget(path).toStdString();
}
#endif

}  // namespace

int RunFailedSaveCase(const char* name, const QString& root) {
#ifdef __linux__
    const QString config = root + "/config";
    const QString folder = config + "/Quelbrook";
    const QString file = folder + "/Tavorin.conf";
    const bool onItsOwnFileSystem = Is(name, kReadOnlyFileSystem) || Is(name, kDiskFull);
    const bool link = Is(name, kLinkToAPipe) || Is(name, kLinkInALoop) || Is(name, kLinkToADevice);
    // Comes before any file is made, so that the unprivileged user owns what it later has to
    // chmod. Groups go first and the user last, because after setuid the process may no longer
    // change its groups.
    if (!onItsOwnFileSystem && !Is(name, kLinkToADevice) && geteuid() == 0) {
        const gid_t nobody = 65534;
        if (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0) return Fail("setuid");
    }
    if (!QDir().mkpath(config)) return Fail("mkpath");
    if (onItsOwnFileSystem && mount("tavorin-test", config.toLocal8Bit().constData(), "tmpfs", 0, "size=256k") != 0) {
        return Fail("mount");
    }
    // Set before the first key is opened, since setPath does not affect QSettings objects that
    // already exist.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, root + "/admin");

    {
        CSettingsKey key(CSettingsKey::kWrite);
        key.WriteDefaultSettings();
        key.WriteSetting(settings::kOriginalBpm, "77");
        if (key.Close()) return Fail("the good save");
    }
    // What must survive the failed save, and where it is.
    QString kept = file;
    if (Is(name, kFolderIsAFile)) {
        // rmdir removes only an empty folder, so the settings file has to go first.
        if (!QFile::remove(file) || !QDir().rmdir(folder) || !WriteBytes(folder, "a file of the user's")) {
            return Fail("folder into a file");
        }
        kept = folder;
    } else if (Is(name, kFileIsAFolder)) {
        kept = file + "/inside";
        if (!QFile::remove(file) || !QDir().mkdir(file) || !WriteBytes(kept, "a file of the user's")) {
            return Fail("file into a folder");
        }
    }
    const QString target = folder + "/target";
    if (link) {
        const QByteArray targetPath = QFile::encodeName(target);
        if (Is(name, kLinkToAPipe) && mkfifo(targetPath.constData(), 0600) != 0) return Fail("mkfifo");
        // The zero device's numbers, as /dev/zero has them.
        if (Is(name, kLinkToADevice) && mknod(targetPath.constData(), S_IFCHR | 0600, makedev(1, 5)) != 0) {
            return Fail("mknod");
        }
        // Made while `file` is still a regular file; the next step replaces that with a link back,
        // giving file -> target -> file.
        if (Is(name, kLinkInALoop) && !QFile::link(file, target)) return Fail("the loop's other link");
        if (!QFile::remove(file) || !QFile::link(target, file)) return Fail("the link");
    }
    // Reading a pipe would wait for a writer: of a link, what is there is kept.
    const auto state = [&] { return link ? Identity(file) + " " + Identity(target) : Bytes(kept).toStdString(); };
    // Taken before EnsureSettingsKey and before permissions change, so harm done at start-up
    // counts and the file can still be read.
    const std::string before = state();
    if (link) EnsureSettingsKey();

    const QByteArray folderPath = folder.toLocal8Bit();
    const QByteArray filePath = file.toLocal8Bit();
    const QByteArray filler = (config + "/filler").toLocal8Bit();
    int broken = 0;
    if (Is(name, kFolderNotWritable)) broken = chmod(folderPath.constData(), 0500);
    if (Is(name, kFileNotReadable)) broken = chmod(filePath.constData(), 0200);
    if (Is(name, kFileReadOnly)) broken = chmod(filePath.constData(), 0400);
    if (Is(name, kReadOnlyFileSystem)) {
        broken = mount(nullptr, config.toLocal8Bit().constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr);
    }
    if (Is(name, kDiskFull)) {
        QFile fill(QString::fromLocal8Bit(filler));
        if (!fill.open(QIODevice::WriteOnly)) return Fail("filler");
        const QByteArray block(4096, 'x');
        // Flushing each block makes a full disk show at once instead of staying in QFile's buffer.
        // At 256k, at most 64 blocks of 4096 bytes fit.
        while (fill.write(block) == block.size() && fill.flush()) {
        }
    }
    if (broken != 0) return Fail("breaking the folder");

    std::string reason = "saved";
    {
        CSettingsKey key(CSettingsKey::kWrite);
        key.WriteSetting(settings::kOriginalBpm, "98.5");
        if (const auto failure = key.Close()) reason = *failure;
    }
    const std::string folderText = folder.toStdString();
    // The root differs from run to run, so the path is masked to let the parent compare fixed
    // text.
    if (const auto at = reason.find(folderText); at != std::string::npos) reason.replace(at, folderText.size(), "<folder>");

    // Undone, so that what is left can be read and removed.
    if (Is(name, kFolderNotWritable)) chmod(folderPath.constData(), 0700);
    if (Is(name, kFileNotReadable) || Is(name, kFileReadOnly)) chmod(filePath.constData(), 0600);
    if (Is(name, kReadOnlyFileSystem)) mount(nullptr, config.toLocal8Bit().constData(), nullptr, MS_REMOUNT, nullptr);
    // Two failed reads would compare equal, so an empty `before` counts as lost.
    const bool same = state() == before && !before.empty();
    std::printf("%s\n%s\n", reason.c_str(), same ? "kept" : "lost");
    return 0;
#else
    (void)name;
    (void)root;
    std::printf("not on this system\n-\n");
    return 0;
#endif
}
