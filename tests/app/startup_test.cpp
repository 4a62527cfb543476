// Start-up in different locales.

#include <span>

#include "catalog/unit_factors.h"
#include "platform/application.h"
#include "support/program_fixture.h"
#include "tools/form2.h"

namespace pelmora::testing {
namespace {

// One start-up: the locale put into the environment and what the program must derive from it.
struct LocaleCase {
    const char* locale;
    // Language does not decide this: en_GB and en_CA are English too, yet metric.
    bool imperial;
    // 0 is German, 1000 English and 3000 French, matching the menu items checked below.
    int offset;
    // Follows the region, not the language shown: de_CH has German captions with a point, it_IT
    // English captions with a comma.
    const char* decimalSep;
    const char* inductanceCaption;
};

// Has no SetUp of its own, because the locale is known only once the test body reads its
// parameter.
class StartUp : public ProgramTest, public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(StartUp, takes_language_display_system_and_separator_from_the_locale) {
    const LocaleCase& c = GetParam();
    Start(c.locale);
    EXPECT_EQ(ImperialUnits, c.imperial);
    // At start-up both flags come out the same.
    EXPECT_EQ(USLocale, c.imperial);
    EXPECT_EQ(F().inchfootAWG1->Checked(), c.imperial);
    EXPECT_EQ(F().mmcm1->Checked(), !c.imperial);
    EXPECT_EQ(LanguageOffset, c.offset);
    EXPECT_EQ(F().English1->Checked(), c.offset == 1000);
    EXPECT_EQ(F().Deutsch1->Checked(), c.offset == 0);
    EXPECT_EQ(F().Francais1->Checked(), c.offset == 3000);
    EXPECT_EQ(DecimalSep, c.decimalSep);
    EXPECT_EQ(F().Label17->text(), QString::fromUtf8(c.inductanceCaption));
    EXPECT_EQ(platform::App().Title, "Pelmora 1.2");
    EXPECT_EQ(F().windowTitle(), " Pelmora 1.2");
    // The same size in both systems: 0.500 in times 25.4 is 12.70 mm. The expected text has a
    // point even in the rows whose separator is a comma.
    EXPECT_EQ(TextOf("Label9"), c.imperial ? "0.500" : "12.70");
    EXPECT_EQ(TextOf("Label29"), c.imperial ? "xxx" : "0.00");
    EXPECT_EQ(TextOf("Label21"), c.imperial ? "0.000" : "  0");
    EXPECT_EQ(TextOf("Label22"), c.imperial ? " in" : " cm");
    // An offset other than 0 or 1000 counts as French here, so a row for a further language needs
    // a branch of its own.
    const char* help = c.offset == 0      ? "pelmora12_d.hlp"
                       : c.offset == 1000 ? "pelmora12_e.hlp"
                                          : "pelmora12_f.hlp";
    EXPECT_TRUE(platform::App().HelpFile.endsWith(QString("/") + help));
    // Every window exists and shows the start-up language.
    ASSERT_EQ(platform::App().Forms().size(), 6u);
    // The size assertion above ends the test first if forms are missing, so these indexes stay in
    // range.
    EXPECT_EQ(platform::App().Forms()[1]->objectName(), "AboutBox");
    EXPECT_EQ(platform::App().Forms()[5]->objectName(), "Form5");
}

// Neighbouring rows differ in one thing: en_US and en_GB in the units, de_DE and de_CH in the
// separator. "Inductance" is both the English and the French caption, so the offset has to tell
// those two apart. Italian and the bare "C" locale fall back to English.
INSTANTIATE_TEST_SUITE_P(
    Locales, StartUp,
    ::testing::Values(LocaleCase{"en_US.UTF-8", true, 1000, ".", "Inductance"},
                      LocaleCase{"en_GB.UTF-8", false, 1000, ".", "Inductance"},
                      LocaleCase{"en_CA", false, 1000, ".", "Inductance"},
                      LocaleCase{"de_DE.UTF-8", false, 0, ",", "Induktivit\u00e4t"},
                      LocaleCase{"de_CH.UTF-8", false, 0, ".", "Induktivit\u00e4t"},
                      LocaleCase{"fr_FR.UTF-8", false, 3000, ",", "Inductance"},
                      LocaleCase{"fr_CA.UTF-8", false, 3000, ",", "Inductance"},
                      LocaleCase{"it_IT.UTF-8", false, 1000, ",", "Inductance"},
                      LocaleCase{"C", false, 1000, ".", "Inductance"}),
    [](const ::testing::TestParamInfo<LocaleCase>& row) {
        // The helper expects a row whose parameter is the locale string itself, so one is built
        // from this row. Test names may hold only letters, digits and underscores, which a raw
        // locale name breaks.
        return LocaleTestName({row.param.locale, row.index});
    });

TEST_F(ProgramTest, gauge_list_and_default_entries) {
    Start("de_DE.UTF-8");
    // Stops before the fixed index below could run past a shorter list.
    ASSERT_EQ(AWGList.size(), 44);
    EXPECT_EQ(AWGList.front(), "0000");
    // Four names from "0000" to "0" come first, so gauge n stands at n + 3: "20" at 23 and "40" at
    // 43, the last of 44.
    EXPECT_EQ(AWGList[23], "20");
    EXPECT_EQ(AWGList.back(), "40");
    EXPECT_EQ(F().ComboBox2->currentText(), "T50");
    EXPECT_EQ(F().ComboBox1->currentText(), "2");
    EXPECT_EQ(F().ComboBox9->currentText(), QString::fromUtf8("\u00b5H"));
    EXPECT_EQ(F().ComboBox10->currentText(), "MHz");
    EXPECT_EQ(F().ComboBox22->currentText(), "G");
    EXPECT_EQ(F().ComboBox23->currentText(), "G");
}

// The unit lists index their factor tables by position, so a list that shows
// other entries, fewer or in another order converts with the wrong factor.
TEST_F(ProgramTest, every_unit_list_shows_the_entries_of_its_catalogue_list_in_order) {
    Start("en_GB.UTF-8");
    using Entries = std::span<const char* const>;
    const Entries henry(catalog::InductanceUnits), hertz(catalog::FrequencyUnits),
        farad(catalog::CapacitanceUnits), flux(catalog::FluxUnits);
    TForm1& f = F();
    TForm2& r = *Form2;
    // The names repeat between the windows: f.ComboBox1 and r.ComboBox1 are different lists, and
    // r's belongs here.
    const std::pair<TComboBox*, Entries> lists[] = {
        {f.ComboBox9, henry},  {f.ComboBox10, hertz}, {f.ComboBox22, flux},  {f.ComboBox23, flux},
        {f.ComboBox12, henry}, {f.ComboBox13, hertz}, {f.ComboBox24, flux},  {f.ComboBox25, flux},
        {f.ComboBox14, henry}, {f.ComboBox15, hertz}, {f.ComboBox18, henry}, {f.ComboBox19, hertz},
        {f.ComboBox8, henry},  {f.ComboBox20, hertz}, {f.ComboBox11, henry}, {r.ComboBox1, henry},
        {r.ComboBox2, farad},  {r.ComboBox3, henry},  {r.ComboBox4, hertz},  {r.ComboBox5, farad},
        {r.ComboBox6, hertz},
    };
    for (const auto& [list, entries] : lists) {
        QStringList expected;
        for (const char* entry : entries) expected << QString::fromUtf8(entry);
        QStringList shown;
        // Collects all that is shown, so a missing, extra or swapped entry makes the lists
        // unequal.
        for (int i = 0; i < list->count(); ++i) shown << list->itemText(i);
        // The window's name goes into the message because the list's name alone would be
        // ambiguous.
        EXPECT_EQ(shown, expected) << list->window()->objectName().toStdString() << "."
                                   << list->objectName().toStdString();
    }
}

// Sets several variables itself, so it calls StartProgram directly and not Start, which takes a
// single locale.
TEST_F(ProgramTest, LC_ALL_overrides_LANG_and_LC_NUMERIC_gives_the_separator) {
    setenv("LC_ALL", "fr_FR.UTF-8", 1);
    setenv("LANG", "en_US.UTF-8", 1);
    // Collects reported errors in the fixture's list. It is set before the program starts, so
    // start-up messages are caught as well.
    platform::App().ErrorSink = [this](const QString& t) { errors_ << t; };
    StartProgram();
    EXPECT_EQ(LanguageOffset, 3000);
    EXPECT_FALSE(ImperialUnits);
    // LC_ALL also outranks LC_NUMERIC, so it has to go before the second half can show any effect
    // of the latter.
    unsetenv("LC_ALL");
    StopProgram();
    setenv("LC_NUMERIC", "de_DE.UTF-8", 1);
    // LANG is still en_US from above. It supplies English and imperial units, while LC_NUMERIC
    // changes just the separator.
    StartProgram();
    EXPECT_EQ(LanguageOffset, 1000);
    EXPECT_TRUE(ImperialUnits);
    EXPECT_EQ(DecimalSep, ",");
    // The environment belongs to the whole process, so a value left set would reach later tests.
    unsetenv("LC_NUMERIC");
}

}  // namespace
}  // namespace pelmora::testing
