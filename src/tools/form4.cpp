#include "tools/form4.h"

#include "app/globals.h"
#include "app/startup_language.h"

namespace pelmora {

TForm4::TForm4() : TToolWindow("Form4", 354, 52, 364, 87) {
    Form4 = this;
    FormCreate();
}

void TForm4::FormCreate() { ReapplyStartupLanguage(); }

}  // namespace pelmora
