/*
 * Makes a Link session by calling a function found in a module at run time, so a failed load costs
 * only this feature and leaves its reason in `failure`.
 */
#include "link_module.h"

#include <QString>

#include "program_module.h"

#ifdef TAVORIN_LINK_MODULE
#include "link_maker.h"
#endif

std::unique_ptr<CSyncSession> MakeModuleLinkSession(double bpm, std::string& failure) {
#ifdef TAVORIN_LINK_MODULE
    // A failed load is kept too: later calls return its reason without trying again.
    static const SModuleMaker module = LoadModuleMaker(ModuleFolders(TAVORIN_SYNC_BUILD_DIR, TAVORIN_SYNC_INSTALL_DIR),
                                                       QStringLiteral(TAVORIN_LINK_MODULE), kMakeLinkSessionSymbol);
    if (module.pMaker)
        return std::unique_ptr<CSyncSession>(reinterpret_cast<MakeLinkSessionFunction>(module.pMaker)(bpm));
    failure = module.strFailure;
#else
    static_cast<void>(bpm);
    failure = "this build of Tavorin has no Ableton Link module";
#endif
    return nullptr;
}
