// The settings store reading arbitrary bytes as its file: it reads every
// value without failing, rewrites the defaults when the stamp is not
// current, and a value written afterwards reads back as written.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <utime.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "settings_store.h"

namespace {

QString g_file;
std::unique_ptr<QTemporaryDir> g_home;

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "settings: %s\n", what.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    g_home = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", g_home->path().toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", g_home->path().toLocal8Bit() + "/none");
    static QCoreApplication app(*argc, *argv);
    QDir().mkpath(g_home->path() + "/Quelbrook");
    g_file = g_home->path() + "/Quelbrook/Tavorin.conf";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        QFile file(g_file);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) Fail("cannot write the file");
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    // QSettings keeps a parsed file while its size and time stay the same;
    // a time of its own for each input makes it read this one.
    static long long tick = 1000000;
    const utimbuf times{static_cast<time_t>(++tick), static_cast<time_t>(tick)};
    utime(g_file.toLocal8Bit().constData(), &times);

    bool current = false;
    {
        const CSettingsKey key(CSettingsKey::kRead);
        for (const Setting* setting : settings::kAll) (void)key.ReadSetting(*setting);
        current = key.HasCurrentStamp();
    }
    EnsureSettingsKey();
    if (!current) {
        const CSettingsKey key(CSettingsKey::kRead);
        for (const Setting* setting : settings::kAll) {
            if (setting->defaultText && key.ReadSetting(*setting) != setting->defaultText) {
                Fail(std::string(setting->name) + " not rewritten");
            }
        }
    }
    // Field texts come from edits, so they are always valid UTF-8; a leading
    // U+FEFF is one of their characters.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    const std::string written =
        QString(decoder(QByteArrayView(data, static_cast<qsizetype>(size)))).toStdString();
    {
        CSettingsKey key(CSettingsKey::kWrite);
        key.WriteSetting(settings::kTapTempoBpm, written);
        if (const auto failure = key.Close()) Fail("save failed: " + *failure);
    }
    const CSettingsKey key(CSettingsKey::kRead);
    if (!key.HasCurrentStamp()) Fail("no current version after EnsureSettingsKey");
    if (key.ReadSetting(settings::kTapTempoBpm) != written) Fail("a written value did not read back");
    return 0;
}
