#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#ifdef __linux__
#include <unistd.h>
#endif

#include "failed_save_child.h"
#include "release_version.h"
#include "settings_folders.h"
#include "settings_store.h"

namespace {

using namespace settings;

void WriteRaw(const QString& path, const QByteArray& bytes) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

std::string Read(const Setting& setting) { return CSettingsKey(CSettingsKey::kRead).ReadSetting(setting); }

// Saves one value, as Save Settings saves each.
void Save(const Setting& setting, const std::string& text) {
    CSettingsKey key(CSettingsKey::kWrite);
    key.WriteSetting(setting, text);
    ASSERT_FALSE(key.Close().has_value());
}

// A test of what the INI file holds or is, byte for byte or as a file:
// Windows keeps the settings in the registry instead.
#ifdef Q_OS_WIN
#define SKIP_WITHOUT_SETTINGS_FILE() GTEST_SKIP() << "of the settings file; Windows keeps the settings in the registry"
#else
#define SKIP_WITHOUT_SETTINGS_FILE() static_cast<void>(0)
#endif

TEST(SettingsStore, TheNamesAndDefaultsAreTheFileFormat) {
    // Other tests take the names from the store's table; this one pins the
    // table itself to what files on disk hold.
    const char* const names[] = {
        "VERSION", "TSTRCH_ORIG_BPM", "TSTRCH_TARG_BPM", "TAP_TEMPO_BPM", "USE_NOTE_MEASURE",
        "BPM_ROUNDING", "SAMPLE_RATE", "NOTE_LENGTH_BPM", "NOTE_TYPE", "NOTE_MULTIPLIER",
        "DISPLAY_TYPE", "NUMBER_OF_NOTES", "NUMBER_OF_MEASURES", "NOTE_LENGTH", "MEASURE_LENGTH",
        "NOTE_TABLE_OPEN", "NOTE_TABLE_X", "NOTE_TABLE_Y", "TEMPO_RANGE",
    };
    ASSERT_GE(std::size(kAll), std::size(names));
    for (std::size_t i = 0; i < std::size(names); ++i) EXPECT_STREQ(kAll[i]->name, names[i]);
    const StoredValues defaults = {
        {"VERSION", "1.3"},         {"TSTRCH_ORIG_BPM", "120"}, {"TSTRCH_TARG_BPM", "120"},
        {"USE_NOTE_MEASURE", "0"},  {"BPM_ROUNDING", "0"},      {"SAMPLE_RATE", "0"},
        {"NOTE_LENGTH_BPM", "120"}, {"NOTE_TYPE", "2"},         {"NOTE_MULTIPLIER", "0"},
        {"DISPLAY_TYPE", "0"},      {"NUMBER_OF_NOTES", "1"},   {"NUMBER_OF_MEASURES", "1"},
    };
    EXPECT_EQ(ProgramDefaults(), defaults);
}

TEST(SettingsStore, FirstRunWritesTheTwelveDefaultsAndNothingElse) {
    ASSERT_TRUE(UserValues().empty());
    for (const auto& [name, text] : ProgramDefaults()) {
        for (const Setting* s : kAll) {
            if (name == s->name) {
                EXPECT_EQ(Read(*s), text) << name;
            }
        }
    }
    EXPECT_EQ(Read(kTapTempoBpm), "");
    EnsureSettingsKey();
    EXPECT_EQ(UserValues(), ProgramDefaults());
}

TEST(SettingsStore, AFileThatCannotBeReadReadsAsTheDefaults) {
    SKIP_WITHOUT_SETTINGS_FILE();
    const struct {
        const char* what;
        QByteArray bytes;
    } files[] = {
        {"empty", ""},
        {"binary", QByteArray("\x00\xff\xfe\x01[\x80\x81=\x00\n", 10)},
        {"truncated mid-line", "[General]\nTSTRCH_ORIG_BPM=98.5\nNOTE_TY"},
        {"no section", "TSTRCH_ORIG_BPM=98.5\n"},
        {"keys in the wrong case", "[General]\ntstrch_orig_bpm=98.5\nVersion=1.3\n"},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.what);
        WriteRaw(SettingsFile(), f.bytes);
        EXPECT_EQ(Read(kNumberOfNotes), "1");
        EXPECT_EQ(Read(kNoteLength), "");
        EnsureSettingsKey();
        const auto stored = ReadIni(SettingsFile());
        for (const auto& [name, text] : ProgramDefaults()) EXPECT_EQ(stored.at(name), text) << name;
    }
}

TEST(SettingsStore, AVersionOtherThanTheCurrentRewritesOnlyTheDefaultedValues) {
    for (const char* version : {"1.2", "1.30", "", "1.3.0", "01.3", "1.4"}) {
        SCOPED_TRACE(std::string("VERSION=") + version);
        StoreUserValues({{"VERSION", version},
                         {"TSTRCH_ORIG_BPM", "98.5"},
                         {"NUMBER_OF_NOTES", "7"},
                         {"TAP_TEMPO_BPM", "133"},
                         {"NOTE_LENGTH", "1234"},
                         {"MEASURE_LENGTH", "5678"}});
        EnsureSettingsKey();
        auto stored = UserValues();
        EXPECT_EQ(stored["TAP_TEMPO_BPM"], "133");
        EXPECT_EQ(stored["NOTE_LENGTH"], "1234");
        EXPECT_EQ(stored["MEASURE_LENGTH"], "5678");
        for (const auto& [name, text] : ProgramDefaults()) EXPECT_EQ(stored[name], text) << name;
    }
}

// A first start reads the settings before it writes them: with no file of
// the user's, every value reads the same before the write as after it.
TEST(SettingsStore, WithNoFileEachValueReadsBeforeTheFirstWriteAsAfterIt) {
    SKIP_WITHOUT_SETTINGS_FILE();
    const QByteArray admins[] = {{}, "[General]\nTSTRCH_ORIG_BPM=77\nNOTE_TYPE=4\n"};
    for (const QByteArray& admin : admins) {
        SCOPED_TRACE(admin.toStdString());
        QFile::remove(SettingsFile());
        QFile::remove(AdminSettingsFile());
        if (!admin.isEmpty()) WriteRaw(AdminSettingsFile(), admin);
        ASSERT_FALSE(UserSettingsExist());
        std::vector<std::string> before;
        for (const Setting* s : kAll) before.push_back(Read(*s));
        EnsureSettingsKey();
        EXPECT_TRUE(UserSettingsExist());
        for (std::size_t i = 0; i < std::size(kAll); ++i) EXPECT_EQ(Read(*kAll[i]), before[i]) << kAll[i]->name;
    }
    // A link that leads nowhere is the user's too, for EnsureSettingsKey to judge.
    ASSERT_TRUE(QFile::remove(SettingsFile()));
    ASSERT_TRUE(QFile::link(ConfigHome() + QStringLiteral("/nowhere"), SettingsFile()));
    EXPECT_TRUE(UserSettingsExist());
}

TEST(SettingsStore, ALaterReleaseOpensAFileOfTheCurrentFormatUnchanged) {
    SKIP_WITHOUT_SETTINGS_FILE();
    // This program is built as release 1.4 of a format that stayed "1.3".
    ASSERT_STREQ(TAVORIN_RELEASE_VERSION, "1.4");
    EXPECT_STREQ(kSettingsVersion, "1.3");
    const QByteArray bytes = "[General]\nVERSION=1.3\nTSTRCH_ORIG_BPM=98.5\nNUMBER_OF_NOTES=100\n";
    WriteRaw(SettingsFile(), bytes);
    EnsureSettingsKey();
    EXPECT_EQ(Bytes(SettingsFile()), bytes) << "nothing rewritten";
    EXPECT_EQ(Read(kOriginalBpm), "98.5");
    EXPECT_EQ(Read(kTargetBpm), "120") << "a missing value reads as its default";
}

// The administrator's file, and what the user's settings read as after the
// first start with no file of the user's own.
struct AdminRow {
    const char* what;
    QByteArray adminBytes;
    StoredValues reads;  // beyond these, the program's defaults
};

TEST(SettingsStore, AnAdministratorsValuesStandWhereTheUserHasNone) {
    SKIP_WITHOUT_SETTINGS_FILE();
    const AdminRow rows[] = {
        {"no stamp", "[General]\nTSTRCH_ORIG_BPM=77\nNOTE_TYPE=4\n",
         {{"TSTRCH_ORIG_BPM", "77"}, {"NOTE_TYPE", "4"}}},
        {"an old stamp", "[General]\nVERSION=1.2\nTSTRCH_ORIG_BPM=77\n", {{"TSTRCH_ORIG_BPM", "77"}}},
        {"the current stamp", "[General]\nVERSION=1.3\nTSTRCH_ORIG_BPM=77\nSAMPLE_RATE=2\n",
         {{"TSTRCH_ORIG_BPM", "77"}, {"SAMPLE_RATE", "2"}}},
        {"a value without a default", "[General]\nNOTE_LENGTH=1234\n", {{"NOTE_LENGTH", "1234"}}},
        {"damaged: binary", QByteArray("\x00\xff\xfe\x01[\x80\x81=\x00\n", 10), {}},
        // A line cut short is lost; the whole lines before it are read.
        {"damaged: truncated", "[General]\nTSTRCH_ORIG_BPM=77\nNOTE_TY", {{"TSTRCH_ORIG_BPM", "77"}}},
        {"empty", "", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QFile::remove(SettingsFile());
        WriteRaw(AdminSettingsFile(), row.adminBytes);
        EnsureSettingsKey();
        const StoredValues stored = ReadIni(SettingsFile());
        EXPECT_EQ(stored.at("VERSION"), "1.3") << "the user's settings are stamped";
        for (const Setting* s : kAll) {
            const auto it = row.reads.find(s->name);
            const std::string want = it != row.reads.end() ? it->second : s->defaultText ? s->defaultText : "";
            EXPECT_EQ(Read(*s), want) << s->name;
            if (it != row.reads.end()) {
                EXPECT_EQ(stored.count(s->name), 0u) << s->name << " hides the administrator's";
            }
        }
        EnsureSettingsKey();
        EXPECT_EQ(ReadIni(SettingsFile()), stored) << "a second start changes nothing";
        EXPECT_EQ(Bytes(AdminSettingsFile()), row.adminBytes) << "never written";
    }
}

TEST(SettingsStore, AnOldStampGivesBackTheAdministratorsValuesAndTheUsersOwnComeFirst) {
    StoreAdminValues({{"TSTRCH_ORIG_BPM", "77"}, {"TSTRCH_TARG_BPM", "90"}});
    StoreUserValues({{"VERSION", "1.2"}, {"TSTRCH_ORIG_BPM", "98.5"}, {"TAP_TEMPO_BPM", "133"}});
    EnsureSettingsKey();
    EXPECT_EQ(Read(kOriginalBpm), "77") << "a reset value falls back to the administrator's";
    EXPECT_EQ(Read(kTapTempoBpm), "133");

    Save(kTargetBpm, "100");
    EXPECT_EQ(Read(kTargetBpm), "100") << "the user's own value comes first";
    EXPECT_EQ(Read(kOriginalBpm), "77");
}

TEST(SettingsStore, TextsAreStoredWholeAndExactly) {
    const std::string texts[] = {
        std::string(10000, '7'),
        "120." + std::string(40, '0'),
        "a=b;c # d",
        "  leading and trailing  ",
        "line\nbreak",
        "\"quoted\", with a comma",
        "caf\xc3\xa9 \xe2\x99\xa9",
        "\xef\xbb\xbf" "120",  // a leading U+FEFF is a character, not a byte-order mark
        "\xef\xbf\xbe" "120",  // nor is a leading U+FFFE one of the other byte order
        "----------",
        "@Variant(\\0\\0\\0\\x7f)",  // a text, which QSettings writes as "@@Variant(": no damage
        "",
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        Save(kOriginalBpm, text);
        EXPECT_EQ(Read(kOriginalBpm), text);
    }
}

// QSettings would read each of these values as a serialised variant, sized
// by the counts it holds: each file reads as none, however the value is
// spelt, and the defaults stand.
TEST(SettingsStore, ASerialisedValueReadsAsNoFileHoweverItIsSpelt) {
    SKIP_WITHOUT_SETTINGS_FILE();
    const struct {
        const char* what;
        QByteArray bytes;
    } files[] = {
        {"behind an escaped '=' in the key, which claims 25 GB",
         QByteArray::fromBase64("W0dlbmVyYWxdClRTVFJDSF9PUklHX0JQTT0xLDUKAygAAFtOT1RFT/////////8ATChcMFw9R1RIPUBWYXJp"
                                "YW50KFwwXDBcMFx4C/8AADdmKQo=")},
        {"its '@' escaped in hex", "[General]\nTSTRCH_ORIG_BPM=\\x40Variant(\\0\\0\\0\\x7f)\n"},
        {"its '@' escaped in octal", "[General]\nTSTRCH_ORIG_BPM=\\100Variant(\\0\\0\\0\\x7f)\n"},
        {"quoted", "[General]\nTSTRCH_ORIG_BPM=\"@Variant(\\0\\0\\0\\x7f)\"\n"},
        {"after a quoted line break", "[General]\nTSTRCH_ORIG_BPM=\"1\n2\", @Variant(\\0\\0\\0\\x7f)\n"},
        {"after an escaped line break", "[General]\nTSTRCH_ORIG_BPM=1,\\\n@Variant(\\0\\0\\0\\x7f)\n"},
        {"after a quoted '='", "[General]\nTSTRCH\"=\"_ORIG_BPM=@Variant(\\0\\0\\0\\x7f)\n"},
        {"at the very end", "[General]\nTSTRCH_ORIG_BPM=@Variant(\\0\\0\\0\\x7f)\\"},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.what);
        WriteRaw(SettingsFile(), f.bytes);
        EXPECT_EQ(Read(kOriginalBpm), "120");
    }
    // Texts that only look like one are the program's own and read back.
    for (const char* text : {"@Variant(x)", "a, @Variant(x)", "x=@@Variant(x)", "\\x40"}) {
        SCOPED_TRACE(text);
        Save(kOriginalBpm, text);
        EXPECT_EQ(Read(kOriginalBpm), text);
    }
}

// QSettings writes a key it did not write back as it read it: this one, a
// hand's or damage's, it writes in a form that it would read as a
// serialised value, which makes the next opening take the whole file for
// damage. What a save wrote must still be there after the next start.
TEST(SettingsStore, AJunkKeyCostsNoSavedValue) {
    SKIP_WITHOUT_SETTINGS_FILE();
    const QByteArray junk("a\\\\\f=c=@Variant(\xc3\xa9)\n");
    const struct {
        const char* what;
        QByteArray bytes;
    } files[] = {
        {"stamped", "[General]\nVERSION=1.3\n" + junk},
        {"unstamped, so the first start writes the defaults beside it", "[General]\n" + junk},
        {"beside a key with no name", "[General]\nVERSION=1.3\n=x\n" + junk},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.what);
        WriteRaw(SettingsFile(), f.bytes);
        EnsureSettingsKey();
        Save(kOriginalBpm, "98");
        EnsureSettingsKey();
        EXPECT_EQ(Read(kOriginalBpm), "98");
        EXPECT_EQ(Read(kTargetBpm), "120");
        EXPECT_TRUE(CSettingsKey(CSettingsKey::kRead).HasCurrentStamp());
    }
}

// A file found damaged when a save opens it is begun anew, and stamped:
// otherwise the next start would take it for an old format and put the
// defaults back over what the save wrote.
TEST(SettingsStore, ASaveOverAFileDamagedSinceTheStartKeepsItsValuesThroughTheNextStart) {
    SKIP_WITHOUT_SETTINGS_FILE();
    EnsureSettingsKey();
    WriteRaw(SettingsFile(), "[General]\nVERSION=1.3\nNOTE_TYPE=@Variant(\\0\\0\\0\\x7f)\n");
    Save(kOriginalBpm, "98");
    EnsureSettingsKey();
    EXPECT_EQ(Read(kOriginalBpm), "98");
    EXPECT_EQ(Read(kNoteType), "2");
}

TEST(SettingsStore, AHandEditedCommaIsReadBack) {
    SKIP_WITHOUT_SETTINGS_FILE();
    WriteRaw(SettingsFile(), "[General]\nVERSION=1.3\nTSTRCH_ORIG_BPM=1,5\n");
    EXPECT_EQ(Read(kOriginalBpm), "1,5");
}

// Runs this program again as `--failed-save CASE ROOT`, through `wrapper`
// when given; returns its two lines: the reason and "kept" or "lost".
QStringList RunFailedSave(const char* name, const QStringList& wrapper = {}) {
    QTemporaryDir root;
    if (!root.isValid()) return {"no temporary folder"};
    // The case may run as another user, who builds its files here.
    QFile::setPermissions(root.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                           QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther |
                                           QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup);
    QStringList arguments = wrapper;
    arguments << QCoreApplication::applicationFilePath() << QStringLiteral("--failed-save")
              << QString::fromUtf8(name) << root.path();
    QProcess child;
    child.start(arguments.takeFirst(), arguments);
    if (!child.waitForFinished(30000)) return {"the case did not finish"};
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.size() != 2) lines = {out + QString::fromUtf8(child.readAllStandardError())};
    return lines;
}

struct FailedSaveRow {
    const char* name;
    const char* reason;
};

void ExpectEachFailsWithItsReason(const FailedSaveRow* begin, const FailedSaveRow* end, const QStringList& wrapper) {
    for (const FailedSaveRow* row = begin; row != end; ++row) {
        SCOPED_TRACE(row->name);
        const QStringList lines = RunFailedSave(row->name, wrapper);
        ASSERT_EQ(lines.size(), 2) << lines.join('\n').toStdString();
        EXPECT_EQ(lines[0].toStdString(), row->reason);
        EXPECT_EQ(lines[1], "kept") << "what was stored before survives";
    }
}

TEST(SettingsStore, AFailedSaveSaysWhyAndKeepsWhatWasStored) {
    SKIP_WITHOUT_SETTINGS_FILE();
    const FailedSaveRow rows[] = {
        {kFolderIsAFile, "its folder <folder> is a file, not a folder"},
        {kFileIsAFolder, "the settings file is a folder, not a file"},
        {kFolderNotWritable, "its folder <folder> is not writable"},
        {kFileNotReadable, "the file is not readable, so the values it holds could not be kept"},
        {kFileReadOnly, "the file is read-only"},
    };
    ExpectEachFailsWithItsReason(std::begin(rows), std::end(rows), {});
}

TEST(SettingsStore, ASettingsFileThatLeadsToAnythingButARegularFileIsNeitherReadNorWritten) {
    SKIP_WITHOUT_SETTINGS_FILE();
    const FailedSaveRow rows[] = {
        {kLinkToAPipe, "the settings file is a link to <folder>/target, which is not a regular file"},
        {kLinkInALoop, "the settings file is a link that leads round in a loop"},
    };
    ExpectEachFailsWithItsReason(std::begin(rows), std::end(rows), {});
}

TEST(SettingsStore, ALinkToADeviceNodeIsLeftAloneAtStartUpAndAtSave) {
    SKIP_WITHOUT_SETTINGS_FILE();
#ifdef __linux__
    if (geteuid() != 0) GTEST_SKIP() << "only root can make the device node, and only root could replace one";
#endif
    const FailedSaveRow row{kLinkToADevice, "the settings file is a link to <folder>/target, which is not a regular file"};
    ExpectEachFailsWithItsReason(&row, &row + 1, {});
}

// A link into a dotfiles folder, to a file there or to one not made yet.
TEST(SettingsStore, ASaveThroughALinkWritesItsTargetAndKeepsTheLink) {
    SKIP_WITHOUT_SETTINGS_FILE();
    for (const bool targetExists : {true, false}) {
        SCOPED_TRACE(targetExists ? "the target exists" : "no target yet");
        QTemporaryDir dotfiles;
        ASSERT_TRUE(dotfiles.isValid());
        const QString target = dotfiles.filePath(QStringLiteral("Tavorin.conf"));
        if (targetExists) WriteIni(target, With(ProgramDefaults(), {{"TSTRCH_TARG_BPM", "140"}}));
        QFile::remove(SettingsFile());
        ASSERT_TRUE(QDir().mkpath(QFileInfo(SettingsFile()).absolutePath()));
        ASSERT_TRUE(QFile::link(target, SettingsFile()));

        EnsureSettingsKey();
        CSettingsKey key(CSettingsKey::kWrite);
        key.WriteSetting(kOriginalBpm, "98.5");
        EXPECT_EQ(key.Close(), std::nullopt);

        EXPECT_EQ(QFileInfo(SettingsFile()).symLinkTarget(), target) << "the link was replaced";
        EXPECT_EQ(ReadIni(target), With(ProgramDefaults(), {{"TSTRCH_ORIG_BPM", "98.5"},
                                                            {"TSTRCH_TARG_BPM", targetExists ? "140" : "120"}}));
    }
}

TEST(SettingsStore, ASaveThatTheFileSystemRefusesSaysWhyAndKeepsWhatWasStored) {
    SKIP_WITHOUT_SETTINGS_FILE();
    // A file system of the test's own, mounted in namespaces of its own.
    const QStringList unshare = {QStringLiteral("unshare"), QStringLiteral("--user"),
                                 QStringLiteral("--map-root-user"), QStringLiteral("--mount")};
    if (QProcess::execute(unshare[0], QStringList(unshare.mid(1)) << QStringLiteral("true")) != 0) {
        GTEST_SKIP() << "user and mount namespaces are not available here";
    }
    const FailedSaveRow rows[] = {
        {kReadOnlyFileSystem, "the file system holding it is read-only"},
        {kDiskFull, "the disk is full"},
    };
    ExpectEachFailsWithItsReason(std::begin(rows), std::end(rows), unshare);
}

TEST(SettingsStore, ASaveIsReadBackByANewProcess) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "the registry keys the tests redirect to are this process's alone";
#endif
    {
        CSettingsKey key(CSettingsKey::kWrite);
        key.WriteDefaultSettings();
        key.WriteSetting(kOriginalBpm, "98.5");
        key.WriteSetting(kNoteLength, "----------");
        ASSERT_FALSE(key.Close().has_value());
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), ConfigHome());
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), SystemConfigDir());
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--print-settings")});
    ASSERT_TRUE(child.waitForFinished(10000));
    ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    EXPECT_TRUE(out.contains("TSTRCH_ORIG_BPM=98.5\n")) << out.toStdString();
    EXPECT_TRUE(out.contains("NOTE_LENGTH=----------\n"));
    EXPECT_TRUE(out.contains("NOTE_TYPE=2\n"));
    EXPECT_TRUE(out.contains("MEASURE_LENGTH=\n"));
}

}  // namespace

// `--print-settings` prints every value as the store reads it, and
// `--failed-save CASE ROOT` runs one failed save; both as second processes
// of the tests above.
int main(int argc, char* argv[]) {
    const bool printSettings = argc == 2 && std::string(argv[1]) == "--print-settings";
    const bool failedSave = argc == 4 && std::string(argv[1]) == "--failed-save";
    if (printSettings || failedSave) {
        QCoreApplication app(argc, argv);
        if (failedSave) return RunFailedSaveCase(argv[2], QString::fromLocal8Bit(argv[3]));
        const CSettingsKey key(CSettingsKey::kRead);
        for (const Setting* s : settings::kAll) std::printf("%s=%s\n", s->name, key.ReadSetting(*s).c_str());
        return EXIT_SUCCESS;
    }
    const PrivateSettingsEnvironment environment;
    if (!environment.IsValid()) return EXIT_FAILURE;
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    InstallSettingsFolders();
    return RUN_ALL_TESTS();
}
