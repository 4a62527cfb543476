#include "tools/form5.h"

#include "app/globals.h"
#include "app/startup_language.h"

namespace pelmora {

TForm5::TForm5() : TToolWindow("Form5", 355, 53, 364, 201) {
    Form5 = this;
    FormCreate();
}

void TForm5::FormCreate() { ReapplyStartupLanguage(); }

}  // namespace pelmora
