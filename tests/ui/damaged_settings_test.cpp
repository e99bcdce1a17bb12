// Settings files as they are found on disks: each opens the window with
// well-formed outputs, and the next save writes a good file that opens
// the same way again.

#include <QDir>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

#include "settings_folders.h"
#include "settings_store.h"
#include "tavorin_dlg.h"
#include "well_formed.h"
#include "window_driver.h"

namespace {

// Each case puts damaged bytes where the application looks for its settings, opens the window,
// notes what it shows and saves through the menu. The saved file is then read on its own with
// QSettings, and a second window must show the same three texts as the first. This helper replaces
// the whole file, so nothing of the previous case is left over.
void WriteRaw(const QByteArray& bytes) {
    ASSERT_TRUE(QDir().mkpath(ConfigHome() + "/Quelbrook"));
    QFile file(SettingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Every value set to `text`, under the given stamp.
QByteArray AllValues(const QByteArray& version, const QByteArray& text) {
    // The stamp goes in first and the loop then leaves the version setting out, which it
    // recognises by address, so that the file holds one VERSION line.
    QByteArray bytes = "[General]\nVERSION=" + version + "\n";
    for (const Setting* setting : settings::kAll) {
        if (setting != &settings::kVersion) bytes += QByteArray(setting->name) + "=" + text + "\n";
    }
    return bytes;
}

struct DamagedFile {
    const char* what;
    QByteArray bytes;
};

TEST(DamagedSettings, EachOpensWellFormedAndTheNextSaveWritesAGoodFile) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "the damage is the settings file's; Windows keeps the settings in the registry";
#endif
    // The binary case passes an explicit length because its bytes include zeros, at which a plain
    // C string would end.
    const DamagedFile files[] = {
        {"empty", ""},
        {"binary", QByteArray("\x00\x01\xfe\xff[General]\x00=\x80\n\x1b[2J", 20)},
        {"truncated mid-line", "[General]\nVERSION=1.3\nTSTRCH_ORIG_BPM=98.5\nNUMBER_OF_NO"},
        {"missing keys", "[General]\nVERSION=1.3\nNOTE_TYPE=4\n"},
        {"values far too long", AllValues("1.3", QByteArray(100000, '9'))},
        {"long junk values", AllValues("1.3", QByteArray(20000, 'x') + "\xe2\x99\xa9")},
        {"negative and odd numbers", AllValues("1.3", "-2147483648")},
        {"an old version", AllValues("1.2", "7")},
        {"an odd version", AllValues("\xff\xfe 1.3", "7")},
        {"the wrong section", "[Other]\nVERSION=1.3\nTSTRCH_ORIG_BPM=5\n"},
        // A serialised list that claims billions of entries: read as it
        // stands, it would ask for 25 GB.
        {"a serialised value", QByteArray::fromBase64("W0dlbmVyYWxdClRTVFJDSF9PUklHX0JQTT0xLDUKAwAAAAAAKAAAW05PVEVP/////////wBMRU5HVEg9"
                                                     "QEJ5YUAoXDBceDEpCk1FQVNVUkVfTEVOR1RIPUBWYXJpYW50KFwwXDBcMFx4C/8AADdmKQo=")},
        {"a serialised value in a list", "[General]\nVERSION=1.3\nTSTRCH_ORIG_BPM=98, @Variant(\\0\\0\\0\\x7f)\n"},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.what);
        WriteRaw(f.bytes);
        EnsureSettingsKey();  // as the application does before the window opens
        QString shownBeforeSave;
        {
            // The inner block destroys the first window before the file is examined and the second
            // window opens.
            CTavorinDlg dlg;
            dlg.Create();
            WindowDriver d(dlg);
            const QString malformed = MalformedOutput(d);
            EXPECT_TRUE(malformed.isEmpty()) << malformed.toStdString();
            // The texts are taken before the save, so they show what the damaged file led to, not
            // what saving made of it.
            shownBeforeSave = d.Text("Stretch %") + "|" + d.Text("Note length") + "|" + d.Text("Measure length");
            d.MenuItem("&Save Settings")->trigger();
        }
        QSettings stored(SettingsFile(), QSettings::IniFormat);
        EXPECT_EQ(stored.status(), QSettings::NoError);
        // The stamp must be 1.3 whatever the file held before: an older one, an odd one or none.
        EXPECT_EQ(stored.value("VERSION").toString(), "1.3");
        // Settings missing from the damaged file must be there too, so a save writes the complete
        // set.
        for (const Setting* setting : settings::kAll) EXPECT_TRUE(stored.contains(setting->name)) << setting->name;

        CTavorinDlg again;
        again.Create();
        WindowDriver d(again);
        // Whatever the window made of the damaged values must survive being saved and loaded
        // again.
        EXPECT_EQ(d.Text("Stretch %") + "|" + d.Text("Note length") + "|" + d.Text("Measure length"),
                  shownBeforeSave);
    }
}

}  // namespace
