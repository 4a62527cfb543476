#pragma once
// The four tool windows: resonant circuit, AL and permeability, copper-wire
// resistance and conversion.

#include "platform/controls.h"

namespace pelmora {

// A tool window: fixed size, hidden when closed, its help context on the
// window itself; its create handler ends by re-applying the start-up
// language.
class TToolWindow : public platform::TForm {
public:
    TToolWindow(const QString& name, int tag, int helpContext, int width, int height);
};

class TForm2 : public TToolWindow {  // resonant circuit
public:
    TForm2();
    void FormCreate();
};

class TForm3 : public TToolWindow {  // AL and permeability
public:
    TForm3();
    void FormCreate();
};

class TForm4 : public TToolWindow {  // copper-wire resistance
public:
    TForm4();
    void FormCreate();
};

class TForm5 : public TToolWindow {  // conversion
public:
    TForm5();
    void FormCreate();
};

}  // namespace pelmora
