// The SIFERRIT page driven through its widgets.

#include <QFont>

#include "services/strings.h"
#include "support/program_fixture.h"

namespace pelmora::testing {
namespace {

// Both sizes are points converted at 96 dpi: 14 × 96 / 72 = 18.67 gives 19 pixels, and 10 × 96 /
// 72 = 13.33 gives 13.
constexpr int kOrderCodePixels = 19;     // 14 points
constexpr int kNotAvailablePixels = 13;  // 10 points

// Runs the SIFERRIT page in a locale with a decimal point. The page starts on R10 in N30, which
// the tests that pick no core depend on. An edit or a pick recomputes the whole page, writing the
// core's own data first and the results of the typed values after it.
class SiferritPage : public ProgramTest {
protected:
    void SetUp() override { Start("en_GB.UTF-8"); }

    // The size is picked before the material, so a pass may run for the new size in the old
    // material. From the start state, R2,5 passes through N30, which is not made.
    void Core(const char* size, const char* material) {
        Pick(F().ComboBox3, QString::fromUtf8(size));
        Pick(F().ComboBox4, material);
    }
    // Inductance in µH and frequency in MHz, typed.
    void Wind(const QString& microhenry, const QString& megahertz) {
        Retype(F().Edit11, microhenry);
        Retype(F().Edit12, megahertz);
    }
    // Asks about visibility relative to the tab sheet, so the answer holds even while another tab
    // is in front.
    bool Shown(QWidget* w) { return w->isVisibleTo(F().TabSheet3); }
};

TEST_F(SiferritPage, start_shows_the_R10_N30_core_with_empty_inputs) {
    ExpectTexts({{"Label77", "10.80"},
                 {"Label78", "5.25"},
                 {"Label79", "4.00"},
                 {"Label229", "4300"},
                 {"Label65", "1760"},
                 {"Label67", "B64290-L38-X830"},
                 {"Label154", "Broadband Transformer"},
                 {"Label155", "0-400 kHz"},
                 {"Label66", "0"},
                 {"Label80", "0.00"},
                 {"Label81", "  0"},
                 {"Label84", " cm"},
                 {"Label92", "0.000"},
                 {"Label98", "0.000"},
                 {"Label99", "H"},
                 {"Label100", "0.000"}});
    EXPECT_EQ(F().Label67->font().pixelSize(), kOrderCodePixels);
    EXPECT_TRUE(F().Edit11->isEnabled());
    EXPECT_FALSE(Shown(F().Label94));
    EXPECT_FALSE(Shown(F().Label243));

    // With no turns there is no wire gauge to name, so the imperial text is xxx where the metric
    // one was 0.00. The length stays a plain zero.
    F().inchfootAWG1->trigger();
    ExpectTexts({{"Label77", "0.433"},
                 {"Label78", "0.199"},
                 {"Label79", "0.195"},
                 {"Label89", " in"},
                 {"Label80", "xxx"},
                 {"Label85", " AWG"},
                 {"Label81", "0.000"},
                 {"Label84", " in"}});
    EXPECT_TRUE(Shown(F().Label243));
}

// √(100 µH / 1760 nH) = 7.54 gives 8 turns, and 2π × 1 MHz × 100 µH gives 628.319 Ω. The unit
// label sits two pixels behind the number because no prefix is shown.
TEST_F(SiferritPage, R10_N30_for_100_microhenry_at_1_megahertz) {
    Wind("100", "1");
    ExpectTexts({{"Label65", "1760"},
                 {"Label66", "8"},
                 {"Label80", "1.45"},
                 {"Label81", " 11"},
                 {"Label92", "628.319"}});
    EXPECT_FALSE(Shown(F().Label94));
    EXPECT_EQ(F().Label101->x(), F().Label92->x() + F().Label92->width() + 2);

    // Ten turns give 1760 nH × 100 = 176 µH, and at 1 MHz that is 1105.8 Ω, shown as 1.106 with
    // the prefix k.
    Retype(F().Edit13, "10");
    ExpectTexts(
        {{"Label98", "176.000"}, {"Label99", "\u00b5H"}, {"Label100", "1.106"}, {"Label71", "k"}});
    EXPECT_TRUE(F().Label71->isVisibleTo(F().GroupBox5));

    // Imperial display shows the stored inch texts, even where they disagree
    // with the millimetres, and converts the rounded-up centimetres.
    F().inchfootAWG1->trigger();
    // 10.80 mm would convert to 0.425, but the stored text is 0.433. The wire length does come
    // from a conversion: 11 cm / 2.54 = 4.331 in.
    ExpectTexts({{"Label77", "0.433"},
                 {"Label78", "0.199"},
                 {"Label79", "0.195"},
                 {"Label80", "15"},
                 {"Label81", "4.331"},
                 {"Label84", " in"}});
    Pick(F().ComboBox3, "R25/10");
    EXPECT_EQ(TextOf("Label77"), "1.043");  // 26.8 mm would be 1.055

    // Switching back must bring the millimetre texts unchanged, not values converted from the inch
    // texts.
    F().mmcm1->trigger();
    EXPECT_EQ(TextOf("Label84"), " cm");
    EXPECT_EQ(TextOf("Label77"), "26.80");
}

// The code joins a part for the size with a suffix for the material. The suffix is the material's
// number except for N30, which becomes X830. Permeability and range follow the material alone,
// while AL needs both. AL is padded to four characters and may grow to five, as in 10100.
TEST_F(SiferritPage, every_size_and_material_makes_its_ordering_code) {
    const struct {
        const char *size, *material, *code, *al, *mui, *range;
    } cases[] = {
        {"R2,5", "K10", "B64290-P35-X10", "  70", "700", "0-1 MHz"},
        {"R2,5", "T46", "B64290-P35-X46", "1530", "15000", "0-20 kHz"},
        {"R2,5", "T55", "B64290-P35-X55", " 410", "4000", "0-500 kHz"},
        {"R4", "N30", "B64290-P36-X830", " 700", "4300", "0-400 kHz"},
        {"R4", "T56", "B64290-P36-X56", "3250", "20000", "0-10 kHz"},
        {"R6,3", "T38", "B64290-P37-X38", "2530", "10000", "0-150 kHz"},
        {"R10", "N87", "B64290-L38-X87", " 900", "2200", "25-500 kHz"},
        {"R12,5", "T35", "B64290-L44-X35", "3060", "6000", "0-200 kHz"},
        {"R16", "T37", "B64290-L45-X37", "4190", "6500", "0-350 kHz"},
        {"R20/7", "T65", "B64290-L632-X65", "5050", "5000", "0-300 kHz"},
        {"R22", "N30", "B64290-L638-X830", "2610", "4300", "0-400 kHz"},
        {"R25/10", "T38", "B64290-L618-X38", "9100", "10000", "0-150 kHz"},
        {"R34/10", "N87", "B64290-L58-X87", "2230", "2200", "25-500 kHz"},
        {"R34/12,5", "T38", "B64290-L48-X38", "10100", "10000", "0-150 kHz"},
        {"R36", "T37", "B64290-L674-X37", "8000", "6500", "0-350 kHz"},
        {"R40", "T65", "B64290-L659-X65", "8200", "5000", "0-300 kHz"},
        {"R42", "N87", "B64290-L22-X87", "2560", "2200", "25-500 kHz"},
        {"R50", "T37", "B64290-L82-X37", "12000", "6500", "0-350 kHz"},
        {"R58", "T65", "B64290-L40-X65", "6250", "5000", "0-300 kHz"},
        {"R100", "N87", "B64290-L84-X87", "2880", "2200", "25-500 kHz"},
        {"R140", "N30", "B64290-A705-X830", "6200", "4300", "0-400 kHz"},
        {"R200", "N30", "B64290-A711-X830", "5500", "4300", "0-400 kHz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.size) + " " + c.material);
        Core(c.size, c.material);
        ExpectTexts(
            {{"Label67", c.code}, {"Label65", c.al}, {"Label229", c.mui}, {"Label155", c.range}});
        // The first case reaches its core through R2,5 in N30, which shows the smaller notice, so
        // this also checks that the large font comes back.
        EXPECT_EQ(F().Label67->font().pixelSize(), kOrderCodePixels);
        EXPECT_TRUE(F().Label67->Hint().isEmpty());
    }
}

// The language is switched before the core is picked, so the notice is written in the new
// language. Permeability stays at 4300 because it belongs to the material, while all results that
// need an AL go to zero. The typed 100 is kept in the disabled input and gives 10 turns as soon as
// T38 makes the core available.
TEST_F(SiferritPage, a_core_not_made_shows_the_notice_in_the_interface_language) {
    Retype(F().Edit11, "100");
    const struct {
        TMenuItem* TForm1::*item;
        const char* notice;
    } cases[] = {
        {&TForm1::English1, "This type is not available!"},
        {&TForm1::Deutsch1, "Dieser Typ ist nicht verf\u00fcgbar!"},
        {&TForm1::Francais1, "Ce type n'est pas disponible!"},
    };
    for (const auto& c : cases) {
        (F().*c.item)->trigger();
        Core("R2,5", "N30");
        SCOPED_TRACE(c.notice);
        ExpectTexts({{"Label65", "   0"},
                     {"Label67", c.notice},
                     {"Label154", ""},
                     {"Label155", ""},
                     {"Label229", "4300"},
                     {"Label66", "0"},
                     {"Label80", "0.00"},
                     {"Label81", "  0"},
                     {"Label92", "0.000"}});
        EXPECT_EQ(F().Label67->font().pixelSize(), kNotAvailablePixels);
        EXPECT_TRUE(F().Label67->Hint().isEmpty());
        EXPECT_FALSE(F().Edit11->isEnabled());
        EXPECT_EQ(F().Edit11->text(), "100");

        Pick(F().ComboBox4, "T38");
        ExpectTexts({{"Label67", "B64290-P35-X38"}, {"Label155", "0-150 kHz"}, {"Label66", "10"}});
        EXPECT_EQ(F().Label67->font().pixelSize(), kOrderCodePixels);
        EXPECT_TRUE(F().Edit11->isEnabled());
    }
}

// Code and range are taken before the switches and compared after each one, so a switch that
// touched them would show up. The French text for K10 ends in a space that belongs to the string.
TEST_F(SiferritPage, a_language_switch_rewrites_the_application_and_nothing_else) {
    const struct {
        const char* material;
        const char *german, *english, *french;
    } cases[] = {
        {"N87", "Leistungs\u00fcbertrager", "Power Transformer", "Transfo de puissance"},
        {"T38", "Breitband\u00fcbertrager", "Broadband Transformer", "Transfo large band"},
    };
    for (const auto& c : cases) {
        Core("R2,5", "K10");
        F().Francais1->trigger();
        EXPECT_EQ(TextOf("Label154"), QString::fromUtf8("Circuit r\u00e9sonnant "));
        Core("R16", c.material);
        const QString code = TextOf("Label67");
        const QString range = TextOf("Label155");
        const std::pair<TMenuItem * TForm1::*, const char*> languages[] = {
            {&TForm1::Deutsch1, c.german},
            {&TForm1::English1, c.english},
            {&TForm1::Francais1, c.french}};
        for (auto [item, application] : languages) {
            (F().*item)->trigger();
            EXPECT_EQ(TextOf("Label154"), QString::fromUtf8(application));
            EXPECT_EQ(TextOf("Label67"), code);
            EXPECT_EQ(TextOf("Label155"), range);
        }
    }
}

// The marks are tested in the order English, German, French, and a later one overrides an earlier
// one: with English and French both set the text is French. With none set it stays empty.
TEST_F(SiferritPage, the_application_follows_the_last_checked_language_item) {
    Core("R10", "N87");
    const struct {
        bool english, german, french;
        const char* application;
    } cases[] = {
        {false, false, false, ""},
        {true, false, false, "Power Transformer"},
        {false, true, false, "Leistungs\u00fcbertrager"},
        {false, false, true, "Transfo de puissance"},
        {true, true, false, "Leistungs\u00fcbertrager"},
        {true, false, true, "Transfo de puissance"},
        {false, true, true, "Transfo de puissance"},
        {true, true, true, "Transfo de puissance"},
    };
    for (const auto& c : cases) {
        F().English1->SetChecked(c.english);
        F().Deutsch1->SetChecked(c.german);
        F().Francais1->SetChecked(c.french);
        // Called directly so that the page is recomputed with the marks just set, without
        // triggering a menu item, which would switch the language as well.
        F().ComboBox3Change();
        EXPECT_EQ(TextOf("Label154"), QString::fromUtf8(c.application))
            << c.english << c.german << c.french;
    }
    // The notice follows the language offset, not the check marks.
    LanguageOffset = kFrench;
    Pick(F().ComboBox4, "K10");
    EXPECT_EQ(TextOf("Label67"), "Ce type n'est pas disponible!");
}

// The pass writes the core data, then reads inductance, frequency and turns in that order. A
// failed read ends it with one message, and whatever would have been written later keeps its old
// text.
TEST_F(SiferritPage, a_bad_number_ends_the_pass_at_its_read) {
    Wind("100", "1");
    Retype(F().Edit13, "10");

    // The wanted inductance: what the new core shows is written before it.
    Retype(F().Edit11, "abc");
    // Typing "abc" raises a message for each unfinished text too, so only the last one is
    // compared.
    EXPECT_EQ(TakeErrors().last(), QString::fromUtf8("'abc'") + QString::fromUtf8(kNotANumber));
    Pick(F().ComboBox4, "N87");
    EXPECT_EQ(TakeErrors().size(), 1);
    // The first five texts belong to N87, the others still to N30: 100 µH on 900 nH would need 11
    // turns, not 8.
    ExpectTexts({{"Label65", " 900"},
                 {"Label229", "2200"},
                 {"Label67", "B64290-L38-X87"},
                 {"Label154", "Power Transformer"},
                 {"Label155", "25-500 kHz"},
                 {"Label66", "8"},
                 {"Label80", "1.45"},
                 {"Label81", " 11"},
                 {"Label92", "628.319"},
                 {"Label98", "176.000"}});
    // A core not made leaves the input enabled: the pass never gets there.
    Pick(F().ComboBox4, "K10");
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_EQ(TextOf("Label67"), "This type is not available!");
    EXPECT_TRUE(F().Edit11->isEnabled());
    Pick(F().ComboBox4, "N30");
    TakeErrors();

    // The frequency: turns and wire follow, the reactances do not.
    Retype(F().Edit11, "100");
    Retype(F().Edit12, "x");
    TakeErrors();
    Pick(F().ComboBox4, "N87");
    EXPECT_EQ(TakeErrors().size(), 1);
    // Turns now follow, √(100 µH / 900 nH) = 10.5 giving 11, but 176.000 is still N30's figure;
    // N87 would give 90.000.
    ExpectTexts({{"Label66", "11"}, {"Label98", "176.000"}});

    // The turns: everything but the inductance from turns follows.
    Retype(F().Edit12, "1");
    Pick(F().ComboBox4, "N30");
    Retype(F().Edit13, "x");
    TakeErrors();
    Pick(F().ComboBox15, "kHz");
    EXPECT_EQ(TakeErrors().size(), 1);
    // 1 kHz × 2π × 100 µH is 0.628 Ω, so the digits match the 1 MHz case and the m tells them
    // apart.
    ExpectTexts({{"Label92", "628.319"}, {"Label94", "m"}, {"Label98", "176.000"}});
    Pick(F().ComboBox4, "N87");
    EXPECT_EQ(TakeErrors().size(), 1);
    ExpectTexts({{"Label65", " 900"}, {"Label66", "11"}, {"Label98", "176.000"}});
}

// A failing root leaves the previous turns in place, and a core not made resets them to zero
// without taking a root. On the way back the input has to be enabled before the root fails, or the
// -5 could never be replaced.
TEST_F(SiferritPage, negative_inductance_can_be_corrected_after_a_core_not_made) {
    Retype(F().Edit11, "100");
    Retype(F().Edit11, "-5");
    QStringList errors = TakeErrors();
    ASSERT_EQ(errors.size(), 2);  // "-" first, then the root of -5 µH
    EXPECT_EQ(errors[1], QString::fromUtf8(kInvalidOperation));
    // The 8 survives because the first keystroke replaces the selected 100 directly. An empty text
    // in between would have computed zero turns.
    EXPECT_EQ(TextOf("Label66"), "8");

    Pick(F().ComboBox3, "R2,5");  // not made in N30: no root, no message
    EXPECT_TRUE(TakeErrors().isEmpty());
    EXPECT_FALSE(F().Edit11->isEnabled());
    EXPECT_EQ(TextOf("Label66"), "0");
    Pick(F().ComboBox3, "R10");
    EXPECT_EQ(TakeErrors(), QStringList{QString::fromUtf8(kInvalidOperation)});
    EXPECT_EQ(TextOf("Label67"), "B64290-L38-X830");
    EXPECT_EQ(TextOf("Label66"), "0");
    EXPECT_TRUE(F().Edit11->isEnabled());
    Retype(F().Edit11, "5");
    EXPECT_TRUE(TakeErrors().isEmpty());
    EXPECT_EQ(TextOf("Label66"), "2");  // √(5 µH / 1760 nH) = 1.69
}

// AL times turns squared: 1760 nH × 6.25 = 11 µH, and × 9 = 15.84 µH, the same as for +3. Half a
// turn gives 440 nH, so the unit checked after the loop belongs to the last case.
TEST_F(SiferritPage, inductance_from_turns_uses_real_turns_and_their_magnitude) {
    const std::pair<const char*, const char*> cases[] = {
        {"2.5", "11.000"}, {"-3", "15.840"}, {"0.5", "440.000"}};
    for (auto [turns, inductance] : cases) {
        Retype(F().Edit13, turns);
        TakeErrors();  // a lone "-" on the way
        EXPECT_EQ(TextOf("Label98"), inductance) << turns;
    }
    EXPECT_EQ(TextOf("Label99"), "nH");
}

TEST_F(SiferritPage, the_unit_lists_recompute_the_page) {
    Wind("100", "1");
    Pick(F().ComboBox14, "mH");
    EXPECT_EQ(TextOf("Label66"), "238");  // √(0.1 H / 1760 nH)
    // 2π × 1 GHz × 0.1 H is 628.319 MΩ. The digits equal those of 100 µH at 1 MHz, so the prefix
    // has to be checked as well.
    Pick(F().ComboBox15, "GHz");
    EXPECT_EQ(TextOf("Label92"), "628.319");
    EXPECT_EQ(TextOf("Label94"), "M");
}

// An index of -1 must not reach a table. Without a material the dimensions stay, since they depend
// on the size, and AL is zero as for a core not made. Without a size the dimensions become zero
// too.
TEST_F(SiferritPage, a_list_without_selection_shows_no_core) {
    F().ComboBox4->SetItemIndex(-1);
    F().ComboBox3Change();
    ExpectTexts({{"Label77", "10.80"}, {"Label65", "   0"}, {"Label229", ""}, {"Label154", ""}});
    EXPECT_EQ(TextOf("Label67"), "This type is not available!");
    F().ComboBox3->SetItemIndex(-1);
    F().inchfootAWG1->trigger();
    ExpectTexts({{"Label77", "0.000"}, {"Label78", "0.000"}, {"Label79", "0.000"}});
}

// The focus chain is a ring through the widgets of the window, so the walk ends when it returns to
// its start. Widgets outside the sheet and those that Tab skips are left out.
TEST_F(SiferritPage, tab_moves_through_the_inputs_in_page_order) {
    std::vector<QWidget*> order;
    QWidget* w = F().ComboBox3;
    // The test has to stand at the end, because the walk starts on the very widget that stops it.
    do {
        if (F().TabSheet3->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus)) order.push_back(w);
        w = w->nextInFocusChain();
    } while (w != F().ComboBox3);
    const std::vector<QWidget*> expected = {F().ComboBox3,  F().ComboBox4, F().Edit11,
                                            F().ComboBox14, F().Edit12,    F().ComboBox15,
                                            F().Edit13};
    EXPECT_EQ(order, expected);
}

class SiferritInCommaLocale : public ProgramTest {
protected:
    void SetUp() override { Start("de_DE.UTF-8"); }
};

// The interface language follows the locale at the start. Typed points turn into commas in all
// three inputs, while the fixed-point results keep the point.
TEST_F(SiferritInCommaLocale, starts_in_german_and_takes_a_typed_point_as_comma) {
    EXPECT_EQ(TextOf("Label154"), QString::fromUtf8("Breitband\u00fcbertrager"));
    for (TEdit* e : {F().Edit11, F().Edit12, F().Edit13}) {
        Retype(e, "1.5");
        EXPECT_EQ(e->text(), "1,5") << e->objectName().toStdString();
    }
    EXPECT_EQ(TextOf("Label98"), "3.960");  // 1760 nH × 2.25, "." in every locale
}

}  // namespace
}  // namespace pelmora::testing
