#include "pages/ferroxcube.h"

#include "app/form1.h"

namespace pelmora {

void TForm1::BuildFerroxcubePage() {}
void TForm1::ComboBox16Change() {}

}  // namespace pelmora
