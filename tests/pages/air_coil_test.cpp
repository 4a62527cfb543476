// The two solenoid groups of the air-coil page driven through their widgets.

#include <QAccessible>

#include "support/program_fixture.h"

namespace pelmora::testing {
namespace {

// Enters values as key strokes, so the page recalculates on the way to each final text and not
// just once at the end.
class AirCoilPage : public ProgramTest {
protected:
    void SetUp() override { Start("en_GB.UTF-8"); }

    // Turns, coil diameter and length of the inductance group.
    void Coil(const QString& N, const QString& D, const QString& l) {
        // The passes run while these lines type still use the old diameter or length. The labels
        // are settled only after the third input.
        Retype(F().Edit8, N);
        Retype(F().Edit9, D);
        Retype(F().Edit10, l);
    }
    // Wanted inductance in µH, coil diameter and length of the turns group.
    void Wanted(const QString& uH, const QString& D, const QString& l) {
        // The number is in µH only while the unit list stands on its starting entry.
        Retype(F().Edit14, uH);
        Retype(F().Edit15, D);
        Retype(F().Edit16, l);
    }
    static QStringList Texts(std::initializer_list<const char*> names) {
        QStringList t;
        for (const char* n : names) t << TextOf(n);
        return t;
    }
};

TEST_F(AirCoilPage, start_shows_xxx_with_the_units_of_the_display_switch) {
    const std::pair<const char*, const char*> expected[] = {
        {"Label104", "xxx"},     {"Label52", ""},     {"Label178", ""},    {"Label55", " cm"},
        {"Label179", " cm"},     {"Label109", " mm"}, {"Label110", " mm"}, {"Label57", "xxx"},
        {"Label62", " \u00b5H"}, {"Label63", " mm"},  {"Label64", " mm"},
    };
    ExpectTexts(expected);
    // isVisibleTo asks whether the label would show if its group did, so the window need not be
    // open.
    EXPECT_FALSE(F().Label241->isVisibleTo(F().GroupBox4));
    EXPECT_EQ(F().ComboBox11->currentText(), QString::fromUtf8("\u00b5H"));
}

TEST_F(AirCoilPage, inductance_from_turns_on_both_sides_of_a_ratio_of_one) {
    // Values and units are checked together because the unit follows the size of the result:
    // 403.734 nH, but 2.075 µH. A negative result stays in pH, so -613173.254 pH is about -0.613
    // µH, and zero is given in H.
    const struct {
        const char *N, *D, *l, *value, *unit;
    } cases[] = {
        {"10", "10", "20", "403.734", "nH"},          // r = 0.5
        {"10", "10", "10", "679.448", "nH"},          // r = 1: the short-ratio formula
        {"10", "10.0000001", "10", "679.446", "nH"},  // just above 1: the other one
        {"10", "20", "10", "2.075", "\u00b5H"},       // r = 2
        {"100", "10", "100", "9.463", "\u00b5H"},     // r = 0.1
        {"2.5", "10", "20", "25.233", "nH"},          // fractional turns
        {"10", "10", "-20", "-613173.254", "pH"},     // a negative ratio: no fault
        {"0", "10", "20", "0.000", "H"},
    };
    // Rows run on the same widgets without a reset, but each one replaces all three inputs and so
    // does not depend on the row before.
    for (const auto& c : cases) {
        Coil(c.N, c.D, c.l);
        EXPECT_EQ(TextOf("Label57"), c.value) << c.N << " " << c.D << " " << c.l;
        EXPECT_EQ(TextOf("Label62"), QString::fromUtf8(c.unit)) << c.N << " " << c.D << " " << c.l;
    }
    TakeErrors();  // the lone "-" on the way to "-20"
}

TEST_F(AirCoilPage, imperial_display_reads_the_same_texts_as_inches) {
    Coil("10", "10", "20");
    Wanted("1", "10", "20");
    // The switch keeps the typed digits and reads them in the other unit: 10 mm becomes 10 in.
    F().inchfootAWG1->trigger();
    EXPECT_EQ(F().Edit9->text(), "10");
    EXPECT_EQ(F().Edit10->text(), "20");
    EXPECT_EQ(TextOf("Label57"), "10.255");  // 25.4 times 403.734 nH
    EXPECT_EQ(TextOf("Label62"), QString::fromUtf8("\u00b5H"));
    // Turns shrink with the square root of the size: 15.7 in millimetres divided by the root of
    // 25.4, about 5.04, gives 3.1.
    EXPECT_EQ(TextOf("Label104"), "  3.1");

    Coil("10", "0.5", "1");
    // Half an inch by one inch has the ratio 0.5 of the 10 by 20 mm coil, so inductance grows with
    // length: 403.734 times 25.4 / 20 is 512.742 nH.
    EXPECT_EQ(TextOf("Label57"), "512.742");
    EXPECT_EQ(TextOf("Label62"), "nH");
}

TEST_F(AirCoilPage, turns_wire_length_and_pitch_write_their_own_units) {
    // Ten turns give 403.734 nH, so 1 µH takes 10 times the root of 1000 / 403.734, or 15.74
    // turns. The wire is 15.74 times pi times 10 mm, or 49.44 cm, and the pitch 20 mm / 15.74, or
    // 1.271 mm.
    Wanted("1", "10", "20");
    // A calculation writes "cm" without a blank while the display switch writes " cm", so the
    // exact text shows which of them wrote the label last.
    EXPECT_EQ(Texts({"Label104", "Label52", "Label55", "Label178", "Label179"}),
              QStringList({" 15.7", "49.44", "cm", "1.271", "mm"}));
    F().inchfootAWG1->trigger();
    Wanted("1", "0.5", "1");
    // The pitch is 1 in / 13.97, about 0.0716 in. Gauge 13 at 0.0720 in is just too thick, so 14
    // is the first to fit.
    EXPECT_EQ(Texts({"Label104", "Label52", "Label55", "Label178", "Label179"}),
              QStringList({" 14.0", "1.828", " ft", "14", " AWG"}));
    EXPECT_TRUE(F().Label241->isVisibleTo(F().GroupBox4));
    Retype(F().Edit16, "0.001");  // a pitch too fine for a gauge name
    EXPECT_EQ(TextOf("Label178"), "xxx");
    EXPECT_EQ(TextOf("Label179"), " AWG");
}

TEST_F(AirCoilPage, no_wanted_inductance_gives_no_turns_and_keeps_the_diameter_unit) {
    Wanted("1", "10", "20");
    Retype(F().Edit14, "0");
    // No turns need no wire, shown as 0.000 m. The pitch would be the length divided by zero,
    // hence "xxx", and its "mm" is left from the pass before.
    EXPECT_EQ(Texts({"Label104", "Label52", "Label55", "Label178", "Label179"}),
              QStringList({"  0.0", "0.000", "m", "xxx", "mm"}));
    F().inchfootAWG1->trigger();  // writes " ft" and " AWG", then the pass
    // " in" comes from the calculation, which overwrote the switch's " ft". " AWG" is the switch's
    // own text, since without a pitch the calculation leaves that unit alone.
    EXPECT_EQ(Texts({"Label104", "Label52", "Label55", "Label178", "Label179"}),
              QStringList({"  0.0", "0.000", " in", "xxx", " AWG"}));
}

TEST_F(AirCoilPage, a_zero_dimension_shows_xxx_and_keeps_the_units) {
    for (const char* zero : {"Edit15", "Edit16"}) {
        // Fills in good values again, so the second round tests its zero alone and there are
        // results that have to disappear.
        Wanted("1", "10", "20");
        Retype(F().findChild<TEdit*>(zero), "0");
        EXPECT_EQ(Texts({"Label104", "Label52", "Label55", "Label178", "Label179"}),
                  QStringList({"xxx", "", "cm", "", "mm"}))
            << zero;
    }
    for (const char* zero : {"Edit9", "Edit10"}) {
        // This coil gives 2.075 µH, so the unit expected below is the one left by a real result.
        // At start-up the label has a blank in front.
        Coil("10", "20", "10");
        // An emptied input counts as a zero dimension.
        Retype(F().findChild<TEdit*>(zero), "");
        EXPECT_EQ(Texts({"Label57", "Label62"}), QStringList({"xxx", QString::fromUtf8("\u00b5H")}))
            << zero;
    }
}

TEST_F(AirCoilPage, a_negative_quotient_has_no_turns_and_changes_no_label) {
    const auto group = {"Label104", "Label52", "Label55", "Label178", "Label179"};
    Wanted("1", "10", "20");
    const QStringList before = Texts(group);
    // The turns are a square root of inductance over size. Typing "-1" runs two passes: "-" is no
    // number, and -1 makes the root's argument negative. The first key replaces the old text
    // outright, as an empty input in between would have shown zero turns.
    Retype(F().Edit14, "-1");
    EXPECT_EQ(TakeErrors(), QStringList({QString("'-'") + kNotANumber, kInvalidOperation}));
    EXPECT_EQ(Texts(group), before);
    Retype(F().Edit14, "1");
    Retype(F().Edit16, "-20");
    // Three keys, three messages: "-" is no number, while -2 and -20 each give a negative
    // quotient.
    EXPECT_EQ(TakeErrors(),
              QStringList({QString("'-'") + kNotANumber, kInvalidOperation, kInvalidOperation}));
    EXPECT_EQ(Texts(group), before);
    // Both negative: a real root.
    Retype(F().Edit14, "-1");
    TakeErrors();
    // The signs cancel. Ten turns at length -20 give -613.173 nH, so -1 µH takes 10 times the root
    // of 1000 / 613.173, or 12.8 turns.
    EXPECT_EQ(TextOf("Label104"), " 12.8");
}

TEST_F(AirCoilPage, a_bad_number_in_the_last_input_read_leaves_its_group_as_it_was) {
    Wanted("1", "10", "20");
    Coil("10", "10", "20");
    const auto turns = {"Label104", "Label52", "Label55", "Label178", "Label179"};
    const QStringList turnsBefore = Texts(turns);
    // Type adds to the text already there, so the input reads "20x". The pass must read all its
    // inputs before it writes a label, or part of the group would change here.
    Type(F().Edit16, "x");
    EXPECT_EQ(TakeErrors(), QStringList({QString("'20x'") + kNotANumber}));
    EXPECT_EQ(Texts(turns), turnsBefore);
    Type(F().Edit10, "x");
    EXPECT_EQ(TakeErrors(), QStringList({QString("'20x'") + kNotANumber}));
    EXPECT_EQ(Texts({"Label57", "Label62"}), QStringList({"403.734", "nH"}));
    // The other group is not recomputed by either.
    EXPECT_EQ(Texts(turns), turnsBefore);
}

TEST_F(AirCoilPage, the_unit_list_scales_the_wanted_inductance) {
    Wanted("1000", "10", "20");
    // Turns grow with the square root of the inductance: 1000 times the 1 µH of 15.74 turns needs
    // 31.6 times as many, 497.7.
    EXPECT_EQ(TextOf("Label104"), "497.7");
    Pick(F().ComboBox11, "nH");
    EXPECT_EQ(TextOf("Label104"), " 15.7");
    Pick(F().ComboBox11, "H");
    // 1000 H is 10 to the power 9 times 1 µH, so the turns grow by its root, about 31623.
    EXPECT_EQ(TextOf("Label104"), "497682.6");
}

TEST_F(AirCoilPage, inputs_and_results_are_named_by_their_captions) {
    F().Deutsch1->trigger();
    // Screen readers get the caption as the input's name. "D" occurs in all three groups, so the
    // name alone does not tell those inputs apart.
    const std::pair<QWidget*, const char*> named[] = {
        {F().Edit14, "Induktivit\u00e4t"},
        {F().Edit15, "D"},
        {F().Edit16, "L\u00e4nge"},
        {F().Edit8, "Windungszahl"},
        {F().Edit9, "D"},
        {F().Edit10, "L\u00e4nge"},
        {F().ComboBox21, "D"},
        {F().Edit23, "L\u00e4nge"},
    };
    for (auto [w, name] : named)
        EXPECT_EQ(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name),
                  QString::fromUtf8(name))
            << w->objectName().toStdString();
    // The unit list and the results carry the caption as a description, not as a name.
    EXPECT_EQ(F().ComboBox11->accessibleDescription(), QString::fromUtf8("Induktivit\u00e4t"));
    EXPECT_EQ(F().Label104->accessibleDescription(), "Windungszahl");
    EXPECT_EQ(F().Label178->accessibleDescription(), "max. D (Draht)");
    EXPECT_EQ(F().Label57->accessibleDescription(), QString::fromUtf8("Induktivit\u00e4t"));
    // Changing the language again shows that the descriptions follow the captions and are not
    // fixed by the first switch.
    F().English1->trigger();
    EXPECT_EQ(F().Label52->accessibleDescription(), "Length (wire)");
    EXPECT_EQ(F().Label170->accessibleDescription(), "Inductance");
}

// Not built on AirCoilPage, whose SetUp would already start the program in en_GB.
class AirCoilKeys : public ProgramTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(AirCoilKeys, every_input_takes_either_decimal_key) {
    Start(GetParam());
    // Read after Start, which is what sets the separator for the locale.
    const QString sep = DecimalSep;
    TForm1& f = F();
    // The element type is spelled out because edits and a combo box share the list and no common
    // type could be deduced.
    for (QWidget* input : std::initializer_list<QWidget*>{
             f.Edit8, f.Edit9, f.Edit10, f.Edit14, f.Edit15, f.Edit16, f.Edit23, f.ComboBox21}) {
        for (const char* typed : {"1.5", "1,5"}) {
            Retype(input, typed);
            const QString shown = input == f.ComboBox21 ? f.ComboBox21->currentText()
                                                        : static_cast<TEdit*>(input)->text();
            // Either key must produce the locale's separator: "1.5" and "1,5" both end as "1.5" in
            // en_GB and as "1,5" in de_DE.
            EXPECT_EQ(shown, "1" + sep + "5") << input->objectName().toStdString() << " " << typed;
        }
    }
    // Covers the half-typed "1" with its separator too, which must not be reported as a bad
    // number.
    EXPECT_TRUE(TakeErrors().isEmpty());
    // 1.5 mm by 1.5 mm: (ln 4 - 0.75) × 0.3 nH.
    EXPECT_EQ(TextOf("Label170"), "  0.2");
}

// One locale with a point and one with a comma. Both are metric, which ComboBox21 needs to be a
// typed entry and not a gauge list.
INSTANTIATE_TEST_SUITE_P(Locales, AirCoilKeys, ::testing::Values("en_GB.UTF-8", "de_DE.UTF-8"),
                         LocaleTestName);

}  // namespace
}  // namespace pelmora::testing
