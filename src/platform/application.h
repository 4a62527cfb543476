#pragma once
// The application object: title, the windows in creation order, hints and
// their routing, the help file, and the default error box that shows every
// failure a handler leaves unhandled.

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QApplication;
class QIcon;
class QMenu;
class QMenuBar;

namespace pelmora::platform {

class TForm;

class Application : public QObject {
public:
    static Application& Instance();

    // Prepares the toolkit for the program's windows; run before the first
    // is created, again at every new start. Sets the program's style and its
    // one fixed palette (look.h), the application's name, desktop file name
    // (which ties the windows to their launcher) and window icon (which every
    // window and message box shows), and makes a request to quit end the
    // message loop at once: Qt's own quit first asks every window to close,
    // and a tool window that only hides on closing would cancel it, leaving
    // the program running with no window shown.
    void SetUp(const QString& name, const QString& desktopFileName, const QIcon& icon);

    QString Title;

    // Windows in the order of their creation; a window registers itself when
    // its creation begins.
    const std::vector<TForm*>& Forms() const { return forms_; }
    void AddForm(TForm* form);
    void RemoveForm(TForm* form);

    // Hints: shown at all, the tooltip delay in ms, the handler run whenever
    // the current hint (a long part) changes.
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool on);
    int HintPause() const { return hintPause_; }
    void SetHintPause(int ms);
    std::function<void()> OnHint;
    const QString& Hint() const { return hint_; }
    void SetCurrentHint(const QString& longHint);

    // Status-bar hints of highlighted menu items.
    void TrackMenuHints(QMenu* menu);
    void TrackMenuHints(QMenuBar* bar);

    QString HelpFile;

    // The default error box: the error icon, the title as caption, one OK
    // button, the text followed by a full stop; modal over every window.
    // With a sink installed (tests), the text goes there instead.
    void ShowException(const QString& message);
    std::function<void(const QString&)> ErrorSink;
    static QString WithFullStop(const QString& message);
    // The box's text: the message with its full stop, any control character
    // a quoted text holds (a pasted NUL, a tab) shown as its picture, so that
    // the quote is seen whole, and any direction mark or override as its
    // code point ("<U+202E>"), so that the text reads as written.
    static QString ShownText(const QString& message);

    // Runs a handler at an event boundary: a failure it raises is shown in the
    // error box and goes no further.
    void Guarded(const std::function<void()>& handler);

    // Back to the state before any window existed.
    void Reset();

private:
    Application() = default;
    void ShowItemHint(QAction* item);
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::vector<TForm*> forms_;
    bool showHint_ = false;
    bool filterInstalled_ = false;
    bool setUp_ = false;
    int hintPause_ = 500;
    QString hint_;
};

inline Application& App() { return Application::Instance(); }

// Creates the application object. Where no display can be reached (none set,
// or the one set does not answer) the process ends at once with exit code 1
// and one plain sentence saying so, in the user's language, instead of Qt's
// messages and abort.
std::unique_ptr<QApplication> CreateApplication(int& argc, char** argv);

// Qt's own texts (an input's context menu, the standard buttons, key names)
// in the interface language of a string-table offset: German for kGerman,
// French for kFrench, Qt's English otherwise. Loads Qt's translations (Debian:
// qt6-translations-l10n) and replaces those of the previous language.
void SetQtLanguage(int offset);

}  // namespace pelmora::platform
