// The conversion window driven through its widgets.

#include "tools/form5.h"

#include <QAccessible>
#include <QTest>

#include "platform/help.h"
#include "support/program_fixture.h"

namespace pelmora::testing {
namespace {

// Starts each test with a fresh program in a locale whose decimal sign is the point, so numbers
// can be typed as they are written in the tables.
class Conversion : public ProgramTest {
protected:
    void SetUp() override { Start("en_GB.UTF-8"); }
    TForm5& W() { return *Form5; }
};

TEST_F(Conversion, starts_with_gauge_20_and_no_other_result) {
    TForm5& w = W();
    EXPECT_EQ(w.windowTitle(), " Metric Conversion");
    EXPECT_EQ(w.ComboBox1->currentText(), "in");
    EXPECT_EQ(w.ComboBox2->currentText(), "mm");
    // 44 entries fit the gauges 0000, 000, 00 and 0 followed by 1 to 40.
    EXPECT_EQ(w.ComboBox3->count(), 44);
    EXPECT_EQ(w.ComboBox3->itemText(0), "0000");
    EXPECT_EQ(w.ComboBox3->itemText(43), "40");
    EXPECT_EQ(w.ComboBox3->currentText(), "20");
    EXPECT_EQ(w.Label3->text(), "0.812");
    // Millimetres and inches are rounded separately: 0.031959 in is 0.81176 mm, which shows as
    // 0.812.
    EXPECT_EQ(w.Label13->text(), "0.031959 in");
    for (TLabel* l : {w.Label1, w.Label2, w.Label4}) EXPECT_EQ(l->text(), "");
    EXPECT_EQ(w.Label6->text(), "m");
    EXPECT_EQ(w.Label5->text(), "in");
}

TEST_F(Conversion, imperial_lengths_to_metric) {
    // The size of the result picks its metric unit: 39 in is 99.06 cm, while 40 in, 101.6 cm,
    // passes the metre and shows as 1.016 m. 2000 yd is 1828.8 m and shows as 1.829 km. The number
    // of decimals varies too, so the values are compared as text.
    const struct {
        const char *typed, *unit, *value, *shown;
    } cases[] = {
        {"1", "in", "2.54", "cm"},
        {"1", "ft", "30.48", "cm"},
        {"1", "yd", "91.44", "cm"},
        {"39", "in", "99.06", "cm"},
        {"40", "in", "1.016", "m"},
        {"100", "ft", "30.480", "m"},
        {"2000", "yd", "1.829", "km"},
        {"0.1", "in", "2.540", "mm"},
        {"0.01", "in", "0.254", "mm"},
        {"", "in", "0.000", "m"},
        {"-1", "in", "-25400000000.000", "pm"},
    };
    for (const auto& c : cases) {
        // The pick recomputes the row with the text of the case before; the typing that follows
        // gives the result that is checked.
        Pick(W().ComboBox1, c.unit);
        Retype(W().Edit1, c.typed);
        TakeErrors();  // the lone "-" on the way to a negative length
        EXPECT_EQ(W().Label1->text(), c.value) << c.typed << " " << c.unit;
        EXPECT_EQ(W().Label6->text(), c.shown) << c.typed << " " << c.unit;
    }
}

TEST_F(Conversion, metric_lengths_to_imperial) {
    // Here the result moves from inches to feet at 304.8 mm and to yards at 914.4 mm. The expected
    // units begin with a blank, unlike the metric ones above.
    const struct {
        const char *typed, *unit, *value, *shown;
    } cases[] = {
        {"100", "mm", "3.937", " in"},   {"1", "cm", "0.394", " in"},
        {"304.8", "mm", "1.000", " ft"}, {"500", "mm", "1.640", " ft"},
        {"914.4", "mm", "1.000", " yd"}, {"1", "m", "1.094", " yd"},
        {"", "mm", "0.000", " in"},      {"-100", "mm", "-3.937", " in"},
    };
    for (const auto& c : cases) {
        Pick(W().ComboBox2, c.unit);
        Retype(W().Edit2, c.typed);
        // Typing "-100" passes through a lone "-", which raises an error box; left unread, it
        // would fail the test in TearDown.
        TakeErrors();
        EXPECT_EQ(W().Label2->text(), c.value) << c.typed << " " << c.unit;
        EXPECT_EQ(W().Label5->text(), c.shown) << c.typed << " " << c.unit;
    }
}

TEST_F(Conversion, a_unit_pick_recomputes_its_row_only) {
    Retype(W().Edit1, "1");
    Retype(W().Edit2, "100");
    Pick(W().ComboBox1, "ft");
    // 1 ft is 30.48 cm, and the other row still shows 100 mm as 3.937 in.
    EXPECT_EQ(W().Label1->text(), "30.48");
    EXPECT_EQ(W().Label2->text(), "3.937");
    Pick(W().ComboBox2, "cm");
    // The typed 100 now counts as centimetres: 1 m is 1.094 yd, so value and unit both change.
    EXPECT_EQ(W().Label2->text(), "1.094");
    EXPECT_EQ(W().Label5->text(), " yd");
    EXPECT_EQ(W().Label1->text(), "30.48");
}

TEST_F(Conversion, gauges_to_diameters_in_millimetres_and_inches) {
    // Gauge 20 stands last, after 40 has replaced its results, so its values come from a pick and
    // are not left over from the start.
    const struct {
        const char *gauge, *mm, *inch;
    } cases[] = {
        {"0000", "11.686", "0.460079 in"}, {"0", "8.253", "0.324907 in"},
        {"10", "2.588", "0.101901 in"},    {"40", "0.080", "0.003144 in"},
        {"20", "0.812", "0.031959 in"},
    };
    for (const auto& c : cases) {
        Pick(W().ComboBox3, c.gauge);
        EXPECT_EQ(W().Label3->text(), c.mm) << c.gauge;
        EXPECT_EQ(W().Label13->text(), c.inch) << c.gauge;
    }
}

TEST_F(Conversion, fahrenheit_to_celsius_reads_a_lone_minus_as_zero) {
    // An empty input counts as 0 as well: (0 - 32) * 5 / 9 is -17.78, shown as -17.8. For 1e3 it
    // is 968 * 5 / 9, or 537.8.
    const struct {
        const char *typed, *celsius;
    } cases[] = {
        {"212", "100.0"}, {"32", "0.0"},  {"-40", "-40.0"}, {"98.6", "37.0"},
        {"", "-17.8"},    {"-", "-17.8"}, {"1e3", "537.8"},
    };
    for (const auto& c : cases) {
        Retype(W().Edit3, c.typed);
        EXPECT_EQ(W().Label4->text(), c.celsius) << c.typed;
    }
    // Covers the half-typed states as well: neither the "-" before "-40" nor the "1e" before "1e3"
    // may raise a box.
    EXPECT_EQ(TakeErrors(), QStringList{});
    // The lengths take no lone minus.
    for (TEdit* e : {W().Edit1, W().Edit2}) {
        Retype(e, "-");
        // One key gives exactly one box. Taking it also empties the list for the next input.
        EXPECT_EQ(TakeErrors(), QStringList{QString::fromUtf8("'-'") + kNotANumber});
    }
}

TEST_F(Conversion, a_bad_number_leaves_its_row_as_it_was) {
    // Gives each row a result of its own first, so that a cleared or recomputed label would be
    // noticed.
    Retype(W().Edit1, "40");
    Retype(W().Edit2, "500");
    Retype(W().Edit3, "212");
    const struct {
        TEdit* input;
        TLabel *value, *unit;
    } rows[] = {{W().Edit1, W().Label1, W().Label6},
                {W().Edit2, W().Label2, W().Label5},
                {W().Edit3, W().Label4, W().Label8}};
    for (const auto& r : rows) {
        const QString value = r.value->text(), unit = r.unit->text();
        r.input->setText("4o");  // as if pasted
        EXPECT_EQ(TakeErrors(), QStringList{QString::fromUtf8("'4o'") + kNotANumber});
        // The rejected text stays in the input; only the results keep their former state.
        EXPECT_EQ(r.input->text(), "4o");
        EXPECT_EQ(r.value->text(), value);
        EXPECT_EQ(r.unit->text(), unit);
    }
    // The loop compares each row only with itself. These checks, made while all three inputs hold
    // bad text, show that no row's error changed another, nor the gauge result.
    EXPECT_EQ(W().Label1->text(), "1.016");
    EXPECT_EQ(W().Label2->text(), "1.640");
    EXPECT_EQ(W().Label4->text(), "100.0");
    EXPECT_EQ(W().Label3->text(), "0.812");
}

TEST_F(Conversion, works_the_same_in_imperial_display_and_every_language) {
    Retype(W().Edit1, "1");
    // Switches the program's display while the conversion window has a value in it; 40 in must
    // still give 1.016 afterwards.
    F().inchfootAWG1->trigger();
    F().Francais1->trigger();
    EXPECT_EQ(W().windowTitle(), QString::fromUtf8(" Conversion M\u00e9trique"));
    EXPECT_EQ(W().GroupBox2->title(), " American Wire Gauge -> mm ");
    // The gauge picked at the start survives the change of language.
    EXPECT_EQ(W().ComboBox3->currentText(), "20");
    Retype(W().Edit1, "40");
    EXPECT_EQ(W().Label1->text(), "1.016");
    F().Deutsch1->trigger();
    EXPECT_EQ(W().windowTitle(), " Umrechnung Inch (Zoll) <-> Meter");
    EXPECT_EQ(W().GroupBox1->title(), " inch <-> meter ");
    // Nothing was retyped since the switch to German, so the result has to outlast it.
    EXPECT_EQ(W().Label1->text(), "1.016");
}

TEST_F(Conversion, lists_and_length_results_are_described_by_their_group_headings) {
    // The expected descriptions lack the blanks that surround the group titles, such as " inch <->
    // meter ".
    const std::pair<QWidget*, const char*> described[] = {
        {W().ComboBox1, "inch <-> meter"},
        {W().Label1, "inch <-> meter"},
        {W().ComboBox2, "inch <-> meter"},
        {W().Label2, "inch <-> meter"},
        {W().ComboBox3, "American Wire Gauge -> mm"},
    };
    // These two headings read the same in all three languages, so one table serves after each
    // switch.
    for (TMenuItem* language : {F().English1, F().Francais1, F().Deutsch1}) {
        language->trigger();
        for (auto [w, heading] : described)
            EXPECT_EQ(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description),
                      heading)
                << w->objectName().toStdString();
    }
    // The heading goes into the description only; the list's accessible name is still its current
    // entry.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(W().ComboBox1)->text(QAccessible::Name), "in");
}

TEST_F(Conversion, F1_anywhere_in_the_window_opens_its_topic) {
    // An input, a list and a label stand for the window. The help topic is looked up directly,
    // without sending the key.
    for (QWidget* w : {static_cast<QWidget*>(W().Edit3), static_cast<QWidget*>(W().ComboBox3),
                       static_cast<QWidget*>(W().Label13)})
        EXPECT_EQ(platform::HelpContextAt(w), 53) << w->objectName().toStdString();
}

// The same window in a locale whose decimal sign is the comma.
class ConversionComma : public ProgramTest {
protected:
    void SetUp() override { Start("fr_FR.UTF-8"); }
};

TEST_F(ConversionComma, every_input_takes_a_typed_point_as_the_comma_and_results_keep_the_point) {
    TForm5& w = *Form5;
    // Typed key by key, because it is the handling of keys that turns the point into a comma. The
    // units are those of the start, so 0.1 in gives 2.540 mm and 304.8 mm gives 1.000 ft.
    Type(w.Edit1, "0.1");
    Type(w.Edit2, "304.8");
    Type(w.Edit3, "98.6");
    EXPECT_EQ(w.Edit1->text(), "0,1");
    EXPECT_EQ(w.Edit2->text(), "304,8");
    EXPECT_EQ(w.Edit3->text(), "98,6");
    // The results keep the point although the inputs now show a comma.
    EXPECT_EQ(w.Label1->text(), "2.540");
    EXPECT_EQ(w.Label2->text(), "1.000");
    EXPECT_EQ(w.Label4->text(), "37.0");
    EXPECT_EQ(w.Label3->text(), "0.812");
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8(" Conversion M\u00e9trique"));
}

}  // namespace
}  // namespace pelmora::testing
