#include "platform/help.h"

#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/application.h"
#include "platform/component.h"

namespace pelmora::platform {

namespace {

class Viewer : public QWidget {
public:
    Viewer() {
        setObjectName("HelpViewer");
        setWindowFlag(Qt::Window);
        resize(560, 620);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        browser = new QTextBrowser(this);
        browser->setObjectName("HelpBrowser");
        browser->setOpenLinks(true);
        layout->addWidget(browser);
    }
    QTextBrowser* browser;
    HelpState state;
};

Viewer*& TheViewer() {
    static Viewer* viewer = nullptr;
    return viewer;
}

QString MissingText(const QString& file) {
    const QString name = QFileInfo(file).fileName();
    if (name.endsWith("_d.hlp"))
        return QStringLiteral("Die Hilfedatei \u201e%1\u201c wurde nicht gefunden.").arg(file);
    if (name.endsWith("_f.hlp"))
        return QStringLiteral("Le fichier d'aide \u00ab %1 \u00bb est introuvable.").arg(file);
    return QStringLiteral("The help file \u201c%1\u201d could not be found.").arg(file);
}

void Open(const QString& topic) {
    Viewer*& v = TheViewer();
    if (!v) v = new Viewer;
    const QString file = App().HelpFile;
    v->state.topic = topic;
    v->state.open = true;
    if (v->state.file != file || v->state.missing) {
        v->state.file = file;
        QFile f(file);
        v->state.missing = !f.open(QIODevice::ReadOnly);
        if (v->state.missing) {
            v->browser->setPlainText(MissingText(file));
        } else {
            v->browser->setHtml(QString::fromUtf8(f.readAll()));
        }
    }
    if (!v->state.missing) v->browser->scrollToAnchor(topic);
    v->setWindowTitle(v->browser->documentTitle().isEmpty() ? App().Title
                                                            : v->browser->documentTitle());
    v->show();
    v->raise();
    v->activateWindow();
}

}  // namespace

void HelpCommand(int command, int data) {
    switch (command) {
        case kHelpContext:
            Open(QString::number(data));
            break;
        case kHelpContents:
            Open(QStringLiteral("contents"));
            break;
        case kHelpQuit:
            if (Viewer*& v = TheViewer()) {
                delete v;
                v = nullptr;
            }
            break;
        default:
            break;
    }
}

HelpState CurrentHelp() {
    Viewer* v = TheViewer();
    if (!v) return {};
    HelpState s = v->state;
    s.open = v->isVisible();
    return s;
}

int HelpContextAt(QWidget* w) {
    for (; w; w = w->parentWidget())
        if (Component* c = Component::Of(w); c && c->HelpContext != 0) return c->HelpContext;
    return 0;
}

}  // namespace pelmora::platform
