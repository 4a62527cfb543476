#include "platform/application.h"

#include <QApplication>
#include <QEvent>
#include <QFontInfo>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPalette>
#include <QPointer>
#include <QThread>
#include <QToolTip>
#include <QTranslator>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "platform/component.h"
#include "platform/help.h"
#include "platform/hint_window.h"
#include "platform/locale.h"
#include "platform/look.h"
#include "services/calc_error.h"
#include "services/strings.h"

namespace pelmora::platform {

Application& Application::Instance() {
    static Application* app = new Application;
    return *app;
}

namespace {

// Ends the message loop on a request to quit, without asking the windows to
// close first (closing the main window is itself what asks to quit). Outside
// a running loop (tests) the request is dropped.
class QuitFilter : public QObject {
public:
    using QObject::QObject;

protected:
    // Accepting the event and returning true keeps Qt's own quit handling from running; other
    // events, and a Quit sent to another object, pass on unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != qApp || event->type() != QEvent::Quit) return false;
        if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
        event->accept();
        return true;
    }
};

// Classes the platform theme may give palettes of their own, which would
// otherwise win over the application's palette.
constexpr const char* kThemedClasses[] = {
    "QAbstractButton",  "QToolButton",  "QCheckBox",
    "QRadioButton",     "QHeaderView",  "QAbstractItemView",
    "QMessageBoxLabel", "QTabBar",      "QLabel",
    "QGroupBox",        "QMenu",        "QMenuBar",
    "QTextEdit",        "QTextControl", "QLineEdit",
    "QComboBox",
};

}  // namespace

void Application::SetUp(const QString& name, const QString& desktopFileName, const QIcon& icon) {
    if (!setUp_) {
        QApplication::setStyle(CreateProgramStyle());
        qApp->installEventFilter(new QuitFilter(qApp));
        // The desktop's default family is often an alias ("Sans Serif") that
        // every font made from it would look up in vain before falling back
        // to the face it stands for; name that face once.
        QFont font = QApplication::font();
        font.setFamilies({QFontInfo(font).family()});
        QApplication::setFont(font);
        setUp_ = true;
    }
    // The colours come from the program's style, which polishes every palette
    // into them; the application's palette sets no role by hand. One that does
    // is copied afresh for each new widget, and the style's pixmap cache, keyed
    // by palette, would draw and keep each new window (every error box) anew.
    QPalette palette = ProgramPalette();
    palette.setResolveMask(0);
    QApplication::setPalette(palette);
    palette = QApplication::palette();  // the classes' palettes are copies of it
    for (const char* c : kThemedClasses) QApplication::setPalette(palette, c);
    QToolTip::setPalette(palette);
    QCoreApplication::setApplicationName(name);
    QGuiApplication::setDesktopFileName(desktopFileName);
    QApplication::setWindowIcon(icon);
}

void Application::AddForm(TForm* form) { forms_.push_back(form); }

void Application::RemoveForm(TForm* form) {
    forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
}

void Application::SetShowHint(bool on) {
    showHint_ = on;
    // Without a qApp the flag stays false, so a later call can still install the filter. Turning
    // hints off leaves it in place, because status hints and F1 run through it too.
    if (on && !filterInstalled_ && qApp) {
        qApp->installEventFilter(this);
        filterInstalled_ = true;
    }
    HintWindow();  // created when hints are first turned on
}

void Application::SetHintPause(int ms) { hintPause_ = ms; }

void Application::SetCurrentHint(const QString& longHint) {
    if (longHint == hint_) return;
    // Stored before the handler runs, so OnHint can read the new text from Hint(), and a nested
    // call with the same text returns at once.
    hint_ = longHint;
    if (OnHint) Guarded(OnHint);
}

namespace {

// The control whose hint stands for a widget: the widget or its nearest
// enclosing control that has a hint.
const Component* HintOwner(QWidget* w) {
    // The climb stops at the first non-empty hint even if that control has ShowHint off;
    // ShortHintAt then gives no tooltip instead of one from further out.
    for (; w; w = w->parentWidget())
        if (const Component* c = Component::Of(w); c && !c->Hint().isEmpty()) return c;
    return nullptr;
}

QString LongHintAt(QWidget* w) {
    const Component* c = HintOwner(w);
    return c ? Component::LongHint(c->Hint()) : QString();
}

// The tooltip text: the short hint, if that control shows hints.
QString ShortHintAt(QWidget* w) {
    const Component* c = HintOwner(w);
    return c && c->ShowHint() ? Component::ShortHint(c->Hint()) : QString();
}

}  // namespace

void Application::ShowItemHint(QAction* item) {
    const Component* c = Component::Of(item);
    SetCurrentHint(c ? Component::LongHint(c->Hint()) : QString());
}

void Application::TrackMenuHints(QMenu* menu) {
    QObject::connect(menu, &QMenu::hovered, this, [this](QAction* a) { ShowItemHint(a); });
    QObject::connect(menu, &QMenu::aboutToHide, this, [this] { SetCurrentHint(QString()); });
}

void Application::TrackMenuHints(QMenuBar* bar) {
    QObject::connect(bar, &QMenuBar::hovered, this, [this](QAction* a) { ShowItemHint(a); });
}

bool Application::eventFilter(QObject* watched, QEvent* event) {
    // Installed on qApp, the filter also sees events for objects that are not widgets; this test
    // makes the cast below valid.
    if (!watched->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(watched);
    switch (event->type()) {
        case QEvent::Enter:
            SetCurrentHint(LongHintAt(w));
            break;
        case QEvent::Leave:
            // Moving from a child back onto its parent brings no Enter for the parent, so the
            // parent's hint is restored here; leaving a window clears the hint.
            SetCurrentHint(w->isWindow() ? QString() : LongHintAt(w->parentWidget()));
            if (TShadowedHintWindow* h = HintWindow()) h->ReleaseHint();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
            if (TShadowedHintWindow* h = HintWindow()) h->ReleaseHint();
            break;
        case QEvent::ToolTip: {
            const QString text = ShortHintAt(w);
            if (showHint_ && !text.isEmpty())
                if (TShadowedHintWindow* h = HintWindow())
                    h->ActivateHint(static_cast<QHelpEvent*>(event)->globalPos() + QPoint(0, 20),
                                    text);
            return true;  // Qt's own tooltip never shows
        }
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
                // An unhandled key press travels up the parents and passes here for each of them,
                // so while a widget has the focus only that one answers F1. Context 0 opens no
                // help, yet the key is consumed.
                if (w != QApplication::focusWidget() && QApplication::focusWidget()) return false;
                if (const int context = HelpContextAt(w)) HelpCommand(kHelpContext, context);
                return true;
            }
            if (TShadowedHintWindow* h = HintWindow()) h->ReleaseHint();
            break;
        default:
            break;
    }
    return false;
}

QString Application::WithFullStop(const QString& message) {
    // Compares character codes: a stop ('.' is 0x2E) is added only after a higher one. "Bad value"
    // ends in 'e' (0x65) and becomes "Bad value.", while a text ending in '.', '!' (0x21) or ')'
    // (0x29) stays as it is.
    if (!message.isEmpty() && message.back() > u'.') return message + u'.';
    return message;
}

namespace {

// Marks and embeddings that set the direction of the text around them: a
// pasted right-to-left override would show the rest of the box mirrored.
bool IsDirectionControl(char16_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

// They have no pictures of their own: each shows as its code point, as editors
// and character tables name it ("<U+202E>"), which the user can look up and
// which is itself plain left-to-right text.
QString ShownDirectionControl(char16_t c) {
    return QStringLiteral("<U+%1>").arg(QString::number(c, 16).toUpper().rightJustified(4, u'0'));
}

}  // namespace

QString Application::ShownText(const QString& message) {
    const QString full = WithFullStop(message);
    QString text;
    text.reserve(full.size());
    for (const QChar c : full) {
        const char16_t u = c.unicode();
        if (u < 0x20)
            text += QChar(0x2400 + u);
        else if (u == 0x7F)
            text += QChar(0x2421);
        else if (IsDirectionControl(u))
            text += ShownDirectionControl(u);
        else
            text += c;
    }
    return text;
}

void Application::ShowException(const QString& message) {
    const QString text = ShownText(message);
    if (ErrorSink) {
        ErrorSink(text);
        return;
    }
    // The focused widget may be destroyed while the box is up (closing the
    // main window from the box's loop deletes the help viewer).
    const QPointer<QWidget> focus = QApplication::focusWidget();
    QMessageBox box(QMessageBox::Critical, Title, text, QMessageBox::Ok);
    // A quoted text that looks like markup is shown as it was typed.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    if (focus) focus->setFocus();
}

void Application::Guarded(const std::function<void()>& handler) {
    // An empty handler throws std::bad_function_call and so lands in the box as well. Exceptions
    // of types other than these two and their descendants pass through to the caller.
    try {
        handler();
    } catch (const CalcError& e) {
        ShowException(QString::fromStdString(e.message()));
    } catch (const std::exception& e) {
        ShowException(QString::fromUtf8(e.what()));
    }
}

// Style, font and event filters remain on qApp, so setUp_ and filterInstalled_ keep their values;
// the window list and ErrorSink are also left alone.
void Application::Reset() {
    Title.clear();
    HelpFile.clear();
    OnHint = nullptr;
    hint_.clear();
    hintPause_ = 500;
    showHint_ = false;
}

void SetQtLanguage(int offset) {
    static QTranslator* translator = nullptr;
    static QString loaded;
    const QString name = offset == kGerman   ? QStringLiteral("qtbase_de")
                         : offset == kFrench ? QStringLiteral("qtbase_fr")
                                             : QString();
    if (name == loaded) return;
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
        translator = nullptr;
    }
    loaded = name;
    if (name.isEmpty()) return;
    auto* t = new QTranslator;
    if (t->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(t);
        translator = t;
    } else {
        delete t;  // not installed: Qt's English texts stay
    }
}

namespace {

// What Qt says while the application object is being created: held back, and
// passed on once it exists.
struct HeldMessage {
    QtMsgType type;
    const char* category;  // Qt's categories are static strings
    QString text;
};
std::vector<HeldMessage>& Held() {
    static std::vector<HeldMessage> held;
    return held;
}

bool NoDisplayReachable() {
    for (const HeldMessage& m : Held())
        if (m.text.contains(QLatin1String("could not connect to display"), Qt::CaseInsensitive) ||
            m.text.contains(QLatin1String("wl_display"), Qt::CaseInsensitive))
            return true;
    // Without a telling message the environment decides: an unset QT_QPA_PLATFORM counts as a
    // desktop platform, and both display variables must be empty. With "offscreen" the answer here
    // is false.
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    const bool desktopPlatform = platform.isEmpty() || platform.startsWith(QLatin1String("xcb")) ||
                                 platform.startsWith(QLatin1String("wayland"));
    return desktopPlatform && qEnvironmentVariable("DISPLAY").isEmpty() &&
           qEnvironmentVariable("WAYLAND_DISPLAY").isEmpty();
}

QString NoDisplaySentence() {
    // The low ten bits of a language identifier are its primary language: 0x0407 (Germany) and
    // 0x0807 (Switzerland) both give 0x07, so regional variants share a sentence.
    switch (UserDefaultLangID() & 0x3FF) {
        case 0x07:
            return QString::fromUtf8(
                "Pelmora braucht eine grafische Arbeitsoberfl\u00e4che, aber es ist keine Anzeige "
                "erreichbar.");
        case 0x0C:
            return QStringLiteral(
                "Pelmora a besoin d'un bureau graphique, mais aucun affichage n'est accessible.");
        default:
            return QStringLiteral(
                "Pelmora needs a graphical desktop, but no display could be reached.");
    }
}

void StartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        Held().push_back({type, context.category, text});
        return;
    }
    // Qt would abort after this message; end plainly instead.
    QString out;
    if (NoDisplayReachable()) {
        out = NoDisplaySentence() + u'\n';
    } else {
        for (const HeldMessage& m : Held()) out += m.text + u'\n';
        out += text + u'\n';
    }
    const QByteArray bytes = out.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
    // _Exit skips destructors and exit handlers, which would otherwise run while QApplication is
    // only half constructed.
    std::_Exit(1);
}

}  // namespace

std::unique_ptr<QApplication> CreateApplication(int& argc, char** argv) {
    const QtMessageHandler previous = qInstallMessageHandler(StartMessage);
    // QApplication keeps referring to argc and argv, so both must outlive the returned object.
    auto app = std::make_unique<QApplication>(argc, argv);
    // Restored before the replay: otherwise StartMessage would append to Held() while the loop
    // walks it, and the messages would not come out.
    qInstallMessageHandler(previous);
    for (const HeldMessage& m : Held())
        qt_message_output(m.type, QMessageLogContext(nullptr, 0, nullptr, m.category), m.text);
    Held().clear();
    return app;
}

}  // namespace pelmora::platform
