#pragma once
// The controls of the SIFERRIT page (EPCOS ring cores), each declared once; the main window holds
// them, its layout table creates them.

#include "platform/controls.h"

namespace pelmora::pages {

struct SiferritControls {};

}  // namespace pelmora::pages
