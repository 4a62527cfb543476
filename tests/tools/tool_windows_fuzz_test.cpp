// Arbitrary input in the resonant-circuit, copper-resistance and conversion
// windows.

#include "support/program_fixture.h"
#include "tools/form2.h"
#include "tools/form4.h"
#include "tools/form5.h"

namespace pelmora::testing {
namespace {

// Puts three calculator windows through long runs of generated input. Each test hands Fuzz the
// edits, lists and result labels of one window, with a step count and a fixed seed. The whole
// suite runs once per locale, which is the test parameter.
class ToolWindowFuzz : public ProgramTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { Start(GetParam()); }
};

TEST_P(ToolWindowFuzz, arbitrary_input_never_breaks_a_resonant_circuit_result) {
    TForm2& w = *Form2;
    // Every result shows something before the first step.
    for (TEdit* e : {w.Edit1, w.Edit2, w.Edit3, w.Edit4, w.Edit5, w.Edit6}) e->setText("1");
    Fuzz({{w.Edit1, w.Edit2, w.Edit3, w.Edit4, w.Edit5, w.Edit6},
          {w.ComboBox1, w.ComboBox2, w.ComboBox3, w.ComboBox4, w.ComboBox5, w.ComboBox6},
          {w.Label1, w.Label2, w.Label3, w.Label4, w.Label5, w.Label6}},
         600, 20261222);
}

TEST_P(ToolWindowFuzz, arbitrary_input_never_breaks_the_copper_resistance_in_either_system) {
    TForm4& w = *Form4;
    // Covers empty, blank and non-numeric text, a decimal comma, and exponents far outside the
    // range of a double, which ends near 1e308.
    const char* const diameters[] = {"0.5", "", "-", "1e-3000", "x", "0,5", "  ", "3e4000", "1"};
    unsigned seed = 20261223;
    // Returning to the first system covers the switch in both directions.
    for (TMenuItem* system : {F().mmcm1, F().inchfootAWG1, F().mmcm1}) {
        system->trigger();
        TakeErrors();
        w.Edit1->setText("1");
        for (const char* d : diameters) {
            // Text can be typed only while the list is in its editable style; otherwise the round
            // goes on from the current choice.
            if (w.ComboBox2->GetStyle() == TComboBox::Style::Simple) Retype(w.ComboBox2, d);
            TakeErrors();
            // Each of the 3 * 9 = 27 rounds gets its own seed.
            Fuzz({{w.Edit1, w.Edit3}, {w.ComboBox1, w.ComboBox2}, {w.Label3}}, 60, seed++);
        }
    }
}

TEST_P(ToolWindowFuzz, arbitrary_input_never_breaks_a_conversion) {
    TForm5& w = *Form5;
    for (TEdit* e : {w.Edit1, w.Edit2, w.Edit3}) e->setText("1");
    Fuzz({{w.Edit1, w.Edit2, w.Edit3},
          {w.ComboBox1, w.ComboBox2, w.ComboBox3},
          {w.Label1, w.Label6, w.Label2, w.Label5, w.Label3, w.Label13, w.Label4}},
         600, 20261224);
}

// One locale writes decimals with a point, the other with a comma.
INSTANTIATE_TEST_SUITE_P(Locales, ToolWindowFuzz, ::testing::Values("en_US.UTF-8", "de_DE.UTF-8"),
                         LocaleTestName);

}  // namespace
}  // namespace pelmora::testing
