// The Ferroxcube page driven through its widgets.

#include <QAbstractItemView>
#include <QColor>
#include <QScrollBar>

#include "support/program_fixture.h"

namespace pelmora::testing {
namespace {

// Tests the Ferroxcube toroid calculator through its lists, inputs and labels. The expected values
// show the order of a pass: AL, the wanted inductance with notice, turns and wire, the frequency
// with its reactance, the typed turns with theirs, and at the end the colour stripes and the
// permeability. An input that fails stops the pass, so the material display can lag behind the
// list. Inputs and lists carry over from step to step within a test, so messages are taken before
// the next ones are counted.
class FerroxcubePage : public ProgramTest {
protected:
    void SetUp() override { Start("en_GB.UTF-8"); }

    // Two picks, hence two passes when both change; for a moment the new size is combined with the
    // old material.
    void Core(const char* size, const char* material) {
        Pick(F().ComboBox16, size);
        Pick(F().ComboBox17, material);
    }
    // Inductance and frequency, typed in the units the lists show.
    void Wind(const QString& inductance, const QString& frequency) {
        Retype(F().Edit24, inductance);
        Retype(F().Edit25, frequency);
    }
    bool NoticeShown() { return F().Label207->isVisibleTo(F().TabSheet6); }
    // Materials without stripes get the colour of the page, which makes the two stripe labels
    // blend in. It is read from the palette because it depends on the style and cannot be written
    // down as a constant.
    QColor PageColour() { return F().TabSheet6->palette().color(F().TabSheet6->backgroundRole()); }
    void ExpectStripes(QColor upper, QColor lower) {
        EXPECT_EQ(F().Label185->Color(), upper);
        EXPECT_EQ(F().Label186->Color(), lower);
    }
};

// Baseline for the other tests: the core starts as one that is made, so the notice is hidden, and
// empty inputs count as zero. The white stripes belong to 3C11 and are not the colour of an empty
// label.
TEST_F(FerroxcubePage, start_shows_the_TN_10_6_4_3C11_core_with_empty_inputs) {
    EXPECT_EQ(F().ComboBox16->Text(), "TN 10/6/4");
    EXPECT_EQ(F().ComboBox17->Text(), "3C11");
    ExpectTexts({{"Label181", "10.60"},
                 {"Label182", "5.20"},
                 {"Label183", "4.40"},
                 {"Label187", "1750"},
                 {"Label199", "0"},
                 {"Label204", "0.00"},
                 {"Label201", "  0"},
                 {"Label203", " cm"},
                 {"Label211", "0.000"},
                 {"Label216", "0.000"},
                 {"Label215", "H"},
                 {"Label217", "0.000"},
                 {"Label184", "4300"}});
    EXPECT_FALSE(NoticeShown());
    EXPECT_FALSE(F().Label213->isVisibleTo(F().GroupBox12));
    ExpectStripes(Qt::white, Qt::white);

    // The inch dimensions are converted from the millimetres, 10.60 / 25.4 = 0.417. With no turns
    // there is no wire to find a gauge for, hence "xxx".
    F().inchfootAWG1->trigger();
    ExpectTexts({{"Label181", "0.417"},
                 {"Label182", "0.205"},
                 {"Label183", "0.173"},
                 {"Label193", " in"},
                 {"Label204", "xxx"},
                 {"Label206", " AWG"},
                 {"Label201", "0.000"},
                 {"Label203", " in"}});
    EXPECT_TRUE(F().Label244->isVisibleTo(F().TabSheet6));
}

// First row: √(100 µH / 1750 nH) = 7.56 gives 8 turns. One turn takes 10.60 - 5.20 + 2 · 4.40 =
// 14.2 mm, so 8 take 11.36 cm, which is rounded up to 12. The imperial length starts from that 12:
// 12 / 2.54 = 4.724 in. The rows also step through the length units: 35 cm are 1.148 ft and 303 cm
// are 3.314 yd.
TEST_F(FerroxcubePage, worked_examples_in_metric_and_imperial_display) {
    const struct {
        const char *size, *material, *lUnit, *l, *fUnit, *f;
        const char *al, *turns, *dmax, *wire, *xl, *prefix;
        const char *gauge, *length, *lengthUnit;
    } cases[] = {
        {"TN 10/6/4", "3C11", "\u00b5H", "100", "MHz", "1", "1750", "8", "1.44", " 12", "628.319",
         "", "16", "4.724", " in"},
        {"TN 10/6/4", "3C11", "mH", "1", "MHz", "1", "1750", "24", "0.60", " 35", "6.283", "k",
         "23", "1.148", " ft"},
        {"T   140/106/25", "3E25", "mH", "10", "kHz", "100", "7700", "36", "8.50", "303", "6.283",
         "k", "0", "3.314", " yd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.size) + " " + c.material + " " + c.l + " " + c.lUnit);
        // Undoes the imperial display in which the previous row ended. After the last row it stays
        // imperial, and the dimensions checked below the loop rely on that.
        F().mmcm1->trigger();
        Core(c.size, c.material);
        Pick(F().ComboBox18, QString::fromUtf8(c.lUnit));
        Pick(F().ComboBox19, c.fUnit);
        Wind(c.l, c.f);
        ExpectTexts({{"Label187", c.al},
                     {"Label199", c.turns},
                     {"Label204", c.dmax},
                     {"Label201", c.wire},
                     {"Label203", " cm"},
                     {"Label211", c.xl},
                     {"Label213", c.prefix}});
        F().inchfootAWG1->trigger();
        ExpectTexts({{"Label204", c.gauge}, {"Label201", c.length}, {"Label203", c.lengthUnit}});
    }
    // Every size is below a foot, so its dimensions are inches.
    ExpectTexts({{"Label181", "5.512"}, {"Label182", "4.173"}, {"Label183", "0.984"}});
}

TEST_F(FerroxcubePage, inductance_from_turns_uses_real_turns_and_their_magnitude) {
    Wind("100", "1");
    Retype(F().Edit26, "10");
    // 10² · 1750 nH = 175 µH, and 2π · 1 MHz · 175 µH = 1099.6, shown as "1.100" with the prefix
    // "k".
    ExpectTexts({{"Label216", "175.000"},
                 {"Label215", "\u00b5H"},
                 {"Label217", "1.100"},
                 {"Label220", "k"}});
    EXPECT_TRUE(F().Label220->isVisibleTo(F().GroupBox8));
    EXPECT_EQ(F().Label219->x(), F().Label220->x() + F().Label220->width() + 2);
    // The turns are squared as typed, without rounding: 2.4² · 1750 nH = 10.080 µH, where 2 whole
    // turns would give 7.000. Minus 3 gives the same as 3.
    const std::pair<const char*, const char*> cases[] = {{"2.4", "10.080"}, {"-3", "15.750"}};
    for (auto [turns, inductance] : cases) {
        Retype(F().Edit26, turns);
        TakeErrors();  // a lone "-" on the way
        EXPECT_EQ(TextOf("Label216"), inductance) << turns;
    }
}

// The text is padded on the left to four places but not cut, so 25280 appears complete. TN 10/6/4
// in 3B7 is not made and shows a padded zero.
TEST_F(FerroxcubePage, AL_shows_four_places_and_five_digits_in_full) {
    const struct {
        const char *size, *material, *al;
    } cases[] = {
        {"TC 2.5/1.3/0.8", "4A11", "  94"},
        {"TC 4/2.2/1.1", "4C65", "  16"},
        {"TX 63/38/25", "3E6", "25280"},
        {"TN 10/6/4", "3B7", "   0"},
    };
    for (const auto& c : cases) {
        Core(c.size, c.material);
        EXPECT_EQ(TextOf("Label187"), c.al) << c.size << " " << c.material;
    }
}

TEST_F(FerroxcubePage, every_material_shows_its_stripes_and_permeability) {
    const QColor face = PageColour();
    // If the page were white, materials without stripes could not be told from those with white
    // ones, such as 3C11, and the table below would pass for the wrong reason.
    ASSERT_NE(face, QColor(Qt::white));
    // The u suffix makes the literals unsigned, so QColor takes them as 0xRRGGBB values, fully
    // opaque.
    const struct {
        const char* material;
        QColor upper, lower;
        const char* mui;
    } cases[] = {
        {"3B7", face, face, "2300"},
        {"3C11", QColor(0xFFFFFFu), QColor(0xFFFFFFu), "4300"},
        {"3C81", QColor(0x800000u), QColor(0xFFFFFFu), "2700"},
        {"3C85", QColor(0xFF0000u), QColor(0xFF0000u), "2000"},
        {"3C90", QColor(0x0033CCu), QColor(0x0033CCu), "2300"},
        {"3D3", face, face, "750"},
        {"3E25", QColor(0xFF6600u), QColor(0xFF6600u), "6000"},
        {"3E27", QColor(0x008000u), QColor(0xFFFFFFu), "6000"},
        {"3E28", face, face, "4000"},
        {"3E5", QColor(0xFFFF00u), QColor(0xFFFFFFu), "10000"},
        {"3E6", QColor(0xFF00FFu), QColor(0xFFFFFFu), "12000"},
        {"3E7", face, face, "15000"},
        {"3E8", face, face, "18000"},
        {"3F3", QColor(0x0000FFu), QColor(0x0000FFu), "2000"},
        {"3F4", QColor(0xFFFFCCu), QColor(0xFFFFCCu), "900"},
        {"3R1", QColor(0x000000u), QColor(0x000000u), "800"},
        {"3S4", face, face, "1700"},
        {"4A11", QColor(0xFF99FFu), QColor(0xFF99FFu), "700"},
        {"4A15", face, face, "1200"},
        {"4B1", face, face, "250"},
        {"4C65", QColor(0x993399u), QColor(0x993399u), "125"},
    };
    // The loop uses the row number as list index, so the table must have one row per entry in the
    // same order. A material added to the list stops the test here until it gets a row.
    ASSERT_EQ(F().ComboBox17->count(), static_cast<int>(std::size(cases)));
    for (int m = 0; m < static_cast<int>(std::size(cases)); ++m) {
        const auto& c = cases[m];
        SCOPED_TRACE(c.material);
        EXPECT_EQ(F().ComboBox17->itemText(m), c.material);  // the list's own order
        // The size stays at TN 10/6/4. Some materials, 3B7 for one, are not made in it, and still
        // their stripes and permeability must appear.
        Pick(F().ComboBox17, m);
        ExpectStripes(c.upper, c.lower);
        EXPECT_EQ(TextOf("Label184"), c.mui);
    }
}

TEST_F(FerroxcubePage, the_size_list_keeps_its_names_as_they_stand) {
    // 92 entries, so the last index is 91. The names are checked at both ends and where the prefix
    // changes; the extra blanks in "T   87/56/13" belong to the text and are needed to pick an
    // entry by name.
    ASSERT_EQ(F().ComboBox16->count(), 92);
    const std::pair<int, const char*> names[] = {
        {0, "TC 2.5/1.3/0.8"}, {37, "TN 9/6/3"},      {38, "TC 9.5/4.8/3.2"}, {39, "TN 10/6/4"},
        {87, "T   87/56/13"},  {90, "T   107/65/18"}, {91, "T   140/106/25"}};
    for (auto [s, name] : names) EXPECT_EQ(F().ComboBox16->itemText(s), name) << s;
}

TEST_F(FerroxcubePage, the_drop_downs_show_20_sizes_and_every_material) {
    // The popups need a window on screen before their heights and scroll bars mean anything.
    F().show();
    const std::pair<TComboBox*, int> lists[] = {{F().ComboBox16, 20}, {F().ComboBox17, 21}};
    for (auto [list, rows] : lists) {
        list->showPopup();
        QAbstractItemView* view = list->view();
        // Visible height divided by the height of one row gives the number of rows that fit. With
        // 92 sizes and 20 rows a scroll bar is needed; the 21 materials fit completely and must
        // show none.
        EXPECT_EQ(view->viewport()->height() / view->sizeHintForRow(0), rows)
            << list->objectName().toStdString();
        EXPECT_EQ(view->verticalScrollBar()->isVisible(), list->count() > rows);
        list->hidePopup();
    }
}

TEST_F(FerroxcubePage, a_core_not_made_shows_the_notice_and_the_material) {
    // Filled in beforehand, so the zeros below come from the missing core and not from empty
    // inputs.
    Wind("100", "1");
    Retype(F().Edit26, "10");
    Pick(F().ComboBox17, "3B7");
    ExpectTexts({{"Label187", "   0"},
                 {"Label199", "0"},
                 {"Label204", "0.00"},
                 {"Label201", "  0"},
                 {"Label211", "0.000"},
                 {"Label216", "0.000"},
                 {"Label184", "2300"}});
    EXPECT_TRUE(NoticeShown());
    EXPECT_TRUE(F().Label207->ShowHint());
    EXPECT_TRUE(F().Label207->Hint().isEmpty());
    EXPECT_FALSE(F().Edit24->isEnabled());
    EXPECT_EQ(F().Edit24->text(), "100");
    // The pass runs to its end for a core that is not made: stripes and permeability already
    // belong to 3B7. This differs from a pass that is stopped by a bad number.
    ExpectStripes(PageColour(), PageColour());
    F().inchfootAWG1->trigger();
    EXPECT_EQ(TextOf("Label204"), "xxx");
    F().mmcm1->trigger();

    Pick(F().ComboBox17, "3C11");
    EXPECT_FALSE(NoticeShown());
    EXPECT_FALSE(F().Label207->ShowHint());
    EXPECT_TRUE(F().Edit24->isEnabled());
    ExpectStripes(Qt::white, Qt::white);
    // The 8 turns come back from the "100" that stayed in the disabled input; nothing is typed
    // again.
    ExpectTexts({{"Label184", "4300"}, {"Label199", "8"}});
}

TEST_F(FerroxcubePage, material_3R1_is_made_in_no_size) {
    Pick(F().ComboBox17, "3R1");
    // Walks through the whole size list, so giving this material an AL value for a single size
    // would fail here, with the size named in the message.
    for (int s = 0; s < F().ComboBox16->count(); ++s) {
        Pick(F().ComboBox16, s);
        EXPECT_TRUE(NoticeShown()) << F().ComboBox16->Text().toStdString();
        EXPECT_EQ(TextOf("Label187"), "   0");
    }
    ExpectStripes(Qt::black, Qt::black);
    EXPECT_EQ(TextOf("Label184"), "800");
}

TEST_F(FerroxcubePage, the_notice_text_follows_the_language) {
    Pick(F().ComboBox17, "3B7");
    const std::pair<TMenuItem * TForm1::*, const char*> cases[] = {
        {&TForm1::Deutsch1, "Dieser Typ ist nicht verf\u00fcgbar!"},
        {&TForm1::Francais1, "Ce type n'est pas disponible!"},
        {&TForm1::English1, "This type is not available!"},
    };
    for (auto [item, notice] : cases) {
        (F().*item)->trigger();
        // The notice stays visible during the switch; its text has to change in place, without a
        // new pick of the core.
        EXPECT_EQ(TextOf("Label207"), QString::fromUtf8(notice));
        EXPECT_TRUE(NoticeShown());
    }
}

TEST_F(FerroxcubePage, a_bad_number_leaves_the_previous_material_standing) {
    Wind("100", "1");
    Retype(F().Edit26, "10");

    // The wanted inductance: only AL follows the new material.
    Retype(F().Edit24, "abc");
    // The three letters are typed one by one, and each gives its own message, so the last one is
    // compared.
    EXPECT_EQ(TakeErrors().last(), QString::fromUtf8("'abc'") + QString::fromUtf8(kNotANumber));
    Pick(F().ComboBox17, "3B7");
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_EQ(TextOf("Label187"), "   0");
    // AL already reads zero, but the notice is set after the inductance has been read, and the
    // pass did not get that far.
    EXPECT_FALSE(NoticeShown());
    EXPECT_TRUE(F().Edit24->isEnabled());
    ExpectTexts({{"Label199", "8"}, {"Label184", "4300"}});
    ExpectStripes(Qt::white, Qt::white);
    Pick(F().ComboBox17, "3C11");
    TakeErrors();

    // The frequency: turns and wire follow, the rest does not.
    Retype(F().Edit24, "100");
    Retype(F().Edit25, "x");
    TakeErrors();
    Pick(F().ComboBox17, "3E25");
    EXPECT_EQ(TakeErrors().size(), 1);
    // AL 2250 gives √(100 µH / 2250 nH) = 6.67, so 7 turns. The inductance from turns is still 10²
    // · 1750 nH of the old material; with the new one it would be 225.000.
    ExpectTexts(
        {{"Label187", "2250"}, {"Label199", "7"}, {"Label216", "175.000"}, {"Label184", "4300"}});
    ExpectStripes(Qt::white, Qt::white);

    // The turns: the reactance follows, the inductance from turns, stripes
    // and µi do not.
    Retype(F().Edit25, "1");
    Pick(F().ComboBox17, "3C11");
    Retype(F().Edit26, "x");
    TakeErrors();
    Pick(F().ComboBox19, "kHz");
    EXPECT_EQ(TakeErrors().size(), 1);
    // 2π · 1 kHz · 100 µH = 0.628, shown as 628.319 with the prefix "m". The frequency is read
    // before the turns, so this result is new although the pass ends right after it.
    ExpectTexts({{"Label211", "628.319"}, {"Label213", "m"}});
    Pick(F().ComboBox17, "3E25");
    EXPECT_EQ(TakeErrors().size(), 1);
    ExpectTexts(
        {{"Label187", "2250"}, {"Label199", "7"}, {"Label216", "175.000"}, {"Label184", "4300"}});
    ExpectStripes(Qt::white, Qt::white);
}

TEST_F(FerroxcubePage, negative_inductance_can_be_corrected_after_a_core_not_made) {
    Retype(F().Edit24, "100");
    Retype(F().Edit24, "-5");
    QStringList errors = TakeErrors();
    ASSERT_EQ(errors.size(), 2);  // "-" first, then the root of -5 µH
    EXPECT_EQ(errors[1], QString::fromUtf8(kInvalidOperation));
    // Still the result for 100 µH. Typing replaces the old text at the first key, and neither "-"
    // nor "-5" got as far as writing the turns.
    EXPECT_EQ(TextOf("Label199"), "8");

    Pick(F().ComboBox17, "3B7");  // not made: no root, no message
    EXPECT_TRUE(TakeErrors().isEmpty());
    EXPECT_FALSE(F().Edit24->isEnabled());
    Pick(F().ComboBox17, "3C11");
    EXPECT_EQ(TakeErrors(), QStringList{QString::fromUtf8(kInvalidOperation)});
    // The input is enabled before the root is taken. The other way round, the failing root would
    // leave it locked with the wrong value inside.
    EXPECT_TRUE(F().Edit24->isEnabled());
    EXPECT_FALSE(NoticeShown());
    // The zero comes from the 3B7 pass before; the failed root wrote nothing.
    EXPECT_EQ(TextOf("Label199"), "0");
    ExpectStripes(PageColour(), PageColour());  // the pass ended before them
    Retype(F().Edit24, "5");
    EXPECT_TRUE(TakeErrors().isEmpty());
    EXPECT_EQ(TextOf("Label199"), "2");  // √(5 µH / 1750 nH) = 1.69
    ExpectStripes(Qt::white, Qt::white);
}

TEST_F(FerroxcubePage, a_list_without_selection_leaves_stripes_and_permeability) {
    Pick(F().ComboBox17, "3C81");
    // Clears the selection and runs the pass through the handler. AL falls back to zero and the
    // notice appears, but stripes and permeability have no new material to follow and keep those
    // of 3C81.
    F().ComboBox17->SetItemIndex(-1);
    F().ComboBox16Change();
    EXPECT_EQ(TextOf("Label187"), "   0");
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(TextOf("Label184"), "2700");
    ExpectStripes(QColor(0x800000u), Qt::white);
    F().ComboBox16->SetItemIndex(-1);
    // Now the size has no selection either, and the dimensions convert from zero.
    F().inchfootAWG1->trigger();
    ExpectTexts({{"Label181", "0.000"}, {"Label182", "0.000"}, {"Label183", "0.000"}});
}

TEST_F(FerroxcubePage, tab_moves_through_the_inputs_in_page_order) {
    std::vector<QWidget*> order;
    QWidget* w = F().ComboBox16;
    // The focus chain is a ring through the whole window, so the walk ends when it is back at the
    // size list. Widgets of other pages and those that Tab skips are passed over.
    do {
        if (F().TabSheet6->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus)) order.push_back(w);
        w = w->nextInFocusChain();
    } while (w != F().ComboBox16);
    const std::vector<QWidget*> expected = {F().ComboBox16, F().ComboBox17, F().Edit24,
                                            F().ComboBox18, F().Edit25,     F().ComboBox19,
                                            F().Edit26};
    EXPECT_EQ(order, expected);
}

class FerroxcubeInCommaLocale : public ProgramTest {
protected:
    void SetUp() override { Start("fr_FR.UTF-8"); }
};

TEST_F(FerroxcubeInCommaLocale, a_typed_point_becomes_the_locale_comma) {
    // The three inputs are tested one by one. The last one, Edit26, keeps its "1,2" and supplies
    // the turns for the inductance compared below.
    for (TEdit* e : {F().Edit24, F().Edit25, F().Edit26}) {
        Retype(e, "1.2");
        EXPECT_EQ(e->text(), "1,2") << e->objectName().toStdString();
    }
    EXPECT_EQ(TextOf("Label216"), "2.520");  // 1750 nH × 1.44, "." in every locale
}

}  // namespace
}  // namespace pelmora::testing
