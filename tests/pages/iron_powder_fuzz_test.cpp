// Arbitrary typing, pasting and picking on the iron-powder page, numbers from
// the whole extended range included.

#include "support/program_fixture.h"

namespace pelmora::testing {
namespace {

class IronPowderFuzz : public ProgramTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(IronPowderFuzz, arbitrary_input_never_breaks_a_result) {
    Start(GetParam());
    TForm1& f = F();
    Fuzz({{f.Edit1, f.Edit2, f.Edit3, f.Edit22},
          {f.ComboBox2, f.ComboBox1, f.ComboBox9, f.ComboBox10, f.ComboBox22, f.ComboBox23},
          {f.Label2, f.Label9, f.Label12, f.Label15, f.Label36, f.Label29, f.Label21, f.Label24,
           f.Label38, f.Label40, f.Label222, f.Label223, f.Label248, f.Label256, f.Label249,
           f.Label225, f.Label6}},
         3000, 20261221);
}

INSTANTIATE_TEST_SUITE_P(Locales, IronPowderFuzz, ::testing::Values("en_US.UTF-8", "de_DE.UTF-8"),
                         LocaleTestName);

}  // namespace
}  // namespace pelmora::testing
