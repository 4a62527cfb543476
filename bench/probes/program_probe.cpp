// The program's whole run, ended at the first turn of its event loop: what a
// user's start costs, launch included.

#include <QCoreApplication>
#include <QTimer>

#include "app/program.h"
#include "bench/probes/report.h"

int main(int, char** argv) {
    const int rc = pelmora::RunProgram(argv[0], [] {
        QTimer::singleShot(0, qApp, [] {
            ReportStarted();
            QCoreApplication::quit();
        });
    });
    ReportPeakMemory();
    return rc;
}
