// The copper-resistance window: one pass computes the resistance from the
// length, diameter and temperature; the display system decides how length
// and diameter are given.

#include "tools/form4.h"

#include "catalog/unit_factors.h"
#include "platform/form_builder.h"
#include "platform/locale.h"
#include "services/measure.h"
#include "services/tools_math.h"
#include "shared/globals.h"
#include "shared/languages.h"
#include "shared/readouts.h"

namespace pelmora {

using namespace platform;
using namespace tools;

namespace {

#define C(name) PELMORA_CONTROL(CopperResistanceControls, name)
#define CAP(name) PELMORA_CAPTION(CopperResistanceControls, name)

// clang-format off
constexpr ControlDef<CopperResistanceControls> kCopperResistanceWindow[] = {
    {C(Label1), nullptr, 4, 4, 102, 16, 241, "L\u00e4nge", kBlue | kCentre},
    {C(Label6), nullptr, 144, 4, 12, 16, 0, "D", kBlue},
    {C(Label5), nullptr, 226, 4, 86, 16, 245, "Widerstand", kBlue | kCentre},

    {C(Edit1), nullptr, 4, 22, 56, 22, 0, nullptr, kLime, CAP(Label1)},
    {C(ComboBox1), nullptr, 62, 22, 44, 22, 0, nullptr, kYellow, CAP(Label1)},
    {C(Label2), nullptr, 110, 26, 10, 16, 0, "# ", kBlue},
    {C(ComboBox2), nullptr, 122, 22, 56, 22, 0, nullptr, kYellow, CAP(Label6)},
    {C(Label7), nullptr, 180, 26, 30, 16, 0, " mm", kBlue},
    {C(Label8), nullptr, 214, 26, 14, 16, 0, "=>", kBlue},
    {C(Label3), nullptr, 234, 21, 70, 24, 0, "", kWhite | kCentre, CAP(Label5)},
    {C(Label9), nullptr, 306, 23, 10, 20, 0, "", kBlue},
    {C(Label4), nullptr, 306, 22, 14, 22, 0, "\u03a9", kBlue},

    {C(Label12), nullptr, 4, 58, 120, 20, 0, "", 0},
    {C(Label10), nullptr, 226, 60, 40, 16, 250, "bei", kRight},
    {C(Edit3), nullptr, 270, 56, 50, 22, 0, nullptr, kLime, CAP(Label11)},
    {C(Label11), nullptr, 324, 60, 20, 16, 0, "\u00b0C", 0},
};
// clang-format on

#undef C
#undef CAP

constexpr int kFontPixels = 11;
constexpr int kResultPixels = 14;
constexpr int kOhmPixels = 17;

}  // namespace

TForm4::TForm4()
    : TToolWindow("Form4", {.tag = 354, .helpContext = 52, .width = 364, .height = 87}) {
    Form4 = this;
    SetPixelSize(this, kFontPixels);
    FormBuilder(this, Client()).Build<CopperResistanceControls>(*this, kCopperResistanceWindow);
    for (TLabel* l : {Label3, Label9, Label12}) SetPixelSize(l, kResultPixels);
    SetPixelSize(Label4, kOhmPixels);
    Label12->SetFontColor(Qt::red);
    ComboBox1->setMaxVisibleItems(3);
    ComboBox2->setMaxVisibleItems(10);
    // Label9 and the ohm sign in Label4 both start at x = 306, so they would overlap if shown
    // there together. ReactanceDisplay receives both along with the value label.
    Label9->setVisible(false);
    // Set before the change handlers are attached, so this text starts no calculation while
    // FormCreate has yet to set up the units and the diameter input.
    Edit3->setText("20");

    for (TEdit* e : {Edit1, Edit3}) e->OnChange = [this] { Edit1Change(); };
    for (TComboBox* c : {ComboBox1, ComboBox2}) c->OnChange = [this] { Edit1Change(); };
    Edit1->OnKeyPress = [this](char32_t& k) { Edit1KeyPress(k); };
    ComboBox2->OnKeyPress = [this](char32_t& k) { ComboBox2KeyPress(k); };
    FormCreate();
}

// The unit lists must be filled before ShowDisplaySystem copies one into ComboBox1. Their order
// matters: Edit1Change passes the item's index, not its text, to FeetOrYardsToMetres.
void TForm4::FormCreate() {
    ImperialLengthUnits = QStringList{"ft", "yd"};
    MetricLengthUnits = QStringList{"m"};
    // The main window chose the display system before this window existed.
    ShowDisplaySystem(USLocale);
    ReapplyStartupLanguage();
}

void TForm4::ShowDisplaySystem(bool imperial) {
    Label2->setVisible(imperial);
    Label7->SetCaption(imperial ? " AWG" : " mm");
    ComboBox1->ClearItems();
    ComboBox1->SetItems(imperial ? ImperialLengthUnits : MetricLengthUnits);
    // An index kept from the imperial list, such as 1 for yd, would lie outside the metric list
    // with its single entry.
    ComboBox1->SetItemIndex(0);
    ShowDiameterInput(ComboBox2, imperial);
}

// Edit1Change takes its units from the global ImperialUnits, not from this argument, so the two
// must agree when Clear sets off the calculation. Clearing last lets that pass meet the new units.
void TForm4::SwitchDisplaySystem(bool imperial) {
    ShowDisplaySystem(imperial);
    Edit1->Clear();
}

void TForm4::Edit1KeyPress(char32_t& key) { FilterTypedKey(key); }
void TForm4::ComboBox2KeyPress(char32_t& key) { FilterTypedKey(key); }

// Brings the length to metres and the diameter to millimetres in both display systems, so
// CopperResistance gets the same units either way; 10 ft go in as 3.048 m.
void TForm4::Edit1Change() {
    // All three inputs are read before any label is written.
    long double l = Read(Edit1);
    if (ImperialUnits) l = FeetOrYardsToMetres(l, ComboBox1->ItemIndex());

    long double d;
    // The gauge text becomes a number, then a diameter in inches, then millimetres: AWG 36 is
    // 0.005 in, so d is 0.005 * 25.4 = 0.127.
    if (ImperialUnits)
        d = fp::Mul(GaugeDiameterInch(GaugeNumber(ComboBox2->Text().toStdString())),
                    catalog::kMillimetresPerInch);
    else
        d = Read(ComboBox2);

    const long double t = Read(Edit3, true);

    const std::string notice = CopperRangeNotice(t);
    // Written even when empty, which removes the notice once the temperature is back in range.
    Label12->SetCaption(ToQ(notice));
    // Resistance divides by the wire's cross-section, so a diameter of 0 has no result; a
    // temperature notice blocks it too. A length of 0 is not tested here and goes on to the
    // calculation.
    if (d <= 0.0L || !notice.empty()) {
        Label3->SetCaption("xxx");
        return;
    }
    ReactanceDisplay({.value = Label3, .prefix = Label9, .ohm = Label4}, CopperResistance(l, d, t));
}

}  // namespace pelmora
