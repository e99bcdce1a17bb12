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

// The module's maker, or why there is none; looked for once a run.
struct SCaptureModule {
    MakeSystemSourceFunction make = nullptr;
    std::string strFailure;
};

const SCaptureModule& LoadModule() {
    static const SCaptureModule loaded = [] {
        // Never unloaded: the sources it makes run its code until they go.
        static QLibrary module;
        for (const QString& folder : ModuleFolders()) {
            module.setFileName(folder + QStringLiteral("/" TAVORIN_CAPTURE_MODULE));
            if (module.load()) break;
        }
        SCaptureModule found;
        if (module.isLoaded()) found.make = reinterpret_cast<MakeSystemSourceFunction>(module.resolve(kMakeSystemSourceSymbol));
        if (!found.make) found.strFailure = module.errorString().toStdString();
        return found;
    }();
    return loaded;
}

#endif

}  // namespace

std::unique_ptr<CLiveSource> MakeSystemSource() {
#ifdef TAVORIN_CAPTURE_MODULE
    const SCaptureModule& module = LoadModule();
    if (module.make) return std::unique_ptr<CLiveSource>(module.make());
    return std::make_unique<CNoCaptureSource>(module.strFailure);
#else
    return std::make_unique<CNoCaptureSource>("this build of Tavorin was made without a sound input library");
#endif
}
