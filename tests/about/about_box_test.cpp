// The About window: credits in every language, the flags, the hidden
// picture's key sequence, the moving and halted credits, OK and Info.

#include "about/about_box.h"

#include <QTest>
#include <QTimer>
#include <QWindow>
#include <vector>

#include "platform/application.h"
#include "platform/clock.h"
#include "platform/help.h"
#include "services/strings.h"
#include "support/program_fixture.h"

namespace pelmora::testing {
namespace {

using about::TFlagImage;
using platform::AdvanceClock;
using platform::App;
using platform::ClockTime;
using platform::TImage;

// Expected texts are looked up by id and language offset (0 German, 1000 English, 3000 French in
// the cases below), so the expectations follow the string table instead of repeating its wording.
QString S(int id, int offset) { return QString::fromStdString(LoadLanguageString(id, offset)); }

// Meta is left out on purpose of the test: the "Meta held too" case adds it as a fourth modifier
// and expects the sequence to be refused.
constexpr Qt::KeyboardModifiers kAll = Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier;

// One key press with the modifiers held during it. The modifiers belong to the single stroke, so a
// sequence can change them from key to key.
struct Stroke {
    Qt::Key key;
    Qt::KeyboardModifiers held;
};

// The fixture does not call Start itself. The language tests call it in their body with the locale
// of the row, AboutWindow calls it in SetUp; the helpers below go through AboutBox and are used
// after that.
class About : public ProgramTest {
protected:
    TAboutBox& A() { return *AboutBox; }

    // Shows the window from the main window's Info item.
    void Open() {
        // trigger() runs the item's handler before it returns, so the wait begins after the
        // request to show. A failed ASSERT_TRUE leaves this helper, not the test that called it.
        F().Info1->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(AboutBox));
    }
    // Keys as the keyboard sends them: to the window, on to its focused
    // control.
    void Press(const std::vector<Stroke>& strokes) {
        // windowHandle() is null until the native window exists, so Open has to come before the
        // first Press.
        for (const Stroke& s : strokes) QTest::keyClick(A().windowHandle(), s.key, s.held);
    }
    // Without a position QTest clicks the middle of the widget.
    void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    // isHidden() reads the widget's own hidden flag, so the answer still holds while the whole
    // window is hidden. Both pictures are tested each time: a state with both or neither showing
    // satisfies neither of the two predicates.
    bool HiddenPictureShows() { return A().ProgramIcon->isHidden() && !A().Image3->isHidden(); }
    bool ProgramPictureShows() { return !A().ProgramIcon->isHidden() && A().Image3->isHidden(); }
    // The text area of the strip: its height inside the border.
    int Below() { return A().ScrollingCredits1->height() - 2; }
    // The window's timers that run, the program's own and any of Qt's.
    std::vector<QObject*> RunningTimers() {
        // findChildren searches the whole tree below the window, so a timer owned by the credits
        // strip is counted as well as Timer1. The two kinds share one list as QObject pointers,
        // and a caller reads the interval as a property.
        std::vector<QObject*> running;
        for (platform::Timer* t : A().findChildren<platform::Timer*>())
            if (t->isActive()) running.push_back(t);
        for (QTimer* t : A().findChildren<QTimer*>())
            if (t->isActive()) running.push_back(t);
        return running;
    }
};

// One start locale and what the window must show for it. The texts are UTF-8, hence the fromUtf8
// in the test; germanFlagTip is compared as the beginning of the tooltip, not as the whole.
struct LanguageCase {
    const char* locale;
    const char* caption;
    int offset;
    qsizetype lines;
    const char *first, *last, *germanFlagTip;
};

class AboutLanguage : public About, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(AboutLanguage, start_up_fills_the_credits_and_hints_of_the_start_language) {
    const LanguageCase& c = GetParam();
    // The window is not opened in this test: caption, credits and hints have to be in place as
    // soon as Start returns.
    Start(c.locale);
    auto* credits = A().ScrollingCredits1;
    EXPECT_EQ(A().windowTitle(), QString::fromUtf8(c.caption));
    const QStringList lines = credits->Credits();
    // Fatal on a wrong count, because first() and last() below must not be called on an empty
    // list.
    ASSERT_EQ(lines.size(), c.lines);
    EXPECT_EQ(lines.first(), QString::fromUtf8(c.first));
    EXPECT_EQ(lines.last(), QString::fromUtf8(c.last));
    EXPECT_EQ(credits->Hint(), S(861, c.offset));
    EXPECT_FALSE(credits->Hint().isEmpty());
    EXPECT_TRUE(credits->ShowHint());
    EXPECT_EQ(credits->toolTip(), credits->Hint());    // no "|": the whole text
    EXPECT_EQ(credits->statusTip(), credits->Hint());  // in both places
    EXPECT_TRUE(A().Image1->toolTip().startsWith(QString::fromUtf8(c.germanFlagTip)));
    // Only the three web lines carry a code, the orange colour.
    qsizetype coded = 0;
    // A line without "&" is skipped. A coded one must have its code at the very start with the web
    // address right behind it, so a code in the middle of a line fails.
    for (const QString& l : lines) {
        if (!l.contains(u'&')) continue;
        ++coded;
        EXPECT_TRUE(l.startsWith("&c217,108,0;www.")) << l.toStdString();
    }
    EXPECT_EQ(coded, 3);
    // The index is 3 for German and English and 3 + 6 = 9 for French, whose 34 lines are six more
    // than the 28 English ones. Credits() above gives the raw text with its code; Lines() gives
    // the colour read from it.
    EXPECT_EQ(A().ScrollingCredits1->Lines()[3 + (c.offset == 3000 ? 6 : 0)].colour,
              QColor(217, 108, 0));
}

// The Italian row expects the same values as the British one: a locale outside the three languages
// has to end up in English.
INSTANTIATE_TEST_SUITE_P(
    Locales, AboutLanguage,
    ::testing::Values(LanguageCase{"de_DE.UTF-8", " Software f\u00fcr Funkamateure", 0, 27,
                                   "Vielen Dank an:", "ENDE",
                                   "Die deutsche Oberfl\u00e4che und Hilfe ..."},
                      LanguageCase{"en_GB.UTF-8", " Software for Radio Amateurs", 1000, 28,
                                   "Many thanks to:", "THE END", "Change to German!"},
                      LanguageCase{"it_IT.UTF-8", " Software for Radio Amateurs", 1000, 28,
                                   "Many thanks to:", "THE END", "Change to German!"},
                      LanguageCase{"fr_FR.UTF-8", " Software pour radioamateurs", 3000, 34,
                                   "Merci beaucoup \u00e0:", "FIN", "Changer en allemand."}),
    [](const ::testing::TestParamInfo<LanguageCase>& row) {
        // LocaleTestName takes the bare locale string and the index, so the row is repacked with
        // just these two.
        return LocaleTestName({row.param.locale, row.index});
    });

class AboutWindow : public About {
protected:
    // English is the baseline of these tests: 28 lines beginning with "Many thanks to:", and the
    // English help file.
    void SetUp() override { Start("en_GB.UTF-8"); }
};

TEST_F(AboutWindow, flags_and_menu_items_switch_every_window_and_the_credits) {
    // The order of the rows matters. From the English start they go French, German, English,
    // French, German, so no row asks for the language already in force and a click without effect
    // cannot pass.
    const struct {
        const char* how;
        std::function<void()> click;
        int offset;
        TMenuItem* TForm1::*item;
        qsizetype lines;
        const char *caption, *helpMenu, *help;
    } cases[] = {
        {"French flag", [&] { Click(A().Image4); }, 3000, &TForm1::Francais1, 34,
         " Software pour radioamateurs", "&Aide", "pelmora12_f.hlp"},
        {"German flag", [&] { Click(A().Image1); }, 0, &TForm1::Deutsch1, 27,
         " Software f\u00fcr Funkamateure", "&Hilfe", "pelmora12_d.hlp"},
        {"English flag", [&] { Click(A().Image2); }, 1000, &TForm1::English1, 28,
         " Software for Radio Amateurs", "&Help", "pelmora12_e.hlp"},
        {"French menu item", [&] { F().Francais1->trigger(); }, 3000, &TForm1::Francais1, 34,
         " Software pour radioamateurs", "&Aide", "pelmora12_f.hlp"},
        {"German menu item", [&] { F().Deutsch1->trigger(); }, 0, &TForm1::Deutsch1, 27,
         " Software f\u00fcr Funkamateure", "&Hilfe", "pelmora12_d.hlp"},
    };
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        c.click();
        EXPECT_EQ(LanguageOffset, c.offset);
        // The tick is checked after the flags too: a click on a flag has to move the menu's check
        // mark along with the language.
        EXPECT_TRUE((F().*c.item)->Checked());
        EXPECT_EQ(A().windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(F().Help1->Caption(), c.helpMenu);
        // The slash in front makes the whole file name count while the directory stays open.
        EXPECT_TRUE(App().HelpFile.endsWith(QString("/") + c.help));
        EXPECT_EQ(A().ScrollingCredits1->Credits().size(), c.lines);
        EXPECT_EQ(A().ScrollingCredits1->Hint(), S(861, c.offset));
        for (TFlagImage* flag : {A().Image1, A().Image2, A().Image4}) {
            // The hint id of a flag is its Tag plus 500, so one expression serves the three flags.
            EXPECT_EQ(flag->Hint(), S(flag->Tag + 500, c.offset));
            // A flag is named by its tooltip for assistive technology.
            EXPECT_EQ(flag->accessibleName(),
                      platform::Component::ShortHint(flag->Hint()).trimmed());
        }
    }
}

TEST_F(AboutWindow, another_code_loads_nothing_but_switches_the_credits_hint_on) {
    auto* credits = A().ScrollingCredits1;
    // French is loaded first because it differs from the English start: a rejected code that fell
    // back to the start language would show up as a changed list.
    A().FillCredits("FR");
    const QStringList french = credits->Credits();
    // Near misses of valid codes: lower or mixed case, empty, one letter too many, a leading
    // blank, one letter too few. The match has to be exact, as "FR" above is taken and "fr" and "
    // FR" are not.
    for (const char* code : {"de", "fr", "En", "", "DEU", " FR", "E"}) {
        SCOPED_TRACE(code);
        // Switched off before each call, so that a hint found on afterwards was switched on by
        // FillCredits in this round.
        credits->SetShowHint(false);
        A().FillCredits(code);
        EXPECT_EQ(credits->Credits(), french);
        EXPECT_EQ(credits->Hint(), S(861, kFrench));
        EXPECT_TRUE(credits->ShowHint());
    }
}

TEST_F(AboutWindow, a_switch_that_fails_on_a_page_leaves_the_credits_as_they_were) {
    // The bad number reports its error at once. That message is taken here so that the loop below
    // sees just the one its own click causes.
    Retype(F().Edit1, "x");
    EXPECT_EQ(TakeErrors(), QStringList{"'x'" + QString::fromUtf8(kNotANumber)});
    Open();
    // The menu item comes second, when the language offset is already 3000. It still has to run
    // through the switch and fail in the same place, with one message of its own.
    for (const std::function<void()>& click : std::initializer_list<std::function<void()>>{
             [&] { Click(A().Image4); }, [&] { F().Francais1->trigger(); }}) {
        click();
        EXPECT_EQ(TakeErrors(), QStringList{"'x'" + QString::fromUtf8(kNotANumber)});
        // Relabelled already, but the credits and help come after the pages.
        EXPECT_EQ(LanguageOffset, 3000);
        EXPECT_EQ(A().windowTitle(), " Software pour radioamateurs");
        EXPECT_EQ(A().ScrollingCredits1->Credits().first(), "Many thanks to:");
        EXPECT_TRUE(App().HelpFile.endsWith("/pelmora12_e.hlp"));
    }
}

TEST_F(AboutWindow, key_sequence_needs_exactly_shift_alt_and_ctrl_for_each_letter) {
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    const Qt::KeyboardModifiers shiftCtrl = Qt::ShiftModifier | Qt::ControlModifier;
    const Qt::KeyboardModifiers shiftAlt = Qt::ShiftModifier | Qt::AltModifier;
    const Qt::KeyboardModifiers withMeta = kAll | Qt::MetaModifier;
    // Together the rows fix the rule. With exactly the three modifiers, Z starts the buffer afresh
    // and A and Q are appended; other strokes leave it alone. In "other keys between" the X, the
    // bare A, Shift, 1, the Q without Shift and the Z without Alt drop out, which leaves Z A Q.
    // "An extra A" gives Z A A Q, which does not match.
    const struct {
        const char* what;
        std::vector<Stroke> strokes;
        bool shows;
    } cases[] = {
        {"Z A Q", {{Qt::Key_Z, kAll}, {Qt::Key_A, kAll}, {Qt::Key_Q, kAll}}, true},
        {"Ctrl and Alt only",
         {{Qt::Key_Z, ctrlAlt}, {Qt::Key_A, ctrlAlt}, {Qt::Key_Q, ctrlAlt}},
         false},
        {"Shift and Ctrl only",
         {{Qt::Key_Z, kAll}, {Qt::Key_A, kAll}, {Qt::Key_Q, shiftCtrl}},
         false},
        {"Shift and Alt only",
         {{Qt::Key_Z, shiftAlt}, {Qt::Key_A, kAll}, {Qt::Key_Q, kAll}},
         false},
        {"Meta held too", {{Qt::Key_Z, kAll}, {Qt::Key_A, withMeta}, {Qt::Key_Q, kAll}}, false},
        {"no modifiers", {{Qt::Key_Z, none}, {Qt::Key_A, none}, {Qt::Key_Q, none}}, false},
        {"an extra A",
         {{Qt::Key_Z, kAll}, {Qt::Key_A, kAll}, {Qt::Key_A, kAll}, {Qt::Key_Q, kAll}},
         false},
        {"an extra Q",
         {{Qt::Key_Z, kAll}, {Qt::Key_Q, kAll}, {Qt::Key_A, kAll}, {Qt::Key_Q, kAll}},
         false},
        {"A and Q before the Z", {{Qt::Key_A, kAll}, {Qt::Key_Q, kAll}, {Qt::Key_Z, kAll}}, false},
        {"Z starts over",
         {{Qt::Key_Z, kAll},
          {Qt::Key_A, kAll},
          {Qt::Key_A, kAll},
          {Qt::Key_Q, kAll},
          {Qt::Key_Z, kAll},
          {Qt::Key_A, kAll},
          {Qt::Key_Q, kAll}},
         true},
        {"other keys between",
         {{Qt::Key_Z, kAll},
          {Qt::Key_X, kAll},
          {Qt::Key_A, none},
          {Qt::Key_Shift, kAll},
          {Qt::Key_A, kAll},
          {Qt::Key_1, kAll},
          {Qt::Key_Q, ctrlAlt},
          {Qt::Key_Z, shiftCtrl},
          {Qt::Key_Q, kAll}},
         true},
    };
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        A().Timer1Timer();  // back to the start: program picture, empty buffer
        Press(c.strokes);
        EXPECT_EQ(HiddenPictureShows(), c.shows);
        EXPECT_EQ(ProgramPictureShows(), !c.shows);
        // Timer1 runs exactly while the hidden picture shows, so a refused sequence must not start
        // it either.
        EXPECT_EQ(A().Timer1->isActive(), c.shows);
        EXPECT_TRUE(A().isVisible());
    }
}

TEST_F(AboutWindow, a_started_sequence_outlives_hiding_but_not_a_mouse_button_held) {
    Open();
    // Two of the three letters are typed before the window is hidden and the last after it is
    // shown again, so the picture can appear only if the buffer was kept.
    Press({{Qt::Key_Z, kAll}, {Qt::Key_A, kAll}});
    Click(A().OKButton);
    ASSERT_FALSE(A().isVisible());
    Open();
    Press({{Qt::Key_Q, kAll}});
    EXPECT_TRUE(HiddenPictureShows());

    // Calling the timer's handler directly restores the program picture and empties the buffer, so
    // the second half starts from nothing.
    A().Timer1Timer();
    // A point 3 pixels inside the panel's corner, mapped from the client area to the window,
    // because a press sent to a QWindow takes window coordinates.
    const QPoint panel = A().Client()->mapTo(&A(), A().Panel1->geometry().topLeft() + QPoint(3, 3));
    // The button stays down for all three letters and is released before the expectation, so a
    // failure leaves no held button behind.
    QTest::mousePress(A().windowHandle(), Qt::LeftButton, {}, panel);
    Press({{Qt::Key_Z, kAll}, {Qt::Key_A, kAll}, {Qt::Key_Q, kAll}});
    QTest::mouseRelease(A().windowHandle(), Qt::LeftButton, {}, panel);
    EXPECT_TRUE(ProgramPictureShows());
}

TEST_F(AboutWindow, hidden_picture_shows_for_one_period_that_repeating_does_not_extend) {
    Open();
    ASSERT_EQ(A().Timer1->Interval(), 5000);
    ASSERT_FALSE(A().Timer1->isActive());
    Press({{Qt::Key_Z, kAll}, {Qt::Key_A, kAll}, {Qt::Key_Q, kAll}});
    const qint64 since = ClockTime();
    ASSERT_TRUE(HiddenPictureShows());
    // The same buffer tested again after every key, and the sequence typed
    // once more: the running period goes on.
    AdvanceClock(1500);
    Press({{Qt::Key_X, Qt::NoModifier}, {Qt::Key_Shift, Qt::ShiftModifier}});
    Press({{Qt::Key_Z, kAll}, {Qt::Key_A, kAll}, {Qt::Key_Q, kAll}});
    // Restarted it would have the whole period again.
    EXPECT_LE(A().Timer1->remainingTime(), 5000 - 700);
    // It runs on while the window is hidden.
    Click(A().OKButton);
    Open();
    EXPECT_TRUE(HiddenPictureShows());

    // The limit of 7000 leaves room beyond the 5000 ms period. The lower bound is 4700 and not
    // 5000 because the start time was read after the last key, when the timer was already running.
    ASSERT_TRUE(StepClockUntil([&] { return ProgramPictureShows(); }, 7000));
    EXPECT_GE(ClockTime() - since, 4700);
    EXPECT_FALSE(A().Timer1->isActive());
    // The handler empties the buffer as well as restoring the picture, so the A and Q that follow
    // have no earlier Z to complete.
    EXPECT_TRUE(A().KeyBuffer.isEmpty());
    Press({{Qt::Key_A, kAll}, {Qt::Key_Q, kAll}});
    EXPECT_TRUE(ProgramPictureShows());
}

TEST_F(AboutWindow, a_click_halts_the_credits_and_another_moves_them_on) {
    auto* credits = A().ScrollingCredits1;
    EXPECT_FALSE(credits->Animate());
    Open();
    EXPECT_TRUE(credits->Animate());
    EXPECT_EQ(credits->Interval(), 50);
    // The offset starts at Below(), 62 - 2 = 60 for a strip 62 high, and falls as the text rises:
    // a smaller offset means further on.
    EXPECT_EQ(credits->Offset(), Below());
    ASSERT_TRUE(StepClockUntil([&] { return credits->Offset() < Below() - 2; }));

    Click(credits);
    EXPECT_EQ(credits->Interval(), 0);
    const int halted = credits->Offset();
    // 200 ms would be four steps at the running interval of 50, so an unchanged offset means the
    // strip really stands still.
    AdvanceClock(200);
    EXPECT_EQ(credits->Offset(), halted);
    EXPECT_TRUE(RunningTimers().empty());  // a halted strip wakes nothing

    Click(credits);
    EXPECT_EQ(credits->Interval(), 50);
    ASSERT_TRUE(StepClockUntil([&] { return credits->Offset() < halted; }));
}

TEST_F(AboutWindow, credits_halted_before_ok_stay_below_the_strip_until_clicked) {
    auto* credits = A().ScrollingCredits1;
    Open();
    // Halted right after opening, while the lines are still below the strip.
    Click(credits);
    Click(A().OKButton);
    EXPECT_FALSE(A().isVisible());
    EXPECT_FALSE(credits->Animate());
    EXPECT_EQ(credits->Offset(), 0);  // a stopped strip shows the lines from its top

    Open();
    // The halt outlasts OK and reopening: Info puts the text back below the strip but leaves the
    // interval at 0.
    EXPECT_EQ(credits->Interval(), 0);
    EXPECT_EQ(credits->Offset(), Below());
    AdvanceClock(150);
    EXPECT_EQ(credits->Offset(), Below());
    // No line is in sight: not a pixel of the blue text.
    const QImage strip = credits->grab().toImage();
    int blue = 0;
    for (int y = 0; y < strip.height(); ++y)
        for (int x = 0; x < strip.width(); ++x) {
            const QColor c = strip.pixelColor(x, y);
            // The condition is a bool and adds 0 or 1, so this counts the pixels that are clearly
            // blue.
            blue += c.blue() > 200 && c.red() < 90 && c.green() < 90;
        }
    EXPECT_EQ(blue, 0);

    Click(credits);
    ASSERT_TRUE(StepClockUntil([&] { return credits->Offset() < Below(); }));
}

TEST_F(AboutWindow, ok_stops_and_hides_closing_only_hides_and_info_starts_from_below) {
    auto* credits = A().ScrollingCredits1;
    Open();
    EXPECT_EQ(A().focusWidget(), A().OKButton);
    EXPECT_TRUE(A().OKButton->isDefault());
    EXPECT_TRUE(A().windowModality() == Qt::NonModal);
    // Waiting for some movement first gives the later check of Below() its meaning: the offset has
    // to be reset, not merely left untouched.
    ASSERT_TRUE(StepClockUntil([&] { return credits->Offset() < Below(); }));

    Press({{Qt::Key_Return, Qt::NoModifier}});  // the default button
    EXPECT_FALSE(A().isVisible());
    EXPECT_FALSE(credits->Animate());
    EXPECT_TRUE(RunningTimers().empty());

    Open();
    EXPECT_TRUE(credits->Animate());
    EXPECT_EQ(credits->Offset(), Below());
    ASSERT_TRUE(StepClockUntil([&] { return credits->Offset() < Below(); }));
    // Unlike OK, closing leaves Animate on. Whether a timer runs depends on the window being
    // visible as well, which is why none is active although the flag is still set.
    A().close();
    EXPECT_FALSE(A().isVisible());
    EXPECT_TRUE(credits->Animate());
    EXPECT_TRUE(RunningTimers().empty());  // a hidden window uses no time

    Open();
    EXPECT_EQ(credits->Offset(), Below());
    Press({{Qt::Key_Escape, Qt::NoModifier}});
    EXPECT_FALSE(A().isVisible());
    EXPECT_TRUE(credits->Animate());
}

TEST_F(AboutWindow, running_credits_take_one_step_per_interval) {
    auto* credits = A().ScrollingCredits1;
    Open();
    const std::vector<QObject*> running = RunningTimers();
    ASSERT_EQ(running.size(), 1u);
    EXPECT_EQ(running[0]->property("interval").toInt(), 50);
    const qint64 start = ClockTime();
    const int from = credits->Offset();
    AdvanceClock(1000);
    const int steps = from - credits->Offset();
    // One step moves the text by one pixel, so the offsets give the count. For 1000 ms at 50 each,
    // 20 steps are expected and 10 to 21 accepted: one more for a tick already due at the start,
    // fewer for ticks lost on a busy machine.
    const int expected = static_cast<int>((ClockTime() - start) / 50);
    EXPECT_LE(steps, expected + 1);
    EXPECT_GE(steps, expected / 2);
}

TEST_F(AboutWindow, shows_its_pictures_name_and_version_and_f1_does_nothing) {
    Open();
    EXPECT_EQ(A().Client()->size(), QSize(338, 312));
    EXPECT_TRUE(ProgramPictureShows());
    // The two pictures share one place, so swapping them moves nothing else in the window.
    EXPECT_EQ(A().Image3->geometry(), A().ProgramIcon->geometry());
    EXPECT_EQ(A().ProgramIcon->size(), QSize(97, 65));
    // Dividing by the device pixel ratio gives the size in logical pixels, the same on a scaled
    // display. It measures the picture itself, which is larger than the 97 x 65 control.
    const auto pictureSize = [](TImage* i) {
        return i->pixmap().size() / i->pixmap().devicePixelRatio();
    };
    EXPECT_EQ(pictureSize(A().ProgramIcon), QSize(176, 132));
    EXPECT_EQ(pictureSize(A().Image3), QSize(194, 130));
    EXPECT_EQ(A().Produktname->text(), "Pelmora");
    EXPECT_EQ(A().Version->text(), "Version 1.2");
    EXPECT_EQ(A().Copyright->text(), S(256, kEnglish));
    // Ids 755 and 756 have no text: no hint on the name or the notice.
    EXPECT_TRUE(A().Produktname->Hint().isEmpty());
    EXPECT_TRUE(A().Copyright->Hint().isEmpty());
    // German, English, French from left to right, each 32 x 32.
    EXPECT_LT(A().Image1->x(), A().Image2->x());
    EXPECT_LT(A().Image2->x(), A().Image4->x());
    for (TFlagImage* flag : {A().Image1, A().Image2, A().Image4})
        EXPECT_EQ(flag->size(), QSize(32, 32));
    EXPECT_EQ(A().ScrollingCredits1->size(), QSize(320, 62));
    EXPECT_EQ(A().ScrollingCredits1->width(), A().Panel1->width());
    EXPECT_FALSE(A().ScrollingCredits1->BackgroundImage().isNull());

    // Help is told to quit first, so that help found closed after F1 was not opened by the key,
    // whatever state it was in before.
    platform::HelpCommand(platform::kHelpQuit, 0);
    Press({{Qt::Key_F1, Qt::NoModifier}});
    EXPECT_FALSE(platform::CurrentHelp().open);
    EXPECT_EQ(platform::HelpContextAt(A().OKButton), 0);
}

}  // namespace
}  // namespace pelmora::testing
