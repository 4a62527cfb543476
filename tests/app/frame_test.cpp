// The main window's frame: language switching, hints, help and tool windows.

#include <QHelpEvent>
#include <QMenu>
#include <QTest>

#include "about/about_box.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/help.h"
#include "platform/hint_window.h"
#include "support/program_fixture.h"
#include "tools/form2.h"
#include "tools/form3.h"
#include "tools/form4.h"
#include "tools/form5.h"

namespace pelmora::testing {
namespace {

using platform::App;

// Starts in British English with metric display, so the tests below begin from language offset
// 1000 and the English help file.
class Frame : public ProgramTest {
protected:
    void SetUp() override { Start("en_GB.UTF-8"); }
    void TearDown() override {
        // Help is driven through free functions and not through the main window, so the viewer is
        // closed here, while the program still runs, and cannot stay open into the next test.
        platform::HelpCommand(platform::kHelpQuit, 0);
        ProgramTest::TearDown();
    }
};

// Walks French, German, English from an English start, so the first trigger of each row is a real
// change of language.
TEST_F(Frame, each_language_relabels_every_window_and_checks_its_item) {
    const struct {
        // A pointer to member names the item without needing the form. It is resolved against F()
        // at each trigger.
        TMenuItem* TForm1::*item;
        int offset;
        const char *menu, *help, *helpFile, *tab1, *resonance;
    } cases[] = {
        {&TForm1::Francais1, 3000, "Langue (&Language)", "&Aide", "pelmora12_f.hlp",
         "Poudre de fer T .. - ..", " Calcul de Circuits R\u00e9sonnants"},
        {&TForm1::Deutsch1, 0, "Sprache (&Language)", "&Hilfe", "pelmora12_d.hlp",
         "Eisenpulver T .. - ..  ", " Schwingkreis-Berechnung"},
        {&TForm1::English1, 1000, "&Language (Sprache)", "&Help", "pelmora12_e.hlp",
         "Iron Powder T .. - ..  ", " Calculating Resonant Circuits"},
    };
    // A window takes its caption while its components are relabelled.
    Form2->Own(new platform::TLabel(Form2->Client(), "Probe"));
    for (const auto& c : cases) {
        // The second round chooses the language that is already active. It must change nothing: an
        // item that toggled would lose its check mark here.
        for (int twice = 0; twice < 2; ++twice) {
            (F().*c.item)->trigger();
            EXPECT_EQ(LanguageOffset, c.offset);
            EXPECT_EQ(F().Sprache1->Caption(), QString::fromUtf8(c.menu));
            EXPECT_EQ(F().Help1->Caption(), c.help);
            EXPECT_EQ(F().PageControl1->tabText(0), QString::fromUtf8(c.tab1));
            // The directory is left open, but the leading slash pins the whole file name.
            EXPECT_TRUE(App().HelpFile.endsWith(QString("/") + c.helpFile));
            EXPECT_EQ(App().Title, "Pelmora 1.2");
            EXPECT_EQ(Form2->windowTitle(), QString::fromUtf8(c.resonance));
            EXPECT_EQ(F().windowTitle(), " Pelmora 1.2");
            // Adds the three check marks as 0 or 1. A sum of 1 proves the choice is exclusive, and
            // the check after it proves the mark sits on the right item.
            int checked = 0;
            for (TMenuItem* m : {F().English1, F().Deutsch1, F().Francais1})
                checked += m->Checked();
            EXPECT_EQ(checked, 1);
            EXPECT_TRUE((F().*c.item)->Checked());
        }
        // The items name their own language in every language.
        EXPECT_EQ(F().English1->Caption(), "&English");
        EXPECT_EQ(F().Deutsch1->Caption(), "&Deutsch");
        EXPECT_EQ(F().Francais1->Caption(), QString::fromUtf8("Fran\u00e7ais"));
    }
}

TEST_F(Frame, a_bad_number_stops_the_switch_at_the_page_that_reads_it) {
    F().Edit3->setText("x");
    // Throws away whatever setting the text reported, so the list compared below holds just the
    // message of the language switch.
    TakeErrors();
    F().Deutsch1->trigger();
    EXPECT_EQ(TakeErrors(), QStringList{QString::fromUtf8("'x'") + QString::fromUtf8(kNotANumber)});
    // Relabelled and checked, but the help file stays the English one.
    EXPECT_EQ(F().Label17->text(), QString::fromUtf8("Induktivit\u00e4t"));
    EXPECT_TRUE(F().Deutsch1->Checked());
    // The offset is already the German 0 while the help file is still English, so the switch sets
    // the offset before the failing page and the help file after it.
    EXPECT_EQ(LanguageOffset, 0);
    EXPECT_TRUE(App().HelpFile.endsWith("pelmora12_e.hlp"));
}

TEST_F(Frame, status_bar_shows_the_long_hint_from_any_window) {
    // A control of another window with a hint of its own.
    auto* probe = Form2->Own(new platform::TLabel(Form2->Client(), "Probe"));
    // The text is split at the bar and not trimmed: the long part keeps the blank after the bar,
    // hence " long part" in the status bar.
    probe->SetHint("Short | long part");
    // Events passed to sendEvent stay owned by the caller, so these two can live on the stack and
    // be sent more than once.
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    QCoreApplication::sendEvent(probe, &enter);
    EXPECT_EQ(F().StatusBar1->SimpleText(), " long part");
    // Leaving the control must empty the bar, or its hint would linger over the rest of the
    // window.
    QCoreApplication::sendEvent(probe, &leave);
    EXPECT_EQ(F().StatusBar1->SimpleText(), "");

    QCoreApplication::sendEvent(F().ToolButton6, &enter);
    EXPECT_EQ(F().StatusBar1->SimpleText(),
              " Using F1 to get the corresponding help also possible.");
}

TEST_F(Frame, highlighted_menu_item_shows_its_hint) {
    QMenu* units = F().Units1->SubMenu();
    // Emitting the signal directly stands in for moving through the menu, which therefore need not
    // be open.
    emit units->hovered(F().inchfootAWG1);
    EXPECT_EQ(F().StatusBar1->SimpleText(), "AWG = American Wire Gauge");
    // This item has no hint. The bar must go blank and not keep the text of the item before it.
    emit units->hovered(F().mmcm1);
    EXPECT_EQ(F().StatusBar1->SimpleText(), "");
}

TEST_F(Frame, tool_button_tooltip_shows_the_short_hint_in_the_shadowed_window) {
    EXPECT_EQ(App().HintPause(), 10);
    // Sending the tooltip event directly skips the wait for the mouse to rest, so the window can
    // be checked at once.
    QHelpEvent tip(QEvent::ToolTip, QPoint(5, 5), F().ToolButton1->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(F().ToolButton1, &tip);
    platform::TShadowedHintWindow* hint = platform::HintWindow();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->Text(), QString::fromUtf8("Determining AL and \u00b5i "));
    // Hints that begin with "|" show in the status bar only.
    QHelpEvent tip2(QEvent::ToolTip, QPoint(5, 5), F().Label248->mapToGlobal(QPoint(5, 5)));
    // Hides the first hint, otherwise the window left from the tool button could not be told from
    // one opened by the label.
    hint->ReleaseHint();
    QCoreApplication::sendEvent(F().Label248, &tip2);
    EXPECT_FALSE(hint->isVisible());
}

// With T for kHideAfterMs: shown at 0, shown again at T - 500, still visible at 2T - 501, hidden
// at 2T - 500, which is T after the second showing.
TEST_F(Frame, a_hint_hides_after_its_time_on_screen_counted_from_its_last_showing) {
    using platform::TShadowedHintWindow;
    QHelpEvent tip(QEvent::ToolTip, QPoint(5, 5), F().ToolButton1->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(F().ToolButton1, &tip);
    TShadowedHintWindow* hint = platform::HintWindow();
    ASSERT_NE(hint, nullptr);
    ASSERT_TRUE(hint->isVisible());
    platform::AdvanceClock(TShadowedHintWindow::kHideAfterMs - 500);
    // Showing the hint again must restart the countdown. If the first one still ran, the window
    // would vanish 500 ms into the next advance.
    QCoreApplication::sendEvent(F().ToolButton1, &tip);
    platform::AdvanceClock(TShadowedHintWindow::kHideAfterMs - 1);
    EXPECT_TRUE(hint->isVisible());
    // The last millisecond completes the full time, which fixes the limit exactly.
    platform::AdvanceClock(1);
    EXPECT_FALSE(hint->isVisible());
}

TEST_F(Frame, help_opens_the_current_language_file_at_its_contents) {
    const struct {
        TMenuItem* TForm1::*item;
        const char* file;
    } cases[] = {{&TForm1::Deutsch1, "pelmora12_d.hlp"},
                 {&TForm1::Francais1, "pelmora12_f.hlp"},
                 {&TForm1::English1, "pelmora12_e.hlp"}};
    for (const auto& c : cases) {
        (F().*c.item)->trigger();
        F().Help1->trigger();
        // One snapshot serves the checks that follow, so they all describe the same moment.
        platform::HelpState h = platform::CurrentHelp();
        EXPECT_TRUE(h.open);
        EXPECT_TRUE(h.file.endsWith(QString("/") + c.file));
        EXPECT_EQ(h.topic, "contents");
        // Not missing means the viewer found the file, so the language's help file must be present
        // where the tests run.
        EXPECT_FALSE(h.missing) << h.file.toStdString();
        // Closes the viewer between the two ways in, so the tool button has to open help from a
        // closed viewer.
        platform::HelpCommand(platform::kHelpQuit, 0);
        F().ToolButton6->click();
        EXPECT_TRUE(platform::CurrentHelp().file.endsWith(QString("/") + c.file));
    }
}

TEST_F(Frame, F1_opens_the_topic_of_the_focused_page_or_window) {
    F().show();
    F().activateWindow();
    // F1 looks up the context from the focused control. The edit lies on a page, and the expected
    // topic is that number as text.
    F().Edit1->setFocus();
    QTest::keyClick(F().Edit1, Qt::Key_F1);
    EXPECT_EQ(platform::CurrentHelp().topic, "41");
    EXPECT_EQ(platform::HelpContextAt(F().TabSheet6), 44);
    EXPECT_EQ(platform::HelpContextAt(F().TabSheet5), 46);
    // The tab bar belongs to the page control but to no page, so the lookup gives 0 and not the
    // number of some page.
    EXPECT_EQ(platform::HelpContextAt(F().PageControl1->TabBar()), 0);
    EXPECT_EQ(platform::HelpContextAt(Form3), 50);
    EXPECT_EQ(platform::HelpContextAt(Form2->Client()), 51);
    EXPECT_EQ(platform::HelpContextAt(Form4), 52);
    EXPECT_EQ(platform::HelpContextAt(Form5), 53);
    EXPECT_EQ(platform::HelpContextAt(static_cast<QWidget*>(AboutBox)), 0);
}

TEST_F(Frame, a_missing_help_file_is_reported_in_the_viewer) {
    App().HelpFile = "/nonexistent/pelmora12_e.hlp";
    platform::HelpCommand(platform::kHelpContext, 42);
    EXPECT_TRUE(platform::CurrentHelp().missing);
    // A missing file still opens the viewer, which is where the user gets told.
    EXPECT_TRUE(platform::CurrentHelp().open);
}

TEST_F(Frame, tool_windows_open_without_being_modal_and_hide_on_close) {
    F().show();
    F().Permeabilitt1->trigger();
    EXPECT_TRUE(Form3->isVisible());
    // The button is a second way to the window that the menu item has just opened. It must leave
    // it open and not toggle it.
    F().ToolButton1->click();
    EXPECT_TRUE(Form3->isVisible());
    Form3->close();
    // Closing hides the form without destroying it. Form3 is used again at the end of the test, so
    // a form deleted on close would break that.
    EXPECT_FALSE(Form3->isVisible());
    EXPECT_TRUE(F().isVisible());
    const std::pair<TMenuItem * TForm1::*, QWidget*> items[] = {
        {&TForm1::Schwingkreis1, Form2},
        {&TForm1::RCu1, Form4},
        {&TForm1::Umrechnungminch1, Form5},
        {&TForm1::Info1, static_cast<QWidget*>(AboutBox)}};
    // The windows stay open as the loop goes on. An item that ran its window in a modal loop would
    // not return from trigger until that window was closed.
    for (auto [item, window] : items) {
        (F().*item)->trigger();
        EXPECT_TRUE(window->isVisible()) << window->objectName().toStdString();
    }
    EXPECT_TRUE(Form3->windowModality() == Qt::NonModal);
}

}  // namespace
}  // namespace pelmora::testing
