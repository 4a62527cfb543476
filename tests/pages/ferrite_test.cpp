// The ferrite page driven through its widgets.

#include <QTest>

#include "support/program_fixture.h"

namespace pelmora::testing {
namespace {

// Tests the ferrite core calculator from the outside: they pick a core, retype inputs and compare
// the texts, colours, hints and visibility that result. A change in a list or input runs a pass
// over the page. The expected values fix the order of that pass: core data and AL, the wanted
// inductance with turns and wire, the frequency with reactance and maximum flux, the voltage with
// flux and loss, then the typed turns. A value that cannot be read or computed ends the pass
// there, so later labels keep older results. Inputs build up within a test, and messages must be
// taken before the next count.
const QColor kRed(Qt::red), kBlack(Qt::black);

class FerritePage : public ProgramTest {
protected:
    // A locale with a decimal point, so inputs such as "2.5" and results such as "0.38" are
    // written alike. FerriteInCommaLocale covers the comma.
    void SetUp() override { Start("en_GB.UTF-8"); }

    // Picks by the text shown in the lists, size first. When both change, two passes run, the
    // first with the new size and the old material, so an input that cannot be read gives two
    // messages per call.
    void Core(const char* size, const char* material) {
        Pick(F().ComboBox5, size);
        Pick(F().ComboBox6, material);
    }
    // Inductance and frequency typed in the units picked.
    void Wind(const char* inductance, const char* inductanceUnit, const char* frequency,
              const char* frequencyUnit) {
        // The unit goes in before its number, so the final keystroke is already read in the wanted
        // unit. An empty number is allowed and counts as zero, which lets a test choose the unit
        // first and type values later.
        Pick(F().ComboBox12, QString::fromUtf8(inductanceUnit));
        Retype(F().Edit17, inductance);
        Pick(F().ComboBox13, frequencyUnit);
        Retype(F().Edit18, frequency);
    }
    // isVisibleTo asks whether the label would be visible if the tab sheet were. Plain isVisible
    // would also need the window and this tab to be on screen, and would give false for a notice
    // that is switched on.
    bool NoticeShown() { return F().Label122->isVisibleTo(F().TabSheet2); }
};

// Baseline for the other tests. Empty inputs count as zero and give zero results, while "xxx"
// marks a figure that does not exist for the current input, here the maximum flux without a
// frequency. The leading blanks are part of the expected text, as in "  375", which is padded to
// five places.
TEST_F(FerritePage, start_shows_the_FT50_43_core_with_empty_inputs) {
    ExpectTexts({
        {"Label111", "0.01 - 1"},
        {"Label112", "1 - 50"},
        {"Label113", "30 - 600"},
        {"Label118", "12.70"},
        {"Label119", "7.14"},
        {"Label120", "4.80"},
        {"Label227", "850"},
        {"Label121", "  375"},
        {"Label123", "0"},
        {"Label136", "0.00"},
        {"Label135", "  0"},
        {"Label139", " cm"},
        {"Label141", "0.000"},
        {"Label147", "0.000"},
        {"Label150", "H"},
        {"Label148", "0.000"},
        {"Label259", "xxx"},
        {"Label261", "xxx"},
        {"Label265", "xxx"},
        {"Label267", "xxx"},
        {"Label270", "xxx"},
        {"Label140", " mm"},
        {"Label131", " mH/(1000 N)\u00b2"},
    });
    EXPECT_FALSE(NoticeShown());
    EXPECT_TRUE(F().Edit17->isEnabled());
    EXPECT_FALSE(F().Label132->isVisibleTo(F().GroupBox10));
    EXPECT_FALSE(F().Label143->isVisibleTo(F().GroupBox6));
    EXPECT_FALSE(F().Label242->isVisibleTo(F().TabSheet2));
    EXPECT_EQ(F().Label261->FontColor(), kBlack);
    // Volume and surface depend on the core alone, so they are already there with empty inputs.
    EXPECT_EQ(F().Label267->Hint(), QString::fromUtf8("|  volume = 0.401 cm\u00b3"));
    EXPECT_EQ(F().Label270->Hint(), QString::fromUtf8("|  surface area = 7.09 cm\u00b2"));
}

TEST_F(FerritePage, start_in_imperial_display_shows_the_stored_inch_texts) {
    // With no turns there is no wire diameter to turn into a gauge, so Label136 changes from
    // "0.00" to "xxx". The wire length is still a number and becomes "0.000".
    F().inchfootAWG1->trigger();
    ExpectTexts({{"Label118", "0.500"},
                 {"Label119", "0.281"},
                 {"Label120", "0.188"},
                 {"Label136", "xxx"},
                 {"Label135", "0.000"},
                 {"Label139", " in"},
                 {"Label140", " AWG"},
                 {"Label127", " in"},
                 {"Label128", " in"},
                 {"Label129", " in"}});
    EXPECT_TRUE(F().Label242->isVisibleTo(F().TabSheet2));
    // Inch texts that do not match the millimetres show as stored.
    Core("FT140A", "F");
    // For this core 35.60 mm would convert to 1.402 in, but the page shows 1.417. The case fails
    // if the inch texts are ever calculated from the millimetres instead of being read from their
    // own table.
    ExpectTexts({{"Label118", "1.417"}, {"Label119", "0.906"}, {"Label120", "0.590"}});

    F().mmcm1->trigger();
    ExpectTexts({{"Label118", "35.60"},
                 {"Label127", " mm"},
                 {"Label139", " cm"},
                 {"Label140", " mm"},
                 {"Label135", "  0"}});
    EXPECT_FALSE(F().Label242->isVisibleTo(F().TabSheet2));
}

TEST_F(FerritePage, metric_passes_leave_the_wire_length_unit_to_the_display_switch) {
    // "unit" is a marker that no pass would write, so whoever overwrites the label gives itself
    // away. It survives a metric pass, is replaced by the display switch, and in imperial display
    // is replaced by the next pass, since there the unit depends on the length.
    F().Label139->SetCaption("unit");
    Retype(F().Edit17, "10");
    EXPECT_EQ(TextOf("Label139"), "unit");
    F().inchfootAWG1->trigger();
    EXPECT_EQ(TextOf("Label139"), " in");
    F().Label139->SetCaption("unit");
    Retype(F().Edit17, "100");
    EXPECT_EQ(TextOf("Label139"), " in");  // imperial passes write it
}

TEST_F(FerritePage, lists_without_a_selection_read_no_table) {
    // Index -1 means no selection. The change handler is called directly so that a pass runs with
    // both lists at -1; used as a table index, that value would read outside the tables. The
    // missing AL counts as zero, which brings up the notice as for a core that is not made.
    F().ComboBox5->SetItemIndex(-1);
    F().ComboBox6->SetItemIndex(-1);
    F().ComboBox5Change();
    ExpectTexts({{"Label111", ""},
                 {"Label112", ""},
                 {"Label113", ""},
                 {"Label227", ""},
                 {"Label118", "0.00"},
                 {"Label121", "  0.0"},
                 {"Label265", "xxx"}});
    EXPECT_TRUE(NoticeShown());
    F().inchfootAWG1->trigger();
    ExpectTexts({{"Label118", "0.000"}, {"Label119", "0.000"}, {"Label120", "0.000"}});
}

TEST_F(FerritePage, FT50_43_for_10_microhenry_at_1_megahertz) {
    // AL is 375 nH per turn squared, so the turns are √(10000 / 375) = 5.16, shown as 5. The wire
    // of 2.64 mm agrees with 7.14 · s / (1 + s) for s = sin(π / 5), five wires touching inside the
    // hole. One turn takes 12.70 - 7.14 + 2 · 4.80 = 15.16 mm, so five take 7.58 cm, shown as 8.
    // The reactance is 2π · 1 MHz · 10 µH = 62.832.
    Wind("10", "\u00b5H", "1", "MHz");
    ExpectTexts({{"Label121", "  375"},
                 {"Label123", "5"},
                 {"Label136", "2.64"},
                 {"Label135", "  8"},
                 {"Label141", "62.832"}});
    EXPECT_FALSE(F().Label132->isVisibleTo(F().GroupBox10));
    // The unit label stands 2 pixels behind a value field 61 wide that starts at 260. The width
    // does not follow the text: "62.832" here and "6.283" below give the same position.
    EXPECT_EQ(F().Label146->x(), 260 + 61 + 2);

    Retype(F().Edit18, "100");
    EXPECT_EQ(TextOf("Label141"), "6.283");
    EXPECT_EQ(TextOf("Label132"), "k");
    EXPECT_TRUE(F().Label132->isVisibleTo(F().GroupBox10));
    // With a prefix, the "k" takes the place of the unit label, and the unit moves behind it by
    // the width of the prefix plus 2.
    EXPECT_EQ(F().Label132->x(), 260 + 61 + 2);
    EXPECT_EQ(F().Label146->x(), F().Label132->x() + F().Label132->width() + 2);

    // The gauge is the thickest that still fits: AWG 10 is 2.59 mm, within the 2.64 mm allowed.
    // The length is converted from the rounded 8 cm, 8 / 2.54 = 3.150, not from the exact 7.58 cm.
    F().inchfootAWG1->trigger();
    ExpectTexts({{"Label118", "0.500"},
                 {"Label119", "0.281"},
                 {"Label120", "0.188"},
                 {"Label136", "10"},
                 {"Label135", "3.150"},
                 {"Label139", " in"}});
}

TEST_F(FerritePage, FT240_F_turns_wire_and_its_imperial_units) {
    Core("FT240", "F");
    const struct {
        const char *inductance, *unit, *turns, *diameter, *length, *gauge, *imperialLength,
            *imperialUnit;
    } cases[] = {
        // Nt 1.5604 rounds to 2; half the inner diameter is the widest wire.
        {"10", "\u00b5H", "2", "17.80", " 11", "0000", "4.331", " in"},
        {"1", "mH", "16", "5.81", " 82", "4", "2.690", " ft"},
    };
    for (const auto& c : cases) {
        // The previous case left the page in imperial display, so it has to go back before the
        // metric texts are compared. The imperial lengths come from the whole centimetres: 11 /
        // 2.54 = 4.331 in and 82 / 30.48 = 2.690 ft. From a foot on, the unit changes.
        F().mmcm1->trigger();
        Pick(F().ComboBox12, QString::fromUtf8(c.unit));
        Retype(F().Edit17, c.inductance);
        SCOPED_TRACE(c.inductance + std::string(" ") + c.unit);
        ExpectTexts({{"Label123", c.turns}, {"Label136", c.diameter}, {"Label135", c.length}});
        F().inchfootAWG1->trigger();
        ExpectTexts(
            {{"Label136", c.gauge}, {"Label135", c.imperialLength}, {"Label139", c.imperialUnit}});
    }
}

// The texts are five places wide in both formats. FT125-43 is a core that is not made, and its
// zero takes the format with a decimal. List entries such as "(63) = 67" must be spelled as they
// appear in the list.
TEST_F(FerritePage, AL_shows_one_decimal_below_100_and_none_from_100) {
    const struct {
        const char *size, *material, *al;
    } cases[] = {
        {"FT23", "68", "  4.0"},        {"FT37", "68", "  8.8"},  {"FT50", "61", " 69.0"},
        {"FT23", "43", "  132"},        {"FT150A", "W", "16700"}, {"FT125", "43", "  0.0"},
        {"FT37", "(63) = 67", " 17.7"},
    };
    for (const auto& c : cases) {
        Core(c.size, c.material);
        EXPECT_EQ(TextOf("Label121"), c.al) << c.size << "-" << c.material;
    }
}

TEST_F(FerritePage, material_data_follows_the_material_list) {
    const struct {
        const char *material, *mu, *resonant, *broadband, *choke;
    } cases[] = {
        {"(63) = 67", "40", "15 - 25", "50 - 500", "500 - 2000"},
        {"75 = J", "5000", "0.001 - 1", "0.2 - 10", "0.5 - 15"},
        {"H", "15000", "0.001 - 0.2", "0.001 - 1", "0.01 - 0.5"},
        {"W", "10000", "0.001 - 0.3", "0.001 - 1", "0.1 - 1"},
    };
    // The size stays at FT50 throughout, so whatever changes in these labels comes from the
    // material alone.
    for (const auto& c : cases) {
        Pick(F().ComboBox6, c.material);
        SCOPED_TRACE(c.material);
        ExpectTexts({{"Label227", c.mu},
                     {"Label111", c.resonant},
                     {"Label112", c.broadband},
                     {"Label113", c.choke}});
    }
}

TEST_F(FerritePage, a_size_not_made_in_the_material_disables_the_inductance) {
    // Inductance, frequency, turns and voltage are filled in first. With empty inputs the zeros
    // expected below would appear for a core that is made as well, and the test would prove
    // nothing.
    Wind("10", "\u00b5H", "1", "MHz");
    Retype(F().Edit28, "10");
    Retype(F().Edit19, "10");
    const std::pair<const char*, const char*> notMade[] = {
        {"FT125", "43"}, {"FT200", "W"}, {"FT50", "K"}, {"FT114-A", "75 = J"}};
    for (auto [size, material] : notMade) {
        Core(size, material);
        SCOPED_TRACE(std::string(size) + "-" + material);
        EXPECT_TRUE(NoticeShown());
        EXPECT_TRUE(F().Label122->ShowHint());
        EXPECT_FALSE(F().Edit17->isEnabled());
        // Disabling the input must not clear it: the "10" is used again as soon as a core that is
        // made is picked, as the FT150A-K step at the end shows.
        EXPECT_EQ(F().Edit17->text(), "10");
        ExpectTexts({{"Label121", "  0.0"},
                     {"Label123", "0"},
                     {"Label136", "0.00"},
                     {"Label135", "  0"},
                     {"Label141", "0.000"},
                     {"Label147", "0.000"},
                     {"Label148", "0.000"},
                     {"Label261", "xxx"}});
        // The previous core may have left a flux shown in red. The colour has to be reset together
        // with the text, or "xxx" would stand there in red.
        EXPECT_EQ(F().Label261->FontColor(), kBlack);
    }
    Core("FT200", "F");  // a material with loss data: no flux, no loss
    ExpectTexts({{"Label265", "0"}, {"Label267", "0"}, {"Label270", "  0"}});

    Core("FT150A", "K");
    EXPECT_FALSE(NoticeShown());
    EXPECT_FALSE(F().Label122->ShowHint());
    EXPECT_TRUE(F().Edit17->isEnabled());
    EXPECT_EQ(TextOf("Label123"), "5");  // √(10 µH / 450 nH) = 4.71
}

TEST_F(FerritePage, inductance_from_turns_uses_real_turns_and_their_magnitude) {
    // Only a frequency is given and the wanted inductance stays empty, so the results here depend
    // on the typed turns and not on the turns worked out in the other group.
    Retype(F().Edit18, "1");
    const struct {
        const char *turns, *value, *unit;
    } cases[] = {
        {"10", "37.500", "\u00b5H"},  // 375 nH × 100
        {"2.5", "2.344", "\u00b5H"},  // × 6.25
        {"-3", "3.375", "\u00b5H"},   // as 3
        {"", "0.000", "H"},
    };
    for (const auto& c : cases) {
        Retype(F().Edit19, c.turns);
        TakeErrors();  // the lone "-" on the way
        EXPECT_EQ(TextOf("Label147"), c.value) << c.turns;
        EXPECT_EQ(TextOf("Label150"), QString::fromUtf8(c.unit)) << c.turns;
    }
    Retype(F().Edit19, "10");
    EXPECT_EQ(TextOf("Label148"), "235.619");  // 2π × 1 MHz × 37.5 µH
    // The same layout as for the other reactance, with a value field that starts at 224.
    EXPECT_EQ(F().Label151->x(), 224 + 61 + 2);
}

// One row of the flux test. maxUnit and fluxUnit are list indices, 0 for gauss and 1 for
// millitesla. A null flux, power or rise is not compared, and without a rise its colour is not
// checked either. A null loss still asserts something: the label must show a figure and not "xxx".
struct FluxCase {
    const char *size, *material, *inductance, *inductanceUnit, *frequency, *frequencyUnit, *volts;
    int maxUnit, fluxUnit;
    const char *max, *flux;
    QColor fluxColour;
    const char *loss, *power, *rise;
    QColor riseColour;
};

TEST_F(FerritePage, flux_loss_and_temperature_rise_for_a_voltage) {
    // The first three rows differ in the units alone. In the third, 216.2 mT stands beside a
    // maximum of 500 G and is still red, because the comparison is made in one unit: 2162 G is
    // above 500 G. Doubling the voltage doubles the flux, 2162 to 4324, but multiplies the loss by
    // more than six, 945 to 6058, since the flux enters it as a power.
    const FluxCase cases[] = {
        {"FT50", "F", "100", "\u00b5H", "100", "kHz", "10", 0, 0, "500", "2162", kRed, "945",
         "0.38", " 28", kBlack},
        {"FT50", "F", "100", "\u00b5H", "100", "kHz", "10", 1, 1, "50.0", "216.2", kRed, "945",
         "0.38", " 28", kBlack},
        {"FT50", "F", "100", "\u00b5H", "100", "kHz", "10", 0, 1, "500", "216.2", kRed, "945",
         "0.38", " 28", kBlack},
        {"FT50", "F", "100", "\u00b5H", "100", "kHz", "20", 0, 0, "500", "4324", kRed, "6058",
         "2.43", "129", kRed},
        // Below 100 kHz the maximum and the flux read "xxx" while the loss
        // takes the computed flux, in the band of its frequency.
        {"FT50", "F", "100", "\u00b5H", "9.999", "kHz", "10", 0, 0, "xxx", "xxx", kBlack, "57817",
         nullptr, nullptr, kBlack},
        {"FT50", "F", "100", "\u00b5H", "10", "kHz", "10", 0, 0, "xxx", "xxx", kBlack, "13373",
         nullptr, nullptr, kBlack},
        {"FT50", "W", "1", "mH", "50", "kHz", "10", 0, 0, "xxx", "xxx", kBlack, "367", "0.15",
         " 13", kBlack},
        {"FT240", "F", "10", "\u00b5H", "1", "MHz", "10", 0, 0, "150", " 90", kBlack, "22", "0.5",
         "  3", kBlack},
        // Both read "150"; the colour follows the unrounded flux.
        {"FT240", "F", "10", "\u00b5H", "1", "MHz", "16.73", 0, 0, "150", "150", kBlack, nullptr,
         nullptr, nullptr, kBlack},
        {"FT240", "F", "10", "\u00b5H", "1", "MHz", "16.735", 0, 0, "150", "150", kRed, nullptr,
         nullptr, nullptr, kBlack},
        {"FT50", "F", "100", "\u00b5H", "100", "kHz", "", 0, 0, "500", "  0", kBlack, "0", "0",
         "  0", kBlack},
        {"FT50", "F", "100", "\u00b5H", "10", "kHz", "0", 0, 0, "xxx", "xxx", kBlack, "0", "0",
         "  0", kBlack},
        // No loss data: the three results read "xxx".
        {"FT50", "43", "100", "\u00b5H", "100", "kHz", "10", 0, 0, "500", nullptr, kRed, "xxx",
         "xxx", "xxx", kBlack},
        {"FT50", "75 = J", "100", "\u00b5H", "100", "kHz", "10", 0, 0, "500", nullptr, kRed, "xxx",
         "xxx", "xxx", kBlack},
        {"FT50", "J", "100", "\u00b5H", "100", "kHz", "10", 0, 0, "500", nullptr, kRed, nullptr,
         nullptr, nullptr, kBlack},
    };
    for (const FluxCase& c : cases) {
        Core(c.size, c.material);
        Wind(c.inductance, c.inductanceUnit, c.frequency, c.frequencyUnit);
        // Picked by index, and in every row, because the units of the row before would otherwise
        // still be in force. The voltage comes last, so its final keystroke runs the pass whose
        // results are compared.
        Pick(F().ComboBox24, c.maxUnit);
        Pick(F().ComboBox25, c.fluxUnit);
        Retype(F().Edit28, c.volts);
        SCOPED_TRACE(std::string(c.size) + "-" + c.material + ", " + c.inductance + " " +
                     c.inductanceUnit + ", " + c.frequency + " " + c.frequencyUnit + ", " +
                     c.volts + " V");
        EXPECT_EQ(TextOf("Label259"), c.max);
        if (c.flux) {
            EXPECT_EQ(TextOf("Label261"), c.flux);
        }
        EXPECT_EQ(F().Label261->FontColor(), c.fluxColour);
        if (c.loss) {
            EXPECT_EQ(TextOf("Label265"), c.loss);
        } else {
            // Keeps the entries "J" and "75 = J" apart: the first has loss data and must show a
            // figure, the second has none and shows "xxx".
            EXPECT_NE(TextOf("Label265"), "xxx");
        }
        if (c.power) {
            EXPECT_EQ(TextOf("Label267"), c.power);
        }
        if (c.rise) {
            EXPECT_EQ(TextOf("Label270"), c.rise);
            EXPECT_EQ(F().Label270->FontColor(), c.riseColour);
        }
    }
}

TEST_F(FerritePage, loss_hints_give_volume_and_surface_even_without_loss_data) {
    const struct {
        const char *size, *material, *volume, *surface;
    } cases[] = {
        {"FT50", "F", "0.401", "7.09"},
        {"FT240", "F", "22.608", "115.63"},
        {"FT240", "43", "22.608", "115.63"},
        {"FT23", "H", "0.029", "1.21"},
    };
    Wind("10", "\u00b5H", "1", "MHz");
    Retype(F().Edit28, "10");
    for (const auto& c : cases) {
        Core(c.size, c.material);
        SCOPED_TRACE(std::string(c.size) + "-" + c.material);
        // The volume links the loss figures: for FT50-F at 10 V and 100 kHz, 945 times 0.401 gives
        // 379 mW, the 0.38 W of the flux test. A wrong volume would shift the power and the
        // temperature rise with it.
        EXPECT_EQ(F().Label267->Hint(),
                  QString::fromUtf8("|  volume = ") + c.volume + QString::fromUtf8(" cm\u00b3"));
        EXPECT_EQ(F().Label270->Hint(), QString::fromUtf8("|  surface area = ") + c.surface +
                                            QString::fromUtf8(" cm\u00b2"));
    }
    // The loss figures are in the status bar only; their labels show no tooltip.
    EXPECT_FALSE(F().Label267->ShowHint());
    EXPECT_FALSE(F().Label270->ShowHint());
}

// Here an edge belongs to the band below: 7100 kHz still gives 57 and 7101 kHz jumps up to 58. The
// loss bands in the next test do the opposite. Both ends of the range, 100 and 30000 kHz, are
// included, and one kilohertz outside them the label reads "xxx".
TEST_F(FerritePage, recommended_maximum_flux_band_edges_typed_in_whole_kilohertz) {
    const struct {
        const char *kHz, *gauss;
    } cases[] = {
        {"99", "xxx"},    {"100", "500"},   {"1000", "150"},  {"7100", " 57"},
        {"7101", " 58"},  {"14100", " 42"}, {"14101", " 43"}, {"21100", " 36"},
        {"21101", " 34"}, {"30000", " 29"}, {"30001", "xxx"},
    };
    // Sets the units and leaves the frequency empty; the loop types it.
    Wind("100", "\u00b5H", "", "kHz");
    for (const auto& c : cases) {
        Retype(F().Edit18, c.kHz);
        EXPECT_EQ(TextOf("Label259"), c.gauss) << c.kHz << " kHz";
    }
    Pick(F().ComboBox24, "mT");
    Retype(F().Edit18, "100");
    EXPECT_EQ(TextOf("Label259"), "50.0");
    Retype(F().Edit18, "30000");
    // 29 G are 2.9 mT, so the conversion also holds at the upper end of the range.
    EXPECT_EQ(TextOf("Label259"), "2.9");
}

// The flux falls as the frequency rises, so within one band the loss changes smoothly. A jump such
// as 69804 to 13373 between 9 and 10 kHz, or the rise from 183 to 219 between 499 and 500 kHz,
// shows that the coefficients changed exactly there. Comparing with < or <= decides which side the
// edge falls on.
TEST_F(FerritePage, loss_band_edges_typed_in_whole_kilohertz_belong_to_the_band_above) {
    // Each pair straddles an edge where the coefficients change.
    const struct {
        const char *size, *material, *volts, *kHz, *loss;
    } cases[] = {
        {"FT50", "F", "10", "9", "69804"},     {"FT50", "F", "10", "10", "13373"},
        {"FT50", "H", "10", "19", "17798"},    {"FT50", "H", "10", "20", "16276"},
        {"FT50", "F", "10", "99", "1550"},     {"FT50", "F", "10", "100", "945"},
        {"FT50", "F", "10", "499", "183"},     {"FT50", "F", "10", "500", "219"},
        {"FT240", "K", "1000", "999", "2548"}, {"FT240", "K", "1000", "1000", "2686"},
    };
    Wind("100", "\u00b5H", "", "kHz");
    for (const auto& c : cases) {
        Core(c.size, c.material);
        // FT240 needs 1000 V here because a large core has little flux at a low voltage, and its
        // loss would be too small to tell the two bands apart.
        Retype(F().Edit28, c.volts);
        Retype(F().Edit18, c.kHz);
        EXPECT_EQ(TextOf("Label265"), c.loss) << c.size << "-" << c.material << " at " << c.kHz;
    }
}

TEST_F(FerritePage, negative_voltage_shows_its_flux_then_ends_at_the_loss) {
    Core("FT50", "F");
    Wind("100", "\u00b5H", "100", "kHz");
    // A complete pass at 10 V and one turn gives the results that must still stand after the
    // failing passes. Without it, kept labels could not be told from labels that were never
    // filled.
    Retype(F().Edit28, "10");
    Retype(F().Edit19, "1");
    Retype(F().Edit28, "-10");
    const QStringList errors = TakeErrors();
    // An assertion that stops the test, since errors[2] would lie outside the list if fewer
    // messages had come.
    ASSERT_EQ(errors.size(), 3);  // "-", then -1 V and -10 V
    EXPECT_EQ(errors[2], QString::fromUtf8(kInvalidOperation));
    // The flux is written before the loss is computed, so the negative value is still shown. It
    // stays black because the comparison keeps the sign: -2162 is below the maximum of 500. A
    // negative flux raised to a fractional power is what ends the pass.
    EXPECT_EQ(TextOf("Label261"), "-2162");
    EXPECT_EQ(F().Label261->FontColor(), kBlack);
    // The loss results and the turns group keep the 10 V pass.
    ExpectTexts({{"Label265", "945"}, {"Label267", "0.38"}, {"Label270", " 28"}});
    Retype(F().Edit19, "2");
    TakeErrors();
    // Still the value for one turn, 1 · 1630 nH. The two turns just typed would give 6.520, but
    // the pass stops at the loss before it reads them.
    EXPECT_EQ(TextOf("Label147"), "1.630");

    // Without loss data every exponent is 0: no message.
    Pick(F().ComboBox6, "43");
    EXPECT_TRUE(TakeErrors().isEmpty());
    ExpectTexts({{"Label265", "xxx"}, {"Label267", "xxx"}, {"Label270", "xxx"}});
    // The pass now runs to its end and picks up the two turns: 4 · 375 nH = 1.500 µH.
    EXPECT_EQ(TextOf("Label147"), "1.500");
}

TEST_F(FerritePage, negative_frequency_hides_the_flux_and_ends_at_the_loss) {
    Core("FT50", "F");
    Wind("100", "\u00b5H", "100", "kHz");
    Retype(F().Edit28, "10");
    // Each keystroke runs a pass of its own. A negative frequency is below the 100 kHz limit, so
    // maximum and flux read "xxx", but the loss still uses the negative flux computed from it and
    // fails. Its label keeps the 945 of the pass before.
    Retype(F().Edit18, "-100");
    const QStringList errors = TakeErrors();
    ASSERT_EQ(errors.size(), 4);  // "-", then -1, -10 and -100 kHz
    EXPECT_EQ(errors.last(), QString::fromUtf8(kInvalidOperation));
    ExpectTexts({{"Label259", "xxx"}, {"Label261", "xxx"}, {"Label265", "945"}});
    // A negative reactance shows in pico, like every value below 1e-9.
    EXPECT_EQ(TextOf("Label141"), "-62831853071795.865");
    EXPECT_EQ(TextOf("Label132"), "p");
    EXPECT_EQ(F().Label261->FontColor(), kBlack);

    Pick(F().ComboBox6, "77");
    EXPECT_TRUE(TakeErrors().isEmpty());
    ExpectTexts({{"Label265", "xxx"}, {"Label267", "xxx"}, {"Label270", "xxx"}});
}

TEST_F(FerritePage, a_bad_number_ends_the_pass_at_its_read) {
    Core("FT50", "F");
    Wind("100", "\u00b5H", "100", "kHz");
    Retype(F().Edit28, "10");
    Retype(F().Edit19, "10");
    const QString bad = QString::fromUtf8("'x'") + QString::fromUtf8(kNotANumber);

    // Wanted inductance: ranges, dimensions, µi and AL follow the new core;
    // the notice, the enabled input and the turns keep the old state.
    Retype(F().Edit17, "x");
    EXPECT_EQ(TakeErrors(), QStringList{bad});
    Core("FT125", "H");
    // One message for the size and one for the material, since each change runs a pass that stops
    // at the same "x".
    EXPECT_EQ(TakeErrors().size(), 2);
    ExpectTexts({{"Label111", "0.001 - 0.2"},
                 {"Label118", "31.75"},
                 {"Label227", "15000"},
                 {"Label121", "  0.0"},
                 {"Label123", "8"}});
    EXPECT_FALSE(NoticeShown());
    EXPECT_TRUE(F().Edit17->isEnabled());
    Core("FT50", "F");
    EXPECT_EQ(TakeErrors().size(), 2);
    Retype(F().Edit17, "100");

    // Frequency: up to the wire length.
    Retype(F().Edit18, "x");
    EXPECT_EQ(TakeErrors(), QStringList{bad});
    Pick(F().ComboBox12, "mH");
    EXPECT_EQ(TakeErrors(), QStringList{bad});
    // 100 mH on FT50-F needs √(100 mH / 1630 nH) = 247.7 turns, shown as 248, and at 15.16 mm a
    // turn that is 376 cm. The reactance still belongs to 100 µH at 100 kHz.
    ExpectTexts({{"Label123", "248"}, {"Label135", "376"}, {"Label141", "62.832"}});
    Pick(F().ComboBox12, QString::fromUtf8("\u00b5H"));
    TakeErrors();
    Retype(F().Edit18, "100");

    // Voltage: the maximum flux follows, the flux and everything after keep
    // the old pass.
    Retype(F().Edit28, "x");
    EXPECT_EQ(TakeErrors(), QStringList{bad});
    Pick(F().ComboBox24, "mT");
    EXPECT_EQ(TakeErrors(), QStringList{bad});
    // The maximum has changed to millitesla while the flux beside it is still the old one in
    // gauss, because the voltage is read between the two.
    ExpectTexts({{"Label259", "50.0"}, {"Label261", "2162"}, {"Label265", "945"}});
    Pick(F().ComboBox25, "mT");
    TakeErrors();
    EXPECT_EQ(TextOf("Label261"), "2162");
    Retype(F().Edit28, "10");
    EXPECT_EQ(TextOf("Label261"), "216.2");

    // Turns: everything up to the loss results follows.
    Retype(F().Edit19, "x");
    EXPECT_EQ(TakeErrors(), QStringList{bad});
    Retype(F().Edit28, "20");
    EXPECT_EQ(TakeErrors().size(), 2);
    ExpectTexts({{"Label261", "432.4"}, {"Label265", "6058"}, {"Label270", "129"}});
    // Ten turns squared times 1630 nH, left from before the "x". The flux and loss above it
    // already belong to 20 V.
    EXPECT_EQ(TextOf("Label147"), "163.000");

    // Every later language switch and display switch shows the box again.
    F().Deutsch1->trigger();
    EXPECT_EQ(TakeErrors(), QStringList{bad});
    F().inchfootAWG1->trigger();
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(FerritePage, negative_inductance_can_be_corrected_after_an_unavailable_core) {
    Retype(F().Edit17, "-5");
    const QStringList errors = TakeErrors();
    ASSERT_EQ(errors.size(), 2);  // "-" first, then the root of -5 µH
    EXPECT_EQ(errors[1], QString::fromUtf8(kInvalidOperation));
    Pick(F().ComboBox6, "61");  // FT50-61: the root fails again
    EXPECT_EQ(TakeErrors(), QStringList{QString::fromUtf8(kInvalidOperation)});
    // Order matters here: the input is read, then notice and enabled state are set, then the root
    // is taken, and for a core that is not made the root is skipped. So this pass ends without a
    // message.
    Pick(F().ComboBox5, "FT125");  // not made: no root, no message
    EXPECT_TRUE(TakeErrors().isEmpty());
    EXPECT_FALSE(F().Edit17->isEnabled());
    EXPECT_TRUE(NoticeShown());
    Pick(F().ComboBox5, "FT50");
    EXPECT_EQ(TakeErrors(), QStringList{QString::fromUtf8(kInvalidOperation)});
    // The root has just failed again, yet the input is usable. If it were enabled after the root,
    // the user could not reach the field to correct the -5.
    EXPECT_TRUE(F().Edit17->isEnabled());
    EXPECT_FALSE(NoticeShown());
    Retype(F().Edit17, "5");
    EXPECT_TRUE(TakeErrors().isEmpty());
    EXPECT_EQ(TextOf("Label123"), "9");  // FT50-61 at 5 µH: √(5 µH / 69 nH) = 8.5
}

TEST_F(FerritePage, tab_order_runs_through_the_turns_group_before_the_application) {
    QWidget* expected[] = {F().ComboBox5,  F().ComboBox6, F().Edit17,     F().Edit19,
                           F().ComboBox12, F().Edit18,    F().ComboBox13, F().ComboBox24,
                           F().ComboBox25, F().Edit28};
    QWidget* w = F().ComboBox5;
    for (QWidget* next : expected) {
        EXPECT_EQ(w, next) << next->objectName().toStdString();
        // Steps at least once, then skips widgets that do not take Tab or lie outside this tab
        // sheet; the focus chain covers the whole window. Edit19 of the turns group is expected
        // straight after Edit17.
        do w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || !F().TabSheet2->isAncestorOf(w));
    }
    EXPECT_EQ(w, F().ComboBox5);  // and round again
}

TEST_F(FerritePage, captions_and_hints_follow_the_language) {
    const struct {
        // A pointer to member names the menu item in the table without needing a form, which
        // belongs to the running test. English comes last, so it is also tested as a switch back
        // from another language.
        TMenuItem* TForm1::*item;
        const char *heading, *choke, *notice, *group, *sizeHint, *leadsHint;
    } cases[] = {
        {&TForm1::Deutsch1, "Frequenzbereiche in MHz", "Drossel",
         "Dieser Typ ist nicht verf\u00fcgbar!", " Induktivit\u00e4t aus Windungszahl berechnen ",
         "Kerngr\u00f6\u00dfe | Mit den Pfeiltasten oder dem Mausrad erh\u00e4lt man einen "
         "\u00dcberblick \u00fcber verf\u00fcgbare Kerngr\u00f6\u00dfen.",
         "+ Anschlussl\u00e4nge | Nicht die Anschlussl\u00e4nge vergessen!"},
        {&TForm1::Francais1, "Plage de fr\u00e9quence en MHz", "Bobine d'arr\u00eat",
         "Ce type n'est pas disponible!", " Calcul de l'inductance en fonction du nb de spires ",
         "Dimensions du tore | Avec les fl\u00e8ches ou la molette, vous pouvez choisir les "
         "dimensions de tores disponibles.",
         "+ connexion | ne pas oublier les connexions!"},
        {&TForm1::English1, "Frequency Range in MHz", "Choke", "This type is not available!",
         " Calculating inductance by number of turns ",
         "Core size | Using arrow keys or mouse wheel you can look for available core sizes.",
         "+ leads | Don't forget the leads!"},
    };
    Retype(F().Edit28, "10");
    for (const auto& c : cases) {
        (F().*c.item)->trigger();
        SCOPED_TRACE(c.heading);
        ExpectTexts({{"Label114", c.heading}, {"Label117", c.choke}, {"Label122", c.notice}});
        EXPECT_EQ(F().GroupBox6->title(), QString::fromUtf8(c.group));
        EXPECT_EQ(F().ComboBox5->Hint(), QString::fromUtf8(c.sizeHint));
        EXPECT_EQ(F().Label137->Hint(), QString::fromUtf8(c.leadsHint));
        // The notice has no hint text of its own, even though its ShowHint is switched on and off
        // with it.
        EXPECT_TRUE(F().Label122->Hint().isEmpty());
        EXPECT_EQ(F().Label258->Hint(), "100 kHz - 30 MHz");
        EXPECT_EQ(F().ComboBox25->Hint(), "G [Gauss] <-> mT [milli Tesla] | 10 G = 1 mT");
        // The pass's own hints stay English.
        EXPECT_EQ(F().Label267->Hint(), QString::fromUtf8("|  volume = 0.401 cm\u00b3"));
    }
}

class FerriteInCommaLocale : public ProgramTest {
protected:
    void SetUp() override { Start("de_DE.UTF-8"); }
};

TEST_F(FerriteInCommaLocale, typed_points_become_commas_and_loss_figures_use_them) {
    Pick(F().ComboBox6, "F");
    // The replacement has to work in each of the four inputs, since a point left standing would
    // not be read as a number in this locale.
    for (TEdit* e : {F().Edit17, F().Edit18, F().Edit19, F().Edit28}) {
        Retype(e, "1.5");
        EXPECT_EQ(e->text(), "1,5") << e->objectName().toStdString();
    }
    Retype(F().Edit17, "100");
    Pick(F().ComboBox13, "kHz");
    Retype(F().Edit18, "100");
    Retype(F().Edit28, "10");
    // The same input as the first row of the flux test, where the point locale gives "0.38". Power
    // and hints follow the locale, unlike the fixed-point texts.
    EXPECT_EQ(TextOf("Label267"), "0,38");
    EXPECT_EQ(TextOf("Label261"), "2162");  // fixed-point texts keep "."
    EXPECT_EQ(F().Label267->Hint(), QString::fromUtf8("|  volume = 0,401 cm\u00b3"));
    EXPECT_EQ(F().Label270->Hint(), QString::fromUtf8("|  surface area = 7,09 cm\u00b2"));
}

}  // namespace
}  // namespace pelmora::testing
