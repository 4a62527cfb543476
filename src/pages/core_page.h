#pragma once
// Blocks the core pages share. Each page calls them in its own order, since
// the order in which labels are written decides what a failing read leaves
// standing. Blocks take the controls they write as small named bundles.

#include <optional>

#include "services/winding.h"
#include "shared/readouts.h"

namespace pelmora::pages {

// The labels of a core's outer and inner diameter and height.
struct DimensionLabels {
    TLabel* od;
    TLabel* id;
    TLabel* h;
};
// A size's dimensions as the catalogue stores them in inches, shown as
// they stand in imperial display.
struct InchTexts {
    const char* od;
    const char* id;
    const char* h;
};
inline constexpr InchTexts kNoSizeInches{"0.000", "0.000", "0.000"};

// Size s from a catalogue's three dimension columns; none, or the zero
// texts, for a size outside the catalogue.
template <int N>
RingDimensions SizeDimensions(int s, const long double (&od)[N], const long double (&id)[N],
                              const long double (&h)[N]) {
    if (s < 0 || s >= N) return {};
    return {.od = od[s], .id = id[s], .h = h[s]};
}
template <int N>
InchTexts SizeInches(int s, const char* const (&od)[N], const char* const (&id)[N],
                     const char* const (&h)[N]) {
    if (s < 0 || s >= N) return kNoSizeInches;
    return {.od = od[s], .id = id[s], .h = h[s]};
}

// The dimensions in millimetres, Str(x:4:2); in imperial display the stored
// inch texts instead.
void ShowDimensions(const DimensionLabels& labels, const RingDimensions& mm,
                    const InchTexts& inches);
// The same, in imperial display converted from the millimetres.
void ShowDimensions(const DimensionLabels& labels, const RingDimensions& mm);

// The wanted-inductance input, the page's not-available notice (nullptr on a
// page without one) and the label of the turns.
struct TurnsControls {
    TEdit* inductance;
    TLabel* notice;
    TLabel* turns;
};
// The winding of a pass: the wanted inductance (0 on a core not made), the
// unrounded and the rounded turns.
struct Winding {
    long double L = 0;
    long double Nt = 0;
    int N = 0;
};
// The turns for L on AL (H/N²). AL = 0 marks a core that is not made: the
// notice shows, the input is disabled and the winding is empty. Otherwise the
// notice hides and the input is enabled before the root is taken, so that a
// negative inductance can still be corrected.
Winding ShowTurns(const TurnsControls& controls, long double L, long double AL);

// The largest wire diameter, the wire length and its unit label.
struct WireLabels {
    TLabel* diameter;
    TLabel* length;
    TLabel* lengthUnit;
};
// Whether a pass writes the metric unit label of the wire length itself or
// leaves it to the display-system switch.
enum class MetricLengthUnit { Written, Kept };
// dmax in millimetres (a gauge name in imperial display) and wl in whole
// centimetres (inches, feet or yards in imperial display). An invalid
// geometry shows "xxx" for both; the imperial unit is written all the same.
void ShowWire(const WireLabels& labels, long double dmax, long double wlCm,
              MetricLengthUnit metricUnit, bool valid = true);

// The inductance and reactance at f (Hz) of the turns typed into an input on
// a core of AL (H/N²); the turns are a real number.
void InductanceFromTurns(const TEdit* turns, long double AL, long double f,
                         const EngineeringLabels& inductance, const ReactanceLabels& reactance);

// A flux label and the list of its unit ("G", "mT").
struct FluxDisplay {
    TLabel* label;
    TComboBox* unit;
};
// How a flux shows while the maximum reads "xxx": red whenever positive, or
// "xxx" in black like the maximum.
enum class FluxWithoutMaximum { Compared, Hidden };
// The flux results of a core page and the voltage input between them.
struct FluxControls {
    FluxDisplay maximum;
    TEdit* voltage;
    FluxDisplay flux;
};
// The recommended maximum flux at f (Hz), then the voltage (a text that is
// not a number ends the pass there), then the flux of that voltage on Nt
// turns around Ae cm². Returns the flux in gauss, 0 where none is computed,
// whatever the label shows.
long double ShowFluxSteps(const FluxControls& controls, long double f, long double Ae,
                          long double Nt, FluxWithoutMaximum rule);

// The loss results of a core page.
struct LossLabels {
    TLabel* density;
    TLabel* power;
    TLabel* rise;
};
// A number in general format with the locale's decimal separator.
QString LocaleNumber(long double x);
// The loss density P (mW/cm³), rounded to whole numbers.
void ShowLossDensity(const LossLabels& labels, long double P);
// The dissipated power PW (W), with the core's volume (cm³) in its hint;
// then the temperature rise over the surface As (cm²), red from 50 °C, with
// the surface in its hint.
void ShowHeating(const LossLabels& labels, long double volume, long double PW, long double As);
// A material without loss data: the three results read "xxx", their hints
// and colour stay.
void ShowNoLossData(const LossLabels& labels);

// The unit labels of a core page that follow the display system: the three
// dimensions (none on the unknown-core page), the wire length, the largest
// wire diameter and its gauge mark.
struct CoreUnitLabels {
    DimensionLabels dimensions;
    TLabel* length;
    TLabel* diameter;
    TLabel* gaugeMark;
};
void ShowUnits(const CoreUnitLabels& labels, bool imperial);

}  // namespace pelmora::pages
