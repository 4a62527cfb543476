// Arbitrary input on the unknown-core page, with copies from the AL and
// permeability window in between.

#include "support/program_fixture.h"
#include "tools/form3.h"

namespace pelmora::testing {
namespace {

class UnknownCoreFuzz : public ProgramTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnknownCoreFuzz, arbitrary_input_and_copies_never_break_a_result) {
    Start(GetParam());
    TForm1& f = F();
    TForm3& w = *Form3;
    const FuzzTarget page{{f.Edit4, f.Edit20, f.Edit6, f.Edit7, f.Edit21, f.Edit5, f.Edit27},
                          {f.ComboBox7, f.ComboBox8, f.ComboBox20},
                          {f.Label49, f.Label31, f.Label43, f.Label167, f.Label166, f.Label233,
                           f.Label236, f.Label50, f.Label53}};
    const FuzzTarget tool{{w.Edit1, w.Edit2, w.Edit3, w.Edit4, w.Edit5, w.Edit6},
                          {},
                          {w.Label1, w.Label2, w.Label3, w.Label4, w.Label5}};
    for (unsigned round = 0; round < 12; ++round) {
        Fuzz(page, 60, 20261221 + round);
        Fuzz(tool, 20, 4711 + round);
        // The boxes of the copies are checked by the next round's first step.
        f.BitBtn1->click();
        f.BitBtn2->click();
        if (round == 6) f.inchfootAWG1->trigger();
    }
    Fuzz(page, 1, 1);
}

INSTANTIATE_TEST_SUITE_P(Locales, UnknownCoreFuzz, ::testing::Values("en_US.UTF-8", "de_DE.UTF-8"),
                         LocaleTestName);

}  // namespace
}  // namespace pelmora::testing
