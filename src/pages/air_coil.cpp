#include "pages/air_coil.h"

#include "app/form1.h"

namespace pelmora {

void TForm1::BuildAirCoilPage() {}
void TForm1::Edit14Change() {}
void TForm1::Edit8Change() {}
void TForm1::ComboBox21Change() {}

}  // namespace pelmora
