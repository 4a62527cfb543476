// Switching between metric and imperial display.

#include "app/form1.h"
#include "app/globals.h"

namespace pelmora {

void TForm1::SwitchDisplaySystem(bool imperial) {
    inchfootAWG1->SetChecked(imperial);
    mmcm1->SetChecked(!imperial);
    ImperialUnits = imperial;
    const char* dimension = imperial ? " in" : " mm";
    for (TLabel* l : {Label10, Label13, Label16}) l->SetCaption(dimension);
    Label22->SetCaption(imperial ? " in" : " cm");
    Label30->SetCaption(imperial ? " AWG" : " mm");
    Label240->setVisible(imperial);
    ComboBox1Change();
}

void TForm1::inchfootAWG1Click() { SwitchDisplaySystem(true); }
void TForm1::mmcm1Click() { SwitchDisplaySystem(false); }

}  // namespace pelmora
