#pragma once
// The controls of the ferrite page (AMIDON FT cores), each declared once; the main window holds
// them, its layout table creates them.

#include "platform/controls.h"

namespace pelmora::pages {

struct FerriteControls {};

}  // namespace pelmora::pages
