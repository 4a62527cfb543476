#pragma once
// The About window.

#include "platform/controls.h"

namespace pelmora {

class TAboutBox : public platform::TForm {
public:
    TAboutBox();
    void FormCreate();
};

}  // namespace pelmora
