// Switching between metric and imperial display.

#include "app/form1.h"
#include "app/globals.h"

namespace pelmora {

void TForm1::inchfootAWG1Click() {
    inchfootAWG1->SetChecked(true);
    mmcm1->SetChecked(false);
    ImperialUnits = true;
    for (TLabel* l : {Label10, Label13, Label16}) l->SetCaption(" in");
    Label22->SetCaption(" in");
    Label30->SetCaption(" AWG");
    Label240->setVisible(true);
    ComboBox1Change();
}

void TForm1::mmcm1Click() {
    inchfootAWG1->SetChecked(false);
    mmcm1->SetChecked(true);
    ImperialUnits = false;
    for (TLabel* l : {Label10, Label13, Label16}) l->SetCaption(" mm");
    Label22->SetCaption(" cm");
    Label30->SetCaption(" mm");
    Label240->setVisible(false);
    ComboBox1Change();
}

}  // namespace pelmora
