#include "about/about_box.h"

#include "app/globals.h"
#include "app/startup_language.h"

namespace pelmora {

TAboutBox::TAboutBox() : TForm("AboutBox", 338, 312) {
    AboutBox = this;
    Tag = 356;
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    FormCreate();
}

void TAboutBox::FormCreate() { ReapplyStartupLanguage(); }

}  // namespace pelmora
