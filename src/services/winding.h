#pragma once
// The winding, flux, loss and heating formulas of the core pages. Every
// routine is pure and raises the calculation faults (calc_error.h) where
// they happen.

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

// The temperature rise in °C of PW watts over a surface of As cm²; a zero
// surface (no core) gives 0.
long double TemperatureRise(long double PW, long double As);

// The cooling surface in cm² of a ferrite ring from its dimensions: both faces
// and both walls, times 1.5.
long double FerriteSurfaceArea(const RingDimensions& core);

}  // namespace pelmora
