/*
 * Makes the MIDI outputs through a maker function looked up at run time; without
 * TAVORIN_MIDI_MODULE only the failure path is built.
 */
#include "midi_module.h"

#include <QString>

#include "program_module.h"

std::unique_ptr<CMidiOutputs> MakeModuleMidiOutputs(std::string& failure) {
#ifdef TAVORIN_MIDI_MODULE
    static const SModuleMaker module = LoadModuleMaker(ModuleFolders(TAVORIN_SYNC_BUILD_DIR, TAVORIN_SYNC_INSTALL_DIR),
                                                       QStringLiteral(TAVORIN_MIDI_MODULE), kMakeMidiOutputsSymbol);
    // The compiler cannot check this cast: the symbol named above and this function type must
    // change together.
    if (module.pMaker) return std::unique_ptr<CMidiOutputs>(reinterpret_cast<MakeMidiOutputsFunction>(module.pMaker)());
    failure = module.strFailure;
#else
    failure = "this build of Tavorin has no MIDI clock module";
#endif
    return nullptr;
}
