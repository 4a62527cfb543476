/*
 * Shows help topics in a single viewer window, created on first use and kept until kHelpQuit.
 * HelpCommand turns a command into a topic name, Open passes the application's help file and that
 * topic to Viewer::Show, and the browser fetches the page through loadResource and ReadHelpFile. A
 * file that cannot be shown becomes a short page with a message; its status stays in the browser,
 * where Show reads it to decide on a reload and State reports it. HelpContextAt is separate: it
 * finds the context number that applies to a widget.
 */
#include "platform/help.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <cerrno>

#include "platform/application.h"
#include "platform/component.h"

namespace pelmora::platform {

namespace {

// The viewer's own texts, in the language of the help file shown.
struct ViewerTexts {
    // The three tables below fill these members by position, so a new text must go to the same
    // place in each of them.
    const char* contents;
    const char* back;
    const char* forward;
    const char* find;
    const char* notFound;
    const char* missing;  // %1: the file
    const char* notAFile;
    const char* unreadable;
};

constexpr ViewerTexts kGerman = {
    "Inhalt",
    "Zur\u00fcck",
    "Vorw\u00e4rts",
    "Suchen:",
    "Nicht gefunden",
    "Die Hilfedatei \u201e%1\u201c wurde nicht gefunden.",
    "Die Hilfedatei \u201e%1\u201c ist keine gew\u00f6hnliche Datei und wurde nicht ge\u00f6ffnet.",
    "Die Hilfedatei \u201e%1\u201c kann nicht gelesen werden.",
};
constexpr ViewerTexts kEnglish = {
    "Contents",
    "Back",
    "Forward",
    "Find:",
    "Not found",
    "The help file \u201c%1\u201d could not be found.",
    "The help file \u201c%1\u201d is not a regular file and was not opened.",
    "The help file \u201c%1\u201d cannot be read.",
};
constexpr ViewerTexts kFrench = {
    "Sommaire",
    "Pr\u00e9c\u00e9dent",
    "Suivant",
    "Rechercher\u00a0:",
    "Introuvable",
    "Le fichier d'aide \u00ab %1 \u00bb est introuvable.",
    "Le fichier d'aide \u00ab %1 \u00bb n'est pas un fichier ordinaire et n'a pas \u00e9t\u00e9 "
    "ouvert.",
    "Le fichier d'aide \u00ab %1 \u00bb ne peut pas \u00eatre lu.",
};

// The end of the file name decides, in exact case: guide_d.hlp is German, guide_f.hlp French,
// anything else English, including the empty name of a viewer that has loaded nothing yet.
const ViewerTexts& TextsFor(const QString& file) {
    const QString name = QFileInfo(file).fileName();
    if (name.endsWith(QLatin1String("_d.hlp"))) return kGerman;
    if (name.endsWith(QLatin1String("_f.hlp"))) return kFrench;
    return kEnglish;
}

// Relies on the compiler storing the tables' escaped letters as UTF-8.
QString T(const char* text) { return QString::fromUtf8(text); }

// The html can be displayed whatever the status: it is the file's text, or a message page when the
// status is not Shown.
struct HelpText {
    HelpFileStatus status;
    QString html;
};

// Reads a help file without ever waiting on it: opened without blocking (a
// named pipe with no writer would otherwise hold the program), and read only
// when it is a regular file.
HelpText ReadHelpFile(const QString& file) {
    HelpFileStatus status = HelpFileStatus::Shown;
    QByteArray data;
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // Filled from the open descriptor, not the path, so the test and the read concern the same
    // file. A directory opens for reading too and is turned away by S_ISREG.
    struct stat st {};
    if (fd < 0) {
        // errno must be read before another call can change it. ENOTDIR means that a folder in the
        // path is really a file, so the help file cannot exist; a refused permission, for one,
        // counts as unreadable.
        status = errno == ENOENT || errno == ENOTDIR ? HelpFileStatus::Missing
                                                     : HelpFileStatus::Unreadable;
    } else if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        status = HelpFileStatus::NotARegularFile;
        ::close(fd);
    } else {
        QFile f;
        // On success f owns the descriptor and closes it at the end of the block; only a failed
        // open leaves that to this function.
        if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            status = HelpFileStatus::Unreadable;
        } else {
            data = f.readAll();
            // readAll returns what it got before an error, so only error() tells a partial text
            // from a whole one. The partial text is then dropped for the message.
            if (f.error() != QFileDevice::NoError) status = HelpFileStatus::Unreadable;
        }
    }
    if (status == HelpFileStatus::Shown) return {status, QString::fromUtf8(data)};

    const ViewerTexts& t = TextsFor(file);
    const char* message = status == HelpFileStatus::Missing           ? t.missing
                          : status == HelpFileStatus::NotARegularFile ? t.notAFile
                                                                      : t.unreadable;
    // The file name goes in before the escaping, so a name such as a<b.hlp is shown as it stands
    // and not read as markup.
    return {status, QStringLiteral("<html><body><p>%1</p></body></html>")
                        .arg(T(message).arg(file).toHtmlEscaped())};
}

// A text browser that takes every local document through ReadHelpFile and
// remembers how the last one went.
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    // Starts as Shown, so that a viewer which has loaded nothing reports no failure and Show sees
    // no reason to retry.
    HelpFileStatus status = HelpFileStatus::Shown;

    QVariant loadResource(int type, const QUrl& name) override {
        // setSource without a type asks for UnknownResource, so that counts as a page as well;
        // images and style sheets go to the Qt class.
        if ((type == QTextDocument::HtmlResource || type == QTextDocument::UnknownResource) &&
            name.isLocalFile()) {
            HelpText text = ReadHelpFile(name.toLocalFile());
            status = text.status;
            return text.html;
        }
        return QTextBrowser::loadResource(type, name);
    }
};

class Viewer : public QWidget {
public:
    Viewer() {
        setObjectName("HelpViewer");
        setWindowFlag(Qt::Window);
        resize(560, 620);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);

        auto* bar = new QHBoxLayout;
        bar->setContentsMargins(4, 4, 4, 4);
        contents_ = Action("HelpContentsAction", {});
        back_ = Action("HelpBackAction", QKeySequence::Back);
        forward_ = Action("HelpForwardAction", QKeySequence::Forward);
        for (auto [action, name] :
             {std::pair{contents_, "HelpContents"}, std::pair{back_, "HelpBack"},
              std::pair{forward_, "HelpForward"}}) {
            auto* button = new QToolButton(this);
            button->setObjectName(name);
            button->setDefaultAction(action);
            button->setToolButtonStyle(Qt::ToolButtonTextOnly);
            bar->addWidget(button);
        }
        bar->addStretch();
        layout->addLayout(bar);

        browser = new HelpBrowser(this);
        browser->setObjectName("HelpBrowser");
        browser->setOpenLinks(true);
        layout->addWidget(browser, 1);

        findBar_ = new QWidget(this);
        findBar_->setObjectName("HelpFindBar");
        auto* find = new QHBoxLayout(findBar_);
        find->setContentsMargins(4, 4, 4, 4);
        findLabel_ = new QLabel(findBar_);
        findEdit_ = new QLineEdit(findBar_);
        findEdit_->setObjectName("HelpFind");
        findEdit_->installEventFilter(this);
        notFound_ = new QLabel(findBar_);
        notFound_->setObjectName("HelpNotFound");
        notFound_->hide();
        find->addWidget(findLabel_);
        find->addWidget(findEdit_, 1);
        find->addWidget(notFound_);
        findBar_->hide();
        layout->addWidget(findBar_);

        // The browser reports only changes, so both buttons start in the state of an empty
        // history.
        back_->setEnabled(false);
        forward_->setEnabled(false);
        // Goes through HelpCommand rather than the browser, so it returns to the application's
        // help file even after a link has led to another one.
        connect(contents_, &QAction::triggered, this, [] { HelpCommand(kHelpContents, 0); });
        connect(back_, &QAction::triggered, browser, &QTextBrowser::backward);
        connect(forward_, &QAction::triggered, browser, &QTextBrowser::forward);
        connect(browser, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
        connect(browser, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
        connect(browser, &QTextBrowser::sourceChanged, this, [this] { Shown(); });
        connect(Action("HelpFindAction", QKeySequence::Find), &QAction::triggered, this,
                [this] { OpenFindBar(); });
        connect(Action("HelpFindNextAction", QKeySequence::FindNext), &QAction::triggered, this,
                [this] { Find(true, false); });
        connect(Action("HelpFindPreviousAction", QKeySequence::FindPrevious), &QAction::triggered,
                this, [this] { Find(false, false); });
        connect(Action("HelpCloseAction", Qt::Key_Escape), &QAction::triggered, this,
                [this] { Escape(); });
        connect(findEdit_, &QLineEdit::textEdited, this, [this] { Find(true, true); });
        // Needs all the actions and labels above, so it comes last. With no file loaded yet the
        // texts start in English.
        Relabel();
    }

    // Shows a topic of a file: loads the file when it is another one or could
    // not be shown last time, else moves within the page.
    void Show(const QString& file, const QString& topic) {
        QUrl url = QUrl::fromLocalFile(file);
        url.setFragment(topic);
        // Both tests must come before setSource, which replaces the source and, by loading, the
        // status.
        const bool sameFile =
            browser->source().adjusted(QUrl::RemoveFragment) == url.adjusted(QUrl::RemoveFragment);
        const bool retry = sameFile && browser->status != HelpFileStatus::Shown;
        browser->setSource(url);
        // For the same file setSource only moves to the topic. Without the reload, a file put in
        // place after a failure would go on showing the old message.
        if (retry) browser->reload();
        // Called directly too, so that the title and language are right whether or not the browser
        // reported a change of source.
        Shown();
    }

    HelpState State() const {
        HelpState s;
        s.file = browser->source().toLocalFile();
        s.topic = browser->source().fragment();
        s.open = isVisible();
        s.status = browser->status;
        // True for every failure, so also for a file that exists but cannot be read; status tells
        // the cases apart.
        s.missing = s.status != HelpFileStatus::Shown;
        return s;
    }

    HelpBrowser* browser;

protected:
    // Shift+Enter in the search field looks backwards, Enter forwards.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == findEdit_ && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                // Not from the hit: Enter moves on to the next match instead of finding the
                // present one again.
                Find(!(key->modifiers() & Qt::ShiftModifier), false);
                return true;
            }
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    QAction* Action(const char* name, const QKeySequence& keys) {
        auto* a = new QAction(this);
        a->setObjectName(name);
        a->setShortcut(keys);
        // A shortcut works only for an action attached to a widget. The find and close actions
        // have no button, so they depend on this.
        addAction(a);
        return a;
    }

    // After every change of page: the title and the viewer's language follow
    // the file shown.
    void Shown() {
        const QString title = browser->documentTitle();
        // A page without a title, such as the message pages of ReadHelpFile, gets the
        // application's title.
        setWindowTitle(title.isEmpty() ? App().Title : title);
        Relabel();
    }

    void Relabel() {
        const ViewerTexts& t = TextsFor(browser->source().toLocalFile());
        contents_->setText(T(t.contents));
        back_->setText(T(t.back));
        forward_->setText(T(t.forward));
        back_->setToolTip(T(t.back) + QStringLiteral(" (") +
                          back_->shortcut().toString(QKeySequence::NativeText) + u')');
        forward_->setToolTip(T(t.forward) + QStringLiteral(" (") +
                             forward_->shortcut().toString(QKeySequence::NativeText) + u')');
        findLabel_->setText(T(t.find));
        notFound_->setText(T(t.notFound));
    }

    void OpenFindBar() {
        findBar_->show();
        findEdit_->setFocus();
        // With the old text selected, typing replaces it.
        findEdit_->selectAll();
    }

    // Searches for the search field's text, wrapping round at the end of the
    // page. While typing the search starts over from the hit shown.
    void Find(bool forward, bool fromHit) {
        const QString text = findEdit_->text();
        if (text.isEmpty()) {
            notFound_->hide();
            return;
        }
        // A forward search starts at the end of the selection. With "ta" found at 10 to 12, adding
        // "b" would search from 12 and pass over "tab" at 10; from the selection's start it is
        // found at 10 to 13.
        if (fromHit) {
            QTextCursor c = browser->textCursor();
            c.setPosition(c.selectionStart());
            browser->setTextCursor(c);
        }
        const QTextDocument::FindFlags flags =
            forward ? QTextDocument::FindFlags() : QTextDocument::FindBackward;
        bool found = browser->find(text, flags);
        // The second try runs from the far edge over the whole page, so a miss there means the
        // text is nowhere on it. The cursor then stays at that edge with nothing selected.
        if (!found) {
            QTextCursor c = browser->textCursor();
            c.movePosition(forward ? QTextCursor::Start : QTextCursor::End);
            browser->setTextCursor(c);
            found = browser->find(text, flags);
        }
        notFound_->setVisible(!found);
    }

    void Escape() {
        // The first Escape closes only the search bar and gives the page the keyboard again; the
        // next one closes the window.
        if (findBar_->isVisible()) {
            findBar_->hide();
            browser->setFocus();
        } else {
            // Closing only hides the viewer, as it is not set to delete itself, so its page and
            // history are there when it is opened again.
            close();
        }
    }

    QAction *contents_, *back_, *forward_;
    QWidget* findBar_;
    QLabel *findLabel_, *notFound_;
    QLineEdit* findEdit_;
};

// Returns a reference so that Open can fill the pointer and kHelpQuit can reset it. The viewer has
// no parent, so that command is what deletes it.
Viewer*& TheViewer() {
    static Viewer* viewer = nullptr;
    return viewer;
}

void Open(const QString& topic) {
    Viewer*& v = TheViewer();
    if (!v) v = new Viewer;
    // HelpFile is read on each call, so a change of the application's help file takes effect with
    // the next topic.
    v->Show(App().HelpFile, topic);
    v->show();
    // show alone would leave a viewer that is already open behind the other windows.
    v->raise();
    v->activateWindow();
}

}  // namespace

void HelpCommand(int command, int data) {
    switch (command) {
        case kHelpContext:
            // Topics are anchors named by the context number: 120 opens the one called "120".
            Open(QString::number(data));
            break;
        case kHelpContents:
            Open(QStringLiteral("contents"));
            break;
        case kHelpQuit:
            if (Viewer*& v = TheViewer()) {
                delete v;
                // v refers to the shared pointer itself; left unchanged, it would make the next
                // Open use the deleted viewer.
                v = nullptr;
            }
            break;
        default:
            break;
    }
}

HelpState CurrentHelp() {
    const Viewer* v = TheViewer();
    return v ? v->State() : HelpState{};
}

// Null before the first topic and after kHelpQuit. The viewer remains owned here, so a caller must
// not delete it or keep the pointer past a quit.
QWidget* HelpViewer() { return TheViewer(); }

// The nearest number other than 0 wins: an edit box with 0 on a panel with 40 gives 40. Widgets
// that are no components are passed over, and a null widget gives 0, which stands for no help.
int HelpContextAt(QWidget* w) {
    for (; w; w = w->parentWidget())
        if (Component* c = Component::Of(w); c && c->HelpContext != 0) return c->HelpContext;
    return 0;
}

}  // namespace pelmora::platform
