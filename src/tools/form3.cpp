#include "tools/form3.h"

#include "app/globals.h"
#include "app/startup_language.h"

namespace pelmora {

TForm3::TForm3() : TToolWindow("Form3", 353, 50, 364, 201) {
    Form3 = this;
    FormCreate();
}

void TForm3::FormCreate() { ReapplyStartupLanguage(); }

}  // namespace pelmora
