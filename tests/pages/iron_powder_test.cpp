// The iron-powder page driven through its widgets.

#include <QTest>

#include "support/program_fixture.h"

namespace pelmora::testing {
namespace {

// Runs the program in a locale with a decimal point, so a typed 2.5 keeps its form. A change to an
// input or a list recomputes the page in one pass, and the tests then compare the label texts as
// shown, padding spaces included. Tests that pick no core rely on T50 in mix 2 being selected at
// the start.
class IronPowderPage : public ProgramTest {
protected:
    void SetUp() override { Start("en_GB.UTF-8"); }

    // Changing either list recomputes the page, so between the two picks the page shows the new
    // size in the old mix. That combination may be a core that is not made.
    void Core(const char* size, const char* mix) {
        Pick(F().ComboBox2, size);
        Pick(F().ComboBox1, mix);
    }
    // Inductance in µH and frequency in MHz, typed.
    void Wind(const QString& microhenry, const QString& megahertz) {
        // The digits are read in whatever units the lists hold at that moment. The T106 test picks
        // mH first, so its typed "1" means 1 mH.
        Retype(F().Edit1, microhenry);
        Retype(F().Edit3, megahertz);
    }
};

TEST_F(IronPowderPage, start_shows_the_T50_2_core_with_empty_inputs) {
    const std::pair<const char*, const char*> expected[] = {
        {"Label9", "12.70"},  {"Label12", "7.70"},  {"Label15", "4.83"}, {"Label2", "  4.9"},
        {"Label36", "0"},     {"Label29", "0.00"},  {"Label21", "  0"},  {"Label22", " cm"},
        {"Label24", "0.000"}, {"Label38", "0.000"}, {"Label39", "H"},    {"Label40", "0.000"},
        {"Label6", "1 - 30"}, {"Label225", "10"},   {"Label222", "xxx"}, {"Label223", "xxx"},
        {"Label248", "0"},    {"Label256", "0"},    {"Label249", "  0"},
    };
    ExpectTexts(expected);
    // isVisibleTo tells whether the label would show if the given ancestor were shown, so the
    // result does not depend on the tab or window being on screen.
    EXPECT_FALSE(F().Label33->isVisibleTo(F().TabSheet1));
    EXPECT_FALSE(F().Label26->isVisibleTo(F().GroupBox9));
    EXPECT_EQ(F().Label27->Color(), QColor(Qt::red));
    EXPECT_EQ(F().Label32->Color(), QColor(Qt::red));
    // With no voltage the flux text stays black although there is no recommended maximum either.
    // Once a voltage is typed, a missing maximum turns it red.
    EXPECT_EQ(F().Label223->FontColor(), QColor(Qt::black));
    EXPECT_EQ(F().Label248->Hint(),
              QString::fromUtf8(
                  "|  hysteresis loss = 0 mW/cm\u00b3 +  eddy-current loss = 0 mW/cm\u00b3"));
    EXPECT_EQ(F().Label256->Hint(), QString::fromUtf8("|  volume = 0.367 cm\u00b3"));
    EXPECT_EQ(F().Label249->Hint(), QString::fromUtf8("|  surface area = 6.86 cm\u00b2"));
}

// Turns come from the root of inductance over AL: √(10 µH / 4.9 nH) = 45.2, shown as 45. The
// reactance is 2π × 7 MHz × 10 µH = 439.823 Ω, whereas 45 whole turns would give a slightly lower
// figure.
TEST_F(IronPowderPage, T50_2_for_10_microhenry_at_7_megahertz) {
    Core("T50", "2");
    Wind("10", "7");
    EXPECT_EQ(TextOf("Label2"), "  4.9");
    EXPECT_EQ(TextOf("Label36"), "45");
    EXPECT_EQ(TextOf("Label29"), "0.50");
    EXPECT_EQ(TextOf("Label21"), " 66");
    // The reactance follows the typed inductance, not the 45 turns.
    EXPECT_EQ(TextOf("Label24"), "439.823");
    EXPECT_FALSE(F().Label26->isVisibleTo(F().GroupBox9));
    // Without a prefix the unit label moves to x = 323, the place the prefix label takes in the
    // T106 test.
    EXPECT_EQ(F().Label25->x(), 323);

    F().inchfootAWG1->trigger();
    EXPECT_EQ(TextOf("Label9"), "0.500");
    EXPECT_EQ(TextOf("Label12"), "0.303");
    EXPECT_EQ(TextOf("Label15"), "0.190");
    EXPECT_EQ(TextOf("Label29"), "25");
    EXPECT_EQ(TextOf("Label30"), " AWG");
    EXPECT_TRUE(F().Label240->isVisibleTo(F().TabSheet1));
    // The length is converted from the rounded 66 cm: 66 / 30.48 = 2.165 ft.
    EXPECT_EQ(TextOf("Label21"), "2.165");
    EXPECT_EQ(TextOf("Label22"), " ft");
}

TEST_F(IronPowderPage, T106_2_for_1_millihenry_at_1_megahertz_shows_a_kilo_prefix) {
    Core("T106", "2");
    // The unit has to be picked before Wind types the number, otherwise the first pass would
    // compute for 1 µH. That would not change the final texts, but the typed value is meant as 1
    // mH from the start.
    Pick(F().ComboBox9, "mH");
    Wind("1", "1");
    EXPECT_EQ(TextOf("Label36"), "272");
    EXPECT_EQ(TextOf("Label29"), "0.17");
    EXPECT_EQ(TextOf("Label21"), "942");
    EXPECT_EQ(TextOf("Label24"), "6.283");
    EXPECT_EQ(TextOf("Label26"), "k");
    EXPECT_TRUE(F().Label26->isVisibleTo(F().GroupBox9));
    // The prefix label is placed two pixels behind the number and the unit label two pixels behind
    // the prefix, so the row has no gap and no overlap when a prefix appears.
    EXPECT_EQ(F().Label26->x(), 260 + 61 + 2);
    EXPECT_EQ(F().Label25->x(), F().Label26->x() + F().Label26->width() + 2);

    F().inchfootAWG1->trigger();
    EXPECT_EQ(TextOf("Label29"), "34");
    // The imperial length unit grows with the length: 66 cm was given in feet, while 942 cm is
    // given in yards, 942 / 91.44 = 10.302.
    EXPECT_EQ(TextOf("Label21"), "10.302");
    EXPECT_EQ(TextOf("Label22"), " yd");
}

// The text has a fixed width of five characters and loses decimals as the value grows: two for
// 0.24, one for 1.0 and 95.0, none for 100 and 262. T12 in mix 18 is not made and has an AL of
// zero, which takes the two-decimal form.
TEST_F(IronPowderPage, AL_takes_its_decimals_from_its_size) {
    const struct {
        const char *size, *mix, *al;
    } cases[] = {
        {"T12", "0", " 0.24"},   {"T20", "12", "  1.0"},   {"T106", "52", " 95.0"},
        {"T157", "26", "  100"}, {"T400A", "26", "  262"}, {"T12", "18", " 0.00"},
    };
    for (const auto& c : cases) {
        Core(c.size, c.mix);
        EXPECT_EQ(TextOf("Label2"), c.al) << c.size << "-" << c.mix;
    }
}

// An AL of zero cannot serve as a divisor, so the page writes zeros instead of taking the root.
// The typed 10 stays in the disabled input, which is why picking mix 2 afterwards gives 71 turns
// without any retyping.
TEST_F(IronPowderPage, a_size_not_made_in_the_mix_disables_the_inductance) {
    Wind("10", "7");
    Retype(F().Edit2, "10");
    Core("T12", "18");
    EXPECT_TRUE(F().Label33->isVisibleTo(F().TabSheet1));
    EXPECT_FALSE(F().Edit1->isEnabled());
    EXPECT_EQ(F().Edit1->text(), "10");
    for (const char* name : {"Label24", "Label38", "Label40"}) EXPECT_EQ(TextOf(name), "0.000");
    EXPECT_EQ(TextOf("Label36"), "0");
    EXPECT_EQ(TextOf("Label29"), "0.00");
    EXPECT_EQ(TextOf("Label21"), "  0");
    EXPECT_EQ(TextOf("Label223"), "xxx");

    Pick(F().ComboBox1, "2");
    EXPECT_FALSE(F().Label33->isVisibleTo(F().TabSheet1));
    EXPECT_TRUE(F().Edit1->isEnabled());
    EXPECT_EQ(TextOf("Label36"), "71");  // T12-2: √(10 µH / 2 nH)
}

// One turn on this core takes less than 1.5 cm of wire, yet going from 88 to 89 turns adds two
// centimetres to the text, because the length is rounded up to whole centimetres.
TEST_F(IronPowderPage, wire_length_counts_a_started_centimetre) {
    const struct {
        const char *uh, *turns, *cm;
    } cases[] = {{"38", "88", "129"}, {"39", "89", "131"}};
    for (const auto& c : cases) {
        Retype(F().Edit1, c.uh);
        EXPECT_EQ(TextOf("Label36"), c.turns);
        EXPECT_EQ(TextOf("Label21"), c.cm);
    }
}

// Here the turns are not rounded to whole numbers: inductance is AL times turns squared, so 10
// turns give 4.9 nH × 100 = 490 nH and the sign of -3 drops out. An empty input counts as zero and
// the unit falls back to H.
TEST_F(IronPowderPage, inductance_from_turns_uses_real_turns_and_their_magnitude) {
    Retype(F().Edit3, "7");
    Retype(F().Edit2, "10");
    EXPECT_EQ(TextOf("Label38"), "490.000");
    EXPECT_EQ(TextOf("Label39"), "nH");
    EXPECT_EQ(TextOf("Label40"), "21.551");
    Retype(F().Edit2, "2.5");
    EXPECT_EQ(TextOf("Label38"), "30.625");  // 4.9 nH × 6.25
    Retype(F().Edit2, "-3");
    TakeErrors();  // the lone "-" on the way
    EXPECT_EQ(TextOf("Label38"), "44.100");
    Retype(F().Edit2, "");
    EXPECT_EQ(TextOf("Label38"), "0.000");
    EXPECT_EQ(TextOf("Label39"), "H");
}

// The cases run on one page and inherit its state, so each sets unit, frequency and voltage again.
// A nullptr leaves that text unchecked. At 97 V flux and maximum both read 57 while the flux is
// already red, so the colour cannot be judged from the rounded texts. Where the maximum is xxx, as
// at 50 MHz or 50 kHz, even a flux of 1 is red. The temperature rise turns red between the shown
// values 50 and 51.
TEST_F(IronPowderPage, flux_loss_and_temperature_rise_for_a_voltage) {
    const QColor red(Qt::red), black(Qt::black);
    const struct {
        const char *volts, *freq, *freqUnit, *max, *flux;
        QColor fluxColour;
        const char *loss, *power, *rise;
        QColor riseColour;
    } cases[] = {
        {"10", "7", "MHz", " 57", "  6", black, "14", "0.01", "  1", black},
        {"97", "7", "MHz", " 57", " 57", red, nullptr, nullptr, nullptr, black},
        {"100", "7", "MHz", " 57", " 59", red, "1503", "0.55", " 39", black},
        {"116", "7", "MHz", " 57", " 68", red, "2038", "0.75", " 50", black},
        {"117", "7", "MHz", " 57", nullptr, red, nullptr, nullptr, " 51", red},
        {"10", "50", "MHz", "xxx", "  1", red, "14", "0", "  1", black},
        {"1", "50", "kHz", "xxx", " 82", red, "3", nullptr, nullptr, black},
        {"", "7", "MHz", " 57", "  0", black, "0", "0", "  0", black},
        {"-10", "7", "MHz", " 57", " -6", black, "14", nullptr, nullptr, black},
    };
    Retype(F().Edit1, "10");
    for (const auto& c : cases) {
        const std::string at = std::string(c.volts) + " V at " + c.freq + " " + c.freqUnit;
        // The voltage is typed last, so the texts checked below come from a pass that has all
        // three new values; the passes before it still use the previous case's voltage.
        Pick(F().ComboBox10, c.freqUnit);
        Retype(F().Edit3, c.freq);
        Retype(F().Edit22, c.volts);
        TakeErrors();  // a lone "-" while typing a negative voltage
        EXPECT_EQ(TextOf("Label222"), c.max) << at;
        if (c.flux) {
            EXPECT_EQ(TextOf("Label223"), c.flux) << at;
        }
        EXPECT_EQ(F().Label223->FontColor(), c.fluxColour) << at;
        if (c.loss) {
            EXPECT_EQ(TextOf("Label248"), c.loss) << at;
        }
        if (c.power) {
            EXPECT_EQ(TextOf("Label256"), c.power) << at;
        }
        if (c.rise) {
            EXPECT_EQ(TextOf("Label249"), c.rise) << at;
            EXPECT_EQ(F().Label249->FontColor(), c.riseColour) << at;
        }
    }
}

// The two parts add up to the loss label of the voltage test: 0.28 + 13.58 gives 14, and 144.76 +
// 1358.16 gives 1503. Ten times the voltage raises the eddy-current part a hundredfold and the
// hysteresis part by more.
TEST_F(IronPowderPage, loss_hints_carry_the_figures_with_the_locale_separator) {
    Wind("10", "7");
    Retype(F().Edit22, "10");
    EXPECT_EQ(
        F().Label248->Hint(),
        QString::fromUtf8(
            "|  hysteresis loss = 0.28 mW/cm\u00b3 +  eddy-current loss = 13.58 mW/cm\u00b3"));
    Retype(F().Edit22, "100");
    EXPECT_EQ(
        F().Label248->Hint(),
        QString::fromUtf8(
            "|  hysteresis loss = 144.76 mW/cm\u00b3 +  eddy-current loss = 1358.16 mW/cm\u00b3"));
}

// One millitesla is ten gauss, so the maximum of 57 reads 5.7. The maximum and the computed flux
// have separate unit lists, and both have to be switched.
TEST_F(IronPowderPage, flux_in_millitesla) {
    Wind("10", "7");
    Retype(F().Edit22, "10");
    Pick(F().ComboBox22, "mT");
    Pick(F().ComboBox23, "mT");
    EXPECT_EQ(TextOf("Label222"), "5.7");
    EXPECT_EQ(TextOf("Label223"), "0.6");
}

// A band includes its upper edge: 7.1 MHz still gives 57, and the smallest step above it already
// uses the next band's 58. The outer limits of 100 kHz and 30 MHz belong to the range, and beyond
// them there is no maximum.
TEST_F(IronPowderPage, recommended_maximum_flux_jumps_at_its_band_edges) {
    const struct {
        const char *freq, *unit, *gauss;
    } cases[] = {
        {"100", "kHz", "500"},       {"1", "MHz", "150"},          {"7.1", "MHz", " 57"},
        {"7.1000001", "MHz", " 58"}, {"14.1", "MHz", " 42"},       {"14.1000001", "MHz", " 43"},
        {"21.1", "MHz", " 36"},      {"21.1000001", "MHz", " 34"}, {"30", "MHz", " 29"},
        {"99.999", "kHz", "xxx"},    {"30.001", "MHz", "xxx"},
    };
    for (const auto& c : cases) {
        Pick(F().ComboBox10, c.unit);
        Retype(F().Edit3, c.freq);
        EXPECT_EQ(TextOf("Label222"), c.gauss) << c.freq << " " << c.unit;
    }
    Pick(F().ComboBox22, "mT");
    Pick(F().ComboBox10, "kHz");
    Retype(F().Edit3, "100");
    EXPECT_EQ(TextOf("Label222"), "50.0");
}

// Volume depends on the size alone, so its hint survives a mix for which no loss can be computed.
TEST_F(IronPowderPage, mix_without_loss_data_shows_xxx_but_keeps_the_hints) {
    Core("T50", "0");
    Wind("10", "7");
    Retype(F().Edit22, "10");
    for (const char* name : {"Label248", "Label256", "Label249"}) EXPECT_EQ(TextOf(name), "xxx");
    EXPECT_TRUE(F().Label256->Hint().startsWith("|  volume = 0.367"));
    EXPECT_EQ(F().Label27->Color(), QColor(0x80, 0, 0));
    EXPECT_EQ(TextOf("Label225"), "1");
}

// The pass reads its inputs in a fixed order and writes labels between the reads: inductance, then
// frequency, then turns. A failed read raises one message and leaves all later labels as they
// were, so the page can show texts of two cores at once. Moving a read or a write changes which
// texts go stale.
TEST_F(IronPowderPage, a_bad_number_ends_the_pass_at_its_read) {
    Wind("10", "7");
    Retype(F().Edit22, "10");
    Retype(F().Edit2, "10");
    // Choose another core while the frequency holds a non-number: the labels
    // up to the wire length follow, the rest keep their texts.
    Retype(F().Edit3, "7x");
    EXPECT_EQ(TakeErrors(),
              QStringList{QString::fromUtf8("'7x'") + QString::fromUtf8(kNotANumber)});
    Pick(F().ComboBox2, "T68");
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_EQ(TextOf("Label9"), "17.50");
    EXPECT_EQ(TextOf("Label36"), "42");
    EXPECT_EQ(TextOf("Label24"), "439.823");
    // This is still T50's 4.9 nH × 10², although the size shown is now T68.
    EXPECT_EQ(TextOf("Label38"), "490.000");

    // A non-number in the turns input: everything up to the loss results
    // follows, the mix data keeps showing the previous mix.
    Retype(F().Edit3, "7");
    Retype(F().Edit2, "x");
    TakeErrors();
    Pick(F().ComboBox1, "6");
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_EQ(TextOf("Label2"), "  4.7");
    EXPECT_EQ(TextOf("Label6"), "1 - 30");
    EXPECT_EQ(TextOf("Label225"), "10");
}

// The input must be enabled again before the root is taken. If the failing root came first, the
// pass would end with the input still disabled, and the user could not replace the -5 that causes
// the message.
TEST_F(IronPowderPage, negative_inductance_can_be_corrected_after_an_unavailable_core) {
    Retype(F().Edit1, "-5");
    const QStringList errors = TakeErrors();
    ASSERT_EQ(errors.size(), 2);  // "-" first, then the root of -5 µH
    EXPECT_EQ(errors[1], QString::fromUtf8(kInvalidOperation));
    Pick(F().ComboBox1, "18");  // T50-18: the root fails again
    EXPECT_EQ(TakeErrors(), QStringList{QString::fromUtf8(kInvalidOperation)});
    Pick(F().ComboBox2, "T12");  // not made in 18: no root, no message
    EXPECT_TRUE(TakeErrors().isEmpty());
    EXPECT_FALSE(F().Edit1->isEnabled());
    Pick(F().ComboBox1, "2");
    EXPECT_EQ(TakeErrors(), QStringList{QString::fromUtf8(kInvalidOperation)});
    EXPECT_TRUE(F().Edit1->isEnabled());
    EXPECT_FALSE(F().Label33->isVisibleTo(F().TabSheet1));
    Retype(F().Edit1, "5");
    EXPECT_TRUE(TakeErrors().isEmpty());
    EXPECT_EQ(TextOf("Label36"), "50");  // T12-2 at 5 µH: √(5 µH / 2 nH)
}

TEST_F(IronPowderPage, huge_and_tiny_values_end_with_a_message_not_inf_or_nan) {
    // Turns beyond 32 bits cannot be held.
    F().Edit1->setText("1e4000");
    EXPECT_EQ(TakeErrors(), QStringList{QString::fromUtf8(kInvalidOperation)});
    F().Edit1->setText("1e-4000");
    EXPECT_TRUE(TakeErrors().isEmpty());
    EXPECT_EQ(TextOf("Label36"), "0");
    F().Edit1->setText("10");
    // 1e4931 still fits the extended range, which ends near 1.19e4932, but the conversion from MHz
    // to Hz multiplies it by a million and overflows.
    F().Edit3->setText("1e4931");
    EXPECT_EQ(TakeErrors(), QStringList{QString::fromUtf8("Gleitkomma\u00fcberlauf.")});
}

TEST_F(IronPowderPage, a_reactance_too_large_to_scale_raises_overflow_and_keeps_its_text) {
    Wind("10", "7");
    ASSERT_EQ(TextOf("Label24"), "439.823");
    // 2π × -1e4926 MHz × 10 µH is finite; the same in picoohms is not.
    Paste(F().Edit3, "-1e4926");
    EXPECT_EQ(TakeErrors(), QStringList{QString::fromUtf8("Gleitkomma\u00fcberlauf.")});
    EXPECT_EQ(TextOf("Label24"), "439.823");

    // The same for the reactance of typed turns at a negative frequency.
    Paste(F().Edit3, "-7");
    Paste(F().Edit2, "1e2465");
    EXPECT_EQ(TakeErrors(), QStringList{QString::fromUtf8("Gleitkomma\u00fcberlauf.")});
    EXPECT_FALSE(TextOf("Label40").contains("INF"));
}

TEST_F(IronPowderPage, a_bad_number_box_quotes_a_pasted_text_whole) {
    // A NUL and a tab show as their pictures, and nothing after them is lost.
    Paste(F().Edit1, QStringLiteral("1\u00002\t3"));
    EXPECT_EQ(TakeErrors(),
              QStringList{QString::fromUtf8("'1\u24002\u24093'") + QString::fromUtf8(kNotANumber)});
}

class IronPowderInCommaLocale : public ProgramTest {
protected:
    void SetUp() override { Start("de_DE.UTF-8"); }
};

// The point is replaced while typing, so it matters that the text arrives as keystrokes. A typed
// comma is kept as it is.
TEST_F(IronPowderInCommaLocale, typed_point_becomes_the_locale_comma) {
    Retype(F().Edit1, "1.5");
    EXPECT_EQ(F().Edit1->text(), "1,5");
    Retype(F().Edit3, "7,0");
    EXPECT_EQ(F().Edit3->text(), "7,0");
    Retype(F().Edit22, "1.5");
    EXPECT_EQ(F().Edit22->text(), "1,5");
    Retype(F().Edit2, "2.5");
    EXPECT_EQ(F().Edit2->text(), "2,5");
    EXPECT_EQ(TextOf("Label36"), "17");  // √(1.5 µH / 4.9 nH) = 17.496
}

// setText bypasses the key handling, so the point stays and is refused as a decimal separator.
// Output is mixed: the power and the hints follow the locale, the fixed-point texts do not.
TEST_F(IronPowderInCommaLocale, pasted_point_is_no_number_and_loss_uses_the_comma) {
    F().Edit1->setText("1.5");
    EXPECT_EQ(TakeErrors(),
              QStringList{QString::fromUtf8("'1.5'") + QString::fromUtf8(kNotANumber)});
    Retype(F().Edit1, "10");
    Retype(F().Edit3, "7");
    Retype(F().Edit22, "10");
    EXPECT_EQ(TextOf("Label256"), "0,01");
    EXPECT_TRUE(F().Label248->Hint().contains("0,28"));
    EXPECT_EQ(TextOf("Label223"), "  6");  // fixed-point texts keep "."
}

}  // namespace
}  // namespace pelmora::testing
