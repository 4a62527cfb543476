#pragma once
// What the four tool windows share: fixed size, hidden on close, their
// help context on the window itself.

#include "platform/controls.h"

namespace pelmora {

class TToolWindow : public platform::TForm {
public:
    // The form's Tag (also its caption's string id), its help topic and the
    // size of its client area.
    struct Properties {
        int tag = 0;
        int helpContext = 0;
        int width = 0;
        int height = 0;
    };
    TToolWindow(const QString& name, const Properties& properties);
};

namespace tools {

// A group's caption in its own size and colour, while the controls inside
// keep the font and colours they have.
void SetCaptionLook(platform::TGroupBox* group, int pixels, QColor colour);

}  // namespace tools

}  // namespace pelmora
