#include "tools/tool_window.h"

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

}  // namespace pelmora
