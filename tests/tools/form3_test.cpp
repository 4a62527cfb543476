// The AL and permeability window driven through its widgets.

#include "tools/form3.h"

#include <QAccessible>
#include <QTest>

#include "platform/help.h"
#include "support/program_fixture.h"

namespace pelmora::testing {
namespace {

// Checks the window that derives AL from turns and inductance, and the core parameters and µi from
// ring dimensions and a coating. A keystroke starts a pass, which reads the winding, writes AL,
// then reads the dimensions and writes the other four labels, so the place of a bad number decides
// which results may still change. Bad texts and arithmetic faults queue messages that TakeErrors()
// fetches and clears. Form3 exists for the tests only after Start(), called by the fixture or, in
// the locale test, by the test itself.
QString NotANumber(const char* text) {
    return "'" + QString::fromUtf8(text) + "'" + QString::fromUtf8(kNotANumber);
}

class AlWindow : public ProgramTest {
protected:
    void SetUp() override { Start("en_GB.UTF-8"); }

    TForm3& W() { return *Form3; }
    void Winding(const char* N, const char* L) {
        Retype(W().Edit1, N);
        Retype(W().Edit2, L);
    }
    // The fields are typed one after another and each keystroke computes, so the passes on the way
    // mix old and new dimensions. Only the labels after the last character belong to the given
    // set.
    void Dimensions(const char* od, const char* id, const char* h, const char* coating) {
        Retype(W().Edit3, od);
        Retype(W().Edit4, id);
        Retype(W().Edit5, h);
        Retype(W().Edit6, coating);
    }
    // AL, Ae, le, C1 and µi as shown.
    QStringList Results() {
        return {W().Label4->text(), W().Label1->text(), W().Label2->text(), W().Label3->text(),
                W().Label5->text()};
    }
};

TEST_F(AlWindow, start_shows_the_coating_default_and_xxx_everywhere) {
    EXPECT_EQ(W().Edit6->Text(), "0.00");
    for (TEdit* e : {W().Edit1, W().Edit2, W().Edit3, W().Edit4, W().Edit5})
        EXPECT_TRUE(e->Text().isEmpty());
    EXPECT_EQ(Results(), (QStringList{"xxx", "xxx", "xxx", "xxx", "xxx"}));
    EXPECT_EQ(W().windowTitle(), QString::fromUtf8(" Determine AL and \u00b5i"));
    EXPECT_EQ(W().Client()->size(), QSize(364, 201));
    EXPECT_EQ(platform::HelpContextAt(W().Edit3), 50);
}

TEST_F(AlWindow, worked_values_with_and_without_a_coating) {
    Winding("20", "10");
    Dimensions("12.7", "7.7", "4.83", "0");
    // AL is 10 µH / 20² = 25 nH. C1 is 2π / (4.83 · ln(12.7 / 7.7)) = 2.6, Ae is le / C1 = 30.7 /
    // 2.6 = 11.8, and µi is AL · C1 / µ0 = 51.7.
    EXPECT_EQ(Results(), (QStringList{"25.00", "11.8", "30.7", "2.6", "51.7"}));
    Retype(W().Edit6, "0.05");
    // The coating counts on both sides: Da' = 12.7 - 0.1 = 12.6, Di' = 7.7 + 0.1 = 7.8 and h' =
    // 4.83 - 0.1 = 4.73. The smaller section raises C1, and µi with it.
    EXPECT_EQ(Results(), (QStringList{"25.00", "11.1", "30.8", "2.8", "55.1"}));
    // A negative coating enlarges the magnetic dimensions.
    Retype(W().Edit6, "-0.05");
    TakeErrors();  // the lone "-" on the way
    EXPECT_EQ(Results(), (QStringList{"25.00", "12.5", "30.6", "2.4", "48.6"}));
}

TEST_F(AlWindow, AL_text_and_the_turns) {
    Dimensions("12.7", "7.7", "4.83", "0");
    const struct {
        // AL is padded to five characters, hence the space in " 5.00". The turns are squared, so
        // their sign drops out while that of L stays. Without turns AL is "xxx", yet µi is still
        // computed and shows 0.0.
        const char *N, *L, *AL, *mui;
    } cases[] = {
        {"20", "", " 0.00", "0.0"},     {"3", "10", "1111.11", "2298.7"},
        {"-20", "10", "25.00", "51.7"}, {"20", "-10", "-25.00", "-51.7"},
        {"", "10", "xxx", "0.0"},       {"0", "10", "xxx", "0.0"},
        {"10", "0.5", " 5.00", "10.3"},
    };
    for (const auto& c : cases) {
        Winding(c.N, c.L);
        TakeErrors();  // lone "-" signs on the way
        EXPECT_EQ(W().Label4->text(), c.AL) << c.N << " turns, " << c.L << " uH";
        EXPECT_EQ(W().Label5->text(), c.mui) << c.N << " turns, " << c.L << " uH";
        // Ae depends on the dimensions alone, so no winding may move it.
        EXPECT_EQ(W().Label1->text(), "11.8");
    }
}

TEST_F(AlWindow, without_a_proper_ring_the_parameters_show_xxx) {
    Winding("20", "10");
    const struct {
        // A ring needs 0 < Di' < Da' and h' > 0 after the coating is taken off. The row with "-5"
        // fails on the hole only: Da' = 6 and h' = 1, but Di' = -5 + 4 = -1.
        const char *od, *id, *h, *coating;
    } cases[] = {
        {"10", "10", "5", "0"},  {"10", "8", "5", "0.5"},  // Da' = Di' = 9
        {"20", "5", "5", "2.5"},                           // h' = 0
        {"10", "12", "5", "0"},  {"0", "5", "5", "0"},    {"10", "0", "5", "0"},
        {"10", "5", "0", "0"},   {"10", "-5", "5", "2"},  {"", "", "", "0"},
        {"10", "5", "5", "3"},  // the coating consumes Da'
    };
    for (const auto& c : cases) {
        Dimensions(c.od, c.id, c.h, c.coating);
        TakeErrors();
        // AL needs no ring and stays, while µi depends on C1 and falls to "xxx" with the rest.
        EXPECT_EQ(Results(), (QStringList{"25.00", "xxx", "xxx", "xxx", "xxx"}))
            << c.od << "/" << c.id << "/" << c.h << " coated " << c.coating;
    }
    // Just inside: Di' a little below Da'.
    Dimensions("10", "8", "5", "0.49");
    EXPECT_NE(W().Label1->text(), "xxx");
}

TEST_F(AlWindow, a_bad_number_ends_the_pass_at_its_read) {
    const QStringList before{"25.00", "11.8", "30.7", "2.6", "51.7"};
    // A bad winding text leaves all five; a bad dimension lets only AL
    // follow a change.
    const struct {
        // Members are named by pointer, so a row can pair the input that goes bad with another one
        // that is changed afterwards.
        TEdit* TForm3::*input;
        TEdit* TForm3::*change;
        const char* to;
        QStringList after;
    } cases[] = {
        {&TForm3::Edit1, &TForm3::Edit2, "20", before},
        {&TForm3::Edit2, &TForm3::Edit1, "10", before},
        {&TForm3::Edit3, &TForm3::Edit1, "10", {"100.00", "11.8", "30.7", "2.6", "51.7"}},
        {&TForm3::Edit4, &TForm3::Edit1, "10", {"100.00", "11.8", "30.7", "2.6", "51.7"}},
        {&TForm3::Edit5, &TForm3::Edit2, "20", {"50.00", "11.8", "30.7", "2.6", "51.7"}},
        {&TForm3::Edit6, &TForm3::Edit2, "20", {"50.00", "11.8", "30.7", "2.6", "51.7"}},
    };
    for (const auto& c : cases) {
        Winding("20", "10");
        Dimensions("12.7", "7.7", "4.83", "0");
        ASSERT_EQ(Results(), before);
        TEdit* input = W().*c.input;
        SCOPED_TRACE(input->objectName().toStdString());
        const QString good = input->Text();
        Retype(input, "x");
        EXPECT_EQ(TakeErrors(), QStringList{NotANumber("x")});
        Retype(W().*c.change, c.to);
        // The bad text is met again on each keystroke, so there are as many messages as characters
        // typed.
        EXPECT_EQ(TakeErrors().size(), static_cast<qsizetype>(QString(c.to).size()));
        EXPECT_EQ(Results(), c.after);
        // A bad text left behind would add messages while the next row is being typed and upset
        // its exact comparison.
        Retype(input, good);
    }
}

TEST_F(AlWindow, a_letter_after_a_complete_calculation_rewrites_only_AL) {
    Winding("20", "10");
    Dimensions("12.7", "7.7", "4.83", "0");
    // A marker text reveals a rewrite that would otherwise go unnoticed, because the recomputed
    // value would equal the old one.
    W().Label1->SetCaption("old");
    Type(W().Edit5, "a");
    EXPECT_EQ(TakeErrors(), QStringList{NotANumber("4.83a")});
    EXPECT_EQ(W().Label4->text(), "25.00");
    EXPECT_EQ(W().Label1->text(), "old");
}

TEST_F(AlWindow, values_at_the_ends_of_the_range_end_with_a_message) {
    const struct {
        // 1e3000 squared is 1e6000, beyond the largest 80-bit extended value of about 1.2e4932.
        // 1e-3000 squared is too small for that format and becomes zero, which then serves as
        // divisor. The messages are German even in this English locale.
        const char *N, *L, *od, *id, *h, *message;
    } cases[] = {
        {"1e3000", "1", "", "", "", "Gleitkomma\u00fcberlauf."},
        {"1e-3000", "1", "", "", "", "Gleitkommadivision durch Null."},
        {"1", "1", "1e4000", "1", "1e4000", "Gleitkomma\u00fcberlauf."},
        {"1", "1", "2e-2480", "1e-2480", "1e-2480", "Gleitkommadivision durch Null."},
    };
    for (const auto& c : cases) {
        // The coating is not cleared and keeps its start value. Emptying the fields one at a time
        // can itself raise messages from the last row's extremes, so the queue is dropped
        // afterwards.
        for (TEdit* e : {W().Edit1, W().Edit2, W().Edit3, W().Edit4, W().Edit5}) e->setText("");
        TakeErrors();
        W().Edit1->setText(c.N);
        W().Edit2->setText(c.L);
        W().Edit3->setText(c.od);
        W().Edit4->setText(c.id);
        W().Edit5->setText(c.h);
        const QStringList errors = TakeErrors();
        ASSERT_FALSE(errors.isEmpty()) << c.N << " " << c.od;
        // Each setText() that changes a field may fault on its own, so only the message of the
        // last pass is compared.
        EXPECT_EQ(errors.last(), QString::fromUtf8(c.message)) << c.N << " " << c.od;
    }
}

TEST_F(AlWindow, relabelling_follows_the_language_and_empties_the_hints) {
    // Hints are planted first, since a check for empty ones would otherwise pass without the
    // switch doing anything.
    W().Label6->SetHint("a|b");
    W().GroupBox1->SetHint("a|b");
    Winding("20", "10");
    // A switch does not recompute the window: a bad text shows no box.
    Retype(W().Edit5, "x");
    TakeErrors();
    const struct {
        TMenuItem* TForm1::*item;
        const char *caption, *turns, *wound, *coating, *group;
    } cases[] = {
        {&TForm1::Deutsch1, " AL und \u00b5i ermitteln", "Windungen", "gewickelt", "Beschichtung",
         " Magnetische Formkenngr\u00f6\u00dfen berechnen "},
        {&TForm1::Francais1, " D\u00e9termination de l'AL et l'\u00b5i", "Tours", "bobin\u00e9s",
         "Enrobage", " Calcul des param\u00e8tres du tore "},
        {&TForm1::English1, " Determine AL and \u00b5i", "Turns", "wound", "Coating",
         " Calculating core parameters "},
    };
    for (const auto& c : cases) {
        (F().*c.item)->trigger();
        EXPECT_EQ(W().windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(W().Label6->text(), QString::fromUtf8(c.turns));
        EXPECT_EQ(W().Label8->text(), QString::fromUtf8(c.wound));
        EXPECT_EQ(W().Label17->text(), QString::fromUtf8(c.coating));
        EXPECT_EQ(W().GroupBox1->title(), QString::fromUtf8(c.group));
        EXPECT_TRUE(W().Label6->Hint().isEmpty());
        EXPECT_TRUE(W().GroupBox1->Hint().isEmpty());
        // Untagged texts and results stay.
        EXPECT_EQ(W().Label15->text(), "h");
        EXPECT_EQ(W().Label25->text(), "AL = ");
        EXPECT_EQ(W().Label4->text(), "25.00");
        EXPECT_TRUE(TakeErrors().isEmpty());
    }
}

TEST_F(AlWindow, inputs_are_named_for_assistive_technology_by_their_headings) {
    F().English1->trigger();
    const std::pair<TEdit*, const char*> inputs[] = {
        {W().Edit1, "Turns"}, {W().Edit2, "Inductance"}, {W().Edit3, "OD"},
        {W().Edit4, "ID"},    {W().Edit5, "h"},          {W().Edit6, "Coating"},
    };
    for (auto [edit, name] : inputs) {
        // Qt keeps ownership of the returned interface, so it must not be deleted here.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(edit);
        EXPECT_EQ(a->text(QAccessible::Name), name) << edit->objectName().toStdString();
    }
    Winding("20", "10");
    EXPECT_EQ(W().Label4->accessibleDescription(), "AL = ");
}

TEST_F(AlWindow, tab_order_runs_through_the_six_inputs) {
    QWidget* w = W().Edit1;
    for (QWidget* next : {W().Edit2, W().Edit3, W().Edit4, W().Edit5, W().Edit6}) {
        // The focus chain also holds widgets that Tab skips, such as labels. The loop steps at
        // least once, to leave the current input, and then on to the next widget that accepts Tab.
        do w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
        EXPECT_EQ(w, next) << w->objectName().toStdString();
    }
}

class AlWindowInLocale : public ProgramTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(AlWindowInLocale, coating_default_and_typed_decimals_use_the_locale_separator) {
    // This fixture has no SetUp(), so Form3 and DecimalSep may be used only from here on.
    Start(GetParam());
    const bool comma = DecimalSep == u",";
    EXPECT_EQ(Form3->Edit6->Text(), comma ? "0,00" : "0.00");
    EXPECT_EQ(Form3->Label4->text(), "xxx");
    for (TEdit* e :
         {Form3->Edit1, Form3->Edit2, Form3->Edit3, Form3->Edit4, Form3->Edit5, Form3->Edit6}) {
        // Either separator is turned into the one of the locale, so a typed comma becomes a point
        // in en_US just as a point becomes a comma in de_DE.
        Retype(e, "1.5");
        EXPECT_EQ(e->Text(), comma ? "1,5" : "1.5");
        Retype(e, "1,5");
        EXPECT_EQ(e->Text(), comma ? "1,5" : "1.5");
    }
    EXPECT_TRUE(TakeErrors().isEmpty());
    // Results keep "." in every locale.
    Retype(Form3->Edit1, "20");
    Retype(Form3->Edit2, "10");
    EXPECT_EQ(Form3->Label4->text(), "25.00");
}

// googletest allows only letters, digits and underscores in the name of a parameterised test,
// which the raw locale strings break with "." and "-"; LocaleTestName supplies the names instead.
INSTANTIATE_TEST_SUITE_P(Locales, AlWindowInLocale,
                         ::testing::Values("de_DE.UTF-8", "fr_FR.UTF-8", "en_US.UTF-8"),
                         LocaleTestName);

}  // namespace
}  // namespace pelmora::testing
