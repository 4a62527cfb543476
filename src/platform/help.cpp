#include "platform/help.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStringDecoder>
#include <QTextBoundaryFinder>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cerrno>
#include <cmath>

#include "platform/application.h"
#include "platform/component.h"
#include "platform/html_tables.h"

namespace pelmora::platform {

namespace {

// The viewer's own texts, in the language of the help file shown.
struct ViewerTexts {
    const char* contents;
    const char* back;
    const char* forward;
    const char* find;
    const char* notFound;
    const char* missing;  // %1: the file
    const char* notAFile;
    const char* unreadable;
    const char* empty;
    const char* tooLarge;
    const char* damaged;
};

constexpr ViewerTexts kGermanTexts = {
    "Inhalt",
    "Zur\u00fcck",
    "Vorw\u00e4rts",
    "Suchen:",
    "Nicht gefunden",
    "Die Hilfedatei \u201e%1\u201c wurde nicht gefunden.",
    "Die Hilfedatei \u201e%1\u201c ist keine gew\u00f6hnliche Datei und wurde nicht ge\u00f6ffnet.",
    "Die Hilfedatei \u201e%1\u201c kann nicht gelesen werden.",
    "Die Hilfedatei \u201e%1\u201c ist leer und kann nicht angezeigt werden.",
    "Die Hilfedatei \u201e%1\u201c ist zu gro\u00df und wurde nicht ge\u00f6ffnet.",
    "Die Hilfedatei \u201e%1\u201c ist besch\u00e4digt und kann nicht angezeigt werden.",
};
constexpr ViewerTexts kEnglishTexts = {
    "Contents",
    "Back",
    "Forward",
    "Find:",
    "Not found",
    "The help file \u201c%1\u201d could not be found.",
    "The help file \u201c%1\u201d is not a regular file and was not opened.",
    "The help file \u201c%1\u201d cannot be read.",
    "The help file \u201c%1\u201d is empty and cannot be shown.",
    "The help file \u201c%1\u201d is too large and was not opened.",
    "The help file \u201c%1\u201d is damaged and cannot be shown.",
};
constexpr ViewerTexts kFrenchTexts = {
    "Sommaire",
    "Pr\u00e9c\u00e9dent",
    "Suivant",
    "Rechercher\u00a0:",
    "Introuvable",
    "Le fichier d'aide \u00ab %1 \u00bb est introuvable.",
    "Le fichier d'aide \u00ab %1 \u00bb n'est pas un fichier ordinaire et n'a pas \u00e9t\u00e9 "
    "ouvert.",
    "Le fichier d'aide \u00ab %1 \u00bb ne peut pas \u00eatre lu.",
    "Le fichier d'aide \u00ab %1 \u00bb est vide et ne peut pas \u00eatre affich\u00e9.",
    "Le fichier d'aide \u00ab %1 \u00bb est trop volumineux et n'a pas \u00e9t\u00e9 ouvert.",
    "Le fichier d'aide \u00ab %1 \u00bb est endommag\u00e9 et ne peut pas \u00eatre "
    "affich\u00e9.",
};

const char* Notice(const ViewerTexts& t, HelpFileStatus status) {
    switch (status) {
        case HelpFileStatus::Missing:
            return t.missing;
        case HelpFileStatus::NotARegularFile:
            return t.notAFile;
        case HelpFileStatus::Empty:
            return t.empty;
        case HelpFileStatus::TooLarge:
            return t.tooLarge;
        case HelpFileStatus::Damaged:
            return t.damaged;
        default:
            return t.unreadable;
    }
}

const ViewerTexts& TextsFor(const QString& file) {
    const QString name = QFileInfo(file).fileName();
    if (name.endsWith(QLatin1String("_d.hlp"))) return kGermanTexts;
    if (name.endsWith(QLatin1String("_f.hlp"))) return kFrenchTexts;
    return kEnglishTexts;
}

// Relies on the compiler storing the tables' escaped letters as UTF-8.
QString T(const char* text) { return QString::fromUtf8(text); }

// What Qt lays out in a moment. Reading HTML takes it a time that grows with
// the number of elements times the depth they are nested to, and a list one
// that grows with the square of its items; a table lays out what it holds
// twice (once to find its column widths), so each table nested in another
// doubles the work, and before that Qt makes every cell of its grid (some
// 5 µs and 120 bytes each, the empty ones too); a stretch of text it cannot
// break into lines, or a letter with marks piled on it, takes a time growing
// with the square of its length. Within these bounds any help file is shown
// in about half a second, a second at worst on a busy machine. The shipped
// ones have 669 tags (counting the closing ones), no tables, no word longer
// than 30 letters and no combining marks.
constexpr qsizetype kMaxHelpTags = 3000;
constexpr int kMaxTableNesting = 3;
constexpr int kMaxColumnSpan = 20;
constexpr qint64 kMaxTableCells = 2000;                   // a hundred rows of twenty columns
constexpr qreal kMaxIndentation = 2000;                   // pixels, wider than screens are
constexpr qint64 kMaxLayoutWork = 2 * kMaxHelpFileBytes;  // see LayoutWork
// A paragraph or a table cell costs Qt about as much as this many characters.
constexpr qint64 kBlockWork = 32;
constexpr qsizetype kMaxUnbreakableText = 1000;
constexpr qsizetype kMaxCharacterLength = 32;  // UTF-16 units of a letter with its marks

struct FileBytes {
    HelpFileStatus status;
    QByteArray data;
};

// Reads a file without ever waiting on it: opened without blocking (a named
// pipe with no writer would otherwise hold the program), read only when it is
// a regular file, and never beyond kMaxHelpFileBytes, whatever size the file
// claims (one that grows while read, or a system file that claims none).
FileBytes ReadFile(const QString& file) {
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return {errno == ENOENT || errno == ENOTDIR ? HelpFileStatus::Missing
                                                    : HelpFileStatus::Unreadable,
                {}};
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxHelpFileBytes) {
        ::close(fd);
        return {S_ISREG(st.st_mode) ? HelpFileStatus::TooLarge : HelpFileStatus::NotARegularFile,
                {}};
    }
    QFile f;
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {HelpFileStatus::Unreadable, {}};
    }
    QByteArray data = f.read(kMaxHelpFileBytes + 1);
    if (f.error() != QFileDevice::NoError) return {HelpFileStatus::Unreadable, {}};
    if (data.size() > kMaxHelpFileBytes) return {HelpFileStatus::TooLarge, {}};
    return {HelpFileStatus::Shown, data};
}

// A picture or style sheet the help names, read as the help file is; nothing
// (but not a null value, which would have Qt read the file itself) when it
// cannot be had.
QVariant ReadPart(int type, const QUrl& url) {
    const FileBytes part = ReadFile(url.isLocalFile() ? url.toLocalFile() : url.path());
    if (part.status != HelpFileStatus::Shown) return QByteArray();
    if (type == QTextDocument::StyleSheetResource) return QString::fromUtf8(part.data);
    return part.data;
}

bool IsLocal(const QUrl& url) { return url.isLocalFile() || url.scheme().isEmpty(); }

// A document read only to see whether the viewer could lay it out; its style
// sheets come through ReadPart, and it needs no pictures.
class TrialDocument : public QTextDocument {
protected:
    QVariant loadResource(int type, const QUrl& name) override {
        if (type == QTextDocument::ImageResource) return QByteArray();
        const QUrl url = baseUrl().resolved(name);
        return IsLocal(url) ? ReadPart(type, url) : QTextDocument::loadResource(type, name);
    }
};

// The work of laying out a frame, in characters: what a table holds, and the
// grid of its columns, count double for each table around it. Tables nested
// deeper than kMaxTableNesting, and text indented further than
// kMaxIndentation (some fifty lists or quotations nested, which Qt is slow to
// read and would lay out a letter to a line), count as more than any document
// may take.
qint64 LayoutWork(const QTextFrame* frame, int tables) {
    if (tables > kMaxTableNesting) return kMaxLayoutWork + 1;
    const qreal indentWidth = frame->document()->indentWidth();
    qint64 work = 0;
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (const QTextFrame* inner = it.currentFrame()) {
            work += LayoutWork(inner, tables + 1);
            if (const auto* table = qobject_cast<const QTextTable*>(inner))
                work += qint64{table->rows()} * table->columns() * kBlockWork << (tables + 1);
            continue;
        }
        const QTextBlock block = it.currentBlock();
        const QTextBlockFormat format = block.blockFormat();
        const int levels =
            format.indent() + (block.textList() ? block.textList()->format().indent() : 0);
        if (format.leftMargin() + format.rightMargin() + std::abs(format.textIndent()) +
                levels * indentWidth >
            kMaxIndentation)
            return kMaxLayoutWork + 1;
        work += (block.length() + kBlockWork) << tables;
    }
    return work;
}

bool StretchLonger(const QString& text, QTextBoundaryFinder::BoundaryType type, qsizetype limit) {
    QTextBoundaryFinder boundaries(type, text);
    for (qsizetype from = 0, to = boundaries.toNextBoundary(); to >= 0;
         from = to, to = boundaries.toNextBoundary())
        if (to - from > limit) return true;
    return false;
}

// Whether Qt would make tables of the HTML too large to build in a moment:
// more cells than kMaxTableCells, or a cell spanning more than kMaxColumnSpan
// columns.
bool LargeTables(const QString& html) {
    const HtmlTables tables = CountHtmlTables(html, kMaxTableCells);
    return tables.widestCell > kMaxColumnSpan || tables.cells > kMaxTableCells;
}

// Whether the text of a help file can be shown: it has something to show, is
// UTF-8 text (a file overwritten with zeros or binary data, or written in
// another encoding, is not), and Qt lays it out in a moment. Its tables are
// judged from the text, and the rest by reading it into a document of its
// own first, so that nothing too much for the layout reaches the viewer.
HelpFileStatus Showable(const QByteArray& data, bool utf8, const QString& html,
                        const QString& file) {
    if (data.isEmpty()) return HelpFileStatus::Empty;
    const bool binary = std::any_of(data.begin(), data.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 && u != '\t' && u != '\n' && u != '\f' && u != '\r';
    });
    if (binary || !utf8 || data.count('<') > kMaxHelpTags || LargeTables(html))
        return HelpFileStatus::Damaged;
    TrialDocument trial;
    trial.setBaseUrl(QUrl::fromLocalFile(file));
    trial.setHtml(html);
    if (LayoutWork(trial.rootFrame(), 0) > kMaxLayoutWork) return HelpFileStatus::Damaged;
    const QString text = trial.toPlainText();
    if (text.trimmed().isEmpty()) return HelpFileStatus::Empty;
    if (StretchLonger(text, QTextBoundaryFinder::Line, kMaxUnbreakableText) ||
        StretchLonger(text, QTextBoundaryFinder::Grapheme, kMaxCharacterLength))
        return HelpFileStatus::Damaged;
    return HelpFileStatus::Shown;
}

// The html can be displayed whatever the status: it is the file's text, or a message page when the
// status is not Shown.
struct HelpText {
    HelpFileStatus status;
    QString html;
};

// The help file as the viewer shows it: its HTML, or the notice why it cannot.
HelpText ReadHelpFile(const QString& file) {
    const FileBytes read = ReadFile(file);
    QStringDecoder fromUtf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString html = fromUtf8(read.data);
    const HelpFileStatus status = read.status == HelpFileStatus::Shown
                                      ? Showable(read.data, !fromUtf8.hasError(), html, file)
                                      : read.status;
    if (status == HelpFileStatus::Shown) return {status, html};
    return {status, QStringLiteral("<html><body><p>%1</p></body></html>")
                        .arg(T(Notice(TextsFor(file), status)).arg(file).toHtmlEscaped())};
}

// The bytes of a data: URL (data:[<type>][;base64],<data>).
QByteArray DataBytes(const QUrl& url) {
    const QByteArray written = url.path(QUrl::FullyEncoded).toLatin1();
    const qsizetype comma = written.indexOf(',');
    if (comma < 0) return {};
    const QByteArray data = QByteArray::fromPercentEncoding(written.mid(comma + 1));
    return written.left(comma).toLower().endsWith(";base64") ? QByteArray::fromBase64(data) : data;
}

// What is left of kMaxHelpPicturePixels on the page shown. Qt decodes a
// picture whole when it first lays it out, at whatever size it is shown, and
// keeps it while the page is shown; so each is measured by its header first.
class PictureBound {
public:
    void StartPage() { left_ = kMaxHelpPicturePixels; }

    // A picture's bytes when it fits in what is left, else none.
    QByteArray Admit(const QByteArray& picture) {
        QBuffer buffer;
        buffer.setData(picture);
        buffer.open(QIODevice::ReadOnly);
        const QSize size = QImageReader(&buffer).size();
        const qint64 pixels = qint64{size.width()} * size.height();
        if (!size.isValid() || pixels > left_) return QByteArray();
        left_ -= pixels;
        return picture;
    }

private:
    qint64 left_ = kMaxHelpPicturePixels;
};

// A text browser that takes every local document through ReadHelpFile, what
// it names through ReadPart and every picture through its PictureBound, and
// remembers how the last document went.
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    HelpFileStatus status = HelpFileStatus::Shown;
    PictureBound pictures;

    QVariant loadResource(int type, const QUrl& name) override {
        const bool page =
            type == QTextDocument::HtmlResource || type == QTextDocument::UnknownResource;
        if (page && name.isLocalFile()) {
            pictures.StartPage();
            HelpText text = ReadHelpFile(name.toLocalFile());
            status = text.status;
            return text.html;
        }
        if (type == QTextDocument::ImageResource) {
            const QVariant picture = IsLocal(name) ? ReadPart(type, name)
                                     : name.scheme() == u"data"
                                         ? QVariant(DataBytes(name))
                                         : QTextBrowser::loadResource(type, name);
            return pictures.Admit(picture.toByteArray());
        }
        if (!page && IsLocal(name)) return ReadPart(type, name);
        return QTextBrowser::loadResource(type, name);
    }
};

class Viewer : public QWidget {
    Q_OBJECT

public:
    Viewer() {
        static const bool accessible = (QAccessible::installFactory(Interface), true);
        (void)accessible;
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
        findLabel_->setBuddy(findEdit_);  // which names it for assistive technology
        findEdit_->installEventFilter(this);
        notFound_ = new QLabel(findBar_);
        notFound_->setObjectName("HelpNotFound");
        notFound_->hide();
        find->addWidget(findLabel_);
        find->addWidget(findEdit_, 1);
        find->addWidget(notFound_);
        findBar_->hide();
        layout->addWidget(findBar_);

        back_->setEnabled(false);
        forward_->setEnabled(false);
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
    // A window of its own to assistive technology, named by its title, as
    // Qt's dialogs and main windows are; a plain widget would be a filler.
    static QAccessibleInterface* Interface(const QString& className, QObject* object) {
        if (className != QLatin1String(staticMetaObject.className()) || !object ||
            !object->isWidgetType())
            return nullptr;
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }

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

void HelpCommand(HelpCommandId command, int data) {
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

#include "help.moc"
