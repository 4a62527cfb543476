#pragma once
// The tool window for the conversion of lengths, wire gauges and temperatures.

#include "tools/tool_window.h"

namespace pelmora {

class TForm5 : public TToolWindow {
public:
    TForm5();
    void FormCreate();
};

}  // namespace pelmora
