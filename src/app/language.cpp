// Switching the interface language.

#include <QCoreApplication>
#include <QDir>

#include "about/about_box.h"
#include "app/form1.h"
#include "platform/application.h"
#include "platform/relabel.h"
#include "shared/languages.h"

namespace pelmora {

namespace {

// Each language's menu item and its handler.
constexpr struct {
    // The lookups below go by position and do not read this field; it ties each row to its
    // language for the check after the table.
    const InterfaceLanguage* language;
    // Pointers to members, because the table is a compile-time constant while the window and its
    // items come into being later.
    TMenuItem* TForm1::*item;
    void (TForm1::*handler)();
} kLanguageItems[] = {
    {&kGermanLanguage, &TForm1::Deutsch1, &TForm1::Deutsch1Click},
    {&kEnglishLanguage, &TForm1::English1, &TForm1::English1Click},
    {&kFrenchLanguage, &TForm1::Francais1, &TForm1::Francais1Click},
};
static_assert(FollowsLanguages(kLanguageItems));

TMenuItem* LanguageItem(TForm1* form, const InterfaceLanguage& language) {
    return form->*kLanguageItems[LanguageIndex(language)].item;
}

}  // namespace

// LanguageOffset is set before the page handlers run, so that they can rebuild their texts in the
// new language. The check mark goes by address, not content: a copy of a table entry would leave
// every item unchecked.
void TForm1::SwitchLanguage(const InterfaceLanguage& language) {
    platform::RelabelAllForms(language.offset);
    platform::SetQtLanguage(language.offset);
    for (const InterfaceLanguage& each : kLanguages)
        LanguageItem(this, each)->SetChecked(&each == &language);
    LanguageOffset = language.offset;
    // The pages whose texts depend on the language
    ComboBox21Change();
    ComboBox1Change();
    ComboBox3Change();
    ComboBox5Change();
    ComboBox16Change();
    // The About window's credits, once it exists
    if (AboutBox) AboutBox->FillCredits(QLatin1String(language.credits));

    platform::App().HelpFile = HelpFilePath(language.helpFile);
}

QString TForm1::HelpFilePath(const char* file) {
    // Starts from the executable's folder, not the working directory. Only the path is built;
    // whether the file exists is not tested.
    return QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(file));
}

void TForm1::English1Click() { SwitchLanguage(kEnglishLanguage); }
void TForm1::Deutsch1Click() { SwitchLanguage(kGermanLanguage); }
void TForm1::Francais1Click() { SwitchLanguage(kFrenchLanguage); }

// Goes through the menu item, while RunLanguageHandler calls the handler directly. Both need Form1
// to be set.
void ClickLanguageItem(const InterfaceLanguage& language) {
    LanguageItem(Form1, language)->Click();
}

void RunLanguageHandler(const InterfaceLanguage& language) {
    (Form1->*kLanguageItems[LanguageIndex(language)].handler)();
}

void ReapplyStartupLanguage() { ForStartupLanguage(ClickLanguageItem); }

}  // namespace pelmora
