// A bare Qt window, one label shown, ended at the first turn of its event
// loop: the floor a Qt Widgets program's start cannot go below.

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include "bench/probes/report.h"

int main(int argc, char** argv) {
    int rc = 0;
    {
        QApplication app(argc, argv);
        QLabel label(QStringLiteral("Pelmora"));
        label.show();
        QTimer::singleShot(0, &app, [] {
            ReportStarted();
            QCoreApplication::quit();
        });
        rc = QApplication::exec();
    }
    ReportPeakMemory();
    return rc;
}
