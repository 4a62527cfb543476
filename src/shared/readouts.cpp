/*
 * Sits between the controls and the number services: input text goes through ReadNumber, and a
 * result comes back as formatted captions. A unit label and its value label are formatted from the
 * same x in separate calls, so x has to arrive in the base unit, unscaled.
 */
#include "shared/readouts.h"

#include "platform/locale.h"
#include "services/measure.h"
#include "services/number_entry.h"
#include "shared/globals.h"

namespace pelmora {

long double Read(const TEdit* input, bool loneMinus) {
    return ReadNumber(input->Text().toStdString(), platform::NumberDecimalSeparator().toStdString(),
                      loneMinus);
}

void FilterTypedKey(char32_t& key) { FilterDecimalKey(key, DecimalSep.toStdString()); }

void ShowDiameterInput(TComboBox* input, bool gaugeList) {
    input->NamedByCaption = true;
    input->ClearItems();
    if (gaugeList) {
        input->SetStyle(TComboBox::Style::DropDownList);
        input->SetItems(AWGList);
        // Must follow SetItems, since entry 23 exists only once the gauge names are loaded.
        input->SetItemIndex(kFirstGauge);
        input->SetLook(platform::kYellow);
    } else {
        input->SetStyle(TComboBox::Style::Simple);
        input->SetLook(platform::kLime);
    }
}

void ShowEngineering(const EngineeringLabels& labels, const char* unit, long double x) {
    labels.unit->SetCaption(ToQ(FormatEngineeringUnit(unit, x)));
    labels.value->SetCaption(ToQ(FormatEngineeringValue(x)));
}

long double Read(const TComboBox* input) {
    return ReadNumber(input->Text().toStdString(),
                      platform::NumberDecimalSeparator().toStdString());
}

void ReactanceDisplay(const ReactanceLabels& labels, long double x) {
    TLabel* V = labels.value;
    TLabel* P = labels.prefix;
    TLabel* O = labels.ohm;
    // The empty unit leaves the bare prefix as caption. It is set before any placing because P's
    // width decides where O goes: with V at 10 and 50 wide, P lands on 62, and a P 8 wide puts O
    // on 72; without a prefix O takes 62.
    P->SetCaption(ToQ(FormatEngineeringUnit("", x)));
    if (P->Caption().isEmpty()) {
        P->setVisible(false);
        O->SetLeft(V->Left() + V->Width() + 2);
    } else {
        P->SetLeft(V->Left() + V->Width() + 2);
        O->SetLeft(P->Left() + P->Width() + 2);
        P->setVisible(true);
    }
    V->SetCaption(ToQ(FormatEngineeringValue(x)));
}

}  // namespace pelmora
