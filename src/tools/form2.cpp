#include "tools/form2.h"

#include "app/globals.h"
#include "app/startup_language.h"

namespace pelmora {

TForm2::TForm2() : TToolWindow("Form2", 352, 51, 364, 201) {
    Form2 = this;
    FormCreate();
}

void TForm2::FormCreate() { ReapplyStartupLanguage(); }

}  // namespace pelmora
