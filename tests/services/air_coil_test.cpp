/*
 * Compares the air coil calculations with fixed numbers, forwards from turns to inductance and
 * back from a wanted inductance to turns, wire length and pitch, then for a straight wire.
 * Diameters and lengths go in as centimetres. Many results are compared as text after formatting,
 * so a change in the formatting helpers can fail these tests too. Negative dimensions are covered
 * as well: some give a number, others raise a fault that FaultOf turns into its message.
 */
#include "services/air_coil.h"

#include <gtest/gtest.h>

#include <cmath>

#include "fault.h"
#include "services/measure.h"
#include "services/text_format.h"

namespace pelmora {
namespace {

constexpr const char* kInvalid = "Ung\u00fcltige Gleitkommaoperation";

// Values of the published approximation, with its constants as printed,
// evaluated to 30 digits.
TEST(AirCoil, NagaokaCoefficientOnBothSidesOfOne) {
    const struct {
        long double r, K;
    } cases[] = {
        {0.1L, 0.95880665100106488L},   {0.5L, 0.818135615462485036L},
        {1.0L, 0.688424321360564836L},  // the short-ratio formula
        {1.5L, 0.595045779430699464L},  {2.0L, 0.525510571635495992L},
        {10.0L, 0.203323485264721438L}, {100.0L, 0.0349602471719317076L},
        {-1.0L, 1.53725068451733996L},  // no root or logarithm below 1
    };
    // The tolerance scales with K: for 0.03496 it is about 3.5e-17, a few rounding steps of a
    // double.
    for (const auto& c : cases)
        EXPECT_NEAR(static_cast<double>(NagaokaCoefficient(c.r)), static_cast<double>(c.K),
                    1e-15 * static_cast<double>(c.K))
            << static_cast<double>(c.r);
}

TEST(AirCoil, BothNagaokaFormulasMeetAtOneWithinThreePartsInAMillion) {
    const long double at = NagaokaCoefficient(1.0L);
    // The next long double above 1 selects the other formula while the ratio hardly moves, so the
    // difference below is the step between the formulas.
    const long double above = NagaokaCoefficient(std::nextafter(1.0L, 2.0L));
    EXPECT_EQ(Str(at, 3, 6), "0.688424");
    EXPECT_EQ(Str(above, 3, 6), "0.688423");
    EXPECT_LT(std::fabs(static_cast<double>((at - above) / at)), 3e-6);
}

TEST(AirCoil, SolenoidInductanceFromTurns) {
    const struct {
        long double N, D, l;  // cm
        const char *value, *unit;
    } cases[] = {
        {10, 1, 2, "403.734", "nH"},
        {10, 2, 1, "2.075", "\u00b5H"},
        {10, 1, 1, "679.448", "nH"},
        {100, 1, 10, "9.463", "\u00b5H"},
        {10, 1.27L, 2.54L, "512.742", "nH"},
        {2.5L, 1, 2, "25.233", "nH"},
        {-10, 1, 2, "403.734", "nH"},
        {10, -1, 2, "613.173", "nH"},
        {0, 1, 2, "0.000", "H"},
    };
    // The sign of N drops out, but a diameter of -1 turns the ratio into -0.5, whose coefficient
    // is above 1, so 403.734 becomes 613.173.
    for (const auto& c : cases) {
        const long double L = SolenoidInductance(c.N, c.D, c.l);
        EXPECT_EQ(FormatEngineeringValue(L), c.value) << static_cast<double>(c.N);
        EXPECT_EQ(FormatEngineeringUnit("H", L), c.unit) << static_cast<double>(c.N);
    }
    // A negative length gives a negative ratio, which takes the short-ratio
    // formula: a negative inductance, no fault.
    const long double negative = SolenoidInductance(10, 1, -2);
    // Values below zero take the smallest prefix, so -613.173 nH is written in pH.
    EXPECT_EQ(FormatEngineeringValue(negative), "-613173.254");
    EXPECT_EQ(FormatEngineeringUnit("H", negative), "pH");
}

TEST(AirCoil, TurnsWireLengthAndPitchForAWantedInductance) {
    // Ten turns of this size give 403.734 nH, or 4.03734 nH for one turn squared, so 1000 nH needs
    // the root of 247.69, about 15.74 turns.
    const long double N = SolenoidTurns(1000, 1, 2);  // 1 µH, D 10 mm, l 20 mm
    EXPECT_EQ(Str(N, 5, 1), " 15.7");
    EXPECT_EQ(FormatMetricLength(SolenoidWireLength(N, 1)), "49.44");
    EXPECT_EQ(FormatMetricLength(SolenoidWirePitch(N, 2)), "1.271");
    const long double Ni = SolenoidTurns(1000, 1.27L, 2.54L);  // 0.5 in by 1 in
    EXPECT_EQ(Str(Ni, 5, 1), " 14.0");
    // Wire length and pitch come back in metres; the factor 1000 gives the millimetres that the
    // imperial and gauge functions take.
    EXPECT_EQ(FormatImperialLength(SolenoidWireLength(Ni, 1.27L) * 1000), "1.828");
    EXPECT_EQ(FormatImperialLengthUnit(SolenoidWireLength(Ni, 1.27L) * 1000), " ft");
    EXPECT_EQ(DiameterToAWG(SolenoidWirePitch(Ni, 2.54L) * 1000), "14");
    EXPECT_EQ(SolenoidTurns(0, 1, 2), 0);
    // Both signs negative: the quotient is positive.
    EXPECT_EQ(Str(SolenoidTurns(-1000, 1, -2), 5, 1), " 12.8");
}

TEST(AirCoil, TurnsOfANegativeQuotientRaise) {
    EXPECT_EQ(FaultOf([] { SolenoidTurns(-1000, 1, 2); }), kInvalid);
    EXPECT_EQ(FaultOf([] { SolenoidTurns(1000, 1, -2); }), kInvalid);
    // A negative diameter alone leaves the quotient positive, so there is a root to take and no
    // fault.
    EXPECT_EQ(FaultOf([] { SolenoidTurns(1000, -1, 2); }), "");
}

TEST(AirCoil, StraightWireWithAndWithoutSkinEffect) {
    const long double gauge20 = GaugeDiameterInch(20) * 2.54L;
    const struct {
        long double d, l, c;  // cm
        const char* nH;
    } cases[] = {
        {0.1L, 10, kEvenCurrent, "104.8"},        {0.1L, 10, kSkinEffect, " 99.8"},
        {gauge20, 10.16L, kEvenCurrent, "111.1"}, {gauge20, 10.16L, kSkinEffect, "106.0"},
        {1, 0.5L, kEvenCurrent, " -0.1"},         {1, 0.5L, kSkinEffect, " -0.3"},
        {-0.1L, -10, kEvenCurrent, "-104.8"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Str(StraightWireInductance(c.d, c.l, c.c), 5, 1), c.nH)
            << static_cast<double>(c.d) << " " << static_cast<double>(c.l);
    EXPECT_NEAR(static_cast<double>(GaugeDiameterInch(-3) * 2.54L), 1.1686, 5e-5);
}

TEST(AirCoil, StraightWireOfOppositeSignsRaises) {
    // Opposite signs make the ratio of length to diameter negative, which has no logarithm. With
    // both negative the ratio is positive again.
    EXPECT_EQ(FaultOf([] { StraightWireInductance(-0.1L, 10, kEvenCurrent); }), kInvalid);
    EXPECT_EQ(FaultOf([] { StraightWireInductance(0.1L, -10, kSkinEffect); }), kInvalid);
}

}  // namespace
}  // namespace pelmora
