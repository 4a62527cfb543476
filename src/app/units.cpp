// Switching between metric and imperial display: every page's unit labels,
// then its calculation, in page order; a failing calculation ends the switch
// there.

#include "app/form1.h"
#include "pages/core_page.h"
#include "shared/globals.h"
#include "shared/readouts.h"
#include "tools/form4.h"

namespace pelmora {

void TForm1::SwitchDisplaySystem(bool imperial) {
    using pages::ShowUnits;
    inchfootAWG1->SetChecked(imperial);
    mmcm1->SetChecked(!imperial);
    ImperialUnits = imperial;

    // Iron-powder page
    ShowUnits({.dimensions = {.od = Label10, .id = Label13, .h = Label16},
               .length = Label22,
               .diameter = Label30,
               .gaugeMark = Label240},
              imperial);
    ComboBox1Change();

    // Ferrite page
    ShowUnits({.dimensions = {.od = Label127, .id = Label128, .h = Label129},
               .length = Label139,
               .diameter = Label140,
               .gaugeMark = Label242},
              imperial);
    ComboBox5Change();

    // SIFERRIT page
    ShowUnits({.dimensions = {.od = Label89, .id = Label90, .h = Label91},
               .length = Label84,
               .diameter = Label85,
               .gaugeMark = Label243},
              imperial);
    ComboBox3Change();

    // Ferroxcube page
    ShowUnits({.dimensions = {.od = Label193, .id = Label195, .h = Label197},
               .length = Label203,
               .diameter = Label206,
               .gaugeMark = Label244},
              imperial);
    ComboBox16Change();

    // Air coils: turns for a wanted inductance
    for (TLabel* l : {Label109, Label110}) l->SetCaption(imperial ? " in" : " mm");
    Label55->SetCaption(imperial ? " ft" : " cm");
    Label179->SetCaption(imperial ? " AWG" : " cm");
    Label241->setVisible(imperial);
    Edit14Change();

    // Air coils: inductance from turns
    for (TLabel* l : {Label63, Label64}) l->SetCaption(imperial ? " in" : " mm");
    Edit8Change();

    // Unknown-core page
    ShowUnits({.dimensions = {}, .length = Label167, .diameter = Label166, .gaugeMark = Label245},
              imperial);
    Edit4Change();

    // Straight wire: a gauge list starting on "20", or a typed millimetre
    // value that a repeated metric choice keeps. Clearing the length runs
    // the pass through its change event as well, reporting its own failure.
    ShowDiameterInput(ComboBox21, imperial);
    Label169->SetCaption(imperial ? " AWG" : " mm");
    Label246->setVisible(imperial);
    Label172->SetCaption(imperial ? " in" : " mm");
    Edit23->Clear();
    ComboBox21Change();

    // Copper-resistance window, once it exists
    if (Form4) Form4->SwitchDisplaySystem(imperial);
}

void TForm1::inchfootAWG1Click() { SwitchDisplaySystem(true); }
void TForm1::mmcm1Click() { SwitchDisplaySystem(false); }

}  // namespace pelmora
