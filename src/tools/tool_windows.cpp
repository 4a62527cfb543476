/*
 * Sets up the frame shared by the tool windows and constructs the four of them. The base
 * constructor stores tag and help context and takes the German caption from the string with the
 * tag's number. Each window then stores itself in its global pointer before its create handler
 * re-applies the start-up language.
 */
#include "tools/tool_windows.h"

#include "app/form1.h"
#include "app/globals.h"
#include "app/startup_language.h"
#include "services/strings.h"

namespace pelmora {

TToolWindow::TToolWindow(const QString& name, int tag, int helpContext, int width, int height)
    : TForm(name, width, height) {
    Tag = tag;
    HelpContext = helpContext;
    SetCaption(QString::fromStdString(LoadLanguageString(tag, kGerman)));
    // The title bar buttons are named one by one; maximise is left out, in keeping with the fixed
    // size.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

TForm2::TForm2() : TToolWindow("Form2", 352, 51, 364, 201) {
    Form2 = this;
    FormCreate();
}

void TForm2::FormCreate() { ReapplyStartupLanguage(); }

TForm3::TForm3() : TToolWindow("Form3", 353, 50, 364, 201) {
    Form3 = this;
    FormCreate();
}

void TForm3::FormCreate() { ReapplyStartupLanguage(); }

TForm4::TForm4() : TToolWindow("Form4", 354, 52, 364, 87) {
    Form4 = this;
    FormCreate();
}

void TForm4::FormCreate() { ReapplyStartupLanguage(); }

TForm5::TForm5() : TToolWindow("Form5", 355, 53, 364, 201) {
    Form5 = this;
    FormCreate();
}

void TForm5::FormCreate() { ReapplyStartupLanguage(); }

}  // namespace pelmora
