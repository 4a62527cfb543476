// The program as the desktop sees it: its windows carry its icon, and the
// desktop entry names the program the way the program names itself.

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSettings>

#include "platform/application.h"
#include "platform/help.h"
#include "support/program_fixture.h"

namespace pelmora::testing {
namespace {

TEST_F(ProgramTest, every_window_and_message_box_carries_the_program_icon) {
    Start("en_GB.UTF-8");
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_FALSE(icon.pixmap(32).isNull());
    for (const platform::TForm* form : platform::App().Forms())
        EXPECT_FALSE(form->windowIcon().isNull()) << form->objectName().toStdString();
    F().Help1->trigger();
    EXPECT_EQ(platform::HelpViewer()->windowIcon().cacheKey(), icon.cacheKey());
    platform::HelpCommand(platform::kHelpQuit, 0);
    const QMessageBox box(QMessageBox::Critical, platform::App().Title, "x", QMessageBox::Ok);
    EXPECT_EQ(box.windowIcon().cacheKey(), icon.cacheKey());
}

TEST_F(ProgramTest, the_desktop_entry_names_the_program_as_it_names_itself) {
    Start("en_GB.UTF-8");
    const QString id = QGuiApplication::desktopFileName();
    const QString path = QStringLiteral(PELMORA_RESOURCES_DIR "/") + id + ".desktop";
    ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
    QSettings entry(path, QSettings::IniFormat);
    entry.beginGroup("Desktop Entry");
    EXPECT_EQ(entry.value("Icon").toString(), id);
    EXPECT_EQ(entry.value("Exec").toString(), "pelmora");
    // X11 docks match windows to launchers by the windows' class, which is
    // the application name.
    EXPECT_EQ(entry.value("StartupWMClass").toString(), QCoreApplication::applicationName());
    EXPECT_TRUE(QFile::exists(QStringLiteral(PELMORA_RESOURCES_DIR "/") + id + ".metainfo.xml"));
}

}  // namespace
}  // namespace pelmora::testing
