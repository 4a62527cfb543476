// Arbitrary input on the ferrite page.

#include "support/program_fixture.h"

namespace pelmora::testing {
namespace {

// Puts arbitrary input into the ferrite page's edits and lists and hands Fuzz the result labels to
// watch. The suite repeats this in an English and a German locale, so number entry runs with a
// decimal point and with a decimal comma.
class FerriteFuzz : public ProgramTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FerriteFuzz, arbitrary_input_never_breaks_a_result) {
    Start(GetParam());
    TForm1& f = F();
    // The braces keep edits, lists and result labels apart, and the closing numbers are constants,
    // so both locales run with the same settings.
    Fuzz({{f.Edit17, f.Edit19, f.Edit18, f.Edit28},
          {f.ComboBox5, f.ComboBox6, f.ComboBox12, f.ComboBox13, f.ComboBox24, f.ComboBox25},
          {f.Label111, f.Label112, f.Label113, f.Label118, f.Label119, f.Label120, f.Label227,
           f.Label121, f.Label123, f.Label136, f.Label135, f.Label141, f.Label259, f.Label261,
           f.Label265, f.Label267, f.Label270, f.Label147, f.Label148}},
         600, 20261222);
}

INSTANTIATE_TEST_SUITE_P(Locales, FerriteFuzz, ::testing::Values("en_US.UTF-8", "de_DE.UTF-8"),
                         LocaleTestName);

}  // namespace
}  // namespace pelmora::testing
