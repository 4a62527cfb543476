/*
 * Writes the results of a ring-core calculation into labels that the caller hands over in small
 * structs, so no page's controls are named here. ShowTurns turns inductance and AL into a Winding,
 * whose unrounded turns suit ShowFluxSteps; that returns the flux in gauss for a loss calculation,
 * and ShowLossDensity and ShowHeating show what follows from it. The dimension and wire functions
 * read the global ImperialUnits, while ShowUnits is told the system by its caller. A value that
 * cannot be given reads "xxx".
 */
#include "pages/core_page.h"

#include "catalog/unit_factors.h"
#include "platform/locale.h"
#include "services/measure.h"
#include "services/text_format.h"
#include "shared/globals.h"

namespace pelmora::pages {

namespace {

void ShowMillimetres(const DimensionLabels& labels, const RingDimensions& mm) {
    labels.od->SetCaption(ToQ(Str(mm.od, 4, 2)));
    labels.id->SetCaption(ToQ(Str(mm.id, 4, 2)));
    labels.h->SetCaption(ToQ(Str(mm.h, 4, 2)));
}

// A flux value in the unit at position unit of its list: gauss, or
// millitesla with one decimal.
std::pair<long double, QString> InUnit(long double gauss, int unit) {
    // Ten gauss make one millitesla, so 2500 G becomes 250.0 mT. Any other position, including no
    // selection, is shown as gauss. The number returned is not rounded; only the text is.
    if (unit == catalog::kMillitesla) {
        const long double mT = gauss / catalog::FluxUnitGauss[catalog::kMillitesla];
        return {mT, ToQ(Str(mT, 3, 1))};
    }
    return {gauss, ToQ(Str(gauss, 3, 0))};
}

// The recommended maximum flux in its shown unit; 0 where it reads "xxx".
struct MaxFlux {
    long double value = 0;
    // Tells a maximum that reads "xxx" apart from a value of 0; ShowFlux needs this for its Hidden
    // rule.
    bool shown = false;
};

MaxFlux ShowRecommendedMaxFlux(const FluxDisplay& display, long double f) {
    MaxFlux max;
    QString text = QStringLiteral("xxx");
    if (const std::optional<long double> gauss = RecommendedMaxFluxGauss(f)) {
        std::tie(max.value, text) = InUnit(*gauss, display.unit->ItemIndex());
        max.shown = true;
    }
    display.label->SetCaption(text);
    return max;
}

// The flux B in gauss, or "xxx" where none is computed; red above the
// maximum, black otherwise.
void ShowFlux(const FluxDisplay& flux, std::optional<long double> B, const FluxDisplay& maximum,
              const MaxFlux& max, FluxWithoutMaximum rule) {
    long double shown = 0.0L;
    QString text = QStringLiteral("xxx");
    if (B) std::tie(shown, text) = InUnit(*B, flux.unit->ItemIndex());
    // The two unit lists are independent, so each value travels with its own unit position: 200 in
    // mT has to compare as 2000 G.
    const bool above =
        FluxAboveMaximum(flux.unit->ItemIndex(), shown, maximum.unit->ItemIndex(), max.value);
    flux.label->SetFontColor(above ? Qt::red : Qt::black);
    flux.label->SetCaption(text);
    // Comes last because it overrides the text and colour just set. Only the display is hidden;
    // ShowFluxSteps still returns the computed flux.
    if (rule == FluxWithoutMaximum::Hidden && !max.shown) {
        flux.label->SetCaption(QStringLiteral("xxx"));
        flux.label->SetFontColor(Qt::black);
    }
}

}  // namespace

void ShowDimensions(const DimensionLabels& labels, const RingDimensions& mm,
                    const InchTexts& inches) {
    // The millimetre texts are the default and are overwritten in imperial display, here by the
    // stored catalogue texts: 2.5 mm then reads "0.098".
    ShowMillimetres(labels, mm);
    if (!ImperialUnits) return;
    labels.od->SetCaption(QString::fromUtf8(inches.od));
    labels.id->SetCaption(QString::fromUtf8(inches.id));
    labels.h->SetCaption(QString::fromUtf8(inches.h));
}

// For cores without stored inch texts; the imperial texts are worked out from the millimetres.
void ShowDimensions(const DimensionLabels& labels, const RingDimensions& mm) {
    ShowMillimetres(labels, mm);
    if (!ImperialUnits) return;
    labels.od->SetCaption(ToQ(FormatImperialLength(mm.od)));
    labels.id->SetCaption(ToQ(FormatImperialLength(mm.id)));
    labels.h->SetCaption(ToQ(FormatImperialLength(mm.h)));
}

Winding ShowTurns(const TurnsControls& controls, long double L, long double AL) {
    // The catalogue tables store an exact 0 for a size not made in a material, so the exact
    // comparison holds. Solving L = AL·N² for N would divide by it, so the Winding keeps its
    // initial values instead.
    const bool notMade = AL == 0.0L;
    if (controls.notice) {
        controls.notice->setVisible(notMade);
        controls.notice->SetShowHint(notMade);
    }
    controls.inductance->setEnabled(!notMade);
    Winding w;
    if (!notMade) {
        w.L = L;
        w.Nt = TurnsFor(L, AL);
        w.N = RoundTurns(w.Nt);
    }
    controls.turns->SetCaption(QString::number(w.N));
    return w;
}

void ShowWire(const WireLabels& labels, long double dmax, long double wlCm,
              MetricLengthUnit metricUnit, bool valid) {
    const QString xxx = QStringLiteral("xxx");
    labels.diameter->SetCaption(!valid          ? xxx
                                : ImperialUnits ? ToQ(DiameterToAWG(dmax))
                                                : ToQ(Str(dmax, 3, 2)));
    // The metric unit is fixed and written only on request, but the imperial one depends on the
    // length and is set each time. The helpers take millimetres: 50 cm goes in as 500.
    if (metricUnit == MetricLengthUnit::Written) labels.lengthUnit->SetCaption(" cm");
    if (ImperialUnits) labels.lengthUnit->SetCaption(ToQ(FormatImperialLengthUnit(wlCm * 10.0L)));
    labels.length->SetCaption(!valid          ? xxx
                              : ImperialUnits ? ToQ(FormatImperialLength(wlCm * 10.0L))
                                              : ToQ(Str(wlCm, 3, 0)));
}

void InductanceFromTurns(const TEdit* turns, long double AL, long double f,
                         const EngineeringLabels& inductance, const ReactanceLabels& reactance) {
    const long double N2 = Read(turns);
    // AL is in henry per turn squared here, not in the catalogue's units: 4e-9 with 10 turns gives
    // 4e-7 H.
    const long double L2 = fp::Mul(fp::Mul(AL, N2), N2);
    ShowEngineering(inductance, "H", L2);
    ReactanceDisplay(reactance, Reactance(f, L2));
}

void ShowUnits(const CoreUnitLabels& labels, bool imperial) {
    const DimensionLabels& d = labels.dimensions;
    // A dimension label may be null and is skipped; the labels below must exist.
    for (TLabel* l : {d.od, d.id, d.h})
        if (l) l->SetCaption(imperial ? " in" : " mm");
    labels.length->SetCaption(imperial ? " in" : " cm");
    labels.diameter->SetCaption(imperial ? " AWG" : " mm");
    labels.gaugeMark->setVisible(imperial);
}

long double ShowFluxSteps(const FluxControls& controls, long double f, long double Ae,
                          long double Nt, FluxWithoutMaximum rule) {
    // The maximum has to be known before the flux is shown, since it decides the flux's colour.
    const MaxFlux max = ShowRecommendedMaxFlux(controls.maximum, f);
    const long double V = Read(controls.voltage);
    const std::optional<long double> B = WindingFluxGauss(V, Ae, f, Nt);
    ShowFlux(controls.flux, B, controls.maximum, max, rule);
    return B.value_or(0.0L);
}

QString LocaleNumber(long double x) {
    return ToQ(FloatToStr(x, platform::NumberDecimalSeparator().toStdString()));
}

void ShowLossDensity(const LossLabels& labels, long double P) {
    labels.density->SetCaption(LocaleNumber(RoundTo(P, 0)));
}

void ShowHeating(const LossLabels& labels, long double volume, long double PW, long double As) {
    labels.power->SetHint("|  volume = " + LocaleNumber(volume) + " cm\u00b3");
    // RoundTo takes a power of ten: -2 keeps hundredths, so 1.237 becomes 1.24, and 0 gives whole
    // numbers.
    labels.power->SetCaption(LocaleNumber(RoundTo(PW, -2)));
    const long double dT = TemperatureRise(PW, As);
    // Judged on the unrounded rise: 49.6 reads as 50 but stays black.
    labels.rise->SetFontColor(dT >= 50.0L ? Qt::red : Qt::black);
    labels.rise->SetCaption(ToQ(Str(dT, 3, 0)));
    labels.rise->SetHint("|  surface area = " + LocaleNumber(RoundTo(As, -2)) + " cm\u00b2");
}

// Stands in for the two functions above where a mix has no loss coefficients; with a, b and c all
// 0 the loss formula would divide by zero.
void ShowNoLossData(const LossLabels& labels) {
    for (TLabel* l : {labels.density, labels.power, labels.rise}) l->SetCaption("xxx");
}

}  // namespace pelmora::pages
