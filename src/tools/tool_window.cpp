#include "tools/tool_window.h"

#include "platform/look.h"
#include "services/strings.h"

namespace pelmora {

TToolWindow::TToolWindow(const QString& name, int tag, int helpContext, int width, int height)
    : TForm(name, width, height) {
    Tag = tag;
    HelpContext = helpContext;
    SetCaption(QString::fromStdString(LoadLanguageString(tag, kGerman)));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
}

namespace tools {

void SetPixelSize(QWidget* control, int pixels) {
    QFont f = control->font();
    f.setPixelSize(pixels);
    // An auto-sized label fits itself to the new font when it is shown.
    control->setFont(f);
}

void SetCaptionLook(platform::TGroupBox* group, int pixels, QColor colour) {
    // A group's font and palette pass on to the controls inside unless they
    // hold their own, so each keeps its present size and text colour first.
    for (QWidget* c : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QFont f = c->font();
        f.setPixelSize(f.pixelSize());
        c->setFont(f);
        platform::SetTextColour(c, c->palette().color(QPalette::WindowText));
    }
    QFont f = group->font();
    f.setPixelSize(pixels);
    group->setFont(f);
    platform::SetTextColour(group, colour);
}

}  // namespace tools

}  // namespace pelmora
