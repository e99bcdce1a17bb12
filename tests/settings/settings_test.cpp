#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "settings_store.h"

namespace {

const char* const kAllNames[] = {
    "VERSION", "TSTRCH_ORIG_BPM", "TSTRCH_TARG_BPM", "TAP_TEMPO_BPM", "USE_NOTE_MEASURE",
    "BPM_ROUNDING", "SAMPLE_RATE", "NOTE_LENGTH_BPM", "NOTE_TYPE", "NOTE_MULTIPLIER",
    "DISPLAY_TYPE", "NUMBER_OF_NOTES", "NUMBER_OF_MEASURES", "NOTE_LENGTH", "MEASURE_LENGTH",
};

const std::map<std::string, std::string> kDefaults = {
    {"VERSION", "1.3"},         {"TSTRCH_ORIG_BPM", "120"}, {"TSTRCH_TARG_BPM", "120"},
    {"USE_NOTE_MEASURE", "0"},  {"BPM_ROUNDING", "0"},      {"SAMPLE_RATE", "0"},
    {"NOTE_LENGTH_BPM", "120"}, {"NOTE_TYPE", "2"},         {"NOTE_MULTIPLIER", "0"},
    {"DISPLAY_TYPE", "0"},      {"NUMBER_OF_NOTES", "1"},   {"NUMBER_OF_MEASURES", "1"},
};

QString ConfigHome() { return qEnvironmentVariable("XDG_CONFIG_HOME"); }
// Stands in for /etc/xdg, where an administrator may put defaults.
QString SystemConfigDir() { return qEnvironmentVariable("XDG_CONFIG_DIRS"); }
QString SettingsFile() { return ConfigHome() + "/Quelbrook/Tavorin.conf"; }

void WriteRaw(const QByteArray& bytes) {
    ASSERT_TRUE(QDir().mkpath(ConfigHome() + "/Quelbrook"));
    QFile file(SettingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// What the file holds, read as an INI file by a reader of its own.
std::map<std::string, std::string> Stored() {
    QSettings file(SettingsFile(), QSettings::IniFormat);
    std::map<std::string, std::string> values;
    for (const QString& key : file.allKeys()) values[key.toStdString()] = file.value(key).toString().toStdString();
    return values;
}

std::string Read(const char* name) { return CSettingsKey(CSettingsKey::kRead).ReadSetting(name); }

TEST(SettingsStore, FirstRunWritesTheTwelveDefaultsAndNothingElse) {
    ASSERT_FALSE(QFileInfo::exists(SettingsFile()));
    for (const auto& [name, text] : kDefaults) EXPECT_EQ(Read(name.c_str()), text) << name;
    EXPECT_EQ(Read("TAP_TEMPO_BPM"), "");
    EnsureSettingsKey();
    EXPECT_EQ(Stored(), kDefaults);
}

TEST(SettingsStore, AFileThatCannotBeReadReadsAsTheDefaults) {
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
        WriteRaw(f.bytes);
        EXPECT_EQ(Read("NUMBER_OF_NOTES"), "1");
        EXPECT_EQ(Read("NOTE_LENGTH"), "");
        EnsureSettingsKey();
        const auto stored = Stored();
        for (const auto& [name, text] : kDefaults) EXPECT_EQ(stored.at(name), text) << name;
    }
}

TEST(SettingsStore, AVersionOtherThanTheCurrentRewritesOnlyTheDefaultedValues) {
    for (const char* version : {"1.2", "1.30", "", "1.3.0", "01.3"}) {
        SCOPED_TRACE(std::string("VERSION=") + version);
        WriteRaw(QByteArray("[General]\nVERSION=") + version +
                 "\nTSTRCH_ORIG_BPM=98.5\nNUMBER_OF_NOTES=7\nTAP_TEMPO_BPM=133\n"
                 "NOTE_LENGTH=1234\nMEASURE_LENGTH=5678\n");
        EnsureSettingsKey();
        auto stored = Stored();
        EXPECT_EQ(stored["TAP_TEMPO_BPM"], "133");
        EXPECT_EQ(stored["NOTE_LENGTH"], "1234");
        EXPECT_EQ(stored["MEASURE_LENGTH"], "5678");
        for (const auto& [name, text] : kDefaults) EXPECT_EQ(stored[name], text) << name;
    }
}

TEST(SettingsStore, TheCurrentVersionLeavesTheFileAsItIs) {
    const QByteArray bytes = "[General]\nVERSION=1.3\nTSTRCH_ORIG_BPM=98.5\nNUMBER_OF_NOTES=100\n";
    WriteRaw(bytes);
    EnsureSettingsKey();
    QFile file(SettingsFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes) << "nothing rewritten";
    EXPECT_EQ(Read("TSTRCH_ORIG_BPM"), "98.5");
    EXPECT_EQ(Read("TSTRCH_TARG_BPM"), "120") << "a missing value reads as its default";
}

TEST(SettingsStore, AFailedWriteSaysWhyAndNamesNoSuccess) {
    // A file where the folder should be fails even for root.
    ASSERT_TRUE(QDir().mkpath(ConfigHome()));
    QFile blocker(ConfigHome() + "/Quelbrook");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    EnsureSettingsKey();  // silent
    EXPECT_EQ(Read("NOTE_TYPE"), "2");
    CSettingsKey key(CSettingsKey::kWrite);
    key.WriteSetting("TSTRCH_ORIG_BPM", "98.5");
    const auto failure = key.Close();
    ASSERT_TRUE(failure.has_value());
    EXPECT_NE(failure->find("is a file, not a folder"), std::string::npos) << *failure;
    EXPECT_EQ(key.FilePath(), SettingsFile().toStdString());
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
        "----------",
        "",
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        CSettingsKey key(CSettingsKey::kWrite);
        key.WriteSetting("TSTRCH_ORIG_BPM", text);
        ASSERT_FALSE(key.Close().has_value());
        EXPECT_EQ(Read("TSTRCH_ORIG_BPM"), text);
    }
}

TEST(SettingsStore, AnAdministratorsCopyIsReadAsTheFallbackAndNeverWritten) {
    ASSERT_TRUE(QDir().mkpath(SystemConfigDir() + "/Quelbrook"));
    const QString adminFile = SystemConfigDir() + "/Quelbrook/Tavorin.conf";
    const QByteArray adminBytes = "[General]\nVERSION=1.3\nTSTRCH_ORIG_BPM=77\n";
    {
        QFile file(adminFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(adminBytes);
    }
    EXPECT_EQ(Read("TSTRCH_ORIG_BPM"), "77");
    EnsureSettingsKey();
    CSettingsKey key(CSettingsKey::kWrite);
    key.WriteSetting("TSTRCH_ORIG_BPM", "98.5");
    ASSERT_FALSE(key.Close().has_value());
    EXPECT_EQ(Read("TSTRCH_ORIG_BPM"), "98.5") << "the user's own value comes first";
    QFile file(adminFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), adminBytes);
}

TEST(SettingsStore, AHandEditedCommaIsReadBack) {
    WriteRaw("[General]\nVERSION=1.3\nTSTRCH_ORIG_BPM=1,5\n");
    EXPECT_EQ(Read("TSTRCH_ORIG_BPM"), "1,5");
}

TEST(SettingsStore, ASaveIsReadBackByANewProcess) {
    {
        CSettingsKey key(CSettingsKey::kWrite);
        key.WriteDefaultSettings();
        key.WriteSetting("TSTRCH_ORIG_BPM", "98.5");
        key.WriteSetting("NOTE_LENGTH", "----------");
        ASSERT_FALSE(key.Close().has_value());
    }
    QProcess child;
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

// `--print-settings` prints every value as the store reads it, for the test
// above to run as a second process on the same settings folder.
int main(int argc, char* argv[]) {
    const bool printSettings = argc == 2 && std::string(argv[1]) == "--print-settings";
    // Folders of the process's own, set before the first QSettings caches
    // its paths; CTest runs each test in a process of its own.
    QTemporaryDir configHome;
    QTemporaryDir systemConfig;
    if (!printSettings) {
        if (!configHome.isValid() || !systemConfig.isValid()) return EXIT_FAILURE;
        qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
        qputenv("XDG_CONFIG_DIRS", systemConfig.path().toLocal8Bit());
    }
    QCoreApplication app(argc, argv);
    if (printSettings) {
        const CSettingsKey key(CSettingsKey::kRead);
        for (const char* name : kAllNames) std::printf("%s=%s\n", name, key.ReadSetting(name).c_str());
        return EXIT_SUCCESS;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
