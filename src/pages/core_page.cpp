#include "pages/core_page.h"

#include "platform/locale.h"
#include "services/calc_error.h"
#include "services/measure.h"
#include "services/number_entry.h"
#include "services/text_format.h"

namespace pelmora::pages {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

long double Read(const TEdit* input, bool loneMinus) {
    return ReadNumber(input->Text().toStdString(), platform::NumberDecimalSeparator().toStdString(),
                      loneMinus);
}

void ReactanceDisplay(TLabel* V, TLabel* P, TLabel* O, long double x) {
    P->SetCaption(Q(FormatEngineeringUnit("", x)));
    if (P->Caption().isEmpty()) {
        P->setVisible(false);
        O->SetLeft(V->Left() + V->Width() + 2);
    } else {
        P->SetLeft(V->Left() + V->Width() + 2);
        O->SetLeft(P->Left() + P->Width() + 2);
        P->setVisible(true);
    }
    V->SetCaption(Q(FormatEngineeringValue(x)));
}

void InductanceFromTurns(const TEdit* turns, long double AL, long double f, TLabel* value,
                         TLabel* unit, TLabel* V, TLabel* P, TLabel* O) {
    const long double N2 = Read(turns);
    const long double L2 = fp::Mul(fp::Mul(AL, N2), N2);
    unit->SetCaption(Q(FormatEngineeringUnit("H", L2)));
    value->SetCaption(Q(FormatEngineeringValue(L2)));
    ReactanceDisplay(V, P, O, fp::Mul(fp::Mul(kTwoPi, f), L2));
}

void NotAvailableNotice(TLabel* notice, TEdit* input, bool notAvailable) {
    notice->setVisible(notAvailable);
    notice->SetShowHint(notAvailable);
    input->setEnabled(!notAvailable);
}

MaxFlux RecommendedMaxFlux(long double f, int unit) {
    const long double fMHz = f / 1000000.0L;
    if (fMHz < 0.1L || fMHz > 30.0L) return {0.0L, QStringLiteral("xxx")};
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
    MaxFlux m;
    m.value = fp::Mul(150.0L, Power(fMHz, -k));
    if (unit == 1) {
        m.value /= 10.0L;
        m.text = Q(Str(m.value, 3, 1));
    } else {
        m.text = Q(Str(m.value, 3, 0));
    }
    return m;
}

void FluxColour(TLabel* flux, int fluxUnit, long double Bs, int maxUnit, long double Bmax) {
    const bool over = (fluxUnit * 9 + 1) * Bs > (maxUnit * 9 + 1) * Bmax;
    flux->SetFontColor(over ? Qt::red : Qt::black);
}

long double TemperatureRise(long double PW, long double As) {
    if (As == 0.0L) return 0.0L;  // no core chosen
    return Power(fp::Div(fp::Mul(PW, 1000.0L), As), 0.833L);
}

void ShowTemperatureRise(TLabel* label, long double dT) {
    label->SetFontColor(dT >= 50.0L ? Qt::red : Qt::black);
    label->SetCaption(Q(Str(dT, 3, 0)));
}

}  // namespace pelmora::pages
