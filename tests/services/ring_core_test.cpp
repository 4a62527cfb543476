#include "services/ring_core.h"

#include <gtest/gtest.h>

#include "fault.h"
#include "services/text_format.h"

namespace pelmora {
namespace {

TEST(RingCore, ALOfATrialWindingInNanohenryPerTurnSquared) {
    const struct {
        long double N, L;
        const char* AL;
    } cases[] = {
        {20, 10, "25.000"},   {-20, 10, "25.000"},     // the sign of N drops out
        {20, -10, "-25.000"}, {3, 10, "1111.111"},     //
        {20, 0, "0.000"},     {0.5L, 1e-3L, "4.000"},  // fractions of a turn
    };
    for (const auto& c : cases)
        EXPECT_EQ(Str(ALFromTrialWinding(c.N, c.L), 3, 3), c.AL) << static_cast<double>(c.N);
}

TEST(RingCore, EffectiveParametersOfARectangularRing) {
    const struct {
        long double Da, Di, h;
        const char *Ae, *le, *C1;
    } cases[] = {
        {12.7L, 7.7L, 4.83L, "11.8262", "30.7451", "2.5997"},  // T50 over its coating
        {12.6L, 7.8L, 4.73L, "11.1369", "30.8481", "2.7699"},  // the same inside 0.05 mm
        {20, 10, 5, "24.0227", "43.5517", "1.8129"},
        {10, 5, 5, "12.0113", "21.7759", "1.8129"},  // C1 only scales with the size
        // A thin ring tends to its plain cross-section and mean circumference.
        {1000, 999, 1, "0.5000", "3140.0213", "6280.0432"},
    };
    for (const auto& c : cases) {
        const RingCoreParameters p = RingCoreParametersOf(c.Da, c.Di, c.h);
        const std::string at = Str(c.Da, 0, 2) + "/" + Str(c.Di, 0, 2) + "/" + Str(c.h, 0, 2);
        EXPECT_EQ(Str(p.Ae, 3, 4), c.Ae) << at;
        EXPECT_EQ(Str(p.le, 3, 4), c.le) << at;
        EXPECT_EQ(Str(p.C1, 3, 4), c.C1) << at;
    }
}

TEST(RingCore, InitialPermeabilityIsALTimesC1OverMu0) {
    EXPECT_EQ(Str(InitialPermeability(25, 2.599748582L), 3, 4), "51.7204");
    EXPECT_EQ(Str(InitialPermeability(0, 2.6L), 3, 1), "0.0");
    EXPECT_EQ(Str(InitialPermeability(-25, 2.599748582L), 3, 1), "-51.7");
}

TEST(RingCore, ValuesAtTheEndsOfTheRangeRaiseTheirFault) {
    EXPECT_EQ(FaultOf([] { ALFromTrialWinding(1e3000L, 1); }), "Gleitkomma\u00fcberlauf");
    // N² too small for the range becomes 0.
    EXPECT_EQ(FaultOf([] { ALFromTrialWinding(1e-3000L, 1); }), "Gleitkommadivision durch Null");
    EXPECT_EQ(FaultOf([] { RingCoreParametersOf(1e4000L, 1, 1e4000L); }),
              "Gleitkomma\u00fcberlauf");
    // A cross-section too small for the range leaves C1 without a value.
    EXPECT_EQ(FaultOf([] { RingCoreParametersOf(2e-2480L, 1e-2480L, 1e-2480L); }),
              "Gleitkommadivision durch Null");
    EXPECT_EQ(FaultOf([] { InitialPermeability(1e4000L, 1e1000L); }), "Gleitkomma\u00fcberlauf");
}

}  // namespace
}  // namespace pelmora
