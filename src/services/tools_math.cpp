/*
 * Evaluates resonance, copper-resistance and conversion formulas one checked operation at a time,
 * so a fault ends the calculation at the step that causes it. The routines share no state and do
 * not call one another. A unit index has no common meaning among the converters: 0 stands for
 * feet, inches or millimetres depending on the routine.
 */
#include "services/tools_math.h"

#include "catalog/unit_factors.h"
#include "services/calc_error.h"

namespace pelmora {

using catalog::kFeetPerYard;
using catalog::kInchesPerFoot;
using catalog::kMetresPerFoot;
using catalog::kMetresPerYard;
using catalog::kMillimetresPerInch;

long double ResonantFrequency(long double Lf, long double L, long double Cf, long double C) {
    // Two negative factors cancel here, while a zero factor reaches the division and raises the
    // zero-divide fault. 1e-6 · 1 · 1e-12 · 100 gives 1e-16, hence about 15.9 MHz.
    const long double LC = fp::Mul(fp::Mul(fp::Mul(Lf, L), Cf), C);
    return fp::Div(1.0L, fp::Mul(fp::Sqrt(LC), kTwoPi));
}

long double ResonantCounterpart(long double ff, long double f, long double Xf, long double X) {
    long double p = fp::Mul(kFourPiSquared, ff);
    p = fp::Mul(p, ff);
    p = fp::Mul(p, f);
    p = fp::Mul(p, f);
    p = fp::Mul(p, Xf);
    p = fp::Mul(p, X);
    return fp::Div(1.0L, p);
}

std::string CopperRangeNotice(long double t) {
    if (t < kCopperColdest) return "t < -200 \u00b0C";
    if (t > kCopperHottest) return "t > 250 \u00b0C";
    return "";
}

long double CopperResistance(long double l, long double d, long double t) {
    // Resistivity over the circular area πd²/4, so d = 0 raises a fault. 10 m of 1 mm wire give
    // 0.223 ohm, which the heating factor 1.19 lifts to 0.265 at 70 °C.
    const long double perArea = fp::Div(fp::Mul(0.0175L * 4.0L, l), fp::Mul(fp::Mul(kPi, d), d));
    const long double heating = fp::Add(fp::Mul(fp::Sub(t, 20.0L), 0.0038L), 1.0L);
    return fp::Mul(perArea, heating);
}

long double FeetOrYardsToMetres(long double x, int unit) {
    switch (unit) {
        case 0:
            return fp::Mul(x, kMetresPerFoot);
        case 1:
            return fp::Mul(x, kMetresPerYard);
        default:
            return 0.0L;
    }
}

long double ImperialToMetres(long double x, int unit) {
    switch (unit) {
        case 0:
            return fp::Div(fp::Mul(x, kMillimetresPerInch), 1000.0L);
        case 1:
            return fp::Div(fp::Mul(fp::Mul(x, kMillimetresPerInch), kInchesPerFoot), 1000.0L);
        case 2:
            // 2 yards become 1828.8 mm, then 1.8288 m.
            return fp::Div(
                fp::Mul(fp::Mul(fp::Mul(x, kMillimetresPerInch), kInchesPerFoot), kFeetPerYard),
                1000.0L);
        default:
            return 0.0L;
    }
}

long double MetricToMillimetres(long double x, int unit) {
    switch (unit) {
        case 0:
            return x;
        case 1:
            return fp::Mul(x, 10.0L);
        case 2:
            return fp::Mul(x, 1000.0L);
        default:
            return 0.0L;
    }
}

long double FahrenheitToCelsius(long double F) {
    return fp::Div(fp::Mul(fp::Sub(F, 32.0L), 5.0L), 9.0L);
}

}  // namespace pelmora
