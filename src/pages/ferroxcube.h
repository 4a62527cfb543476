#pragma once
// The controls of the Ferroxcube page, each declared once; the main window holds them,
// its layout table creates them.

#include "platform/controls.h"

namespace pelmora::pages {

struct FerroxcubeControls {};

}  // namespace pelmora::pages
