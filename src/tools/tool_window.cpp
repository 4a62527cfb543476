/*
 * Gives the tool windows their common identity, starting caption and title bar at construction,
 * and restyles a group's caption through a modified copy of the group's font.
 */
#include "tools/tool_window.h"

#include "services/strings.h"

namespace pelmora {

TToolWindow::TToolWindow(const QString& name, const Properties& properties)
    : TForm(name, properties.width, properties.height) {
    Tag = properties.tag;
    HelpContext = properties.helpContext;
    SetCaption(QString::fromStdString(LoadLanguageString(properties.tag, kGerman)));
    // CustomizeWindowHint drops Qt's default title-bar hints, so only those listed apply and no
    // maximise button is requested.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
}

namespace tools {

void SetCaptionLook(platform::TGroupBox* group, int pixels, QColor colour) {
    QFont f = group->font();
    f.setPixelSize(pixels);
    group->SetCaptionLook(f, colour);
}

}  // namespace tools

}  // namespace pelmora
