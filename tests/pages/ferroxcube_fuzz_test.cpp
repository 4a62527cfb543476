// Arbitrary input on the Ferroxcube page.

#include "support/program_fixture.h"

namespace pelmora::testing {
namespace {

// Puts arbitrary input into the Ferroxcube page's edits and lists, with its result labels as what
// Fuzz watches. It runs once with a decimal point and once with a decimal comma, through the two
// locales of the suite.
class FerroxcubeFuzz : public ProgramTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FerroxcubeFuzz, arbitrary_input_never_breaks_a_result) {
    Start(GetParam());
    TForm1& f = F();
    // Edits, lists and result labels go in as separate groups, followed by fixed settings.
    Fuzz({{f.Edit24, f.Edit25, f.Edit26},
          {f.ComboBox16, f.ComboBox17, f.ComboBox18, f.ComboBox19},
          {f.Label181, f.Label182, f.Label183, f.Label187, f.Label199, f.Label204, f.Label201,
           f.Label203, f.Label211, f.Label216, f.Label215, f.Label217, f.Label184}},
         600, 20261223);
}

INSTANTIATE_TEST_SUITE_P(Locales, FerroxcubeFuzz, ::testing::Values("en_US.UTF-8", "de_DE.UTF-8"),
                         LocaleTestName);

}  // namespace
}  // namespace pelmora::testing
