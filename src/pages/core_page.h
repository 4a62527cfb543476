#pragma once
// Blocks the catalogue pages and the unknown-core page share: reading an
// input, the reactance display, the inductance of a typed number of turns,
// the not-available notice, and the flux and temperature-rise rules.

#include <QString>

#include "platform/controls.h"

namespace pelmora::pages {

using platform::TEdit;
using platform::TLabel;

inline constexpr long double kPi = 3.14159265358979323846264338327950288L;
inline constexpr long double kTwoPi = 2.0L * kPi;

// The value of an input's text; a text that is not a number ends the pass.
long double Read(const TEdit* input, bool loneMinus = false);

// A value in ohm in a value label V, an SI-prefix label P that sizes itself
// and an ohm label O: P 2 pixels right of V, O 2 pixels right of P (or of V
// when there is no prefix).
void ReactanceDisplay(TLabel* V, TLabel* P, TLabel* O, long double x);

// Inductance and reactance of the typed turns on a core of AL (H/N²) at f.
void InductanceFromTurns(const TEdit* turns, long double AL, long double f, TLabel* value,
                         TLabel* unit, TLabel* V, TLabel* P, TLabel* O);

// Shows or hides a page's not-available notice and disables or enables the
// wanted-inductance input accordingly.
void NotAvailableNotice(TLabel* notice, TEdit* input, bool notAvailable);

// The recommended maximum flux at f (Hz) in the unit at position unit of a
// flux-unit list ("G", "mT"); 0 and "xxx" outside 100 kHz to 30 MHz.
struct MaxFlux {
    long double value = 0;
    QString text;
};
MaxFlux RecommendedMaxFlux(long double f, int unit);

// The flux's text colour: red when the flux, brought back to gauss, exceeds
// the maximum, black otherwise.
void FluxColour(TLabel* flux, int fluxUnit, long double Bs, int maxUnit, long double Bmax);

// Temperature rise in °C of PW watts over a surface of As cm², shown in a
// label that turns red from 50 °C.
long double TemperatureRise(long double PW, long double As);
void ShowTemperatureRise(TLabel* label, long double dT);

}  // namespace pelmora::pages
