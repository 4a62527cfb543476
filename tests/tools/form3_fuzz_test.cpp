// Arbitrary input in the AL and permeability window.

#include "support/program_fixture.h"
#include "tools/form3.h"

namespace pelmora::testing {
namespace {

// Runs the shared fuzz helper over the six inputs and five result labels of the window, once with
// a decimal point and once with a comma; Start() has to come before Form3 is used.
class Form3Fuzz : public ProgramTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(Form3Fuzz, arbitrary_input_never_breaks_a_result) {
    Start(GetParam());
    TForm3& w = *Form3;
    Fuzz({{w.Edit1, w.Edit2, w.Edit3, w.Edit4, w.Edit5, w.Edit6},
          {},
          {w.Label1, w.Label2, w.Label3, w.Label4, w.Label5}},
         600, 20261222);
}

INSTANTIATE_TEST_SUITE_P(Locales, Form3Fuzz, ::testing::Values("en_US.UTF-8", "de_DE.UTF-8"),
                         LocaleTestName);

}  // namespace
}  // namespace pelmora::testing
