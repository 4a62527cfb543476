#pragma once
// The controls of the page of cores of unknown material, each declared once; the main window holds
// them, its layout table creates them.

#include "platform/controls.h"

namespace pelmora::pages {

struct UnknownCoreControls {};

}  // namespace pelmora::pages
