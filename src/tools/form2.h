#pragma once
// The tool window for the resonant circuit.

#include "tools/tool_window.h"

namespace pelmora {

class TForm2 : public TToolWindow {
public:
    TForm2();
    void FormCreate();
};

}  // namespace pelmora
