#include "app/program.h"

#include <QApplication>

#include "about/about_box.h"
#include "app/form1.h"
#include "platform/application.h"
#include "platform/locale.h"
#include "shared/globals.h"
#include "shared/pictures.h"
#include "tools/form2.h"
#include "tools/form3.h"
#include "tools/form4.h"
#include "tools/form5.h"

namespace pelmora {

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

namespace {

// Destroys a window and clears its variable at once, so that no window
// destroyed after it sees it.
template <typename Window>
void Destroy(Window*& window) {
    delete window;
    window = nullptr;
}

}  // namespace

void StopProgram() {
    Destroy(Form5);
    Destroy(Form4);
    Destroy(Form3);
    Destroy(Form2);
    Destroy(AboutBox);
    Destroy(Form1);
}

}  // namespace pelmora

namespace pelmora {

int RunProgram(char* argv0, const std::function<void()>& started) {
    // The program reads no command line: Qt sees the program name only.
    int argc = 1;
    // Qt refers to argc and argv for the application's whole life, so both are declared before app
    // and outlive it.
    char* args[] = {argv0, nullptr};
    const auto app = platform::CreateApplication(argc, args);
    StartProgram();
    Form1->show();
    if (started) started();
    const int rc = QApplication::exec();
    // Widgets must go while the application object still exists; app is destroyed only on return.
    StopProgram();
    return rc;
}

}  // namespace pelmora
