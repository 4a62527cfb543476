#include "pages/siferrit.h"

#include "app/form1.h"

namespace pelmora {

void TForm1::BuildSiferritPage() {}
void TForm1::ComboBox3Change() {}

}  // namespace pelmora
