#pragma once

// One save that must fail, run as a process of its own: it first stores
// values with a good save, then breaks the settings folder the way its case
// says, saves again and prints two lines: the reason the store gave (with
// the folder's path written as <folder>) and "kept" when what was stored
// before is still there byte for byte, else "lost".
//
// Permissions mean nothing to root, so as root the cases that rest on them
// run as the unprivileged user nobody. The file-system cases mount a small
// tmpfs and must run in user and mount namespaces of their own.
//
// The link cases make the settings file a link to something a save must
// leave alone, start the program's way first (which must leave it alone as
// well), and count it kept when the link and what it leads to are still
// what they were. A device node can be made only by root; the case makes
// its own in the folder, so that nothing of the system's is at stake.

#include <QString>

inline constexpr const char* kFolderIsAFile = "folder is a file";
inline constexpr const char* kFileIsAFolder = "file is a folder";
inline constexpr const char* kFolderNotWritable = "folder not writable";
inline constexpr const char* kFileNotReadable = "file not readable";
inline constexpr const char* kFileReadOnly = "file read-only";
inline constexpr const char* kReadOnlyFileSystem = "read-only file system";
inline constexpr const char* kDiskFull = "disk full";
inline constexpr const char* kLinkToAPipe = "link to a pipe";
inline constexpr const char* kLinkInALoop = "link in a loop";
inline constexpr const char* kLinkToADevice = "link to a device";

// Runs the case under the folder `root`, which anyone may write; the exit
// status is 0 when the case could be set up.
int RunFailedSaveCase(const char* name, const QString& root);
