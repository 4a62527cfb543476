// Switching the interface language.

#include <QCoreApplication>
#include <QDir>

#include "about/about_box.h"
#include "app/form1.h"
#include "platform/application.h"
#include "platform/relabel.h"
#include "services/strings.h"
#include "shared/globals.h"

namespace pelmora {

void TForm1::SwitchLanguage(int offset, TMenuItem* item, const char* credits,
                            const char* helpFile) {
    platform::RelabelAllForms(offset);
    platform::SetQtLanguage(offset);
    Deutsch1->SetChecked(item == Deutsch1);
    English1->SetChecked(item == English1);
    Francais1->SetChecked(item == Francais1);
    LanguageOffset = offset;
    // The pages whose texts depend on the language
    ComboBox21Change();
    ComboBox1Change();
    ComboBox3Change();
    ComboBox5Change();
    ComboBox16Change();
    // The About window's credits, once it exists
    if (AboutBox) AboutBox->FillCredits(QLatin1String(credits));

    platform::App().HelpFile = HelpFilePath(helpFile);
}

QString TForm1::HelpFilePath(const char* file) {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(file));
}

void TForm1::English1Click() { SwitchLanguage(kEnglish, English1, "EN", "pelmora12_e.hlp"); }
void TForm1::Deutsch1Click() { SwitchLanguage(kGerman, Deutsch1, "DE", "pelmora12_d.hlp"); }
void TForm1::Francais1Click() { SwitchLanguage(kFrench, Francais1, "FR", "pelmora12_f.hlp"); }

void ReapplyStartupLanguage() {
    Form1->English1->Click();
    if (StartupLanguage == u"07") Form1->Deutsch1->Click();
    if (StartupLanguage == u"0C") Form1->Francais1->Click();
}

}  // namespace pelmora
