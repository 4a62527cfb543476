#pragma once
// The tool window for the copper-wire resistance.

#include "tools/tool_window.h"

namespace pelmora {

class TForm4 : public TToolWindow {
public:
    TForm4();
    void FormCreate();
};

}  // namespace pelmora
