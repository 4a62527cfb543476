/*
 * Follows a ring core design from turns and wire length through reactance and flux to core loss
 * and heating. The steps build on each other: TurnsFor yields a fractional turn count that goes
 * into FluxGauss, and that flux goes into the iron powder loss. Most results are compared as
 * rounded text, impossible inputs by their fault message.
 */
#include "services/winding.h"

#include <gtest/gtest.h>

#include <cmath>

#include "fault.h"
#include "services/text_format.h"

namespace pelmora {
namespace {

// Outer diameter, inner diameter and height in millimetres.
constexpr RingDimensions kT50{12.7L, 7.7L, 4.83L};
constexpr long double kT50_2 = 4.9e-9L;  // H/N²

std::string Fixed(long double x, int w, int d) { return Str(x, w, d); }
// The digit is a power of ten: -2 rounds to hundredths and 0 to whole numbers. Unlike Fixed, this
// neither pads nor keeps trailing zeros, so zero reads "0".
std::string Rounded(long double x, int digit) { return FloatToStr(RoundTo(x, digit), "."); }

TEST(Winding, TurnsAreTheRootOfLOverALRoundedHalfUp) {
    // The count is √(L / AL): 38 µH over 4.9 nH is 7755.1, whose root 88.06 gives 88 turns.
    const struct {
        long double L, AL;
        int N;
    } cases[] = {
        {10e-6L, kT50_2, 45},                                                // 45.175
        {38e-6L, kT50_2, 88}, {39e-6L, kT50_2, 89}, {1e-3L, 13.5e-9L, 272},  // T106-2
        {0.0L, kT50_2, 0},    {10e-6L, 1e-6L, 3},                            // 3.16
        {12.25L, 1.0L, 4},  // 3.5 exactly rounds up
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundTurns(TurnsFor(c.L, c.AL)), c.N) << static_cast<double>(c.L);
    EXPECT_NEAR(static_cast<double>(TurnsFor(10e-6L, kT50_2)), 45.175, 5e-4);
}

TEST(Winding, TurnsWithoutARealRootOrBeyondThirtyTwoBitsRaise) {
    EXPECT_EQ(FaultOf([] { TurnsFor(-10e-6L, kT50_2); }), "Ung\u00fcltige Gleitkommaoperation");
    EXPECT_EQ(FaultOf([] { TurnsFor(10e-6L, -25e-9L); }), "Ung\u00fcltige Gleitkommaoperation");
    // This would round to 2147483648, one past the largest int; the value in the next check rounds
    // to exactly that largest int.
    EXPECT_EQ(FaultOf([] { RoundTurns(2147483647.6L); }), "Ung\u00fcltige Gleitkommaoperation");
    EXPECT_EQ(RoundTurns(2147483646.6L), 2147483647);
}

TEST(Winding, WireLengthCountsAStartedHundredthOfACentimetre) {
    // One turn takes outer minus inner diameter plus twice the height, for kT50 5 + 9.66 = 14.66
    // mm, so 45 turns need 65.97 cm. The rows match adding 0.99 and cutting off the fraction:
    // 20.05 gives 21, but 20.005 stays 20.
    const struct {
        RingDimensions core;
        int N;
        long double cm;
    } cases[] = {
        {kT50, 45, 66},                     // 65.97 cm
        {kT50, 88, 129},                    // 129.008 cm
        {kT50, 89, 131},                    // 130.474 cm
        {{20.0L, 10.0L, 5.0L}, 10, 20},     // exactly 20 cm
        {{20.0L, 10.0L, 5.025L}, 10, 21},   // 20.05 cm
        {{20.0L, 10.0L, 5.0025L}, 10, 20},  // 20.005 cm: below a hundredth
        {kT50, 0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(WireLengthCm(c.core, c.N), c.cm) << c.N;
}

TEST(Winding, WireLengthBeyondTheRangeRaisesInsteadOfInfOrNaN) {
    const long double huge = 1e4932L;
    // Without a turn the overflowing cross-section must not turn into 0 x inf.
    EXPECT_EQ(FaultOf([&] { WireLengthCm({1.0L, 0.5L, huge}, 0); }), "Gleitkomma\u00fcberlauf");
    EXPECT_EQ(FaultOf([&] { WireLengthCm({huge, -huge, 1.0L}, 1); }), "Gleitkomma\u00fcberlauf");
    // A long double holds this length of 1e30 cm, so the fault is an invalid conversion to an
    // integer, not an overflow.
    EXPECT_EQ(FaultOf([] {
                  WireLengthCm({1e30L, 1.0L, 1.0L}, 10);
              }),
              "Ung\u00fcltige Gleitkommaoperation");  // beyond the 64-bit centimetres
}

TEST(Winding, ReactanceOfTheWantedInductance) {
    // 2πfL is 439.823 Ω here; the width of 3 is a minimum and cuts nothing off.
    EXPECT_EQ(Fixed(Reactance(7e6L, 10e-6L), 3, 3), "439.823");
    EXPECT_EQ(Fixed(Reactance(-7e6L, 10e-6L), 3, 3), "-439.823");
    EXPECT_EQ(FaultOf([] { Reactance(-1e4000L, 1e4000L); }), "Gleitkomma\u00fcberlauf");
}

TEST(Flux, RecommendedMaximumByBandWithItsJumpsAtTheEdges) {
    // Moves a band edge by less than 3 Hz, enough to land in the next band: 7.1 MHz becomes
    // 7,100,000.71 Hz.
    const long double above = 1.0000001L;
    const struct {
        long double f;
        const char* gauss;  // Str(x:3:0), or "xxx" for none
    } cases[] = {
        {99999.0L, "xxx"}, {100e3L, "500"},  {1e6L, "150"},
        {7e6L, " 57"},     {7.1e6L, " 57"},  {7.1e6L * above, " 58"},
        {14e6L, " 42"},    {14.1e6L, " 42"}, {14.1e6L * above, " 43"},
        {21e6L, " 36"},    {21.1e6L, " 36"}, {21.1e6L * above, " 34"},
        {28e6L, " 30"},    {30e6L, " 29"},   {30.001e6L, "xxx"},
        {-7e6L, "xxx"},    {0.0L, "xxx"},
    };
    for (const auto& c : cases) {
        const std::optional<long double> max = RecommendedMaxFluxGauss(c.f);
        EXPECT_EQ(max ? Fixed(*max, 3, 0) : "xxx", c.gauss) << static_cast<double>(c.f);
    }
    EXPECT_NEAR(static_cast<double>(*RecommendedMaxFluxGauss(7e6L)), 56.99999969, 1e-8);
}

TEST(Flux, DensityFromVoltageTurnsAndCrossSection) {
    const long double Nt = TurnsFor(10e-6L, kT50_2);
    const struct {
        long double V;
        const char* gauss;
    } cases[] = {{10, "  6"}, {97, " 57"}, {100, " 59"}, {116, " 68"}, {-10, " -6"}, {0, "  0"}};
    for (const auto& c : cases)
        EXPECT_EQ(Fixed(FluxGauss(c.V, 0.121L, 7e6L, Nt), 3, 0), c.gauss) << double(c.V);
    // The values fit V · 1e8 / (4.44 · f · N · A) with A in cm². The tight tolerance also requires
    // the fractional turns: 45.175 give 57.096 G, whereas 45 would give 57.318 G.
    EXPECT_NEAR(static_cast<double>(FluxGauss(97, 0.121L, 7e6L, Nt)), 57.096, 5e-4);
}

TEST(Flux, OfAWindingNeedsAFrequencyAndTurns) {
    const long double Nt = TurnsFor(10e-6L, kT50_2);
    EXPECT_EQ(WindingFluxGauss(10, 0.121L, 7e6L, Nt), FluxGauss(10, 0.121L, 7e6L, Nt));
    EXPECT_EQ(WindingFluxGauss(0, 0.121L, 7e6L, Nt), 0.0L);
    EXPECT_EQ(WindingFluxGauss(10, 0.121L, 0.0L, Nt), std::nullopt);
    EXPECT_EQ(WindingFluxGauss(10, 0.121L, -7e6L, Nt), std::nullopt);
    EXPECT_EQ(WindingFluxGauss(10, 0.121L, 7e6L, 0.0L), std::nullopt);
}

TEST(Flux, AboveTheMaximumComparesBothInGaussStrictly) {
    // Unit 0 is gauss and unit 1 is ten times larger, the millitesla: 5.8 becomes 58 G and exceeds
    // 57 G. The sign counts, so -6 G is below 57 G.
    const struct {
        int fluxUnit;
        long double flux;
        int maxUnit;
        long double max;
        bool above;
    } cases[] = {
        {0, 57.096L, 0, 56.99999969L, true}, {0, 57.0L, 0, 57.0L, false}, {1, 5.8L, 0, 57.0L, true},
        {0, 58.0L, 1, 5.7L, true},           {1, 5.6L, 1, 5.7L, false},   {0, 0.82L, 0, 0.0L, true},
        {0, -6.0L, 0, 57.0L, false},         {0, 0.0L, 0, 0.0L, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FluxAboveMaximum(c.fluxUnit, c.flux, c.maxUnit, c.max), c.above)
            << double(c.flux) << " vs " << double(c.max);
}

TEST(IronPowderLoss, HysteresisAndEddyCurrentParts) {
    const long double Nt = TurnsFor(10e-6L, kT50_2);
    // The eddy part fits 8e-15 · f² · B²; 10 V gives 5.886 G and so 13.58. Squaring hides the sign
    // of the flux and turns ten times the voltage into a hundred times the loss.
    const struct {
        long double V;
        const char *hysteresis, *eddy, *total;
    } cases[] = {
        {10, "0.28", "13.58", "14"},
        {100, "144.76", "1358.16", "1503"},
        {-10, "0", "13.58", "14"},  // no hysteresis part below zero
        {0, "0", "0", "0"},
    };
    for (const auto& c : cases) {
        const CoreLoss loss =
            IronPowderCoreLoss(4e9L, 3e8L, 2.7e6L, 8e-15L, 7e6L, FluxGauss(c.V, 0.121L, 7e6L, Nt));
        EXPECT_EQ(Rounded(loss.hysteresis, -2), c.hysteresis) << double(c.V);
        EXPECT_EQ(Rounded(loss.eddy, -2), c.eddy) << double(c.V);
        EXPECT_EQ(Rounded(loss.hysteresis + loss.eddy, 0), c.total) << double(c.V);
    }
    // A mix without loss data has no hysteresis part.
    EXPECT_EQ(IronPowderCoreLoss(0, 0, 0, 0, 7e6L, 6.0L).hysteresis, 0.0L);
}

// Material F of the FT catalogue by band.
constexpr FerriteLossBands kF{{{0.79L, 1.06L, 2.85L},
                               {0.0717L, 1.72L, 2.66L},
                               {0.0717L, 1.72L, 2.66L},
                               {0.0573L, 1.66L, 2.68L},
                               {0.0126L, 1.88L, 2.29L},
                               {0.0126L, 1.88L, 2.29L}}};
constexpr FerriteLossBands kNoLossData{};

TEST(FerriteLoss, BandsByFrequencyWithEachEdgeInTheBandAbove) {
    // The band is the row index into the coefficients. In kF bands 1 and 2 are equal, and so are 4
    // and 5, so a mix-up between those would not show in the loss values, only here.
    const struct {
        long double f;
        int band;
    } cases[] = {
        {-1e6L, 0}, {0, 0},      {9999, 0},   {9999.999L, 0}, {10e3L, 1},  {19999, 1}, {20e3L, 2},
        {99999, 2}, {100e3L, 3}, {499999, 3}, {500e3L, 4},    {999999, 4}, {1e6L, 5},  {1e9L, 5},
    };
    for (const auto& c : cases) EXPECT_EQ(FerriteLossBand(c.f), c.band) << double(c.f);
}

TEST(FerriteLoss, DensityIsKTimesPowersOfKilohertzAndKilogauss) {
    // Frequency comes in hertz and flux in gauss, and both are divided by 1000 first. For the
    // first row that is 0.0573 · 100^1.66 · 2.162^2.68 = 945.
    const struct {
        long double f, B;
        const char* loss;
    } cases[] = {
        {100e3L, 2162.0174L, "945"},   // band 3
        {9999, 21622.337L, "57817"},   // band 0
        {10e3L, 21620.174L, "13373"},  // band 1
        {1e6L, 89.6L, "22"},           // band 5
        {100e3L, 0.0L, "0"},           // no flux: band 0, 0 to a power
        {0.0L, 0.0L, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Rounded(FerriteCoreLoss(kF, c.f, c.B), 0), c.loss) << double(c.f);
    // Without loss data every exponent is 0: even a negative frequency or
    // flux gives 0 × 1 × 1.
    EXPECT_EQ(FerriteCoreLoss(kNoLossData, 100e3L, 2162.0L), 0.0L);
    EXPECT_EQ(FerriteCoreLoss(kNoLossData, -100e3L, -2162.0L), 0.0L);
}

TEST(FerriteLoss, NegativeFluxOrFrequencyHasNoRealPower) {
    EXPECT_EQ(FaultOf([] { FerriteCoreLoss(kF, 100e3L, -2162.0L); }),
              "Ung\u00fcltige Gleitkommaoperation");
    // A negative frequency falls in band 0, where raising it to 1.06 faults even though the zero
    // flux would make the product zero.
    EXPECT_EQ(FaultOf([] { FerriteCoreLoss(kF, -100e3L, 0.0L); }),
              "Ung\u00fcltige Gleitkommaoperation");
}

TEST(Heating, DissipatedPowerFromDensityAndVolume) {
    // 0.401 cm³ times 945.3 mW/cm³ is 379 mW, returned in watts.
    EXPECT_EQ(Rounded(DissipatedPower(0.401L, 945.3165L), -2), "0.38");
    EXPECT_EQ(DissipatedPower(0.401L, 0.0L), 0.0L);
}

TEST(Heating, TemperatureRiseFromPowerOverSurface) {
    // The middle row fits milliwatts per cm² raised to 0.833: 747.9 / 6.86 is 109.0, which gives
    // 49.8. With no core both inputs are zero, and the result is zero instead of a fault from 0 /
    // 0.
    const struct {
        long double PW, As;
        const char* rise;
    } cases[] = {
        {0.0L, 6.86L, "  0"},
        {0.367L * 2038.0L / 1000.0L, 6.86L, " 50"},  // 49.8 before rounding
        {0.0L, 0.0L, "  0"},                         // no core
    };
    for (const auto& c : cases) EXPECT_EQ(Fixed(TemperatureRise(c.PW, c.As), 3, 0), c.rise);
    EXPECT_LT(TemperatureRise(0.367L * 2038.0L / 1000.0L, 6.86L), 50.0L);
}

TEST(Heating, FerriteSurfaceFromFacesAndWalls) {
    // Dimensions are in millimetres and the area in cm²; an empty core has no surface.
    const struct {
        RingDimensions core;
        const char* cm2;
    } cases[] = {
        {{12.7L, 7.14L, 4.8L}, "7.09"},     // FT50
        {{61.0L, 35.6L, 12.7L}, "115.63"},  // FT240
        {{}, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(Rounded(FerriteSurfaceArea(c.core), -2), c.cm2);
}

}  // namespace
}  // namespace pelmora
