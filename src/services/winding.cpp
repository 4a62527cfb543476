/*
 * Takes a ring-core winding from inductance to turns, wire length, flux density, core loss and
 * temperature rise. The steps are linked only by their arguments: the fractional result of
 * TurnsFor suits RoundTurns, and the flux enters one of two loss formulas, for iron powder or
 * ferrite. DissipatedPower then scales a loss density by the core volume for TemperatureRise.
 */
#include "services/winding.h"

#include <iterator>

#include "catalog/unit_factors.h"
#include "services/calc_error.h"
#include "services/text_format.h"

namespace pelmora {

long double TurnsFor(long double L, long double AL) { return fp::Sqrt(fp::Div(L, AL)); }

// Truncation after adding 0.5 takes positive halves up: 12.5 gives 13, 12.4 gives 12.
int RoundTurns(long double Nt) { return fp::Trunc32(fp::Add(Nt, 0.5L)); }

long double WireLengthCm(const RingDimensions& core, int N) {
    // Checked: typed dimensions (unknown-core page) may be near the range's end.
    const long double turn = fp::Add(fp::Mul(2.0L, core.h), fp::Sub(core.od, core.id));
    const long double cm = fp::Div(fp::Mul(turn, N), 10.0L);
    // Rounds up to whole centimetres but drops an excess below 0.01: 29.2 gives 30, 29.005 stays
    // 29.
    return static_cast<long double>(fp::Trunc(cm + 0.99L));
}

long double Reactance(long double f, long double L) { return fp::Mul(fp::Mul(kTwoPi, f), L); }

std::optional<long double> RecommendedMaxFluxGauss(long double f) {
    const long double fMHz = f / 1000000.0L;
    if (fMHz < 0.1L || fMHz > 30.0L) return std::nullopt;
    // Each band's curve runs through 150 G at 1 MHz.
    long double k;
    if (fMHz < 1.0L)
        k = 0.52287875L;
    else if (fMHz <= 7.1L)
        k = 0.49723983L;
    else if (fMHz <= 14.1L)
        k = 0.4823562L;
    else if (fMHz <= 21.1L)
        k = 0.46874884L;
    else
        k = 0.48299494L;
    // The range check above keeps the base positive. The limit falls with frequency, from 500 G at
    // 0.1 MHz to about 49 G at 10 MHz, with small steps where k changes above 1 MHz.
    return fp::Mul(150.0L, Power(fMHz, -k));
}

long double FluxGauss(long double V, long double Ae, long double f, long double Nt) {
    const long double fMHz = f / 1000000.0L;
    // The usual factor 10^8 shrinks to 100 because the frequency is in MHz. 10 V, Ae 0.5, 1 MHz
    // and 20 turns give 1000 / 44.4, about 22.5 G.
    return fp::Div(fp::Mul(V, 100.0L), fp::Mul(fp::Mul(fp::Mul(Ae, 4.44L), fMHz), Nt));
}

std::optional<long double> WindingFluxGauss(long double V, long double Ae, long double f,
                                            long double Nt) {
    if (f > 0.0L && Nt > 0.0L) return FluxGauss(V, Ae, f, Nt);
    return std::nullopt;
}

namespace {

// The gauss in one of the flux-unit list's entry at a position, by a rule that
// gives a number for every position, a list without selection included.
constexpr int GaussPerFluxUnit(int position) { return position * 9 + 1; }
static_assert([] {
    for (int i = 0; i < static_cast<int>(std::size(catalog::FluxUnitGauss)); ++i)
        if (GaussPerFluxUnit(i) != catalog::FluxUnitGauss[i]) return false;
    return true;
}());

}  // namespace

bool FluxAboveMaximum(int fluxUnit, long double flux, int maxUnit, long double maximum) {
    return GaussPerFluxUnit(fluxUnit) * flux > GaussPerFluxUnit(maxUnit) * maximum;
}

CoreLoss IronPowderCoreLoss(long double a, long double b, long double c, long double d,
                            long double f, long double B) {
    CoreLoss loss;
    // B = 0 would divide by zero, and a negative B has no fractional power. The eddy term needs
    // neither condition and is computed regardless.
    if (B > 0.0L && a != 0.0L)
        loss.hysteresis =
            fp::Div(f, fp::Add(fp::Add(fp::Div(a, Power(B, 3.0L)), fp::Div(b, Power(B, 2.3L))),
                               fp::Div(c, Power(B, 1.65L))));
    loss.eddy = fp::Mul(fp::Mul(fp::Mul(fp::Mul(d, f), f), B), B);
    return loss;
}

int FerriteLossBand(long double f) {
    const long double fkHz = f / 1000.0L;
    if (fkHz < 10.0L) return 0;
    if (fkHz < 20.0L) return 1;
    if (fkHz < 100.0L) return 2;
    if (fkHz < 500.0L) return 3;
    if (fkHz < 1000.0L) return 4;
    return 5;
}

long double FerriteCoreLoss(const FerriteLossBands& bands, long double f, long double B) {
    // Without flux or a first coefficient, entry 0 is used; its powers are still evaluated and can
    // raise faults.
    const int band = B > 0.0L && bands[0].k != 0.0L ? FerriteLossBand(f) : 0;
    const FerriteLossCoefficients& c = bands[band];
    return fp::Mul(fp::Mul(c.k, Power(f / 1000.0L, c.x)), Power(B / 1000.0L, c.y));
}

long double DissipatedPower(long double volume, long double P) {
    return fp::Div(fp::Mul(volume, P), 1000.0L);
}

long double TemperatureRise(long double PW, long double As) {
    if (As == 0.0L) return 0.0L;
    // 2 W over an area of 40 gives 50^0.833, a rise of about 26.
    return Power(fp::Div(fp::Mul(PW, 1000.0L), As), 0.833L);
}

long double FerriteSurfaceArea(const RingDimensions& core) {
    const long double faces = fp::Sub(fp::Mul(core.od, core.od), fp::Mul(core.id, core.id));
    const long double walls = fp::Mul(fp::Mul(2.0L, core.h), fp::Add(core.od, core.id));
    // Halving after π covers both ring faces and both walls, and 100 turns mm² into cm². For od
    // 20, id 10, h 5: 600 · π / 2 / 100 = 9.42, times 1.5 is 14.1.
    return fp::Mul(fp::Div(fp::Div(fp::Mul(fp::Add(faces, walls), kPi), 2.0L), 100.0L), 1.5L);
}

}  // namespace pelmora
