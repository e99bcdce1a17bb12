#include "capture_module.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>

#include <utility>

namespace {

// A source that cannot hear: the module is missing or does not load.
class CNoCaptureSource : public CLiveSource {
public:
    explicit CNoCaptureSource(std::string reason) : m_strReason(std::move(reason)) {}
    std::vector<SInputDevice> Inputs() override { return {}; }
    void Start(const std::string&, CListener::Notify notify) override {
        SListenStatus status;
        status.capture = ECaptureState::kUnavailable;
        status.strProblem = m_strReason;
        notify(status);
    }
    void Stop() override {}
    void SetPaused(bool) override {}

private:
    std::string m_strReason;
};

#ifdef TAVORIN_CAPTURE_MODULE
// Where the module lies from the program's folder: the build tree's, then
// the installed one's. Relative, so that an installation may move.
QStringList ModuleFolders() {
    const QString program = QCoreApplication::applicationDirPath();
    return {program + QStringLiteral("/" TAVORIN_CAPTURE_BUILD_DIR), program + QStringLiteral("/" TAVORIN_CAPTURE_INSTALL_DIR)};
}

MakeSystemSourceFunction LoadModule(std::string& reason) {
    static MakeSystemSourceFunction make = nullptr;
    static std::string failure;
    static bool tried = false;
    if (!tried) {
        tried = true;
        // Never unloaded: the sources it makes run its code until they go.
        static QLibrary module;
        for (const QString& folder : ModuleFolders()) {
            module.setFileName(folder + QStringLiteral("/" TAVORIN_CAPTURE_MODULE));
            if (module.load()) break;
        }
        if (module.isLoaded()) {
            make = reinterpret_cast<MakeSystemSourceFunction>(module.resolve(kMakeSystemSourceSymbol));
            if (!make) failure = module.errorString().toStdString();
        } else {
            failure = module.errorString().toStdString();
        }
    }
    reason = failure;
    return make;
}

#endif

}  // namespace

std::unique_ptr<CLiveSource> MakeSystemSource() {
#ifdef TAVORIN_CAPTURE_MODULE
    std::string reason;
    if (MakeSystemSourceFunction make = LoadModule(reason)) return std::unique_ptr<CLiveSource>(make());
    return std::make_unique<CNoCaptureSource>(reason);
#else
    return std::make_unique<CNoCaptureSource>("this build of Tavorin was made without a sound input library");
#endif
}
