#include "app/program.h"

#include <QApplication>

#include "about/about_box.h"
#include "app/form1.h"
#include "app/globals.h"
#include "app/pictures.h"
#include "platform/application.h"
#include "platform/locale.h"
#include "tools/form2.h"
#include "tools/form3.h"
#include "tools/form4.h"
#include "tools/form5.h"

namespace pelmora {

void ResetShared() {
    DecimalSep.clear();
    StartupLanguage.clear();
    USLocale = false;
    ImperialUnits = false;
    AWGList.clear();
    ImperialLengthUnits.clear();
    MetricLengthUnits.clear();
    LanguageOffset = kGerman;
}

void StartProgram() {
    ResetShared();
    platform::App().Reset();
    platform::App().SetUp(QStringLiteral("Pelmora"), QStringLiteral("org.pelmora.pelmora"),
                          AppIconSet());
    platform::ReloadLocale();
    platform::App().Title = QStringLiteral("Pelmora 1.2");
    new TForm1;
    new TAboutBox;
    new TForm2;
    new TForm3;
    new TForm4;
    new TForm5;
}

void StopProgram() {
    delete Form5;
    delete Form4;
    delete Form3;
    delete Form2;
    delete AboutBox;
    delete Form1;
    Form1 = nullptr;
    AboutBox = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
    Form4 = nullptr;
    Form5 = nullptr;
}

}  // namespace pelmora

namespace pelmora {

int RunProgram(char* argv0, const std::function<void()>& started) {
    // The program reads no command line: Qt sees the program name only.
    int argc = 1;
    char* args[] = {argv0, nullptr};
    const auto app = platform::CreateApplication(argc, args);
    StartProgram();
    Form1->show();
    if (started) started();
    const int rc = QApplication::exec();
    StopProgram();
    return rc;
}

}  // namespace pelmora
