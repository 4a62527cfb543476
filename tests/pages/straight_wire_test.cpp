// The straight-wire group of the air-coil page driven through its widgets.

#include <QTest>

#include "support/program_fixture.h"

namespace pelmora::testing {
namespace {

// Types a diameter and a length into the straight-wire widgets and compares the inductance label
// with worked values. A changed input, a click on the other skin-effect button or a language
// switch runs a pass that reads the diameter, then the length, and rewrites the label. A bad input
// ends the pass and leaves the label alone. Half-typed numbers can raise boxes too, so a test
// takes those before it checks later ones.
class StraightWire : public ProgramTest {
protected:
    void SetUp() override { Start("en_GB.UTF-8"); }
    void Wire(const QString& diameter, const QString& length) {
        Retype(F().ComboBox21, diameter);
        Retype(F().Edit23, length);
    }
    static void Click(QRadioButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
};

TEST_F(StraightWire, typed_millimetres_with_and_without_skin_effect) {
    EXPECT_TRUE(F().RadioButton1->Checked());
    Wire("1", "100");
    // With the length l in cm the value is 2l × (ln(4l/d) - 0.75), here 20 × (ln 400 - 0.75) =
    // 104.83. The skin-effect button puts 1 in place of 0.75: 20 × 4.991 = 99.83.
    EXPECT_EQ(TextOf("Label170"), "104.8");
    Click(F().RadioButton2);
    EXPECT_EQ(TextOf("Label170"), " 99.8");
    Click(F().RadioButton1);
    EXPECT_EQ(TextOf("Label170"), "104.8");
    EXPECT_EQ(TextOf("Label171"), " nH");
}

TEST_F(StraightWire, clicking_the_checked_button_runs_nothing) {
    Wire("1", "100");
    F().Edit23->blockSignals(true);
    F().Edit23->setText("200");  // a length the pass has not seen
    F().Edit23->blockSignals(false);
    // A pass here would show the value for 200 mm; only the next click, which changes the checked
    // button, picks up the hidden length.
    Click(F().RadioButton1);
    EXPECT_EQ(TextOf("Label170"), "104.8");
    Click(F().RadioButton2);
    EXPECT_EQ(TextOf("Label170"), "227.4");  // (ln 800 - 1) × 40
}

TEST_F(StraightWire, gauges_in_imperial_display) {
    F().inchfootAWG1->trigger();
    EXPECT_EQ(F().ComboBox21->currentText(), "20");
    const struct {
        const char *gauge, *inches, *even, *skin;
    } cases[] = {
        {"20", "4", "111.1", "106.0"},
        {"0000", "4", " 56.9", " 51.8"},  // 1.1686 cm
        {"40", "4", "158.2", "153.1"},
    };
    for (const auto& c : cases) {
        Pick(F().ComboBox21, c.gauge);
        Retype(F().Edit23, c.inches);
        Click(F().RadioButton1);
        EXPECT_EQ(TextOf("Label170"), c.even) << c.gauge;
        Click(F().RadioButton2);
        EXPECT_EQ(TextOf("Label170"), c.skin) << c.gauge;
    }
}

TEST_F(StraightWire, nothing_to_compute_shows_xxx) {
    const std::pair<const char*, const char*> cases[] = {
        {"1", ""}, {"1", "0"}, {"", "100"}, {"0", "100"}, {"-0", "100"},
    };
    for (auto [d, l] : cases) {
        // Puts a number in the label first, so the xxx must come from the second pair and not from
        // the previous case.
        Wire("1", "100");
        Wire(d, l);
        TakeErrors();  // a lone "-" on the way
        EXPECT_EQ(TextOf("Label170"), "xxx") << d << " by " << l;
    }
}

TEST_F(StraightWire, a_wire_shorter_than_about_half_its_diameter_is_negative) {
    // 4l/d is 2 and ln 2 = 0.693 lies below both 0.75 and 1, so the results are 1 × -0.057 and 1 ×
    // -0.307.
    Wire("10", "5");
    EXPECT_EQ(TextOf("Label170"), " -0.1");
    Click(F().RadioButton2);
    EXPECT_EQ(TextOf("Label170"), " -0.3");
    // Both negative: a positive ratio, a negative inductance.
    Wire("-1", "-100");
    TakeErrors();
    EXPECT_EQ(TextOf("Label170"), "-99.8");
}

TEST_F(StraightWire, opposite_signs_or_bad_text_keep_the_last_result) {
    Wire("1", "100");
    Retype(F().ComboBox21, "-1");
    // The first key replaces the old text, so the passes see "-" and then "-1", whose ratio has no
    // logarithm. An empty text in between would have left xxx.
    EXPECT_EQ(TakeErrors(), QStringList({QString("'-'") + kNotANumber, kInvalidOperation}));
    EXPECT_EQ(TextOf("Label170"), "104.8");
    Retype(F().ComboBox21, "1");
    Type(F().Edit23, "x");
    EXPECT_EQ(TakeErrors(), QStringList({QString("'100x'") + kNotANumber}));
    EXPECT_EQ(TextOf("Label170"), "104.8");
    // The length still holds "100x", but the box names only the diameter, which is read first.
    Type(F().ComboBox21, "y");
    EXPECT_EQ(TakeErrors(), QStringList({QString("'1y'") + kNotANumber}));
    EXPECT_EQ(TextOf("Label170"), "104.8");
}

TEST_F(StraightWire, a_language_switch_reruns_the_pass_on_the_same_inputs) {
    Wire("1", "100");
    Click(F().RadioButton2);
    const struct {
        TMenuItem* TForm1::*item;
        const char *without, *with;
    } cases[] = {
        {&TForm1::Deutsch1, "ohne Skin-Effekt", "mit Skin-Effekt"},
        {&TForm1::Francais1, "sans effet de peau", "avec effet de peau"},
        {&TForm1::English1, "without skin effect", "with skin effect"},
    };
    for (const auto& c : cases) {
        (F().*c.item)->trigger();
        EXPECT_EQ(F().RadioButton1->text(), c.without);
        EXPECT_EQ(F().RadioButton2->text(), c.with);
        EXPECT_TRUE(F().RadioButton2->Checked());
        EXPECT_EQ(TextOf("Label170"), " 99.8");
        EXPECT_EQ(TextOf("Label169"), " mm");
    }
    // A bad typed diameter stops the language switch at its first pass.
    F().ComboBox21->setEditText("z");
    F().Deutsch1->trigger();
    EXPECT_EQ(TakeErrors(), QStringList({QString("'z'") + kNotANumber}));
}

}  // namespace
}  // namespace pelmora::testing
