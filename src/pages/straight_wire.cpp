// The straight-wire group of the air-coil page: the inductance of a straight
// round wire from its diameter (typed, or a gauge in imperial display) and
// length, with or without skin effect.

#include "app/form1.h"  // a page is a slice of the main window
#include "catalog/unit_factors.h"
#include "services/air_coil.h"
#include "services/measure.h"
#include "services/text_format.h"
#include "shared/globals.h"
#include "shared/readouts.h"

namespace pelmora {

using namespace pages;

void TForm1::ComboBox21KeyPress(char32_t& key) { FilterTypedKey(key); }
void TForm1::Edit23KeyPress(char32_t& key) { FilterTypedKey(key); }

void TForm1::ComboBox21Change() {
    // A gauge name reads as a number too; in imperial display its diameter
    // replaces that value.
    long double d = fp::Div(Read(ComboBox21), 10.0L);
    if (ImperialUnits) {
        // Without a selected gauge (a switch to imperial display that a bad
        // number stopped before the list was set up) there is no diameter.
        const int i = ComboBox21->ItemIndex();
        d = i < 0 ? 0.0L
                  : fp::Mul(GaugeDiameterInch(GaugeNumber(ComboBox21->itemText(i).toStdString())),
                            catalog::kCentimetresPerInch);
    }
    const long double l = TypedCentimetres(Edit23);
    const long double c = RadioButton2->Checked() ? kSkinEffect : kEvenCurrent;
    // The one label is written last, so that no failing step leaves it half
    // updated.
    const QString text = d == 0.0L || l == 0.0L ? QStringLiteral("xxx")
                                                : ToQ(Str(StraightWireInductance(d, l, c), 5, 1));
    Label170->SetCaption(text);
}

}  // namespace pelmora
