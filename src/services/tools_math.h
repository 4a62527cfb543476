#pragma once
// The formulas of the tool windows: resonant circuits, copper-wire
// resistance and the conversions of lengths and temperatures. Every routine
// is pure, computes in 80-bit precision in the order of its formula and
// raises the calculation faults (calc_error.h) where they happen.

#include <string>

#include "services/winding.h"

namespace pelmora {

inline constexpr long double kFourPiSquared = 4.0L * kPi * kPi;

// Resonant frequency in Hz of the inductance Lf·L and the capacitance Cf·C:
// 1 / (sqrt(Lf·L·Cf·C) · 2π), the product taken in that order. Exactly one
// negative factor leaves no real root.
long double ResonantFrequency(long double Lf, long double L, long double Cf, long double C);

// The capacitance (F) that resonates with an inductance Xf·X (H) at ff·f
// (Hz), or the inductance that resonates with a capacitance:
// 1 / (4π² · ff · ff · f · f · Xf · X), the product taken in that order.
long double ResonantCounterpart(long double ff, long double f, long double Xf, long double X);

// The temperatures at which the copper formula holds, limits included.
inline constexpr long double kCopperColdest = -200.0L;
inline constexpr long double kCopperHottest = 250.0L;

// The notice for a temperature outside them, or "" inside.
std::string CopperRangeNotice(long double t);

// Resistance in ohm of l metres of copper wire of d millimetres at t °C:
// 0.0175 Ω·mm²/m at 20 °C and 0.0038 per °C.
long double CopperResistance(long double l, long double d, long double t);

// A length in feet (unit 0) or yards (1) in metres; any other unit gives 0.
long double FeetOrYardsToMetres(long double x, int unit);

// A length in inches (unit 0), feet (1) or yards (2) in metres, by way of
// 25.4 mm to the inch; any other unit gives 0.
long double ImperialToMetres(long double x, int unit);

// A length in millimetres (unit 0), centimetres (1) or metres (2) in
// millimetres; any other unit gives 0.
long double MetricToMillimetres(long double x, int unit);

// (F - 32) · 5 / 9.
long double FahrenheitToCelsius(long double F);

}  // namespace pelmora
