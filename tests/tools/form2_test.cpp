// The resonant-circuit window driven through its widgets.

#include "tools/form2.h"

#include <QTest>

#include "platform/help.h"
#include "support/program_fixture.h"

namespace pelmora::testing {
namespace {

// Drives the resonant-circuit window as a user would, typing into its inputs, picking units and
// reading the result labels back. The three groups solve the same resonance relation for
// frequency, capacitance and inductance, and a changed text or unit starts a pass over its own
// group only. A pass that meets a bad number queues a message, which the tests fetch with
// TakeErrors(), and leaves the labels alone. Form2 is global and is used only after Start(), which
// the fixtures call in SetUp(), one with a point locale and one with a comma locale.
class ResonantCircuit : public ProgramTest {
protected:
    void SetUp() override { Start("en_GB.UTF-8"); }
    TForm2& W() { return *Form2; }

    // A group: its two inputs with their unit lists, and its result labels.
    struct Group {
        // G() fills these members by position. The pairs share a type, so swapping two of them
        // still compiles and pairs a text with the wrong unit list or label.
        TEdit *a, *b;
        TComboBox *aUnit, *bUnit;
        TLabel *value, *unit;
    };
    // Group 1 takes inductance and capacitance, group 2 inductance and frequency, group 3
    // capacitance and frequency. Any n other than 1 or 2 yields group 3.
    Group G(int n) {
        TForm2& w = W();
        switch (n) {
            case 1:
                return {w.Edit1, w.Edit2, w.ComboBox1, w.ComboBox2, w.Label1, w.Label2};
            case 2:
                return {w.Edit3, w.Edit4, w.ComboBox3, w.ComboBox4, w.Label3, w.Label4};
            default:
                return {w.Edit5, w.Edit6, w.ComboBox5, w.ComboBox6, w.Label5, w.Label6};
        }
    }
    // The units go first, so that the last keystroke of b makes the pass whose result the caller
    // reads. The picks before it still compute with texts left by an earlier call.
    void Enter(const Group& g, const char* a, const char* aUnit, const char* b, const char* bUnit) {
        Pick(g.aUnit, QString::fromUtf8(aUnit));
        Pick(g.bUnit, QString::fromUtf8(bUnit));
        Retype(g.a, a);
        Retype(g.b, b);
    }
    static QString Shown(const Group& g) { return g.value->text() + " " + g.unit->text(); }
};

TEST_F(ResonantCircuit, starts_with_its_units_and_no_results) {
    EXPECT_EQ(W().ComboBox1->currentText(), QString::fromUtf8("\u00b5H"));
    EXPECT_EQ(W().ComboBox3->currentText(), QString::fromUtf8("\u00b5H"));
    EXPECT_EQ(W().ComboBox2->currentText(), "pF");
    EXPECT_EQ(W().ComboBox5->currentText(), "pF");
    EXPECT_EQ(W().ComboBox4->currentText(), "kHz");
    EXPECT_EQ(W().ComboBox6->currentText(), "kHz");
    // An untouched window has blank values; "xxx" needs a change that starts a pass.
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(G(n).value->text(), "") << n;
    EXPECT_EQ(W().Label2->text(), "MHz");
    EXPECT_EQ(W().Label4->text(), "pF");
    EXPECT_EQ(W().Label6->text(), QString::fromUtf8("\u00b5H"));
    EXPECT_EQ(W().windowTitle(), " Calculating Resonant Circuits");
}

TEST_F(ResonantCircuit, each_group_computes_its_quantity_with_an_SI_prefix) {
    const struct {
        int group;
        // In the first row 10 µH times 100 pF is 1e-15, its root 3.162e-8, and 1 / (2π · 3.162e-8)
        // gives 5.033 MHz. Two negative inputs have the same product and so the same result, while
        // group 2 divides by its one negative input and keeps the sign.
        const char *a, *aUnit, *b, *bUnit, *shown;
    } cases[] = {
        {1, "10", "\u00b5H", "100", "pF", "5.033 MHz"},
        {1, "1", "mH", "1", "nF", "159.155 kHz"},
        {1, "1", "H", "1", "F", "159.155 mHz"},
        {1, "-10", "\u00b5H", "-100", "pF", "5.033 MHz"},
        {2, "10", "\u00b5H", "7", "MHz", "51.694 pF"},
        {2, "-10", "\u00b5H", "7", "MHz", "-51.694 pF"},
        // The square of a frequency in GHz is far beyond a 32-bit integer.
        {2, "1", "nH", "1", "GHz", "25.330 pF"},
        {3, "100", "pF", "7", "MHz", "5.169 \u00b5H"},
        {3, "1", "F", "1", "Hz", "25.330 mH"},
        {3, "1", "pF", "2", "GHz", "6.333 nH"},
    };
    for (const auto& c : cases) {
        const Group g = G(c.group);
        Enter(g, c.a, c.aUnit, c.b, c.bUnit);
        TakeErrors();  // the lone "-" on the way to a negative value
        EXPECT_EQ(Shown(g), QString::fromUtf8(c.shown)) << c.group << ": " << c.a << " " << c.b;
    }
}

TEST_F(ResonantCircuit, a_unit_pick_recomputes_from_the_typed_values) {
    const Group g = G(1);
    Enter(g, "10", "\u00b5H", "100", "pF");
    // 100 nF for 100 pF makes C a thousand times larger, so the frequency falls by the root of
    // 1000, from 5.033 MHz to 159.155 kHz. Picking nH afterwards cancels that exactly.
    Pick(W().ComboBox2, "nF");
    EXPECT_EQ(Shown(g), "159.155 kHz");
    Pick(W().ComboBox1, "nH");
    EXPECT_EQ(Shown(g), "5.033 MHz");
}

TEST_F(ResonantCircuit, a_zero_or_empty_input_shows_xxx_beside_the_last_unit) {
    const Group g = G(1);
    Retype(W().Edit1, "10");
    EXPECT_EQ(Shown(g), "xxx MHz");  // the start unit
    Retype(W().Edit2, "100");
    EXPECT_EQ(Shown(g), "5.033 MHz");
    Retype(W().Edit2, "");
    EXPECT_EQ(Shown(g), "xxx MHz");
    Retype(W().Edit2, "0.000");
    EXPECT_EQ(Shown(g), "xxx MHz");

    // Group 2 after a result in pF: the zero test is on the typed value.
    Enter(G(2), "10", "\u00b5H", "7", "MHz");
    Retype(W().Edit3, "0");
    EXPECT_EQ(Shown(G(2)), "xxx pF");
    Retype(W().Edit5, "100");
    EXPECT_EQ(Shown(G(3)), QString::fromUtf8("xxx \u00b5H"));
}

TEST_F(ResonantCircuit, a_negative_product_has_no_root_and_leaves_the_result) {
    const Group g = G(1);
    Enter(g, "1", "mH", "1", "nF");
    Retype(W().Edit1, "-10");
    // Each typed character starts a pass: "-" is no number, then "-1" and "-10" each make the
    // product negative, which gives the two invalid operations.
    EXPECT_EQ(TakeErrors(), (QStringList{QString::fromUtf8("'-'") + kNotANumber,
                                         QString::fromUtf8(kInvalidOperation),
                                         QString::fromUtf8(kInvalidOperation)}));
    EXPECT_EQ(Shown(g), "159.155 kHz");
    EXPECT_EQ(W().Edit1->text(), "-10");
}

TEST_F(ResonantCircuit, a_bad_number_in_any_input_ends_its_group_before_writing) {
    for (int n = 1; n <= 3; ++n) {
        const Group g = G(n);
        Enter(g, "10", n == 3 ? "pF" : "\u00b5H", "7", n == 1 ? "pF" : "MHz");
        const QString before = Shown(g);
        for (TEdit* input : {g.a, g.b}) {
            const QString typed = input->text();
            input->setText("1x");  // as if pasted
            EXPECT_EQ(TakeErrors(), QStringList{QString::fromUtf8("'1x'") + kNotANumber});
            EXPECT_EQ(Shown(g), before) << n;
            EXPECT_EQ(input->text(), "1x");
            // One character means one pass, hence exactly one message.
            Retype(g.b == input ? g.a : g.b, "5");  // the other input: still the same fault
            EXPECT_EQ(TakeErrors(), QStringList{QString::fromUtf8("'1x'") + kNotANumber});
            EXPECT_EQ(Shown(g), before);
            // Both inputs must go back to their first values, because the expected result is taken
            // once per group and has to hold for the second input as well.
            input->setText(typed);
            Retype(g.b == input ? g.a : g.b, g.b == input ? "10" : "7");
        }
    }
}

TEST_F(ResonantCircuit, the_groups_are_independent) {
    Enter(G(1), "10", "\u00b5H", "100", "pF");
    Enter(G(2), "10", "\u00b5H", "7", "MHz");
    W().Edit5->setText("x");
    EXPECT_EQ(TakeErrors().size(), 1);
    Retype(W().Edit1, "1");
    // Group 3 still holds the bad "x", so an empty list shows that a pass over group 1 does not
    // read it.
    EXPECT_EQ(TakeErrors(), QStringList{});
    EXPECT_EQ(Shown(G(1)), "15.915 MHz");
    EXPECT_EQ(Shown(G(2)), "51.694 pF");
    EXPECT_EQ(W().Label5->text(), "");
}

TEST_F(ResonantCircuit, a_language_switch_relabels_only_the_caption) {
    Enter(G(1), "10", "\u00b5H", "100", "pF");
    // A bad text left without a pass: a recomputation would show its box.
    {
        const QSignalBlocker quiet(W().Edit3);
        W().Edit3->setText("x");
    }
    const QString caption = W().GroupBox1->title();
    // The program starts in English, so German comes first and each step has to change the title.
    const std::pair<TMenuItem * TForm1::*, const char*> cases[] = {
        {&TForm1::Deutsch1, " Schwingkreis-Berechnung"},
        {&TForm1::Francais1, " Calcul de Circuits R\u00e9sonnants"},
        {&TForm1::English1, " Calculating Resonant Circuits"},
    };
    for (auto [item, title] : cases) {
        (F().*item)->trigger();
        EXPECT_EQ(W().windowTitle(), QString::fromUtf8(title));
        EXPECT_EQ(W().GroupBox1->title(), caption);
        EXPECT_EQ(Shown(G(1)), "5.033 MHz");
    }
}

TEST_F(ResonantCircuit, F1_anywhere_in_the_window_opens_its_topic) {
    // An input, a unit list and a plain label stand for the whole window: the topic has to be
    // found from a child widget.
    for (QWidget* w : {static_cast<QWidget*>(W().Edit4), static_cast<QWidget*>(W().ComboBox6),
                       static_cast<QWidget*>(W().Label1)})
        EXPECT_EQ(platform::HelpContextAt(w), 51) << w->objectName().toStdString();
}

class ResonantCircuitComma : public ProgramTest {
protected:
    void SetUp() override { Start("de_DE.UTF-8"); }
};

TEST_F(ResonantCircuitComma, every_input_takes_a_typed_point_as_the_comma) {
    TForm2& w = *Form2;
    for (TEdit* e : {w.Edit1, w.Edit2, w.Edit3, w.Edit4, w.Edit5, w.Edit6}) {
        Type(e, "2.5");
        EXPECT_EQ(e->text(), "2,5") << e->objectName().toStdString();
    }
    // The root of 2.5e-6 · 2.5e-12 is 2.5e-9, and 1 / (2π · 2.5e-9) is 63.662 MHz. The result
    // keeps its point although the inputs use a comma.
    EXPECT_EQ(w.Label1->text(), "63.662");  // 2.5 µH with 2.5 pF
    EXPECT_EQ(w.Label2->text(), "MHz");
    // Pasted past the filter, the point is no number here.
    w.Edit1->setText("2.5");
    EXPECT_EQ(TakeErrors(), QStringList{QString::fromUtf8("'2.5'") + kNotANumber});
}

}  // namespace
}  // namespace pelmora::testing
