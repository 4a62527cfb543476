/*
 * Turns a trial winding into an AL value and a core's dimensions into le, Ae and C1;
 * InitialPermeability then combines that AL with that C1.
 */
#include "services/ring_core.h"

#include "services/calc_error.h"
#include "services/winding.h"

namespace pelmora {

long double ALFromTrialWinding(long double N, long double L) {
    // µH per turn squared to nH/N²
    return fp::Mul(fp::Div(L, fp::Mul(N, N)), 1000.0L);
}

RingCoreParameters RingCoreParametersOf(long double Da, long double Di, long double h) {
    const long double r = fp::Div(Da, Di);
    const long double lnr = fp::Ln(r);
    RingCoreParameters p;
    p.le = fp::Div(fp::Mul(lnr, fp::Mul(kPi, Da)), fp::Sub(r, 1.0L));
    p.Ae = fp::Div(fp::Mul(lnr, fp::Mul(lnr, fp::Mul(h, Da))), fp::Mul(fp::Sub(r, 1.0L), 2.0L));
    p.C1 = fp::Div(p.le, p.Ae);
    return p;
}

long double InitialPermeability(long double AL, long double C1) {
    // Times 2.5 over π is the division by 0.4π, so AL stays in nH.
    return fp::Div(fp::Mul(fp::Mul(AL, 2.5L), C1), kPi);
}

}  // namespace pelmora
