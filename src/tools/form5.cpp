// The conversion window: four conversions, each computed from its own
// controls whenever one of them changes.

#include "tools/form5.h"

#include "catalog/unit_factors.h"
#include "platform/form_builder.h"
#include "services/measure.h"
#include "services/text_format.h"
#include "services/tools_math.h"
#include "shared/globals.h"
#include "shared/languages.h"
#include "shared/readouts.h"

namespace pelmora {

using namespace platform;
using namespace tools;

namespace {

#define C(name) PELMORA_CONTROL(ConversionControls, name)
#define IN(name) PELMORA_PARENT(ConversionControls, name)
#define CAP(name) PELMORA_CAPTION(ConversionControls, name)

// clang-format off
constexpr ControlDef<ConversionControls> kConversionWindow[] = {
    {C(GroupBox1), nullptr, 4, 2, 356, 84, 0, " inch <-> meter ", 0},
    {C(Edit1), IN(GroupBox1), 8, 24, 62, 22, 0, nullptr, kLime},
    {C(ComboBox1), IN(GroupBox1), 72, 24, 54, 22, 0, "in\nft\nyd", kYellow, CAP(GroupBox1)},
    {C(Label1), IN(GroupBox1), 150, 23, 70, 24, 0, "", kWhite | kCentre, CAP(GroupBox1)},
    {C(Label6), IN(GroupBox1), 224, 26, 30, 18, 0, "m", kBlue},
    {C(Edit2), IN(GroupBox1), 8, 54, 62, 22, 0, nullptr, kLime},
    {C(ComboBox2), IN(GroupBox1), 72, 54, 54, 22, 0, "mm\ncm\nm", kYellow, CAP(GroupBox1)},
    {C(Label2), IN(GroupBox1), 150, 53, 70, 24, 0, "", kWhite | kCentre, CAP(GroupBox1)},
    {C(Label5), IN(GroupBox1), 224, 56, 30, 18, 0, "in", kBlue},

    {C(GroupBox2), nullptr, 4, 90, 356, 54, 0, " American Wire Gauge -> mm ", 0},
    {C(Label9), IN(GroupBox2), 6, 27, 12, 18, 0, "# ", kBlue},
    {C(ComboBox3), IN(GroupBox2), 18, 24, 48, 22, 0, nullptr, kYellow, CAP(GroupBox2)},
    {C(Label10), IN(GroupBox2), 68, 27, 40, 18, 0, " AWG", kBlue},
    {C(Label13), IN(GroupBox2), 110, 23, 94, 24, 0, "", kCentre},
    {C(Label12), IN(GroupBox2), 206, 27, 44, 18, 0, "= D =", kBlue},
    {C(Label3), IN(GroupBox2), 252, 23, 56, 24, 0, "", kWhite | kCentre},
    {C(Label7), IN(GroupBox2), 310, 27, 30, 18, 0, " mm", kBlue},

    {C(GroupBox3), nullptr, 4, 148, 356, 50, 0, "\u00b0F -> \u00b0C ", 0},
    {C(Edit3), IN(GroupBox3), 8, 22, 70, 22, 0, nullptr, kLime, CAP(Label11)},
    {C(Label11), IN(GroupBox3), 80, 25, 30, 18, 0, " \u00b0F", kBlue},
    {C(Label4), IN(GroupBox3), 150, 21, 70, 24, 0, "", kWhite | kCentre, CAP(Label8)},
    {C(Label8), IN(GroupBox3), 224, 25, 30, 18, 0, " \u00b0C", kBlue},
};
// clang-format on

#undef C
#undef IN
#undef CAP

constexpr int kFontPixels = 11;
constexpr int kCaptionPixels = 13;
constexpr int kResultPixels = 14;

}  // namespace

// Build fills the control pointers that the later lines use. FormCreate runs last, when the
// handlers are in place and the labels are ready for the first gauge result.
TForm5::TForm5()
    : TToolWindow("Form5", {.tag = 355, .helpContext = 53, .width = 364, .height = 201}) {
    Form5 = this;
    SetPixelSize(this, kFontPixels);
    FormBuilder(this, Client()).Build<ConversionControls>(*this, kConversionWindow);
    for (TLabel* l : {Label1, Label6, Label2, Label5, Label9, Label10, Label13, Label12, Label3,
                      Label7, Label11, Label4, Label8})
        SetPixelSize(l, kResultPixels);
    Label13->SetColor(kTooltipColour);
    for (TGroupBox* g : {GroupBox1, GroupBox2, GroupBox3})
        SetCaptionLook(g, kCaptionPixels, Qt::blue);
    ComboBox1->setMaxVisibleItems(3);
    ComboBox2->setMaxVisibleItems(3);
    ComboBox3->setMaxVisibleItems(10);

    // Each length row is named by its group, the gauge row's results by the
    // mark they follow.
    Edit1->setAccessibleName(QStringLiteral("inch, foot, yard"));
    Edit2->setAccessibleName(QStringLiteral("mm, cm, m"));
    for (QWidget* w : {static_cast<QWidget*>(Label13), static_cast<QWidget*>(Label3)})
        w->setAccessibleDescription(QStringLiteral("D"));

    // A number and its unit box share one handler, so changing ft to yd recalculates without
    // retyping the number.
    Edit1->OnChange = ComboBox1->OnChange = [this] { Edit1Change(); };
    Edit2->OnChange = ComboBox2->OnChange = [this] { Edit2Change(); };
    ComboBox3->OnChange = [this] { ComboBox3Change(); };
    Edit3->OnChange = [this] { Edit3Change(); };
    Edit1->OnKeyPress = [this](char32_t& k) { Edit1KeyPress(k); };
    Edit2->OnKeyPress = [this](char32_t& k) { Edit2KeyPress(k); };
    Edit3->OnKeyPress = [this](char32_t& k) { Edit3KeyPress(k); };
    FormCreate();
}

// The length conversions receive the selected index, so both unit boxes get a selection before
// anything can be typed.
void TForm5::FormCreate() {
    ComboBox1->SetItemIndex(0);  // in
    ComboBox2->SetItemIndex(0);  // mm
    ComboBox3->SetItems(AWGList);
    // kFirstGauge is used as a position in the list, so the items have to be set first.
    ComboBox3->SetItemIndex(kFirstGauge);
    // Called directly so that the gauge row shows a diameter as soon as the window exists.
    ComboBox3Change();
    ReapplyStartupLanguage();
}

// The key is handed on by reference, so a change made by the filter reaches the caller.
void TForm5::Edit1KeyPress(char32_t& key) { FilterTypedKey(key); }
void TForm5::Edit2KeyPress(char32_t& key) { FilterTypedKey(key); }
void TForm5::Edit3KeyPress(char32_t& key) { FilterTypedKey(key); }

// Goes through metres whichever unit is chosen: 3 ft and 1 yd both give 0.9144. The index selects
// the unit, so the order in, ft, yd in the layout table has to match what ImperialToMetres
// expects.
void TForm5::Edit1Change() {
    const long double m = ImperialToMetres(Read(Edit1), ComboBox1->ItemIndex());
    Label1->SetCaption(ToQ(FormatMetricLength(m)));
    // The unit is derived from the same m as the number, so the two labels must be updated
    // together to stay consistent.
    Label6->SetCaption(ToQ(FormatMetricLengthUnit("m", m)));
}

// The opposite direction uses millimetres as its common unit: 2.54 cm become 25.4 mm, which is 1
// inch. Number and unit again come from one quantity.
void TForm5::Edit2Change() {
    const long double mm = MetricToMillimetres(Read(Edit2), ComboBox2->ItemIndex());
    Label2->SetCaption(ToQ(FormatImperialLength(mm)));
    Label5->SetCaption(ToQ(FormatImperialLengthUnit(mm)));
}

// Finds the diameter in inches once and uses it for both labels: AWG 36 is 0.005 in, or 0.127 mm.
// Unlike the copper window's calculation it does not consult ImperialUnits.
void TForm5::ComboBox3Change() {
    const long double d = GaugeDiameterInch(GaugeNumber(ComboBox3->Text().toStdString()));
    Label3->SetCaption(ToQ(Str(d * catalog::kMillimetresPerInch, 3, 3)));
    // The unit is part of this text, since the label to its right holds "= D =" and not a unit.
    Label13->SetCaption(ToQ(Str(d, 3, 6) + " in"));
}

// Handy values when changing this: 32 °F is 0 °C, 212 °F is 100 °C, and the two scales meet at
// -40.
void TForm5::Edit3Change() {
    const long double c = FahrenheitToCelsius(Read(Edit3, true));
    Label4->SetCaption(ToQ(Str(c, 3, 1)));
}

}  // namespace pelmora
