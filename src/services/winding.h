#pragma once
// The winding, flux, loss and heating formulas of the core pages. Every
// routine is pure and raises the calculation faults (calc_error.h) where
// they happen.

#include <array>
#include <optional>

namespace pelmora {

inline constexpr long double kPi = 3.14159265358979323846264338327950288L;
inline constexpr long double kTwoPi = 2.0L * kPi;

// A ring core's outer and inner diameter and height, in millimetres.
struct RingDimensions {
    long double od = 0;
    long double id = 0;
    long double h = 0;
};

// The unrounded turns for an inductance L (H) on a core of AL (H/N²);
// L / AL below zero has no root.
long double TurnsFor(long double L, long double AL);
// The turns rounded to the nearest whole number (halves up), in a 32-bit
// integer.
int RoundTurns(long double Nt);

// The wire of N turns around the core's cross-section in whole centimetres:
// a started hundredth of a centimetre counts as a further centimetre.
long double WireLengthCm(const RingDimensions& core, int N);

// The reactance in ohm of L (H) at f (Hz).
long double Reactance(long double f, long double L);

// The recommended maximum flux density in gauss at f (Hz), or none outside
// 100 kHz to 30 MHz.
std::optional<long double> RecommendedMaxFluxGauss(long double f);

// The flux density in gauss of V volts at f (Hz) on Nt turns around a cross
// section of Ae cm².
long double FluxGauss(long double V, long double Ae, long double f, long double Nt);

// The flux of a winding: FluxGauss where f > 0 and Nt > 0, otherwise none
// (no frequency, or a core not made in the material).
std::optional<long double> WindingFluxGauss(long double V, long double Ae, long double f,
                                            long double Nt);

// Whether a flux exceeds the maximum, each shown in the unit at the given
// position of a flux-unit list ("G", "mT"): compared back in gauss, strictly.
bool FluxAboveMaximum(int fluxUnit, long double flux, int maxUnit, long double maximum);

// Hysteresis and eddy-current loss density (mW/cm³) of an iron-powder mix
// with coefficients a, b, c, d at f (Hz) and B (gauss); a = 0: no loss data.
struct CoreLoss {
    long double hysteresis = 0;
    long double eddy = 0;
};
CoreLoss IronPowderCoreLoss(long double a, long double b, long double c, long double d,
                            long double f, long double B);

// The coefficients of the ferrite loss model k · f^x · B^y (mW/cm³, f in
// kHz, B in kilogauss) in one frequency band.
struct FerriteLossCoefficients {
    long double k = 0;
    long double x = 0;
    long double y = 0;
};
// A material's coefficients in the six bands: below 10 kHz, 10 to 20, 20 to
// 100, 100 to 500, 500 to 1000, from 1000 kHz. k = 0 in band 0: no loss data.
using FerriteLossBands = std::array<FerriteLossCoefficients, 6>;

// The band of f (Hz); each edge belongs to the band above it.
int FerriteLossBand(long double f);
// The loss density in mW/cm³ of a ferrite at f (Hz) and B (gauss). A flux
// of 0 or less and a material without loss data take band 0, whose powers of
// a negative frequency or flux have no real result.
long double FerriteCoreLoss(const FerriteLossBands& bands, long double f, long double B);

// The power in W dissipated by a loss density P (mW/cm³) in a core of
// volume cm³.
long double DissipatedPower(long double volume, long double P);

// The temperature rise in °C of PW watts over a surface of As cm²; a zero
// surface (no core) gives 0.
long double TemperatureRise(long double PW, long double As);

// The cooling surface in cm² of a ferrite ring from its dimensions: both faces
// and both walls, times 1.5.
long double FerriteSurfaceArea(const RingDimensions& core);

}  // namespace pelmora
