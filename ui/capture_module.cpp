/*
 * Chooses the sound source at run time: a maker function found in a loadable module builds it, and
 * failing that a substitute carries the reason to whoever starts it.
 */
#include "capture_module.h"

#include <QString>

#include <utility>

#include "program_module.h"

namespace {

// A source that cannot hear: the module is missing or does not load.
class CNoCaptureSource : public CLiveSource {
public:
    explicit CNoCaptureSource(std::string reason) : m_strReason(std::move(reason)) {}
    std::vector<SInputDevice> Inputs() override { return {}; }
    // Notifies before returning, on the caller's thread, so the caller must be ready for the
    // status by then.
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
// Looked for once a run.
const SModuleMaker& CaptureModule() {
    // A failed load is kept too, so later calls repeat its reason without trying again.
    static const SModuleMaker loaded =
        LoadModuleMaker(ModuleFolders(TAVORIN_CAPTURE_BUILD_DIR, TAVORIN_CAPTURE_INSTALL_DIR),
                        QStringLiteral(TAVORIN_CAPTURE_MODULE), kMakeSystemSourceSymbol);
    return loaded;
}

#endif

}  // namespace

std::unique_ptr<CLiveSource> MakeSystemSource() {
#ifdef TAVORIN_CAPTURE_MODULE
    const SModuleMaker& module = CaptureModule();
    // The cast cannot check the signature, so the module's function must match this type; the
    // unique_ptr owns what it returns.
    if (module.pMaker) return std::unique_ptr<CLiveSource>(reinterpret_cast<MakeSystemSourceFunction>(module.pMaker)());
    return std::make_unique<CNoCaptureSource>(module.strFailure);
#else
    return std::make_unique<CNoCaptureSource>("this build of Tavorin was made without a sound input library");
#endif
}
