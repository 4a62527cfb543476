// The help viewer: moving through the help, searching it, closing it, its
// language, and help files it cannot show.

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include "platform/application.h"
#include "platform/help.h"
#include "support/program_fixture.h"

namespace pelmora::testing {
namespace {

using platform::App;
using platform::CurrentHelp;
using platform::HelpFileStatus;

// Drives the help viewer through the program's menu, the viewer's own buttons and its keys, and
// checks the outcome against both CurrentHelp() and the widgets on screen. Each test starts the
// program in English and reaches the viewer by a help call first, because Part() looks its widgets
// up inside HelpViewer() without checking that there is one. The last test skips the menu at first
// and points App().HelpFile at files that cannot be shown.
class HelpViewer : public ProgramTest {
protected:
    void SetUp() override { Start("en_GB.UTF-8"); }
    // Runs even after a failed ASSERT, so a viewer that a test left open is closed before the base
    // class takes the program down.
    void TearDown() override {
        platform::HelpCommand(platform::kHelpQuit, 0);
        ProgramTest::TearDown();
    }

    // Opens the help at its contents, as the Help menu does, with the viewer
    // active so that its keys reach it.
    QWidget* OpenContents() {
        F().Help1->trigger();
        QWidget* v = platform::HelpViewer();
        // ASSERT macros only work in functions returning void, so the failure is recorded with
        // ADD_FAILURE and the viewer is still returned.
        if (v && !QTest::qWaitForWindowActive(v)) ADD_FAILURE() << "viewer not active";
        return v;
    }
    // Gives null when the viewer has no child of this type and name.
    template <typename T>
    static T* Part(const char* name) {
        return platform::HelpViewer()->findChild<T*>(QLatin1String(name));
    }
    static QString Topic() { return CurrentHelp().topic; }
};

TEST_F(HelpViewer, back_and_forward_retrace_a_followed_link) {
    OpenContents();
    auto* browser = Part<QTextBrowser>("HelpBrowser");
    auto* back = Part<QToolButton>("HelpBack");
    auto* forward = Part<QToolButton>("HelpForward");
    EXPECT_EQ(Topic(), "contents");
    EXPECT_FALSE(back->isEnabled());

    // The first link of the contents, reached and followed by keyboard.
    browser->setFocus();
    QTest::keyClick(browser, Qt::Key_Tab);
    QTest::keyClick(browser, Qt::Key_Return);
    // Fatal, because the walk below starts from topic 41 with one step of history behind it.
    ASSERT_EQ(Topic(), "41");
    EXPECT_TRUE(back->isEnabled());

    // The steps share one history, so each expected topic depends on the steps before it and the
    // order cannot be changed. Keys and buttons each go back to the contents and forward to 41
    // once, which shows that they work on the same history.
    const struct {
        std::function<void()> act;
        const char* topic;
    } steps[] = {
        {[&] { QTest::keyClick(browser, Qt::Key_Left, Qt::AltModifier); }, "contents"},
        {[&] { QTest::keyClick(browser, Qt::Key_Right, Qt::AltModifier); }, "41"},
        {[&] { back->click(); }, "contents"},
        {[&] { forward->click(); }, "41"},
        {[&] { Part<QToolButton>("HelpContents")->click(); }, "contents"},
    };
    for (const auto& s : steps) {
        s.act();
        EXPECT_EQ(Topic(), s.topic);
    }
    EXPECT_FALSE(forward->isEnabled());  // contents was a new step, not a way back
}

TEST_F(HelpViewer, ctrl_f_searches_the_page_and_esc_closes_the_search_then_the_viewer) {
    QWidget* viewer = OpenContents();
    auto* browser = Part<QTextBrowser>("HelpBrowser");
    auto* field = Part<QLineEdit>("HelpFind");
    QTest::keyClick(viewer, Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(field->isVisible());
    EXPECT_TRUE(field->hasFocus());

    QTest::keyClicks(field, "turns");
    // textCursor() returns a copy, so first keeps the position of the first match while the
    // browser moves on. The match is there before Return is pressed: typing alone searches.
    const QTextCursor first = browser->textCursor();
    EXPECT_EQ(first.selectedText().toLower(), "turns");
    QTest::keyClick(field, Qt::Key_Return);
    // Needs the word at least twice on the contents page, or there would be no later match to move
    // to.
    EXPECT_GT(browser->textCursor().selectionStart(), first.selectionStart());
    QTest::keyClick(field, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(browser->textCursor().selectionStart(), first.selectionStart());
    EXPECT_FALSE(Part<QLabel>("HelpNotFound")->isVisible());
    QTest::keyClicks(field, "qqq");
    EXPECT_TRUE(Part<QLabel>("HelpNotFound")->isVisible());

    // Esc works in two stages: in the search field it closes only the search, and the viewer stays
    // open until Esc reaches the page.
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_FALSE(field->isVisible());
    EXPECT_TRUE(CurrentHelp().open);
    QTest::keyClick(browser, Qt::Key_Escape);
    EXPECT_FALSE(CurrentHelp().open);
}

TEST_F(HelpViewer, an_open_viewer_follows_a_language_switch_at_its_next_topic) {
    OpenContents();
    F().Deutsch1->trigger();
    EXPECT_TRUE(CurrentHelp().file.endsWith("/pelmora12_e.hlp"));  // as shown until then
    // Opening a topic is what loads the new language's file, whether through the viewer's own
    // button, as here, or through HelpCommand, as for French below. The buttons and the title
    // change with it.
    Part<QToolButton>("HelpContents")->click();
    EXPECT_TRUE(CurrentHelp().file.endsWith("/pelmora12_d.hlp"));
    EXPECT_EQ(Part<QToolButton>("HelpBack")->text(), QString::fromUtf8("Zur\u00fcck"));
    EXPECT_TRUE(platform::HelpViewer()->windowTitle().contains("Hilfe"));
    F().Francais1->trigger();
    platform::HelpCommand(platform::kHelpContext, 51);
    EXPECT_TRUE(CurrentHelp().file.endsWith("/pelmora12_f.hlp"));
    EXPECT_EQ(Topic(), "51");
    EXPECT_EQ(Part<QToolButton>("HelpContents")->text(), "Sommaire");
}

// Opening a named pipe for reading normally blocks until somebody opens it for writing. Nobody
// does here, so a viewer that simply opened the file would hang the test.
TEST_F(HelpViewer, a_help_file_it_cannot_show_is_reported_and_never_waited_for) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pipe = dir.filePath("pipe/pelmora12_e.hlp");
    const QString folder = dir.filePath("folder/pelmora12_e.hlp");
    // Not const, since root can read a file of mode 0 and needs another one. /proc/self/mem can be
    // opened, but a read at its start fails because nothing is mapped at address 0.
    QString unreadable = dir.filePath("locked/pelmora12_e.hlp");
    // For the second case the directory itself bears the help file's name.
    ASSERT_TRUE(QDir().mkpath(dir.filePath("pipe")) && QDir().mkpath(folder) &&
                QDir().mkpath(dir.filePath("locked")));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QFile locked(unreadable);
    ASSERT_TRUE(locked.open(QIODevice::WriteOnly));
    locked.close();
    chmod(QFile::encodeName(unreadable).constData(), 0);
    // Whoever may read anything (root) cannot read this either.
    if (access(QFile::encodeName(unreadable).constData(), R_OK) == 0) unreadable = "/proc/self/mem";

    const struct {
        QString file;
        HelpFileStatus status;
        const char* says;
    } cases[] = {
        {pipe, HelpFileStatus::NotARegularFile, "is not a regular file"},
        {folder, HelpFileStatus::NotARegularFile, "is not a regular file"},
        {unreadable, HelpFileStatus::Unreadable, "cannot be read"},
        {dir.filePath("none/pelmora12_e.hlp"), HelpFileStatus::Missing, "could not be found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        App().HelpFile = c.file;
        platform::HelpCommand(platform::kHelpContext, 42);
        const platform::HelpState h = CurrentHelp();
        // A failure still opens the viewer, with the reason as its page. The missing flag is set
        // for all four cases, not just for the status Missing.
        EXPECT_TRUE(h.open);
        EXPECT_EQ(h.status, c.status);
        EXPECT_TRUE(h.missing);
        EXPECT_TRUE(Part<QTextBrowser>("HelpBrowser")->toPlainText().contains(c.says));
    }
    // The program goes on, and the help too once the file is back.
    F().English1->trigger();
    // The last case left App().HelpFile at a path that does not exist, so the language has to be
    // chosen again before the help can be shown.
    F().Help1->trigger();
    EXPECT_EQ(CurrentHelp().status, HelpFileStatus::Shown);
    EXPECT_TRUE(Part<QTextBrowser>("HelpBrowser")->toPlainText().contains("toroid"));
}

}  // namespace
}  // namespace pelmora::testing
