#pragma once
// The controls of the air-coil page with the straight wire, each declared once; the main window
// holds them, its layout table creates them.

#include "platform/controls.h"

namespace pelmora::pages {

struct AirCoilControls {};

}  // namespace pelmora::pages
