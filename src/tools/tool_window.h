#pragma once
// What the four tool windows share: fixed size, hidden when closed, their
// help context on the window itself.

#include "platform/controls.h"

namespace pelmora {

class TToolWindow : public platform::TForm {
public:
    TToolWindow(const QString& name, int tag, int helpContext, int width, int height);
};

}  // namespace pelmora
