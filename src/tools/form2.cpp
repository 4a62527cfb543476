// The resonant-circuit window: each group recomputes its own result from its
// two inputs and their unit lists whenever one of them changes.

#include "tools/form2.h"

#include "catalog/unit_factors.h"
#include "platform/form_builder.h"
#include "services/measure.h"
#include "services/tools_math.h"
#include "shared/globals.h"
#include "shared/languages.h"
#include "shared/readouts.h"

namespace pelmora {

using namespace platform;
using namespace tools;
namespace cat = catalog;

namespace {

// Shorthand for the table below, undefined right after it: C names a control's member in
// ResonanceControls, IN the group box it sits in. Positions count from the parent, which is why
// the three groups repeat the same coordinates for their children.
#define C(name) PELMORA_CONTROL(ResonanceControls, name)
#define IN(name) PELMORA_PARENT(ResonanceControls, name)

// clang-format off
constexpr ControlDef<ResonanceControls> kResonanceWindow[] = {
    {C(GroupBox1), nullptr, 4, 2, 356, 64, 0,
     "--------- L ------------------- C --------------- f -------------", 0},
    {C(Edit1), IN(GroupBox1), 6, 28, 50, 22, 0, nullptr, kLime},
    {C(ComboBox1), IN(GroupBox1), 58, 28, 52, 22, 0, cat::InductanceUnitsText, kYellow},
    {C(Edit2), IN(GroupBox1), 124, 28, 50, 22, 0, nullptr, kLime},
    {C(ComboBox2), IN(GroupBox1), 176, 28, 52, 22, 0, cat::CapacitanceUnitsText, kYellow},
    {C(Label1), IN(GroupBox1), 236, 27, 74, 24, 0, "", kWhite | kCentre},
    {C(Label2), IN(GroupBox1), 312, 30, 40, 20, 0, "MHz", kBlue},

    {C(GroupBox2), nullptr, 4, 68, 356, 64, 0,
     "--------- L ------------------- f ---------------- C ------------", 0},
    {C(Edit3), IN(GroupBox2), 6, 28, 50, 22, 0, nullptr, kLime},
    {C(ComboBox3), IN(GroupBox2), 58, 28, 52, 22, 0, cat::InductanceUnitsText, kYellow},
    {C(Edit4), IN(GroupBox2), 124, 28, 50, 22, 0, nullptr, kLime},
    {C(ComboBox4), IN(GroupBox2), 176, 28, 52, 22, 0, cat::FrequencyUnitsText, kYellow},
    {C(Label3), IN(GroupBox2), 236, 27, 74, 24, 0, "", kWhite | kCentre},
    {C(Label4), IN(GroupBox2), 312, 30, 40, 20, 0, "pF", kBlue},

    {C(GroupBox3), nullptr, 4, 134, 356, 64, 0,
     "--------- C ------------------- f ---------------- L ------------", 0},
    {C(Edit5), IN(GroupBox3), 6, 28, 50, 22, 0, nullptr, kLime},
    {C(ComboBox5), IN(GroupBox3), 58, 28, 52, 22, 0, cat::CapacitanceUnitsText, kYellow},
    {C(Edit6), IN(GroupBox3), 124, 28, 50, 22, 0, nullptr, kLime},
    {C(ComboBox6), IN(GroupBox3), 176, 28, 52, 22, 0, cat::FrequencyUnitsText, kYellow},
    {C(Label5), IN(GroupBox3), 236, 27, 74, 24, 0, "", kWhite | kCentre},
    {C(Label6), IN(GroupBox3), 312, 30, 40, 20, 0, "\u00b5H", kBlue},
};
// clang-format on

#undef C
#undef IN

// The window font comes first; the group captions and the six labels then get their own larger
// sizes.
constexpr int kFontPixels = 11;
constexpr int kCaptionPixels = 14;
constexpr int kResultPixels = 15;

}  // namespace

// Build has to run before everything that touches a control, because it creates them from the
// table and fills the member pointers. The size fits the table: the groups are 356 wide at left 4,
// leaving 4 of the 364 pixels on the right, and the last one ends at 134 + 64 = 198 of 201.
TForm2::TForm2()
    : TToolWindow("Form2", {.tag = 352, .helpContext = 51, .width = 364, .height = 201}) {
    Form2 = this;
    SetPixelSize(this, kFontPixels);
    FormBuilder(this, Client()).Build<ResonanceControls>(*this, kResonanceWindow);
    for (TLabel* l : {Label1, Label2, Label3, Label4, Label5, Label6})
        SetPixelSize(l, kResultPixels);
    for (TGroupBox* g : {GroupBox1, GroupBox2, GroupBox3})
        SetCaptionLook(g, kCaptionPixels, Qt::blue);

    // The group captions name the quantities above their columns in a row of
    // dashes; a screen reader gets the quantities from the controls
    // themselves and each group's name from its letters alone.
    for (TGroupBox* g : {GroupBox1, GroupBox2, GroupBox3})
        g->setAccessibleName(g->title().split(u'-', Qt::SkipEmptyParts).join(u' ').simplified());
    // The group names set above come out as "L C f", "L f C" and "C f L". Each input here takes
    // the letter of its own column, so these pairs must follow the order of the dashed captions.
    const std::pair<QWidget*, const char*> quantities[] = {
        {Edit1, "L"}, {Edit2, "C"}, {Edit3, "L"}, {Edit4, "f"}, {Edit5, "C"}, {Edit6, "f"}};
    for (auto [input, name] : quantities) input->setAccessibleName(QLatin1String(name));
    // Unit lists and result labels get their letter as a description, not as a name, so a value or
    // unit is not replaced by it. The unit labels get none.
    const std::pair<QWidget*, const char*> described[] = {
        {ComboBox1, "L"}, {ComboBox2, "C"}, {Label1, "f"},    {ComboBox3, "L"}, {ComboBox4, "f"},
        {Label3, "C"},    {ComboBox5, "C"}, {ComboBox6, "f"}, {Label5, "L"}};
    for (auto [w, name] : described) w->setAccessibleDescription(QLatin1String(name));

    // The value and the unit list of both quantities lead to one handler per group, so changing a
    // unit recomputes just as typing does, and no group touches another's result.
    for (TEdit* e : {Edit1, Edit2}) e->OnChange = [this] { Edit1Change(); };
    for (TComboBox* c : {ComboBox1, ComboBox2}) c->OnChange = [this] { Edit1Change(); };
    for (TEdit* e : {Edit3, Edit4}) e->OnChange = [this] { Edit3Change(); };
    for (TComboBox* c : {ComboBox3, ComboBox4}) c->OnChange = [this] { Edit3Change(); };
    for (TEdit* e : {Edit5, Edit6}) e->OnChange = [this] { Edit5Change(); };
    for (TComboBox* c : {ComboBox5, ComboBox6}) c->OnChange = [this] { Edit5Change(); };
    Edit1->OnKeyPress = [this](char32_t& k) { Edit1KeyPress(k); };
    Edit2->OnKeyPress = [this](char32_t& k) { Edit2KeyPress(k); };
    Edit3->OnKeyPress = [this](char32_t& k) { Edit3KeyPress(k); };
    Edit4->OnKeyPress = [this](char32_t& k) { Edit4KeyPress(k); };
    Edit5->OnKeyPress = [this](char32_t& k) { Edit5KeyPress(k); };
    Edit6->OnKeyPress = [this](char32_t& k) { Edit6KeyPress(k); };
    // Comes last because it selects entries in lists that Build has made.
    FormCreate();
}

// Sets the starting units. Both inductance lists start alike, as do both capacitance and both
// frequency lists, so the same typed number means the same quantity in every group.
void TForm2::FormCreate() {
    // Selecting from code computes nothing.
    ComboBox1->SetItemIndex(1);  // µH
    ComboBox3->SetItemIndex(1);  // µH
    ComboBox2->SetItemIndex(0);  // pF
    ComboBox5->SetItemIndex(0);  // pF
    ComboBox4->SetItemIndex(1);  // kHz
    ComboBox6->SetItemIndex(1);  // kHz
    ReapplyStartupLanguage();
}

// The key goes by reference through the lambda and this method down to the filter, so that a
// change the filter makes reaches the control.
void TForm2::Edit1KeyPress(char32_t& key) { FilterTypedKey(key); }
void TForm2::Edit2KeyPress(char32_t& key) { FilterTypedKey(key); }
void TForm2::Edit3KeyPress(char32_t& key) { FilterTypedKey(key); }
void TForm2::Edit4KeyPress(char32_t& key) { FilterTypedKey(key); }
void TForm2::Edit5KeyPress(char32_t& key) { FilterTypedKey(key); }
void TForm2::Edit6KeyPress(char32_t& key) { FilterTypedKey(key); }

namespace {

// A typed quantity of a group: its input and unit list.
struct Quantity {
    // Borrowed from the window for the length of one call; const, as a computation only reads its
    // inputs.
    const TEdit* input;
    const TComboBox* unit;
};

// What the three groups do alike: both inputs are read before anything is
// written, and the zero test is on the typed values, whatever their units.
// compute takes a's factor and value, then b's.
template <typename A, int NA, typename B, int NB>
void ShowSolution(const Quantity& a, const A (&aFactors)[NA], const Quantity& b,
                  const B (&bFactors)[NB],
                  long double (*compute)(long double, long double, long double, long double),
                  const EngineeringLabels& result, const char* unit) {
    // Read ends the pass on text that is not a number, so with a half-typed entry neither label is
    // touched and the previous result stays.
    const long double x = Read(a.input);
    const long double y = Read(b.input);
    // The list position picks the factor, so a unit text and its factor table must hold the same
    // units in the same order. The array lengths are deduced and go along to FactorAt.
    const long double xf = cat::FactorAt(aFactors, a.unit->ItemIndex());
    const long double yf = cat::FactorAt(bFactors, b.unit->ItemIndex());
    // A zero L, C or f has no finite resonance partner, as the formulas divide by these values.
    // Only the value label shows the mark; the unit label keeps its last caption.
    if (y == 0.0L || x == 0.0L) {
        result.value->SetCaption("xxx");
        return;
    }
    // The factors travel beside the typed values, so compute does the scaling. For 100 µH and 100
    // pF the frequency is about 1.59 MHz, which ShowEngineering splits between the two labels.
    ShowEngineering(result, unit, compute(xf, x, yf, y));
}

// C from L and f, or L from C and f: the counterpart of f.
long double Counterpart(long double Xf, long double X, long double ff, long double f) {
    // Swaps the pairs: ShowSolution hands over the first input's pair and then f, while
    // ResonantCounterpart wants f first. One function serves both directions because L and C enter
    // the resonance formula alike, as a product. For example, 100 µH at 1000 kHz needs about 253
    // pF, and 100 pF at 1000 kHz needs about 253 µH.
    return ResonantCounterpart(ff, f, Xf, X);
}

}  // namespace

// L comes first and C second, each with its own factor table; the unit is the bare "Hz", since the
// prefix is added when the result is shown.
void TForm2::Edit1Change() {
    ShowSolution({.input = Edit1, .unit = ComboBox1}, cat::InductanceUnitFactor,
                 {.input = Edit2, .unit = ComboBox2}, cat::CapacitanceUnitFactor, ResonantFrequency,
                 {.value = Label1, .unit = Label2}, "Hz");
}

// The known part must be the first quantity and f the second, the order Counterpart relies on. The
// result is in farads.
void TForm2::Edit3Change() {
    ShowSolution({.input = Edit3, .unit = ComboBox3}, cat::InductanceUnitFactor,
                 {.input = Edit4, .unit = ComboBox4}, cat::FrequencyUnitFactor, Counterpart,
                 {.value = Label3, .unit = Label4}, "F");
}

// The mirror of Edit3Change: C is given, so the capacitance factors apply and the result is in
// henries.
void TForm2::Edit5Change() {
    ShowSolution({.input = Edit5, .unit = ComboBox5}, cat::CapacitanceUnitFactor,
                 {.input = Edit6, .unit = ComboBox6}, cat::FrequencyUnitFactor, Counterpart,
                 {.value = Label5, .unit = Label6}, "H");
}

}  // namespace pelmora
