/*
 * Pins down how lengths, electrical quantities and wire gauges become text. A value and its unit
 * come from two separate functions that must pick the same band from the same raw number, so the
 * tables pair both texts. The band is chosen before rounding, which is why a value just under a
 * limit can print as 1000.000 of the smaller unit. The gauge tests tie names, numbers and
 * diameters together, and the AWG test builds some of its inputs from GaugeDiameterInch.
 */
#include "services/measure.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "fault.h"
#include "services/text_format.h"

namespace pelmora {
namespace {

struct PairCase {
    long double x;
    const char* value;
    const char* unit;
};

TEST(FormatEngineering, ValueAndPrefixFromTheSameBand) {
    // The capacitance that resonates with 10 µH at 7 MHz: (2 * pi * 7e6)^2 is about 1.934e15,
    // times 1e-5 gives 1.934e10, and its inverse is 5.169e-11.
    const long double resonantC =
        1.0L / (std::pow(2.0L * std::numbers::pi_v<long double> * 7e6L, 2.0L) * 10e-6L);
    const PairCase cases[] = {
        {0.0L, "0.000", "H"},
        {-0.0L, "0.000", "H"},
        {1e-12L, "1.000", "pH"},
        {4.7e-9L, "4.700", "nH"},
        {1e-9L, "1.000", "nH"},
        {std::nextafter(1e-9L, 0.0L), "1000.000", "pH"},
        {2.2e-5L, "22.000", "\u00b5H"},
        {1e-6L, "1.000", "\u00b5H"},
        {0.001L, "1.000", "mH"},
        {1.0L, "1.000", "H"},
        {999.9996L, "1000.000", "H"},
        {1000.0L, "1.000", "kH"},
        {1e6L, "1.000", "MH"},
        {1e9L, "1.000", "GH"},
        {1e12L, "1.000", "TH"},
        {5e15L, "5000.000", "TH"},
        {-5.0L, "-5000000000000.000", "pH"},
        {resonantC, "51.694", "pH"},
    };
    // Values below zero fail the lower limits and land in the pico band, so -5 is multiplied by
    // 1e12. Zero is the exception and keeps the bare unit.
    for (const PairCase& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " " + c.unit);
        EXPECT_EQ(FormatEngineeringValue(c.x), c.value);
        EXPECT_EQ(FormatEngineeringUnit("H", c.x), c.unit);
    }
    EXPECT_EQ(FormatEngineeringUnit("", 2000.0L), "k");
    EXPECT_EQ(FormatEngineeringUnit("", 5.0L), "");
    EXPECT_EQ(FormatEngineeringUnit("", 0.0L), "");
    EXPECT_EQ(FormatEngineeringUnit("Hz", 7e6L), "MHz");
    EXPECT_EQ(FormatEngineeringUnit("F", 3e-7L), "nF");
}

TEST(FormatMetricLength, ValueAndUnitFromTheSameBand) {
    // Centimetres have two decimals, the other units three. There is no micrometre band:
    // millimetres reach down to 1e-6 m, so 2e-6 prints as 0.002 mm and 5e-7 as 500 nm.
    const PairCase cases[] = {
        {0.0L, "0.000", "m"},   {0.5L, "50.00", "cm"},     {0.9999996L, "100.00", "cm"},
        {0.01L, "1.00", "cm"},  {0.005L, "5.000", "mm"},   {5e-4L, "0.500", "mm"},
        {2e-6L, "0.002", "mm"}, {1e-6L, "0.001", "mm"},    {5e-7L, "500.000", "nm"},
        {1e-9L, "1.000", "nm"}, {1e-10L, "100.000", "pm"}, {-2.0L, "-2000000000000.000", "pm"},
        {1.0L, "1.000", "m"},   {1500.0L, "1.500", "km"},  {2e6L, "2.000", "Mm"},
        {3e9L, "3.000", "Gm"},  {4e12L, "4.000", "Tm"},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " " + c.unit);
        EXPECT_EQ(FormatMetricLength(c.x), c.value);
        EXPECT_EQ(FormatMetricLengthUnit("m", c.x), c.unit);
    }
}

TEST(ScaledFormatting, OverflowOfTheLowestBandRaisesTheFault) {
    const std::string overflow = "Gleitkomma\u00fcberlauf";
    const struct {
        std::function<std::string(long double)> format;
        const char* what;
    } formats[] = {{FormatEngineeringValue, "engineering"}, {FormatMetricLength, "metric"}};
    for (const auto& f : formats) {
        SCOPED_TRACE(f.what);
        // The largest magnitude whose scaling by 1e12 stays finite, and just past it.
        const long double edge = -LDBL_MAX / 1e12L;
        // The factors keep clear of rounding at the limit: 0.999 of the edge scales to 0.999 of
        // LDBL_MAX, while 1.001 would pass it.
        EXPECT_EQ(FaultOf([&] { f.format(edge * 0.999L); }), "");
        EXPECT_EQ(FaultOf([&] { f.format(edge * 1.001L); }), overflow);
        EXPECT_EQ(FaultOf([&] { f.format(-LDBL_MAX); }), overflow);
        EXPECT_EQ(FaultOf([&] { f.format(NAN); }), "Ung\u00fcltige Gleitkommaoperation");
        // The upper bands divide and never overflow.
        EXPECT_EQ(FaultOf([&] { f.format(LDBL_MAX); }), "");
    }
    // Inches need a division by 25.4, so even the largest negative length stays finite.
    EXPECT_EQ(FaultOf([] { FormatImperialLength(-LDBL_MAX); }), "");
}

TEST(FormatImperialLength, InchesFeetYards) {
    // Input is in millimetres: 500 / 304.8 gives 1.640 ft. Negative lengths stay in inches, and
    // each unit text brings its own leading blank.
    const PairCase cases[] = {
        {0.0L, "0.000", " in"},   {-25.4L, "-1.000", " in"},
        {100.0L, "3.937", " in"}, {std::nextafter(304.8L, 0.0L), "12.000", " in"},
        {304.8L, "1.000", " ft"}, {500.0L, "1.640", " ft"},
        {914.4L, "1.000", " yd"}, {30480.0L, "33.333", " yd"},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(std::string(c.value) + c.unit);
        EXPECT_EQ(FormatImperialLength(c.x), c.value);
        EXPECT_EQ(FormatImperialLengthUnit(c.x), c.unit);
    }
}

TEST(DiameterToAWG, NamesTheNextThinnerGauge) {
    struct Case {
        long double d;
        const char* name;
    };
    // Gauge 40 is the thinnest name, so thinner wires, zero, negative values and NaN give xxx; at
    // the thick end 0000 is kept up to infinity.
    const Case cases[] = {
        {1.0L, "19"},   {0.5L, "25"},   {0.8118L, "20"}, {0.1L, "39"},      {0.0799L, "40"},
        {0.05L, "xxx"}, {7.0L, "2"},    {7.35L, "0"},    {8.0L, "0"},       {9.0L, "0"},
        {10.0L, "00"},  {11.0L, "000"}, {12.0L, "0000"}, {20.0L, "0000"},   {1e300L, "0000"},
        {0.0L, "xxx"},  {-1.0L, "xxx"}, {NAN, "xxx"},    {1e-4940L, "xxx"}, {HUGE_VALL, "0000"},
    };
    for (const Case& c : cases) EXPECT_EQ(DiameterToAWG(c.d), c.name) << c.d;

    // Just thinner than gauge n names n + 1, just thicker names n itself.
    for (int n = 1; n <= 39; ++n) {
        const long double d = 25.4L * GaugeDiameterInch(n);
        EXPECT_EQ(DiameterToAWG(d * 0.999L), std::to_string(n + 1)) << n;
        if (n >= 2) {
            EXPECT_EQ(DiameterToAWG(d * 1.001L), std::to_string(n)) << n;
        }
    }
}

TEST(MaxWireDiameter, WiresAroundTheHole) {
    EXPECT_EQ(MaxWireDiameter(0, 10.0L), 0.0L);
    EXPECT_EQ(MaxWireDiameter(-4, 10.0L), 0.0L);
    EXPECT_EQ(MaxWireDiameter(1, 10.0L), 10.0L);
    // EXPECT_NEAR compares as double, so a tolerance of 1e-17 at 5 asks for the very same double.
    EXPECT_NEAR(MaxWireDiameter(2, 10.0L), 5.0L, 1e-17L);
    EXPECT_EQ(Str(MaxWireDiameter(3, 10.0L), 0, 6), "4.641016");
    EXPECT_EQ(Str(MaxWireDiameter(10, 10.0L), 0, 6), "2.360680");
    // N wires of diameter d touch each other with centres on a circle of D - d.
    for (int N : {2, 3, 7, 45, 1000}) {
        const long double D = 12.7L;
        const long double d = MaxWireDiameter(N, D);
        // Neighbouring centres on a circle of diameter D - d lie (D - d) * sin(pi / N) apart,
        // which must equal d; for N = 2 this gives d = D / 2.
        EXPECT_NEAR(d, (D - d) * std::sin(std::numbers::pi_v<long double> / N), 1e-15L) << N;
    }
}

TEST(Gauge, NamesNumbersAndDiameters) {
    // The 44 names in list order stand for the gauges -3 to 40.
    for (int k = 0; k < 44; ++k) {
        // k = 0, 1 and 2 give 0000, 000 and 00; from k = 3 on the name is the number itself, 0 to
        // 40.
        const std::string name = k < 3 ? std::string(4 - k, '0') : std::to_string(k - 3);
        EXPECT_EQ(GaugeNumber(name), k - 3) << name;
    }
    struct Case {
        int n;
        const char* inch;
        const char* mm;
    };
    const Case cases[] = {
        {-3, "0.460079", "11.686"}, {0, "0.324907", "8.253"},  {1, "0.289335", "7.349"},
        {20, "0.031959", "0.812"},  {40, "0.003144", "0.080"},
    };
    for (const Case& c : cases) {
        const long double inch = GaugeDiameterInch(c.n);
        EXPECT_EQ(Str(inch, 0, 6), c.inch) << c.n;
        EXPECT_EQ(Str(25.4L * inch, 0, 3), c.mm) << c.n;
    }
    // The rule's own constants, not the closed form 0.005 * 92^((36 - n) / 39).
    EXPECT_NE(Str(GaugeDiameterInch(0), 0, 9), Str(0.005L * std::pow(92.0L, 36.0L / 39.0L), 0, 9));
}

}  // namespace
}  // namespace pelmora
