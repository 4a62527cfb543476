/*
 * Evaluates closed formulas for solenoids and straight wires, with each operation going through fp
 * so that a fault throws at the step that causes it. SolenoidInductance and SolenoidTurns solve
 * the same equation for different unknowns; both form the ratio D / l and take the correction
 * factor for it from NagaokaCoefficient.
 */
#include "services/air_coil.h"

#include "services/calc_error.h"
#include "services/winding.h"

namespace pelmora {
namespace {

// 3π as its own constant, not the rounded product 3 × kPi.
constexpr long double kThreePi = 9.42477796076937971538793014983850865L;

// Lundin's two correction polynomials; the constants stand as published,
// 0.6366198 below included (not 2/π).
long double F1(long double x) {
    using namespace fp;
    const long double numerator = Add(Add(1.0L, Mul(0.383901L, x)), Mul(0.017108L, Mul(x, x)));
    return Div(numerator, Add(1.0L, Mul(0.258952L, x)));
}

long double F2(long double x) {
    using namespace fp;
    const long double x2 = Mul(x, x);
    return Sub(Add(Mul(0.093842L, x), Mul(0.002029L, x2)), Mul(0.000801L, Mul(x2, x)));
}

}  // namespace

long double NagaokaCoefficient(long double r) {
    using namespace fp;
    // F1 takes the squared ratio here and its reciprocal below. For r = 1 this gives about 1.1128
    // - 0.4244 = 0.6884.
    if (r <= 1.0L) return Sub(F1(Mul(r, r)), Div(Mul(4.0L, r), kThreePi));
    const long double x = Div(1.0L, Mul(r, r));
    const long double sum = Add(Mul(Sub(Ln(Mul(4.0L, r)), 0.5L), F1(x)), F2(x));
    return Div(Mul(sum, 0.6366198L), r);
}

long double SolenoidInductance(long double N, long double D, long double l) {
    using namespace fp;
    const long double r = Div(D, l);
    const long double K = NagaokaCoefficient(r);
    const long double L = Mul(Mul(Mul(Mul(Mul(Mul(N, N), kPi), kPi), D), r), K);
    // The product is in nanohenry, since the lengths are in centimetres.
    return Div(L, 1e9L);
}

long double SolenoidTurns(long double Lnh, long double D, long double l) {
    using namespace fp;
    const long double r = Div(D, l);
    const long double K = NagaokaCoefficient(r);
    return Sqrt(Div(Lnh, Mul(Mul(Mul(Mul(kPi, kPi), D), r), K)));
}

long double SolenoidWireLength(long double N, long double D) {
    using namespace fp;
    // Centimetres to metres: 10 turns on 2 cm are about 62.8 cm, so 0.628.
    return Div(Mul(Mul(N, kPi), D), 100.0L);
}

long double SolenoidWirePitch(long double N, long double l) {
    using namespace fp;
    // The 100 converts to metres: 10 turns over 2 cm give 0.002.
    return Div(l, Mul(N, 100.0L));
}

long double StraightWireInductance(long double d, long double l, long double c) {
    using namespace fp;
    return Mul(Sub(Ln(Div(Mul(4.0L, l), d)), c), Mul(2.0L, l));
}

}  // namespace pelmora
