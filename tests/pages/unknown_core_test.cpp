// The page of cores of unknown material driven through its widgets, and its
// copies from the AL and permeability window.

#include <QTest>

#include "support/program_fixture.h"
#include "tools/form3.h"

namespace pelmora::testing {
namespace {

// Builds the exact message text a failed number read shows: the offending input in quotes, then
// the shared suffix. Tests compare whole strings, so a change in quoting or spacing breaks every
// comparison made with it.
QString NotANumber(const char* text) {
    return "'" + QString::fromUtf8(text) + "'" + QString::fromUtf8(kNotANumber);
}

// Runs in a locale with "." as separator, so the literals typed here and the texts expected back
// can use the same notation. The helpers go through the widgets, which means a pass also runs on
// half-typed texts and may leave errors that a test has to take.
class UnknownCorePage : public ProgramTest {
protected:
    void SetUp() override { Start("en_GB.UTF-8"); }

    // AL in nH/N², inductance in µH, the three dimensions and the frequency
    // in MHz, typed.
    void Core(const QString& al, const QString& od, const QString& id, const QString& h) {
        Retype(F().Edit20, al);
        Retype(F().Edit6, od);
        Retype(F().Edit7, id);
        Retype(F().Edit21, h);
    }
    // The worked example: a T50-sized core of 25 nH/N², 10 µH at 7 MHz, and
    // 20 turns in the lower group.
    void WorkedExample() {
        // Expected values follow from these inputs. Turns: √(10000 nH / 25 nH) = 20. Wire: 7.7 ·
        // sin(π/20) / (1 + sin(π/20)) = 1.04 mm. Length: 20 · (2 · 4.83 + 12.7 − 7.7) mm = 29.32
        // cm, shown as 30. Reactance: 2π · 7 MHz · 10 µH = 439.823 Ω. Back from 20 turns: 20² · 25
        // nH = 10 µH.
        Core("25", "12.7", "7.7", "4.83");
        Retype(F().Edit4, "10");
        Retype(F().Edit27, "7");
        Retype(F().Edit5, "20");
    }
    // Asks for visibility relative to the tab sheet, so the answer depends on the label's own
    // hidden state and not on whether the page is the one currently on screen.
    bool Shown(QWidget* w) { return w->isVisibleTo(F().TabSheet4); }
};

TEST_F(UnknownCorePage, start_shows_xxx_for_the_geometry_and_zero_reactances) {
    const std::pair<const char*, const char*> expected[] = {
        {"Label49", "xxx"},    {"Label31", "xxx"},  {"Label43", "xxx"},
        {"Label167", " cm"},   {"Label166", " mm"}, {"Label233", "0.000"},
        {"Label236", "0.000"}, {"Label53", "H"},    {"Label50", "0.000"},
    };
    ExpectTexts(expected);
    EXPECT_FALSE(Shown(F().Label235));
    EXPECT_FALSE(Shown(F().Label239));
    EXPECT_FALSE(Shown(F().Label245));
    EXPECT_EQ(F().ComboBox7->Text(), QString::fromUtf8("nH/N\u00b2"));
    EXPECT_EQ(F().ComboBox8->Text(), QString::fromUtf8("\u00b5H"));
    EXPECT_EQ(F().ComboBox20->Text(), "MHz");
    // Empty inputs count as zero and raise no error, which is why the page can start with results
    // already in its labels.
    for (TEdit* e :
         {F().Edit4, F().Edit20, F().Edit6, F().Edit7, F().Edit21, F().Edit5, F().Edit27})
        EXPECT_TRUE(e->Text().isEmpty());
}

TEST_F(UnknownCorePage, worked_example_in_metric_and_imperial_display) {
    WorkedExample();
    EXPECT_EQ(TextOf("Label49"), "20");
    EXPECT_EQ(TextOf("Label31"), "1.04");
    EXPECT_EQ(TextOf("Label43"), " 30");
    EXPECT_EQ(TextOf("Label167"), " cm");
    EXPECT_EQ(TextOf("Label233"), "439.823");
    EXPECT_FALSE(Shown(F().Label235));
    // The unit label is placed from the width of the value before it, so its position has to
    // follow each change of the text; with the prefix label hidden it sits directly behind the
    // value.
    EXPECT_EQ(F().Label234->x(), F().Label233->x() + F().Label233->width() + 2);
    EXPECT_EQ(TextOf("Label50"), "10.000");
    EXPECT_EQ(TextOf("Label53"), QString::fromUtf8("\u00b5H"));
    EXPECT_EQ(TextOf("Label236"), "439.823");

    // 18 is the thickest gauge that still fits: AWG 18 is 1.024 mm against the 1.04 mm available,
    // AWG 17 is already 1.15 mm. The length is converted from the rounded 30 cm, 30 / 2.54 =
    // 11.811, and not from 29.32 cm.
    F().inchfootAWG1->trigger();
    EXPECT_EQ(TextOf("Label31"), "18");
    EXPECT_EQ(TextOf("Label166"), " AWG");
    EXPECT_TRUE(Shown(F().Label245));
    EXPECT_EQ(TextOf("Label43"), "11.811");
    EXPECT_EQ(TextOf("Label167"), " in");
    // The dimensions stay millimetres.
    EXPECT_EQ(TextOf("Label157"), " mm");
    EXPECT_EQ(TextOf("Label49"), "20");

    // Switching back must restore the metric texts exactly, so the conversion may not feed its
    // rounded imperial values into later passes.
    F().mmcm1->trigger();
    EXPECT_EQ(TextOf("Label31"), "1.04");
    EXPECT_EQ(TextOf("Label43"), " 30");
    EXPECT_EQ(TextOf("Label167"), " cm");
    EXPECT_FALSE(Shown(F().Label245));
}

TEST_F(UnknownCorePage, the_four_AL_units_describe_the_same_core) {
    WorkedExample();
    // Each row describes 25 nH/N²: 250 µH per (100 N)² is 250 µH / 10000. The row for unit 0 comes
    // last on purpose of state: the pick after the loop relies on 25 standing in the input.
    const struct {
        int unit;
        const char* al;
    } cases[] = {{1, "250"}, {2, "25000"}, {3, "25"}, {0, "25"}};
    for (const auto& c : cases) {
        // The pick already computes with the previous row's number in the new unit. Only the
        // retyped AL makes the two agree, so the labels are read after it.
        Pick(F().ComboBox7, c.unit);
        Retype(F().Edit20, c.al);
        SCOPED_TRACE(F().ComboBox7->Text().toStdString());
        EXPECT_EQ(TextOf("Label49"), "20");
        EXPECT_EQ(TextOf("Label31"), "1.04");
        EXPECT_EQ(TextOf("Label43"), " 30");
        EXPECT_EQ(TextOf("Label50"), "10.000");
        EXPECT_EQ(TextOf("Label53"), QString::fromUtf8("\u00b5H"));
    }
    // The unit list computes on the user's pick: 25 read in µH/(100 N)².
    Pick(F().ComboBox7, 1);
    EXPECT_EQ(TextOf("Label49"), "63");  // √(10 µH / 2.5 nH) = 63.2
}

TEST_F(UnknownCorePage, an_empty_AL_shows_xxx_turns_and_no_error) {
    WorkedExample();
    // With no AL the turns cannot be computed, yet the pass goes on with zero for the wire and
    // length. The upper reactance needs only inductance and frequency and therefore stays, while
    // the lower group falls to 0 H.
    Retype(F().Edit20, "");
    EXPECT_EQ(TextOf("Label49"), "xxx");
    EXPECT_EQ(TextOf("Label31"), "0.00");
    EXPECT_EQ(TextOf("Label43"), "  0");
    EXPECT_EQ(TextOf("Label233"), "439.823");  // still the wanted inductance's
    EXPECT_EQ(TextOf("Label50"), "0.000");
    EXPECT_EQ(TextOf("Label53"), "H");
    EXPECT_TRUE(F().Edit4->isEnabled());

    F().inchfootAWG1->trigger();
    EXPECT_EQ(TextOf("Label31"), "xxx");  // no gauge for a zero diameter
    EXPECT_EQ(TextOf("Label43"), "0.000");
    EXPECT_EQ(TextOf("Label167"), " in");
}

TEST_F(UnknownCorePage, only_a_proper_ring_has_wire_results) {
    WorkedExample();
    const struct {
        // Covers equal and swapped diameters, each dimension at zero, and negative values. -12.7
        // over -20 has the outer diameter larger than the inner, so only a check of the sign
        // rejects it. The last row reads as three zeros.
        const char *od, *id, *h;
    } invalid[] = {
        {"12.7", "12.7", "4.83"}, {"7.7", "12.7", "4.83"},
        {"0", "7.7", "4.83"},     {"12.7", "0", "4.83"},
        {"12.7", "7.7", "0"},     {"12.7", "7.7", "-4.83"},
        {"-12.7", "-20", "4.83"}, {"", "", ""},
    };
    for (const auto& c : invalid) {
        Core("25", c.od, c.id, c.h);
        TakeErrors();  // a lone "-" on the way
        SCOPED_TRACE(std::string(c.od) + "/" + c.id + "/" + c.h);
        EXPECT_EQ(TextOf("Label31"), "xxx");
        EXPECT_EQ(TextOf("Label43"), "xxx");
        // An invalid ring blanks the wire results only; turns, reactance and the lower group do
        // not depend on the dimensions and must still be computed.
        EXPECT_EQ(TextOf("Label49"), "20");
        EXPECT_EQ(TextOf("Label233"), "439.823");
        EXPECT_EQ(TextOf("Label50"), "10.000");
    }
    // A ring wall of 0.01 mm is enough: the rule is strictly Di < Da, with no minimum thickness.
    // 12.69 · 0.1564 / 1.1564 gives 1.72 mm.
    Core("25", "12.7", "12.69", "4.83");
    EXPECT_EQ(TextOf("Label31"), "1.72");
}

TEST_F(UnknownCorePage, imperial_length_unit_follows_the_length_also_behind_xxx) {
    F().inchfootAWG1->trigger();
    Retype(F().Edit4, "10");
    // 20 turns of (2 × 200 + 0) mm: 800 cm, shown in yards; Di = Da is no ring.
    Core("25", "1000", "1000", "200");
    EXPECT_EQ(TextOf("Label43"), "xxx");
    EXPECT_EQ(TextOf("Label167"), " yd");
    // 20 turns of 2 · 5 + 10 = 20 mm make 40 cm, and 40 / 30.48 = 1.312 ft.
    Core("25", "1000", "990", "5");  // 40 cm
    EXPECT_EQ(TextOf("Label43"), "1.312");
    EXPECT_EQ(TextOf("Label167"), " ft");
}

TEST_F(UnknownCorePage, wire_length_counts_a_started_hundredth_of_a_centimetre) {
    Retype(F().Edit4, "10");
    const struct {
        // Ten turns of 2h + 10 mm each. h = 5 gives 20 cm exactly; 5.025 gives 20.05 cm and goes
        // up to 21; 5.0025 gives 20.005 cm, an excess below a hundredth, and stays at 20. A plain
        // round-up would fail the last row.
        const char *h, *cm;
    } cases[] = {{"5", " 20"}, {"5.025", " 21"}, {"5.0025", " 20"}};
    for (const auto& c : cases) {
        Core("100", "20", "10", c.h);
        EXPECT_EQ(TextOf("Label49"), "10");
        EXPECT_EQ(TextOf("Label43"), c.cm) << c.h;
        EXPECT_EQ(TextOf("Label31"), "2.36");
    }
}

TEST_F(UnknownCorePage, reactance_prefix_comes_and_goes_with_the_frequency) {
    WorkedExample();
    // A thousandfold frequency leaves the digits alone and moves the factor into the prefix label,
    // which then stands between value and unit and pushes the unit to the right.
    Pick(F().ComboBox20, "GHz");
    EXPECT_EQ(TextOf("Label233"), "439.823");
    EXPECT_EQ(TextOf("Label235"), "k");
    EXPECT_TRUE(Shown(F().Label235));
    EXPECT_EQ(F().Label235->x(), F().Label233->x() + F().Label233->width() + 2);
    EXPECT_EQ(F().Label234->x(), F().Label235->x() + F().Label235->width() + 2);
    EXPECT_EQ(TextOf("Label239"), "k");
    EXPECT_TRUE(Shown(F().Label239));

    // A zero reactance has no prefix. Its label must be hidden and the unit moved back, or a gap
    // or a stale "k" would remain.
    Retype(F().Edit27, "0");
    for (const char* name : {"Label233", "Label236"}) EXPECT_EQ(TextOf(name), "0.000");
    EXPECT_FALSE(Shown(F().Label235));
    EXPECT_FALSE(Shown(F().Label239));
    EXPECT_EQ(F().Label234->x(), F().Label233->x() + F().Label233->width() + 2);
    EXPECT_EQ(F().Label238->x(), F().Label236->x() + F().Label236->width() + 2);
}

TEST_F(UnknownCorePage, AL_and_inductance_of_opposite_sign_change_no_label) {
    WorkedExample();
    Retype(F().Edit20, "-25");
    const QStringList errors = TakeErrors();
    // "-" first, then the roots of the negative quotients of -2 and -25
    EXPECT_EQ(errors, (QStringList{NotANumber("-"), QString::fromUtf8(kInvalidOperation),
                                   QString::fromUtf8(kInvalidOperation)}));
    // The old 20 also shows that typing replaces 25 by "-" without an empty text in between; an
    // empty AL would have run a pass and left "xxx" here.
    EXPECT_EQ(TextOf("Label49"), "20");
    EXPECT_EQ(TextOf("Label50"), "10.000");

    // A wanted inductance of 0 has 0 turns on any AL.
    Retype(F().Edit4, "0");
    EXPECT_TRUE(TakeErrors().isEmpty());
    EXPECT_EQ(TextOf("Label49"), "0");
    // Negative values fall into the lowest band.
    EXPECT_EQ(TextOf("Label50"), "-10000000.000");
    EXPECT_EQ(TextOf("Label53"), "pH");
}

TEST_F(UnknownCorePage, a_bad_number_ends_the_pass_at_its_read) {
    // With a bad text in one input, a change elsewhere rewrites what comes
    // before that input's read and nothing after it.
    const struct {
        // Members are named by pointer so that one table can pair the broken input with the
        // control whose change starts the pass. The rows together pin the order of reads: AL and
        // inductance before the turns, the dimensions before the wire results, then the frequency,
        // and the lower group's turns last.
        TEdit* TForm1::*input;
        TComboBox* TForm1::*change;
        int entry;
        std::vector<std::pair<const char*, const char*>> after;
    } cases[] = {
        {&TForm1::Edit20, &TForm1::ComboBox8, 0, {{"Label49", "20"}, {"Label233", "439.823"}}},
        {&TForm1::Edit4, &TForm1::ComboBox7, 1, {{"Label49", "20"}, {"Label50", "10.000"}}},
        // 2.5 nH/N²: the turns follow, the wire results keep those of 20.
        {&TForm1::Edit6, &TForm1::ComboBox7, 1, {{"Label49", "63"}, {"Label31", "1.04"}}},
        {&TForm1::Edit7, &TForm1::ComboBox7, 1, {{"Label49", "63"}, {"Label43", " 30"}}},
        {&TForm1::Edit21, &TForm1::ComboBox7, 1, {{"Label49", "63"}, {"Label50", "10.000"}}},
        // The wire follows the new turns; the lower group keeps 10 µH.
        {&TForm1::Edit27,
         &TForm1::ComboBox7,
         1,
         {{"Label31", "0.37"}, {"Label43", " 93"}, {"Label50", "10.000"}}},
        // 10 nH: one turn and a milliohm reactance; the lower group stays.
        {&TForm1::Edit5,
         &TForm1::ComboBox8,
         0,
         {{"Label49", "1"},
          {"Label233", "439.823"},
          {"Label235", "m"},
          {"Label50", "10.000"},
          {"Label53", "\u00b5H"},
          {"Label236", "439.823"}}},
    };
    for (const auto& c : cases) {
        // Earlier rows leave a different unit picked. Resetting both lists also makes each row's
        // pick a real change, since its entry differs from the one set here.
        Pick(F().ComboBox7, 0);
        Pick(F().ComboBox8, 1);
        WorkedExample();
        TEdit* input = F().*c.input;
        SCOPED_TRACE(input->objectName().toStdString());
        const QString good = input->Text();
        Retype(input, "x");
        EXPECT_EQ(TakeErrors(), QStringList{NotANumber("x")});
        // This starts a pass from a control that is itself valid. Exactly one box is expected,
        // because the pass stops at the first bad read.
        Pick(F().*c.change, c.entry);
        EXPECT_EQ(TakeErrors(), QStringList{NotANumber("x")});
        // Labels written before the bad read show new values and later ones keep the worked
        // example's. With Edit27 bad, 63 turns give 0.37 mm and 63 · 14.66 mm = 92.4 cm, shown as
        // 93, while 10 µH stays below.
        ExpectTexts(c.after);
        // The next row picks its units before it retypes the example, so a bad text left here
        // would raise boxes in those passes.
        Retype(input, good);
    }
}

TEST_F(UnknownCorePage, turns_beyond_32_bits_end_with_a_message) {
    Retype(F().Edit20, "1");
    Pick(F().ComboBox8, "H");
    // Sets the whole text at once, so a single pass runs and a single message is due. 1e30 H over
    // 1 nH asks for about 3.2e19 turns. The 0 below is what the empty inductance gave before.
    F().Edit4->setText("1e30");
    EXPECT_EQ(TakeErrors(), QStringList{QString::fromUtf8(kInvalidOperation)});
    EXPECT_EQ(TextOf("Label49"), "0");
    F().Edit4->setText("1e-6");
    // The page recovers on the next valid number: √(1000 nH / 1 nH) = 31.6, rounded to 32.
    EXPECT_EQ(TextOf("Label49"), "32");
}

TEST_F(UnknownCorePage, the_language_switch_relabels_the_page_but_does_not_recompute_it) {
    // The bad text acts as a detector: any pass would stop at it and show a box, so an empty error
    // list after the switch proves that none ran.
    Retype(F().Edit5, "x");
    TakeErrors();
    F().Francais1->trigger();
    EXPECT_TRUE(TakeErrors().isEmpty());
    EXPECT_EQ(TextOf("Label168"), "Valeur d'AL");
    EXPECT_EQ(F().BitBtn2->text(), "Dimensions depuis outils");
    EXPECT_EQ(F().GroupBox2->title(), " Calcul de l'inductance en fonction du nb de spires ");
    F().English1->trigger();
    EXPECT_TRUE(TakeErrors().isEmpty());
    EXPECT_EQ(TextOf("Label168"), "AL-Value");
    EXPECT_EQ(TextOf("Label159"), "max. D (wire)");
    EXPECT_EQ(F().BitBtn1->text(), "Copy AL from Tool");
    EXPECT_EQ(F().Edit20->toolTip(), "Enter AL-Value from datasheet ");
    EXPECT_EQ(F().Edit20->statusTip(), " Note AL-unit!");
    EXPECT_EQ(F().ComboBox7->toolTip(), "Select unit for AL-Value ");
    EXPECT_EQ(F().BitBtn1->toolTip(), "Enter AL-Value or copy from Tool");
    EXPECT_EQ(F().BitBtn2->toolTip(), "Enter dimensions or copy from Tool");
    EXPECT_TRUE(F().Label54->toolTip().isEmpty());
    EXPECT_EQ(F().ComboBox7->itemText(1), QString::fromUtf8("\u00b5H/(100 N)\u00b2"));
}

TEST_F(UnknownCorePage, tab_order_follows_the_inputs_then_the_buttons_then_the_frequency) {
    QWidget* const expected[] = {F().Edit4,   F().ComboBox8, F().Edit20, F().ComboBox7,
                                 F().Edit6,   F().Edit7,     F().Edit21, F().Edit5,
                                 F().BitBtn1, F().BitBtn2,   F().Edit27, F().ComboBox20};
    std::vector<QWidget*> chain;
    QWidget* w = F().Edit4;
    // The focus chain is circular and runs through the whole window, so the walk ends on returning
    // to its start and keeps only widgets of this page that Tab can reach. A new input on the page
    // has to be added to the expected list.
    do {
        if (F().TabSheet4->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus)) chain.push_back(w);
        w = w->nextInFocusChain();
    } while (w != F().Edit4);
    EXPECT_EQ(chain, std::vector<QWidget*>(std::begin(expected), std::end(expected)));
}

// The copy buttons, in a locale with "," and one with "." as separator.
class UnknownCoreCopies : public ProgramTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { Start(GetParam()); }
    bool Comma() const { return DecimalSep == u","; }
    // Replaces each point, which is right for texts with one separator. The copy button changes
    // only the first, so the test with "1.2.3" spells out both results instead of using this.
    QString Sep(QString s) const { return Comma() ? s.replace(u'.', u',') : s; }
    // Feeds the tool window a turns count and an inductance in µH, from which it shows the AL: 10
    // µH / 20² = 25 nH, and 2 µH / 20² = 5 nH.
    void TrialWinding(const char* N, const char* L) {
        Retype(Form3->Edit1, N);
        Retype(Form3->Edit2, L);
    }
};

TEST_P(UnknownCoreCopies, AL_button_takes_the_AL_in_nanohenry_with_the_locale_separator) {
    Retype(F().Edit4, "10");
    TrialWinding("20", "10");
    // The tool's label has a point in either locale, so the conversion to a comma must happen in
    // the copy.
    ASSERT_EQ(Form3->Label4->text(), "25.00");
    // Starts from another unit so that the return to the first entry is observable; the copied
    // number is in nH/N² and would be misread in the old one.
    Pick(F().ComboBox7, 3);
    F().BitBtn1->click();
    EXPECT_EQ(F().Edit20->Text(), Sep("25.00"));
    EXPECT_EQ(F().ComboBox7->ItemIndex(), 0);
    EXPECT_EQ(TextOf("Label49"), "20");

    // Leading blanks stay; the text still reads as a number.
    TrialWinding("20", "2");
    ASSERT_EQ(Form3->Label4->text(), " 5.00");
    F().BitBtn1->click();
    EXPECT_EQ(F().Edit20->Text(), Sep(" 5.00"));
    EXPECT_EQ(TextOf("Label49"), "45");  // √(10 µH / 5 nH) = 44.7

    // Without turns the tool has no AL and shows its placeholder, which must arrive as an empty
    // input and not as a text that fails to read.
    TrialWinding("", "10");
    ASSERT_EQ(Form3->Label4->text(), "xxx");
    F().BitBtn1->click();
    EXPECT_TRUE(F().Edit20->Text().isEmpty());
    EXPECT_EQ(TextOf("Label49"), "xxx");
}

TEST_P(UnknownCoreCopies, AL_button_turns_only_the_first_point_into_a_comma_locale_comma) {
    const struct {
        // Only the exact text "xxx" is turned into an empty input; with a trailing blank it is
        // copied as it stands and fails to read. The flag tells whether the one pass after the
        // click should succeed.
        const char *shown, *comma, *point;
        bool number;
    } cases[] = {
        {"25.00", "25,00", "25.00", true},  {"  7.5", "  7,5", "  7.5", true},
        {"1.2.3", "1,2.3", "1.2.3", false}, {"xxx", "", "", true},
        {"xxx ", "xxx ", "xxx ", false},    {"", "", "", true},
    };
    for (const auto& c : cases) {
        // Writes the caption directly, since the tool's own calculation would not produce most of
        // these texts.
        Form3->Label4->SetCaption(QString::fromUtf8(c.shown));
        F().BitBtn1->click();
        EXPECT_EQ(F().Edit20->Text(), QString::fromUtf8(Comma() ? c.comma : c.point)) << c.shown;
        EXPECT_EQ(TakeErrors().size(), c.number ? 0 : 1) << c.shown;
    }
}

TEST_P(UnknownCoreCopies, AL_button_recomputes_an_unchanged_text_in_the_first_unit) {
    TrialWinding("20", "10");
    Retype(F().Edit4, "10");
    Retype(F().Edit20, Sep("25.00"));
    Pick(F().ComboBox7, 1);  // 2.5 nH/N²
    ASSERT_EQ(TextOf("Label49"), "63");
    // Setting an identical text raises no change, so the button has to start the pass itself;
    // otherwise the 63 turns of the old unit would remain beside the new unit.
    F().BitBtn1->click();
    EXPECT_EQ(F().ComboBox7->ItemIndex(), 0);
    EXPECT_EQ(TextOf("Label49"), "20");
}

TEST_P(UnknownCoreCopies, AL_button_runs_the_pass_exactly_once) {
    // A bad turns text makes every pass show a box, so the boxes count the
    // passes.
    TrialWinding("20", "10");
    Retype(F().Edit5, "x");
    Pick(F().ComboBox7, 2);  // the button's return to nH/N² raises no event
    TakeErrors();
    // The two clicks take different routes, one through the change of the text and one without it.
    // Both must end in one pass, so a change to either can lose a pass or double it.
    F().BitBtn1->click();  // a new text
    EXPECT_EQ(TakeErrors(), QStringList{NotANumber("x")});
    F().BitBtn1->click();  // the same text again
    EXPECT_EQ(TakeErrors(), QStringList{NotANumber("x")});
}

TEST_P(UnknownCoreCopies, dimensions_button_copies_the_texts_as_typed_one_pass_per_change) {
    Retype(F().Edit20, "25");
    Retype(F().Edit4, "10");
    Retype(Form3->Edit3, "12.7");
    Retype(Form3->Edit4, "7.7");
    Retype(Form3->Edit5, "4.83");
    Retype(Form3->Edit6, "0.05");  // the coating is not taken over
    F().BitBtn2->click();
    EXPECT_EQ(F().Edit6->Text(), Sep("12.7"));
    EXPECT_EQ(F().Edit7->Text(), Sep("7.7"));
    EXPECT_EQ(F().Edit21->Text(), Sep("4.83"));
    EXPECT_EQ(TextOf("Label31"), "1.04");
    EXPECT_EQ(TextOf("Label43"), " 30");

    Retype(F().Edit5, "x");
    TakeErrors();
    // Each input runs a pass only when its text differs, and the bad turns text makes such passes
    // countable. All three already match here, so no box may appear.
    F().BitBtn2->click();  // nothing changes: no pass
    EXPECT_TRUE(TakeErrors().isEmpty());
    Retype(F().Edit7, "7");
    Retype(F().Edit21, "4");
    TakeErrors();
    F().BitBtn2->click();  // two inputs change: two passes
    EXPECT_EQ(TakeErrors().size(), 2);
    // Now all three differ from the tool's values, 1 against 12.7, 7.7 and 4.83, giving one pass
    // each.
    for (TEdit* e : {F().Edit6, F().Edit7, F().Edit21}) Retype(e, "1");
    TakeErrors();
    F().BitBtn2->click();
    EXPECT_EQ(TakeErrors().size(), 3);
}

TEST_P(UnknownCoreCopies, a_copied_non_number_shows_a_box_for_each_changed_input) {
    // Pasted past the key filter, "1,5" is no number in a dot locale and
    // "1.5" none in a comma locale.
    const QString bad = Comma() ? "1.5" : "1,5";
    for (TEdit* e : {Form3->Edit3, Form3->Edit4, Form3->Edit5}) e->setText(bad);
    TakeErrors();
    F().BitBtn2->click();
    const QString box = "'" + bad + "'" + QString::fromUtf8(kNotANumber);
    // The inputs start empty, so each copy is a change. The first bad text stops all three passes,
    // and as the texts are equal the boxes are too.
    EXPECT_EQ(TakeErrors(), (QStringList{box, box, box}));
    EXPECT_EQ(F().Edit21->Text(), bad);
}

TEST_P(UnknownCoreCopies, every_input_takes_either_decimal_key_as_the_locale_separator) {
    for (TEdit* e :
         {F().Edit4, F().Edit20, F().Edit6, F().Edit7, F().Edit21, F().Edit5, F().Edit27}) {
        Retype(e, "1.5");
        EXPECT_EQ(e->Text(), Sep("1.5")) << e->objectName().toStdString();
        Retype(e, "1,5");
        EXPECT_EQ(e->Text(), Sep("1.5")) << e->objectName().toStdString();
    }
    // Collected once for the whole loop, so it also covers the passes on half-typed texts such as
    // "1" with a bare separator, which must read as numbers.
    EXPECT_TRUE(TakeErrors().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Locales, UnknownCoreCopies,
                         ::testing::Values("de_DE.UTF-8", "en_GB.UTF-8"), LocaleTestName);

}  // namespace
}  // namespace pelmora::testing
