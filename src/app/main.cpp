#include <QApplication>

#include "app/form1.h"
#include "app/globals.h"
#include "app/program.h"
#include "platform/application.h"

int main(int, char** argv) {
    // The program reads no command line: Qt sees the program name only.
    int argc = 1;
    char* args[] = {argv[0], nullptr};
    const auto app = pelmora::platform::CreateApplication(argc, args);
    pelmora::StartProgram();
    pelmora::Form1->show();
    const int rc = QApplication::exec();
    pelmora::StopProgram();
    return rc;
}
