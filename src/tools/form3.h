#pragma once
// The tool window for the AL value and initial permeability of an unknown ring core.

#include "tools/tool_window.h"

namespace pelmora {

class TForm3 : public TToolWindow {
public:
    TForm3();
    void FormCreate();
};

}  // namespace pelmora
