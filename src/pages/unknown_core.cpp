#include "pages/unknown_core.h"

#include "app/form1.h"

namespace pelmora {

void TForm1::BuildUnknownCorePage() {}
void TForm1::Edit4Change() {}
void TForm1::BitBtn1Click() {}
void TForm1::BitBtn2Click() {}

}  // namespace pelmora
