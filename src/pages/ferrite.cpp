#include "pages/ferrite.h"

#include "app/form1.h"

namespace pelmora {

void TForm1::BuildFerritePage() {}
void TForm1::ComboBox5Change() {}

}  // namespace pelmora
