// Switching between metric and imperial display from the Units menu.

#include "support/program_fixture.h"
#include "support/rendering.h"
#include "tools/form4.h"

namespace pelmora::testing {
namespace {

const QColor kYellow(255, 255, 0);
const QColor kLime(0, 255, 0);

class DisplaySwitch : public ProgramTest {
protected:
    // Goes through the menu item, as a user's click does, so that its check mark and its handler
    // are exercised together.
    void Switch(bool imperial) { (imperial ? F().inchfootAWG1 : F().mmcm1)->trigger(); }

    // What every run of a handler leaves, on empty air-coil inputs.
    void ExpectDisplay(bool imperial) {
        TForm1& f = F();
        EXPECT_EQ(ImperialUnits, imperial);
        // The program's Checked() and Qt's isChecked() are compared separately, so that the two
        // can't drift apart unnoticed.
        EXPECT_EQ(f.inchfootAWG1->Checked(), imperial);
        EXPECT_EQ(f.inchfootAWG1->isChecked(), imperial);
        EXPECT_EQ(f.mmcm1->Checked(), !imperial);
        EXPECT_EQ(f.mmcm1->isChecked(), !imperial);
        const char* typed = imperial ? " in" : " mm";
        for (const char* name : {"Label109", "Label110", "Label63", "Label64", "Label172"})
            EXPECT_EQ(TextOf(name), typed) << name;
        EXPECT_EQ(TextOf("Label55"), imperial ? " ft" : " cm");
        EXPECT_EQ(TextOf("Label179"), imperial ? " AWG" : " cm");
        EXPECT_EQ(TextOf("Label169"), imperial ? " AWG" : " mm");
        // isVisibleTo asks whether the label would show if its group box did, so the answer
        // doesn't depend on which page or window is on screen.
        EXPECT_EQ(f.Label241->isVisibleTo(f.GroupBox4), imperial);
        EXPECT_EQ(f.Label246->isVisibleTo(f.GroupBox7), imperial);
        EXPECT_EQ(TextOf("Label104"), "xxx");
        EXPECT_EQ(TextOf("Label57"), "xxx");
        EXPECT_EQ(TextOf("Label62"), QString::fromUtf8(" \u00b5H"));
        // The straight wire: a gauge list on "20" or an empty typed entry,
        // and always an empty length.
        TComboBox* d = f.ComboBox21;
        EXPECT_EQ(d->isEditable(), !imperial);
        EXPECT_EQ(d->count(), imperial ? 44 : 0);
        if (imperial) {
            EXPECT_EQ(d->ItemIndex(), 23);
            EXPECT_EQ(d->currentText(), "20");
            EXPECT_EQ(d->itemText(0), "0000");
            EXPECT_EQ(d->itemText(43), "40");
        }
        // Which of the two roles fills the box depends on the style and on whether it is editable,
        // so both must carry the colour.
        EXPECT_EQ(d->palette().color(QPalette::Button), imperial ? kYellow : kLime);
        EXPECT_EQ(d->palette().color(QPalette::Base), imperial ? kYellow : kLime);
        EXPECT_TRUE(f.Edit23->text().isEmpty());
        EXPECT_EQ(TextOf("Label170"), "xxx");
    }
};

class DisplaySwitchFrom : public DisplaySwitch,
                          public ::testing::WithParamInterface<const char*> {};

TEST_P(DisplaySwitchFrom, both_handlers_in_every_order_leave_the_same_state) {
    Start(GetParam());
    // Kept in a local value as the starting point for the sequence below: false for en_GB, true
    // for en_US.
    const bool startImperial = USLocale;
    {
        SCOPED_TRACE("start-up");
        ExpectDisplay(startImperial);
    }
    // Every pair of consecutive choices occurs: on to off, off to on, and
    // each repeated.
    for (bool imperial :
         {!startImperial, !startImperial, startImperial, startImperial, !startImperial}) {
        // From en_GB the sequence is imperial, imperial, metric, metric, imperial. It ends on the
        // opposite of the start, which the language loop below relies on.
        Switch(imperial);
        SCOPED_TRACE(imperial ? "imperial" : "metric");
        ExpectDisplay(imperial);
    }
    // The unit captions carry no language.
    for (TMenuItem* language : {F().Deutsch1, F().Francais1}) {
        language->trigger();
        ExpectDisplay(!startImperial);
    }
}

INSTANTIATE_TEST_SUITE_P(StartUp, DisplaySwitchFrom,
                         ::testing::Values("en_GB.UTF-8", "en_US.UTF-8"), LocaleTestName);

TEST_F(DisplaySwitch, a_typed_diameter_survives_only_a_repeated_metric_choice) {
    Start("en_GB.UTF-8");
    Retype(F().ComboBox21, "1");
    Retype(F().Edit23, "100");
    // The results here agree with the straight-wire formula 2 · l · (ln(4 · l / d) − 0.75), in nH
    // with l and d in cm. For 100 mm of 1 mm wire this is 20 · (ln 400 − 0.75) = 104.8.
    EXPECT_EQ(TextOf("Label170"), "104.8");
    // The display is metric already. The repeated choice empties the length, hence "xxx", but
    // keeps the diameter, so typing the length again is enough to get 104.8 back.
    Switch(false);
    EXPECT_EQ(F().ComboBox21->currentText(), "1");
    EXPECT_EQ(TextOf("Label170"), "xxx");
    Retype(F().Edit23, "100");
    EXPECT_EQ(TextOf("Label170"), "104.8");

    Switch(true);
    Pick(F().ComboBox21, "0000");
    // The length now counts in inches: 4 in is 10.16 cm, and with the 11.68 mm of gauge 0000 the
    // formula gives 56.9.
    Retype(F().Edit23, "4");
    EXPECT_EQ(TextOf("Label170"), " 56.9");
    Switch(true);  // back on "20"
    EXPECT_EQ(F().ComboBox21->currentText(), "20");
    Retype(F().Edit23, "4");
    EXPECT_EQ(TextOf("Label170"), "111.1");
    Switch(false);  // no gauge name carries over
    EXPECT_EQ(F().ComboBox21->currentText(), "");
}

TEST_F(DisplaySwitch, the_typed_diameter_keeps_its_key_filter_and_change_event_across_switches) {
    Start("de_DE.UTF-8");
    // Leaves the metric display, returns to it and chooses it once more, so the typed entry has
    // been through both kinds of switch before it is used.
    for (bool imperial : {true, false, false}) Switch(imperial);
    // Type sends key presses, so the point passes the key filter and becomes the German separator.
    Type(F().ComboBox21, "1.5");
    EXPECT_EQ(F().ComboBox21->currentText(), "1,5");
    Type(F().Edit23, "100");
    // The thicker wire lowers the result: 20 · (ln(40 / 0.15) − 0.75) = 96.7.
    EXPECT_EQ(TextOf("Label170"), " 96.7");
    Retype(F().ComboBox21, "1");
    EXPECT_EQ(TextOf("Label170"), "104.8");
    // Return in the typed entry adds no entry.
    Type(F().ComboBox21, "\r");
    // An editable QComboBox with its default insert policy would add the typed text to its list on
    // Return.
    EXPECT_EQ(F().ComboBox21->count(), 0);
    Switch(true);
    Retype(F().Edit23, "4");
    Pick(F().ComboBox21, "0000");
    EXPECT_EQ(TextOf("Label170"), " 56.9");
}

TEST_F(DisplaySwitch, clearing_the_empty_length_still_runs_the_straight_wire) {
    Start("en_GB.UTF-8");
    Retype(F().ComboBox21, "1");
    Retype(F().Edit23, "100");
    // Empties the length beforehand, so that the switch replaces empty text with empty text. A
    // plain QLineEdit reports no change then, yet the calculation is expected to run.
    F().Edit23->setText(QString());
    // setEditText bypasses the key filter, which lets a text that is no number stay in the entry
    // until the switch reads it.
    F().ComboBox21->setEditText("q");  // kept by a repeated metric choice
    Switch(false);
    // Once from the clearing, once from the explicit run, which ends the
    // handler.
    const QString bad = QString("'q'") + kNotANumber;
    EXPECT_EQ(TakeErrors(), QStringList({bad, bad}));
    EXPECT_EQ(TextOf("Label170"), "xxx");
}

// Both diameter inputs as they show on screen in each display system: a
// lime typed entry without an arrow, or a yellow drop-down list.
TEST_F(DisplaySwitch, the_diameter_inputs_show_lime_typed_entries_and_yellow_lists) {
    Start("de_DE.UTF-8");
    auto expectShown = [this](bool imperial) {
        SCOPED_TRACE(imperial ? "imperial" : "metric");
        for (TComboBox* input : {F().ComboBox21, Form4->ComboBox2}) {
            SCOPED_TRACE(input->objectName().toStdString());
            const int w = input->width(), h = input->height();
            // The left half is edit area in either style; the right end is
            // where a list draws its arrow.
            const QRect edit(3, 3, w / 2 - 3, h - 6), arrow(w - 16, 3, 12, h - 6);
            const Look look = LookOf(input, edit);
            EXPECT_TRUE(Near(look.background, imperial ? kYellow : kLime))
                << look.background.name().toStdString();
            if (imperial)
                EXPECT_GT(PixelsUnlike(input, arrow, kYellow), 10);
            else
                EXPECT_EQ(PixelsUnlike(input, arrow, kLime), 0);
        }
    };
    expectShown(false);
    for (bool imperial : {true, false, true, true, false, false}) {
        (imperial ? F().inchfootAWG1 : F().mmcm1)->Click();
        expectShown(imperial);
    }
}

// A switch that breaks off halfway. The error raised in one pass ends the handler, so captions up
// to that step are new and later ones old.
struct StopCase {
    const char* locale;
    const char* input;  // a main-window input
    const char* text;   // set without a key press
    int stop;           // the step of the switch whose pass fails
    const char* error;
};

class DisplaySwitchStops : public DisplaySwitch, public ::testing::WithParamInterface<StopCase> {};

TEST_P(DisplaySwitchStops, at_the_page_that_fails_and_leaves_the_later_ones_as_they_were) {
    const StopCase& c = GetParam();
    Start(c.locale);
    const bool from = USLocale;
    const bool to = !from;
    // The metric entry starts empty and needs a diameter. The imperial list already stands on
    // "20".
    if (!from) Retype(F().ComboBox21, "1");
    Retype(F().Edit23, "4");
    const QString result = TextOf("Label170");
    // Valid air-coil numbers go in first, so that the input overwritten next is the only bad one.
    Retype(F().Edit14, "1");
    Retype(F().Edit15, "10");
    Retype(F().Edit16, "20");
    F().findChild<TEdit*>(c.input)->setText(c.text);
    // Drops the errors that setting the bad text may have raised itself, leaving only those of the
    // switch to count.
    TakeErrors();

    Switch(to);
    // Exactly one error: nothing after the failing pass runs and reports again.
    EXPECT_EQ(TakeErrors(), QStringList({QString::fromUtf8(c.error)}));
    const char* mm = " mm";
    const char* in = " in";
    // Gives the caption expected at a step. With stop 7 from metric, steps 3 and 7 read " in" and
    // step 8 still " mm", so a step changes its caption before its pass can fail.
    auto unit = [&](int step) { return c.stop >= step ? (to ? in : mm) : (to ? mm : in); };
    // The mode and its check mark change ahead of the passes, so they are new wherever the switch
    // stops.
    EXPECT_EQ(ImperialUnits, to);
    EXPECT_EQ(F().inchfootAWG1->Checked(), to);
    EXPECT_EQ(TextOf("Label10"), unit(3));
    EXPECT_EQ(TextOf("Label109"), unit(7));
    EXPECT_EQ(F().Label241->isVisibleTo(F().GroupBox4), c.stop >= 7 ? to : from);
    EXPECT_EQ(TextOf("Label63"), unit(8));
    // The straight wire comes after the last stop listed, so its captions, entry, length and
    // result must all be untouched.
    EXPECT_EQ(TextOf("Label172"), from ? in : mm);
    EXPECT_EQ(TextOf("Label169"), from ? " AWG" : mm);
    EXPECT_EQ(F().ComboBox21->isEditable(), !from);
    EXPECT_EQ(F().Edit23->text(), "4");
    EXPECT_EQ(TextOf("Label170"), result);
    if (to) {
        // Imperial display without a gauge list: no diameter, rather than
        // the typed millimetres taken for a gauge.
        Retype(F().Edit23, "5");
        EXPECT_EQ(TextOf("Label170"), "xxx");
    }
}

INSTANTIATE_TEST_SUITE_P(
    BadNumbers, DisplaySwitchStops,
    ::testing::Values(
        StopCase{"en_GB.UTF-8", "Edit1", "x", 3, "'x' ist kein g\u00fcltiger Gleitkommawert."},
        StopCase{"en_GB.UTF-8", "Edit15", "1..", 7, "'1..' ist kein g\u00fcltiger Gleitkommawert."},
        StopCase{"en_GB.UTF-8", "Edit14", "-1", 7, "Ung\u00fcltige Gleitkommaoperation."},
        StopCase{"en_GB.UTF-8", "Edit10", "--", 8, "'--' ist kein g\u00fcltiger Gleitkommawert."},
        StopCase{"en_US.UTF-8", "Edit16", "-", 7, "'-' ist kein g\u00fcltiger Gleitkommawert."},
        StopCase{"en_US.UTF-8", "Edit9", "1,5", 8, "'1,5' ist kein g\u00fcltiger Gleitkommawert."}),
    [](const ::testing::TestParamInfo<StopCase>& row) {
        return std::string(row.param.input) + "_from_" + (row.index < 4 ? "metric" : "imperial");
    });

}  // namespace
}  // namespace pelmora::testing
