/*
 * Restores the shared settings, leaving the window pointers untouched.
 */
#include "shared/globals.h"

namespace pelmora {

void ResetShared() {
    // Keep these values equal to the initialisers in globals.h.
    DecimalSep.clear();
    StartupLanguage.clear();
    USLocale = false;
    ImperialUnits = false;
    AWGList.clear();
    ImperialLengthUnits.clear();
    MetricLengthUnits.clear();
    LanguageOffset = kGerman;
}

}  // namespace pelmora
