// The help viewer: moving through the help, searching it, closing it, its
// language, and help files it cannot show.

#include <sys/stat.h>
#include <unistd.h>

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QToolButton>
#include <cmath>

#include "platform/application.h"
#include "platform/help.h"
#include "support/program_fixture.h"

namespace pelmora::testing {
namespace {

using platform::App;
using platform::CurrentHelp;
using platform::HelpFileStatus;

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

    // Writes a help file, and its folder; whether that worked.
    static bool Write(const QString& path, const QByteArray& content) {
        QFile f(path);
        return QDir().mkpath(QFileInfo(path).path()) && f.open(QIODevice::WriteOnly) &&
               f.write(content) == content.size();
    }
    // Shows a help file at its contents, laid out and painted with its
    // pictures.
    static QTextBrowser* ShowPainted(const QString& path) {
        App().HelpFile = path;
        platform::HelpCommand(platform::kHelpContents, 0);
        auto* browser = Part<QTextBrowser>("HelpBrowser");
        browser->grab();
        return browser;
    }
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

TEST_F(HelpViewer, is_a_window_named_by_its_title_with_a_search_field_named_by_its_label) {
    QAccessibleInterface* viewer = QAccessible::queryAccessibleInterface(OpenContents());
    QAccessibleInterface* field =
        QAccessible::queryAccessibleInterface(Part<QLineEdit>("HelpFind"));
    const struct {
        TMenuItem* TForm1::*item;
        const char* find;
    } languages[] = {{&TForm1::English1, "Find:"},
                     {&TForm1::Deutsch1, "Suchen:"},
                     {&TForm1::Francais1, "Rechercher\u00a0:"}};
    for (const auto& l : languages) {
        (F().*l.item)->trigger();
        Part<QToolButton>("HelpContents")->click();  // the help file of the language
        EXPECT_EQ(viewer->role(), QAccessible::Window);
        EXPECT_FALSE(platform::HelpViewer()->windowTitle().isEmpty());
        EXPECT_EQ(viewer->text(QAccessible::Name), platform::HelpViewer()->windowTitle());
        EXPECT_EQ(field->text(QAccessible::Name), QString::fromUtf8(l.find));
    }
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

// Files that would show nothing, are no UTF-8 text, or that Qt could not lay
// out in a moment (tables nested in tables, elements left open by the
// hundred, lists of thousands of items, a word or a letter's marks by the ten
// thousand, a cell thousands of columns wide, tables of thousands of cells,
// however their spans are spelled) are reported, and never reach the layout.
TEST_F(HelpViewer, a_damaged_help_file_is_reported_at_once_and_not_laid_out) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto times = [](const char* s, int n) { return QByteArray(s).repeated(n); };
    const struct {
        const char* file;
        QByteArray content;
        qint64 sparseSize;  // beyond the content, without writing it
        HelpFileStatus status;
        const char* says;
    } cases[] = {
        {"empty/pelmora12_d.hlp", {}, 0, HelpFileStatus::Empty, "ist leer"},
        {"blank/pelmora12_e.hlp", "<html><body>\n  </body></html>", 0, HelpFileStatus::Empty,
         "is empty"},
        {"zeros/pelmora12_f.hlp", QByteArray(4096, '\0'), 0, HelpFileStatus::Damaged,
         "est endommag\u00e9"},
        {"huge/pelmora12_e.hlp",
         {},
         platform::kMaxHelpFileBytes + 1,
         HelpFileStatus::TooLarge,
         "too large"},
        {"nested/pelmora12_e.hlp",
         times("<table><tr><td>", 20) + "deep" + times("</td></tr></table>", 20), 0,
         HelpFileStatus::Damaged, "is damaged"},
        {"unclosed/pelmora12_e.hlp", times("<table><tr><td>cell", 200), 0, HelpFileStatus::Damaged,
         "is damaged"},
        {"crowded/pelmora12_e.hlp", "<ul>" + times("<li>item", 20000) + "</ul>", 0,
         HelpFileStatus::Damaged, "is damaged"},
        {"unbroken/pelmora12_e.hlp", QByteArray(200000, 'x'), 0, HelpFileStatus::Damaged,
         "is damaged"},
        {"piled/pelmora12_e.hlp", "a" + times("\xcc\x81", 30000), 0, HelpFileStatus::Damaged,
         "is damaged"},
        {"boxed/pelmora12_e.hlp", times("<table><tr><td>", 3) + times("lorem ipsum dolor ", 6000),
         0, HelpFileStatus::Damaged, "is damaged"},
        {"wide/pelmora12_e.hlp", "<table><tr><td colspan=\"20000\">cell</td></tr></table>", 0,
         HelpFileStatus::Damaged, "is damaged"},
        {"indented/pelmora12_e.hlp", times("<blockquote>", 100) + "quoted", 0,
         HelpFileStatus::Damaged, "is damaged"},
        {"latin1/pelmora12_d.hlp", "<p>Windungszahl f\xfcr die L\xe4nge des Drahts</p>", 0,
         HelpFileStatus::Damaged, "ist besch\u00e4digt"},
        // 21 columns, as Qt reads the number
        {"spelled/pelmora12_e.hlp", "<table><tr><td colspan=\"2&#49;\">cell</td></tr></table>", 0,
         HelpFileStatus::Damaged, "is damaged"},
        // Qt gives every row as many cells as the widest has.
        {"padded/pelmora12_e.hlp", "<table><tr>" + times("<td>x", 50) + times("<tr>", 50), 0,
         HelpFileStatus::Damaged, "is damaged"},
        // Each row's cell goes right of the cells spanning down from above.
        {"pushed/pelmora12_e.hlp", "<table>" + times("<tr><td rowspan=\"9&#57;\">x", 50), 0,
         HelpFileStatus::Damaged, "is damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = dir.filePath(c.file);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.content);
        if (c.sparseSize) {
            ASSERT_TRUE(f.resize(c.sparseSize));
        }
        f.close();

        App().HelpFile = path;
        platform::HelpCommand(platform::kHelpContext, 42);
        const platform::HelpState h = CurrentHelp();
        EXPECT_TRUE(h.open);
        EXPECT_EQ(h.status, c.status);
        EXPECT_TRUE(h.missing);
        auto* browser = Part<QTextBrowser>("HelpBrowser");
        EXPECT_TRUE(browser->toPlainText().contains(QString::fromUtf8(c.says)))
            << browser->toPlainText().left(200).toStdString();
        EXPECT_TRUE(browser->document()->rootFrame()->childFrames().isEmpty());
    }
    F().English1->trigger();
    F().Help1->trigger();
    EXPECT_EQ(CurrentHelp().status, HelpFileStatus::Shown);
}

// A picture or style sheet the help names is read as the help file is: never
// waited for, never read without bound.
TEST_F(HelpViewer, what_a_help_file_names_is_never_waited_for) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600), 0);
    const QString path = dir.filePath("pelmora12_e.hlp");
    ASSERT_TRUE(Write(
        path,
        "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"pipe\"></head>"
        "<body><p>Winding a toroid <img src=\"pipe\"> <img src=\"/dev/zero\"></p></body></html>"));

    QTextBrowser* browser = ShowPainted(path);
    EXPECT_EQ(CurrentHelp().status, HelpFileStatus::Shown);
    EXPECT_TRUE(browser->toPlainText().contains("Winding a toroid"));
}

// Qt decodes a picture whole, whatever size it is shown at: the pictures of a
// page are measured by their headers, and decoded only while all of them
// together stay within a bound of pixels. One beyond what is left is left
// out, and the next page starts afresh.
TEST_F(HelpViewer, the_pictures_of_a_page_are_decoded_within_one_bound_of_pixels) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A picture of one colour (a small file, however many pixels), and the
    // same as a data: URL.
    const auto picture = [&](const char* name, int side) {
        QImage image(side, side, QImage::Format_Mono);
        image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
        image.fill(0);
        EXPECT_TRUE(image.save(dir.filePath(name)));
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return "data:image/png;base64," + f.readAll().toBase64();
    };
    const int half = int(std::sqrt(0.6 * platform::kMaxHelpPicturePixels));  // over half the bound
    const QByteArray hugeInline = picture("huge.png", 5000);
    const QByteArray smallInline = picture("small.png", 16);
    picture("half.png", half);

    // The pictures of each page in the order they are laid out, and the width
    // each is decoded at: 0 when it is left out.
    struct Picture {
        QByteArray source;
        int width;
    };
    const std::vector<Picture> pages[] = {
        {{hugeInline, 0},
         {smallInline, 16},
         {"../huge.png", 0},
         {"../half.png?1", half},
         {"../half.png?2", 0},
         {"../small.png", 16}},
        {{"../half.png?3", half}},
    };
    int page = 0;
    for (const std::vector<Picture>& pictures : pages) {
        QByteArray html = "<html><body><p>Pictures";
        for (const Picture& p : pictures) html += " <img src=\"" + p.source + "\">";
        const QString file = dir.filePath(QStringLiteral("%1/pelmora12_e.hlp").arg(++page));
        ASSERT_TRUE(Write(file, html + "</p></body></html>"));

        QTextBrowser* browser = ShowPainted(file);
        ASSERT_EQ(CurrentHelp().status, HelpFileStatus::Shown);
        for (const Picture& p : pictures) {
            const QVariant held = browser->document()->resource(
                QTextDocument::ImageResource, QUrl(QString::fromLatin1(p.source)));
            EXPECT_EQ(qvariant_cast<QPixmap>(held).width(), p.width)
                << "page " << page << ": " << p.source.left(40).toStdString();
        }
    }
}

// The help speaks of this desktop: what the program takes from the locale,
// never Windows (a "Tool window" is one of the program's). Every file holds
// the same topics in the same order, and shows.
TEST_F(HelpViewer, every_help_file_speaks_of_this_desktop_and_shows_every_topic) {
    const QRegularExpression windows(QStringLiteral("\\bWindows\\b"));
    const QRegularExpression anchor(QStringLiteral("<a name=\"([^\"]*)\">"));
    QStringList englishTopics;
    for (const char* language : {"e", "d", "f"}) {
        const QString file =
            QStringLiteral(PELMORA_RESOURCES_DIR "/help/pelmora12_%1.hlp").arg(language);
        SCOPED_TRACE(file.toStdString());
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(f.readAll());
        const QRegularExpressionMatch named = windows.match(html);
        EXPECT_FALSE(named.hasMatch()) << html.mid(named.capturedStart() - 60, 120).toStdString();
        QStringList topics;
        for (auto it = anchor.globalMatch(html); it.hasNext();) topics << it.next().captured(1);
        if (englishTopics.isEmpty()) englishTopics = topics;
        EXPECT_EQ(topics, englishTopics);
        App().HelpFile = file;
        platform::HelpCommand(platform::kHelpContents, 0);
        EXPECT_EQ(CurrentHelp().status, HelpFileStatus::Shown);
    }
    EXPECT_EQ(englishTopics.join(u' '), "contents general 41 42 43 44 45 46 50 51 52 53");
}

}  // namespace
}  // namespace pelmora::testing
