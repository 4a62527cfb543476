/*
 * Checks the resonance, copper wire and unit conversion formulas against tables of worked values.
 * Most results pass through the text formatting functions first, so a row pins down the number,
 * its rounding and its unit prefix together. Inputs outside a formula's domain or range go through
 * FaultOf, whose message is compared instead. The extreme inputs rely on long double reaching
 * about 1.19e4932.
 */
#include "services/tools_math.h"

#include <gtest/gtest.h>

#include <cmath>

#include "fault.h"
#include "services/measure.h"
#include "services/text_format.h"

namespace pelmora {
namespace {

// These have no full stop, while the error boxes read through the program fixture end in one.
constexpr const char* kInvalid = "Ung\u00fcltige Gleitkommaoperation";
constexpr const char* kZeroDivide = "Gleitkommadivision durch Null";
constexpr const char* kOverflow = "Gleitkomma\u00fcberlauf";

// The unit is left empty, so only the prefix follows the space; a value without a prefix ends in
// that space, as in "222.817 ".
std::string Engineering(long double x) {
    return FormatEngineeringValue(x) + " " + FormatEngineeringUnit("", x);
}

TEST(Resonance, FrequencyOfInductanceAndCapacitance) {
    // Each component is a value times its unit factor, and the result is 1 / (2π√(LC)). For 10 µH
    // and 100 pF, LC is 1e-15, its root 3.162e-8, and the frequency 5.033 MHz.
    const struct {
        long double Lf, L, Cf, C;
        const char* f;
    } cases[] = {
        {1e-6L, 10, 1e-12L, 100, "5.033 M"},    // 10 µH, 100 pF
        {1e-3L, 1, 1e-9L, 1, "159.155 k"},      // 1 mH, 1 nF
        {1, 1, 1, 1, "159.155 m"},              // 1 H, 1 F: below one hertz
        {1e-6L, -10, 1e-12L, -100, "5.033 M"},  // both negative
        {1e-9L, 1, 1e-12L, 1, "5.033 G"},       // 1 nH, 1 pF
    };
    for (const auto& c : cases)
        EXPECT_EQ(Engineering(ResonantFrequency(c.Lf, c.L, c.Cf, c.C)), c.f)
            << static_cast<double>(c.L) << " " << static_cast<double>(c.C);
}

TEST(Resonance, CounterpartOfInductanceOrCapacitanceAtAFrequency) {
    // One formula, 1 / ((2πf)²X), gives C from L and L from C. At 7 MHz (2πf)² is 1.934e15; times
    // 10 µH that is 1.934e10, and the inverse is 51.694 pF.
    const struct {
        long double ff, f, Xf, X;
        const char* result;
    } cases[] = {
        {1e6L, 7, 1e-6L, 10, "51.694 p"},        // C for 10 µH at 7 MHz
        {1e6L, 7, 1e-12L, 100, "5.169 \u00b5"},  // L for 100 pF at 7 MHz
        {1e6L, 7, 1e-6L, -10, "-51.694 p"},      // a negative inductance is taken as it is
        {1e6L, -7, 1e-6L, 10, "51.694 p"},       // the frequency enters squared
        // GHz squared is far beyond 32 bits: 1 nH at 1 GHz.
        {1e9L, 1, 1e-9L, 1, "25.330 p"},
        {1000, 1, 1e-6L, 1, "25.330 m"},  // 1 µH at 1 kHz
    };
    for (const auto& c : cases)
        EXPECT_EQ(Engineering(ResonantCounterpart(c.ff, c.f, c.Xf, c.X)), c.result)
            << static_cast<double>(c.f) << " " << static_cast<double>(c.X);
}

TEST(Resonance, FaultsOfTheProduct) {
    // One negative factor leaves no real root.
    EXPECT_EQ(FaultOf([] { ResonantFrequency(1e-6L, -10, 1e-12L, 100); }), kInvalid);
    EXPECT_EQ(FaultOf([] { ResonantFrequency(1e-6L, 10, 1e-12L, -100); }), kInvalid);
    // Typed values that are not zero may still leave a product out of range.
    EXPECT_EQ(FaultOf([] { ResonantFrequency(1, 1e3000L, 1, 1e3000L); }), kOverflow);
    // The product of about 1e-8021 is below the smallest long double and becomes zero, so the
    // division faults.
    EXPECT_EQ(FaultOf([] { ResonantFrequency(1e-9L, 1e-4000L, 1e-12L, 1e-4000L); }), kZeroDivide);
    EXPECT_EQ(FaultOf([] { ResonantCounterpart(1e9L, 1e2000L, 1, 1e1000L); }), kOverflow);
    EXPECT_EQ(FaultOf([] { ResonantCounterpart(1, 1e-3000L, 1, 1e-3000L); }), kZeroDivide);
}

TEST(CopperWire, ResistanceWithTemperature) {
    // The rows fit 0.0175 Ω for 1 m of 1 mm² at 20 °C, changing linearly by 0.38 % of that per
    // degree. At 100 °C the factor is 1 + 80 × 0.0038 = 1.304, so 89.127 mΩ becomes 116.221 mΩ.
    const struct {
        long double l, d, t;
        const char* R;
    } cases[] = {
        {1, 0.5L, 20, "89.127 m"},
        {1, 0.5L, 100, "116.221 m"},
        {1, 0.5L, -200, "14.617 m"},
        {1, 0.5L, 250, "167.024 m"},
        {1, 0.5L, 0, "82.353 m"},
        {100, 0.1L, 20, "222.817 "},
        {10000, 0.1L, 20, "22.282 k"},
        {0, 0.5L, 20, "0.000 "},
        {-1, 0.5L, 20, "-89126768131.461 p"},  // a negative length is taken as it is
        // 10 yd and 10 ft of gauge 20
        {FeetOrYardsToMetres(10, 1), GaugeDiameterInch(20) * 25.4L, 20, "309.187 m"},
        {FeetOrYardsToMetres(10, 0), GaugeDiameterInch(20) * 25.4L, 20, "103.062 m"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Engineering(CopperResistance(c.l, c.d, c.t)), c.R)
            << static_cast<double>(c.l) << " m, " << static_cast<double>(c.d) << " mm, "
            << static_cast<double>(c.t) << " \u00b0C";
}

TEST(CopperWire, RangeNoticeOutsideMinus200To250Degrees) {
    const struct {
        long double t;
        const char* notice;
    } cases[] = {
        {-200.1L, "t < -200 \u00b0C"},
        {-200, ""},
        {20, ""},
        {-0.0L, ""},
        {250, ""},
        {250.1L, "t > 250 \u00b0C"},
        {-1e4000L, "t < -200 \u00b0C"},
        {1e4000L, "t > 250 \u00b0C"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CopperRangeNotice(c.t), c.notice) << static_cast<double>(c.t);
}

TEST(CopperWire, FaultsOfTheFormula) {
    // The diameter enters squared, and 1e-6000 becomes zero.
    EXPECT_EQ(FaultOf([] { CopperResistance(1, 1e-3000L, 20); }), kZeroDivide);
    EXPECT_EQ(FaultOf([] { CopperResistance(1e4931L, 1e-3L, 20); }), kOverflow);
}

TEST(Conversion, ImperialLengthsInMetres) {
    // Units 0, 1 and 2 are inches, feet and yards. The prefix follows the size: 39 in is 0.9906 m
    // and shown in cm, while 40 in is 1.016 m and shown in m.
    const struct {
        long double x;
        int unit;
        const char *value, *unitText;
    } cases[] = {
        {1, 0, "2.54", "cm"},
        {1, 1, "30.48", "cm"},
        {1, 2, "91.44", "cm"},
        {39, 0, "99.06", "cm"},
        {40, 0, "1.016", "m"},
        {100, 1, "30.480", "m"},
        {2000, 2, "1.829", "km"},
        {0.1L, 0, "2.540", "mm"},
        {0.01L, 0, "0.254", "mm"},
        {0, 0, "0.000", "m"},
        {-1, 0, "-25400000000.000", "pm"},
        {1, -1, "0.000", "m"},  // no unit selected
    };
    for (const auto& c : cases) {
        const long double m = ImperialToMetres(c.x, c.unit);
        // Value and unit text come from separate calls that must settle on the same prefix for the
        // same length.
        EXPECT_EQ(FormatMetricLength(m), c.value) << static_cast<double>(c.x) << " " << c.unit;
        EXPECT_EQ(FormatMetricLengthUnit("m", m), c.unitText) << static_cast<double>(c.x);
    }
}

TEST(Conversion, MetricLengthsInMillimetres) {
    // Units 0, 1 and 2 are mm, cm and m; index 3 selects nothing and gives zero. Exactly 304.8 mm
    // already counts as a foot and 914.4 mm as a yard.
    const struct {
        long double x;
        int unit;
        const char *value, *unitText;
    } cases[] = {
        {100, 0, "3.937", " in"}, {1, 1, "0.394", " in"},      {304.8L, 0, "1.000", " ft"},
        {500, 0, "1.640", " ft"}, {914.4L, 0, "1.000", " yd"}, {1, 2, "1.094", " yd"},
        {0, 0, "0.000", " in"},   {-100, 0, "-3.937", " in"},  {1, 3, "0.000", " in"},
    };
    for (const auto& c : cases) {
        const long double mm = MetricToMillimetres(c.x, c.unit);
        EXPECT_EQ(FormatImperialLength(mm), c.value) << static_cast<double>(c.x) << " " << c.unit;
        EXPECT_EQ(FormatImperialLengthUnit(mm), c.unitText) << static_cast<double>(c.x);
    }
}

TEST(Conversion, FahrenheitToCelsiusWithOneDecimal) {
    const struct {
        long double F;
        const char* C;
    } cases[] = {
        {212, "100.0"},  {32, "0.0"},  {-40, "-40.0"},
        {98.6L, "37.0"}, {0, "-17.8"}, {-0.0L, "-17.8"},
    };
    for (const auto& c : cases) EXPECT_EQ(Str(FahrenheitToCelsius(c.F), 3, 1), c.C);
    // The Celsius value, about -6.1e4931, would fit; the overflow arises in an intermediate step.
    EXPECT_EQ(FaultOf([] { FahrenheitToCelsius(-1.1e4932L); }), kOverflow);
    // Inches first: a length near the top of the range overflows on the way.
    EXPECT_EQ(FaultOf([] { ImperialToMetres(1e4931L, 0); }), kOverflow);
}

}  // namespace
}  // namespace pelmora
