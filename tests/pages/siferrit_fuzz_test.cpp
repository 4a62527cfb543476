// Arbitrary input on the SIFERRIT page.

#include "support/program_fixture.h"

namespace pelmora::testing {
namespace {

class SiferritFuzz : public ProgramTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SiferritFuzz, arbitrary_input_never_breaks_a_result) {
    Start(GetParam());
    TForm1& f = F();
    // The application and range are empty for a core not made; the rest
    // always shows something.
    Fuzz({{f.Edit11, f.Edit12, f.Edit13},
          {f.ComboBox3, f.ComboBox4, f.ComboBox14, f.ComboBox15},
          {f.Label77, f.Label78, f.Label79, f.Label229, f.Label65, f.Label67, f.Label66, f.Label80,
           f.Label81, f.Label84, f.Label92, f.Label98, f.Label99, f.Label100}},
         600, 20261222);
}

INSTANTIATE_TEST_SUITE_P(Locales, SiferritFuzz, ::testing::Values("en_US.UTF-8", "fr_FR.UTF-8"),
                         LocaleTestName);

}  // namespace
}  // namespace pelmora::testing
