// The copper-resistance window driven through its widgets, in both display
// systems.

#include "tools/form4.h"

#include <QAccessible>
#include <QTest>

#include "platform/help.h"
#include "support/program_fixture.h"

namespace pelmora::testing {
namespace {

// Checks the copper-wire window in its metric and its imperial form. A change of length, diameter
// or gauge, or temperature starts a pass that writes the value, an SI prefix and a temperature
// notice, and places prefix and ohm sign behind the value. The menu items of the main window
// switch the display system, which rebuilds the unit list and the diameter box and clears the
// length. Fixtures differ only in the locale given to Start(), which also decides the system at
// the start. Messages pile up until TakeErrors() fetches them, so tests empty the queue before an
// exact comparison.
const QColor kLime(0, 255, 0), kYellow(255, 255, 0);

class CopperResistance : public ProgramTest {
protected:
    void SetUp() override { Start("en_GB.UTF-8"); }
    TForm4& W() { return *Form4; }

    // The diameter goes through the combo box, which takes free text in metric display only. The
    // three fields are typed in turn, so results on the way still use the old diameter or
    // temperature.
    void Wire(const char* metres, const char* mm, const char* celsius) {
        Retype(W().Edit1, metres);
        Retype(W().ComboBox2, mm);
        Retype(W().Edit3, celsius);
    }
    // Value, prefix (when shown) and ohm sign.
    QString Shown() {
        // The returned text ends with the prefix; the ohm sign in Label4 is not part of it.
        // isVisibleTo() asks whether the label would show along with its window, so it works even
        // if the window itself is hidden.
        QString s = W().Label3->text();
        if (W().Label9->isVisibleTo(&W())) s += " " + W().Label9->text();
        return s;
    }
    // The prefix 2 pixels right of the value and the ohm sign 2 pixels
    // right of the prefix, or of the value without one.
    void ExpectPlaced() {
        // Positions are worked out from the live label widths, so the check holds for any font.
        TForm4& w = W();
        const int valueEnd = w.Label3->x() + w.Label3->width() + 2;
        if (w.Label9->isVisibleTo(&w)) {
            EXPECT_EQ(w.Label9->x(), valueEnd);
            EXPECT_EQ(w.Label4->x(), w.Label9->x() + w.Label9->width() + 2);
        } else {
            EXPECT_EQ(w.Label4->x(), valueEnd);
        }
    }
};

TEST_F(CopperResistance, starts_metric_with_no_result) {
    TForm4& w = W();
    EXPECT_EQ(w.windowTitle(), " Resistance of Copper Wire");
    EXPECT_EQ(w.Label1->text(), "Length");
    EXPECT_EQ(w.Label5->text(), "Resistance");
    EXPECT_EQ(w.Label10->text(), "@");
    for (TLabel* l : {w.Label1, w.Label5, w.Label10}) EXPECT_EQ(l->Hint(), "");
    EXPECT_EQ(w.Label7->text(), " mm");
    EXPECT_FALSE(w.Label2->isVisibleTo(&w));
    EXPECT_EQ(w.ComboBox1->count(), 1);
    EXPECT_EQ(w.ComboBox1->currentText(), "m");
    EXPECT_EQ(w.ComboBox2->GetStyle(), TComboBox::Style::Simple);
    EXPECT_EQ(w.ComboBox2->count(), 0);
    // The background tells the two modes apart: lime for a typed metric diameter, yellow for the
    // imperial gauge list.
    EXPECT_EQ(w.ComboBox2->palette().color(QPalette::Base), kLime);
    EXPECT_EQ(w.Edit3->text(), "20");
    // The value is blank rather than "xxx", because no pass has run yet.
    EXPECT_EQ(w.Label3->text(), "");
    EXPECT_EQ(w.Label12->text(), "");
    EXPECT_FALSE(w.Label9->isVisibleTo(&w));
    ExpectPlaced();
    EXPECT_EQ(ImperialLengthUnits, (QStringList{"ft", "yd"}));
    EXPECT_EQ(MetricLengthUnits, QStringList{"m"});
    // The first change, with the diameter still empty
    Retype(w.Edit1, "1");
    EXPECT_EQ(w.Label3->text(), "xxx");
}

TEST_F(CopperResistance, metric_resistance_with_temperature) {
    const struct {
        // 1 m of 0.5 mm wire has a section of 0.19635 mm², and 0.0175 / 0.19635 gives 89.127
        // milliohms at 20 °C. The result changes linearly by 0.0038 per degree: at 100 °C the
        // factor is 1 + 80 · 0.0038 = 1.304, hence 116.221. An empty temperature or a lone "-"
        // counts as 0 °C, with factor 0.924.
        const char *m, *mm, *celsius, *shown;
    } cases[] = {
        {"1", "0.5", "20", "89.127 m"},
        {"1", "0.5", "100", "116.221 m"},
        {"1", "0.5", "-200", "14.617 m"},
        {"1", "0.5", "250", "167.024 m"},
        {"1", "0.5", "", "82.353 m"},
        {"1", "0.5", "-", "82.353 m"},
        {"100", "0.1", "20", "222.817"},
        {"10000", "0.1", "20", "22.282 k"},
        {"", "0.5", "20", "0.000"},
        {"0", "0.5", "20", "0.000"},
        {"-1", "0.5", "20", "-89126768131.461 p"},
    };
    for (const auto& c : cases) {
        Wire(c.m, c.mm, c.celsius);
        TakeErrors();  // the lone "-" on the way to a negative length
        EXPECT_EQ(Shown(), c.shown) << c.m << " m, " << c.mm << " mm, " << c.celsius;
        EXPECT_EQ(W().Label12->text(), "");
        ExpectPlaced();
    }
}

TEST_F(CopperResistance, a_temperature_outside_its_range_shows_a_notice_and_xxx) {
    Wire("1", "0.5", "20");
    const struct {
        // Both limits belong to the range: -200 and 250 compute, while -200.1 and 250.1 do not.
        // The valid rows after invalid ones also show that the notice is cleared again.
        const char *celsius, *notice, *shown;
    } cases[] = {
        {"-200.1", "t < -200 \u00b0C", "xxx m"},
        {"250", "", "167.024 m"},
        {"250.1", "t > 250 \u00b0C", "xxx m"},
        {"1e9", "t > 250 \u00b0C", "xxx m"},
        {"-200", "", "14.617 m"},
    };
    for (const auto& c : cases) {
        Retype(W().Edit3, c.celsius);
        TakeErrors();
        EXPECT_EQ(W().Label12->text(), QString::fromUtf8(c.notice)) << c.celsius;
        EXPECT_EQ(Shown(), c.shown) << c.celsius;
    }
    EXPECT_EQ(W().Label12->palette().color(QPalette::WindowText), QColor(Qt::red));
    // With no diameter as well, the notice still shows.
    Retype(W().Edit3, "300");
    Retype(W().ComboBox2, "");
    EXPECT_EQ(W().Label12->text(), QString::fromUtf8("t > 250 \u00b0C"));
    EXPECT_EQ(Shown(), "xxx m");
}

TEST_F(CopperResistance, no_diameter_shows_xxx_and_keeps_the_last_prefix) {
    Wire("1", "0.5", "20");
    EXPECT_EQ(Shown(), "89.127 m");
    // The position is taken after a real result. A pass that ends in "xxx" leaves the prefix and
    // the ohm sign where they were, although the value text has become narrower.
    const int ohm = W().Label4->x();
    for (const char* mm : {"", "0", "-0.5"}) {
        Retype(W().ComboBox2, mm);
        TakeErrors();
        EXPECT_EQ(Shown(), "xxx m") << mm;
        EXPECT_EQ(W().Label4->x(), ohm);
    }
}

TEST_F(CopperResistance, the_temperature_reads_a_lone_minus_as_zero_but_takes_no_key_filter) {
    Wire("1", "0.5", "-");
    // The temperature field accepts the lone minus without a message and computes for 0 °C: 89.127
    // · 0.924 = 82.353.
    EXPECT_EQ(TakeErrors(), QStringList{});
    EXPECT_EQ(Shown(), "82.353 m");
    // In the length and the diameter a lone "-" is no number.
    Retype(W().Edit1, "-");
    EXPECT_EQ(TakeErrors(), QStringList{QString::fromUtf8("'-'") + kNotANumber});
    Retype(W().Edit1, "1");
    Retype(W().ComboBox2, "-");
    EXPECT_EQ(TakeErrors(), QStringList{QString::fromUtf8("'-'") + kNotANumber});
    // The rejected diameter leaves the last result standing, which was computed with length 1 at 0
    // °C.
    EXPECT_EQ(Shown(), "82.353 m");
}

TEST_F(CopperResistance, a_bad_number_in_any_input_changes_no_label) {
    // A notice that a completed pass would clear, and a result it would
    // replace.
    const struct {
        // Two starting points are needed: one with a notice and "xxx", one with a clear notice and
        // a number, so that neither a clearing nor a rewrite can go unseen.
        const char *celsius, *notice, *shown;
    } before[] = {{"300", "t > 250 \u00b0C", "xxx m"}, {"20", "", "89.127 m"}};
    const struct {
        QWidget* input;
        // "1x" and "0.5x" begin with the value already entered, so the last valid keystroke
        // restores the expected labels before the bad one arrives. "abc" is bad from its first
        // character.
        const char* bad;
    } cases[] = {{W().Edit1, "1x"}, {W().ComboBox2, "0.5x"}, {W().Edit3, "abc"}};
    for (const auto& b : before) {
        for (const auto& c : cases) {
            Wire("1", "0.5", b.celsius);
            Retype(c.input, c.bad);
            const QStringList errors = TakeErrors();
            ASSERT_FALSE(errors.isEmpty()) << c.bad;
            // "abc" alone queues three messages, and retyping the fields after a bad row adds
            // more, so only the newest one is compared.
            EXPECT_EQ(errors.back(), "'" + QString::fromUtf8(c.bad) + "'" + kNotANumber);
            EXPECT_EQ(W().Label12->text(), QString::fromUtf8(b.notice)) << c.bad;
            EXPECT_EQ(Shown(), b.shown) << c.bad;
        }
    }
}

TEST_F(CopperResistance, imperial_display_takes_feet_or_yards_and_a_gauge) {
    TForm4& w = W();
    // A length and a visible prefix are set up first, so that the switch has something to clear
    // and to hide.
    Wire("1", "0.5", "20");
    F().inchfootAWG1->trigger();
    EXPECT_TRUE(w.Label2->isVisibleTo(&w));
    EXPECT_EQ(w.Label7->text(), " AWG");
    EXPECT_EQ(w.ComboBox1->count(), 2);
    EXPECT_EQ(w.ComboBox1->currentText(), "ft");
    EXPECT_EQ(w.ComboBox2->GetStyle(), TComboBox::Style::DropDownList);
    EXPECT_EQ(w.ComboBox2->count(), 44);
    EXPECT_EQ(w.ComboBox2->currentText(), "20");
    EXPECT_EQ(w.ComboBox2->palette().color(QPalette::Button), kYellow);
    // The length is cleared, which computes: gauge 20, no length.
    EXPECT_EQ(w.Edit1->text(), "");
    EXPECT_EQ(w.Edit3->text(), "20");
    // Shown() adds a visible prefix, so the bare "0.000" also says that the prefix of the earlier
    // 89.127 m is gone.
    EXPECT_EQ(Shown(), "0.000");

    Retype(w.Edit1, "10");
    // 10 ft are 3.048 m. A yard is three feet, so the same number in yards gives 3 · 103.062,
    // shown as 309.187 after rounding.
    EXPECT_EQ(Shown(), "103.062 m");
    Pick(w.ComboBox1, "yd");
    EXPECT_EQ(Shown(), "309.187 m");
    Pick(w.ComboBox2, "0000");
    EXPECT_EQ(Shown(), "1.492 m");
    Pick(w.ComboBox2, "40");
    EXPECT_EQ(Shown(), "31.955");
    ExpectPlaced();

    // Chosen again: back to "20" and feet, the length cleared.
    F().inchfootAWG1->trigger();
    EXPECT_EQ(w.ComboBox2->currentText(), "20");
    EXPECT_EQ(w.ComboBox1->currentText(), "ft");
    EXPECT_EQ(w.Edit1->text(), "");
    EXPECT_EQ(Shown(), "0.000");
}

TEST_F(CopperResistance, metric_after_imperial_starts_with_an_empty_typed_diameter) {
    TForm4& w = W();
    F().inchfootAWG1->trigger();
    Retype(w.Edit1, "10");
    F().mmcm1->trigger();
    EXPECT_FALSE(w.Label2->isVisibleTo(&w));
    EXPECT_EQ(w.Label7->text(), " mm");
    EXPECT_EQ(w.ComboBox1->count(), 1);
    EXPECT_EQ(w.ComboBox1->currentText(), "m");
    EXPECT_EQ(w.ComboBox2->GetStyle(), TComboBox::Style::Simple);
    EXPECT_EQ(w.ComboBox2->count(), 0);
    EXPECT_EQ(w.ComboBox2->currentText(), "");
    EXPECT_EQ(w.ComboBox2->palette().color(QPalette::Base), kLime);
    EXPECT_EQ(w.Edit1->text(), "");
    // The "m" is left from the 10 ft result. A pass with zero length and a gauge would have hidden
    // it, so the diameter must already be empty when the cleared length computes.
    EXPECT_EQ(Shown(), "xxx m");

    // Metric chosen again keeps a typed diameter and clears the length.
    Wire("1", "0.5", "20");
    F().mmcm1->trigger();
    EXPECT_EQ(w.ComboBox2->currentText(), "0.5");
    EXPECT_EQ(w.Edit1->text(), "");
    // With a valid diameter kept, the empty length counts as zero and yields a number, not "xxx".
    EXPECT_EQ(Shown(), "0.000");
    EXPECT_EQ(TakeErrors(), QStringList{});
}

TEST_F(CopperResistance, the_switch_shows_a_bad_kept_diameter_and_goes_on) {
    Wire("1", "0.5", "20");
    W().ComboBox2->setEditText("x");  // as if pasted
    TakeErrors();
    F().mmcm1->trigger();
    // Clearing the length starts one pass, which meets the kept "x" and reports it once. The fault
    // stays inside that pass, so the switch still clears the length and checks its menu item.
    EXPECT_EQ(TakeErrors(), QStringList{QString::fromUtf8("'x'") + kNotANumber});
    EXPECT_EQ(W().Edit1->text(), "");
    EXPECT_TRUE(F().mmcm1->Checked());
}

TEST_F(CopperResistance, the_typed_diameter_keeps_its_text_on_return) {
    Retype(W().ComboBox2, "0.5");
    // An editable QComboBox by default adds the typed text to its list on Return; the count of 0
    // guards against that.
    QTest::keyClick(W().ComboBox2, Qt::Key_Return);
    EXPECT_EQ(W().ComboBox2->count(), 0);
    EXPECT_EQ(W().ComboBox2->currentText(), "0.5");
}

TEST_F(CopperResistance, a_language_switch_relabels_without_recomputing) {
    Wire("1", "0.5", "20");
    {
        const QSignalBlocker quiet(W().Edit1);
        W().Edit1->setText("x");  // a recomputation would show its box
    }
    const struct {
        // The switch starts from English, so German comes first to force a change. "@" serves both
        // French and English, which makes "bei" the only step that alters Label10 away from it.
        TMenuItem* TForm1::*item;
        const char *title, *length, *resistance, *at;
    } cases[] = {
        {&TForm1::Deutsch1, " R Cu berechnen", "L\u00e4nge", "Widerstand", "bei"},
        {&TForm1::Francais1, " R\u00e9sistance de fil de cuivre", "Longueur", "R\u00e9sistance",
         "@"},
        {&TForm1::English1, " Resistance of Copper Wire", "Length", "Resistance", "@"},
    };
    for (const auto& c : cases) {
        (F().*c.item)->trigger();
        EXPECT_EQ(W().windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(W().Label1->text(), QString::fromUtf8(c.length));
        EXPECT_EQ(W().Label5->text(), QString::fromUtf8(c.resistance));
        EXPECT_EQ(W().Label10->text(), QString::fromUtf8(c.at));
        EXPECT_EQ(W().Label1->Hint(), "");
        // The symbol D and the degree unit are the same in the three languages and must survive
        // the switch.
        EXPECT_EQ(W().Label6->text(), "D");
        EXPECT_EQ(W().Label11->text(), QString::fromUtf8("\u00b0C"));
        EXPECT_EQ(Shown(), "89.127 m");
    }
}

TEST_F(CopperResistance, inputs_and_result_are_named_by_their_captions) {
    F().Deutsch1->trigger();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(W().Edit1)->text(QAccessible::Name),
              QString::fromUtf8("L\u00e4nge"));
    EXPECT_EQ(W().ComboBox1->accessibleDescription(), QString::fromUtf8("L\u00e4nge"));
    // The combo box is checked through its label relation. value(0) on an empty list gives a null
    // interface, so this expression needs the label to be attached to the box.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(W().ComboBox2)
                  ->relations(QAccessible::Label)
                  .value(0)
                  .first->text(QAccessible::Name),
              "D");
    EXPECT_EQ(W().Label3->accessibleDescription(), "Widerstand");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(W().Edit3)->text(QAccessible::Name),
              QString::fromUtf8("\u00b0C"));
}

TEST_F(CopperResistance, F1_anywhere_in_the_window_opens_its_topic) {
    // A text field, the combo box and a result label have to lead to the same topic as the window.
    for (QWidget* w : {static_cast<QWidget*>(W().Edit3), static_cast<QWidget*>(W().ComboBox2),
                       static_cast<QWidget*>(W().Label3)})
        EXPECT_EQ(platform::HelpContextAt(w), 52) << w->objectName().toStdString();
}

class CopperResistanceUS : public ProgramTest {
protected:
    void SetUp() override { Start("en_US.UTF-8"); }
};

TEST_F(CopperResistanceUS, starts_imperial_from_the_US_locale_without_computing) {
    TForm4& w = *Form4;
    EXPECT_TRUE(w.Label2->isVisibleTo(&w));
    EXPECT_EQ(w.Label7->text(), " AWG");
    EXPECT_EQ(w.ComboBox1->currentText(), "ft");
    EXPECT_EQ(w.ComboBox1->count(), 2);
    EXPECT_EQ(w.ComboBox2->count(), 44);
    EXPECT_EQ(w.ComboBox2->currentText(), "20");
    EXPECT_EQ(w.ComboBox2->palette().color(QPalette::Button), kYellow);
    // Unlike a switch through the menu, which clears the length and shows "0.000", the imperial
    // start runs no pass and leaves the value blank.
    EXPECT_EQ(w.Label3->text(), "");
    EXPECT_FALSE(w.Label9->isVisibleTo(&w));
    Retype(w.Edit1, "10");
    // Gauge 20 and feet are in force from the start, so 10 gives the same result as after a menu
    // switch.
    EXPECT_EQ(w.Label3->text(), "103.062");
    EXPECT_EQ(w.Label9->text(), "m");
}

class CopperResistanceComma : public ProgramTest {
protected:
    void SetUp() override { Start("de_DE.UTF-8"); }
};

TEST_F(CopperResistanceComma, length_and_diameter_take_a_typed_point_as_the_comma) {
    TForm4& w = *Form4;
    Type(w.Edit1, "1.5");
    EXPECT_EQ(w.Edit1->text(), "1,5");
    Type(w.ComboBox2, "0.5");
    EXPECT_EQ(w.ComboBox2->currentText(), "0,5");
    // 1.5 m is one and a half times the 89.127 milliohms of 1 m, and the result keeps its point in
    // this locale.
    EXPECT_EQ(w.Label3->text(), "133.690");
    // The temperature takes what is typed: a point is no number here.
    Retype(w.Edit3, "20.5");
    EXPECT_EQ(w.Edit3->text(), "20.5");
    // "2" and "20" are still numbers, so only the two texts holding the point are reported. The
    // pass at "20" restores 133.690 before they arrive.
    EXPECT_EQ(TakeErrors(), (QStringList{QString::fromUtf8("'20.'") + kNotANumber,
                                         QString::fromUtf8("'20.5'") + kNotANumber}));
    EXPECT_EQ(w.Label3->text(), "133.690");
    Retype(w.Edit3, "20,5");
    EXPECT_EQ(TakeErrors(), QStringList{});
    // Half a degree above 20 °C gives the factor 1 + 0.5 · 0.0038 = 1.0019, and 133.690 · 1.0019 =
    // 133.944.
    EXPECT_EQ(w.Label3->text(), "133.944");
    EXPECT_EQ(w.windowTitle(), " R Cu berechnen");
}

}  // namespace
}  // namespace pelmora::testing
