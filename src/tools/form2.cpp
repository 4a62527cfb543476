// The resonant-circuit window: each group recomputes its own result from its
// two inputs and their unit lists whenever one of them changes.

#include "tools/form2.h"

#include "app/globals.h"
#include "app/readouts.h"
#include "app/startup_language.h"
#include "catalog/unit_factors.h"
#include "platform/form_builder.h"
#include "services/measure.h"
#include "services/tools_math.h"

namespace pelmora {

using namespace platform;
using namespace tools;
namespace cat = catalog;

namespace {

#define C(name) PELMORA_CONTROL(ResonanceControls, name)
#define IN(name) PELMORA_PARENT(ResonanceControls, name)

constexpr const char* kHenry = "nH\n\u00b5H\nmH\nH";
constexpr const char* kFarad = "pF\nnF\n\u00b5F\nmF\nF";
constexpr const char* kHertz = "Hz\nkHz\nMHz\nGHz";

// clang-format off
constexpr ControlDef<ResonanceControls> kResonanceWindow[] = {
    {C(GroupBox1), nullptr, 4, 2, 356, 64, 0,
     "--------- L ------------------- C --------------- f -------------", 0},
    {C(Edit1), IN(GroupBox1), 6, 28, 50, 22, 0, nullptr, kLime},
    {C(ComboBox1), IN(GroupBox1), 58, 28, 52, 22, 0, kHenry, kYellow},
    {C(Edit2), IN(GroupBox1), 124, 28, 50, 22, 0, nullptr, kLime},
    {C(ComboBox2), IN(GroupBox1), 176, 28, 52, 22, 0, kFarad, kYellow},
    {C(Label1), IN(GroupBox1), 236, 27, 74, 24, 0, "", kWhite | kCentre},
    {C(Label2), IN(GroupBox1), 312, 30, 40, 20, 0, "MHz", kBlue},

    {C(GroupBox2), nullptr, 4, 68, 356, 64, 0,
     "--------- L ------------------- f ---------------- C ------------", 0},
    {C(Edit3), IN(GroupBox2), 6, 28, 50, 22, 0, nullptr, kLime},
    {C(ComboBox3), IN(GroupBox2), 58, 28, 52, 22, 0, kHenry, kYellow},
    {C(Edit4), IN(GroupBox2), 124, 28, 50, 22, 0, nullptr, kLime},
    {C(ComboBox4), IN(GroupBox2), 176, 28, 52, 22, 0, kHertz, kYellow},
    {C(Label3), IN(GroupBox2), 236, 27, 74, 24, 0, "", kWhite | kCentre},
    {C(Label4), IN(GroupBox2), 312, 30, 40, 20, 0, "pF", kBlue},

    {C(GroupBox3), nullptr, 4, 134, 356, 64, 0,
     "--------- C ------------------- f ---------------- L ------------", 0},
    {C(Edit5), IN(GroupBox3), 6, 28, 50, 22, 0, nullptr, kLime},
    {C(ComboBox5), IN(GroupBox3), 58, 28, 52, 22, 0, kFarad, kYellow},
    {C(Edit6), IN(GroupBox3), 124, 28, 50, 22, 0, nullptr, kLime},
    {C(ComboBox6), IN(GroupBox3), 176, 28, 52, 22, 0, kHertz, kYellow},
    {C(Label5), IN(GroupBox3), 236, 27, 74, 24, 0, "", kWhite | kCentre},
    {C(Label6), IN(GroupBox3), 312, 30, 40, 20, 0, "\u00b5H", kBlue},
};
// clang-format on

#undef C
#undef IN

constexpr int kFontPixels = 11;
constexpr int kCaptionPixels = 14;
constexpr int kResultPixels = 15;

}  // namespace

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
    const std::pair<QWidget*, const char*> quantities[] = {
        {Edit1, "L"}, {Edit2, "C"}, {Edit3, "L"}, {Edit4, "f"}, {Edit5, "C"}, {Edit6, "f"}};
    for (auto [input, name] : quantities) input->setAccessibleName(QLatin1String(name));
    const std::pair<QWidget*, const char*> described[] = {
        {ComboBox1, "L"}, {ComboBox2, "C"}, {Label1, "f"},    {ComboBox3, "L"}, {ComboBox4, "f"},
        {Label3, "C"},    {ComboBox5, "C"}, {ComboBox6, "f"}, {Label5, "L"}};
    for (auto [w, name] : described) w->setAccessibleDescription(QLatin1String(name));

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
    FormCreate();
}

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

void TForm2::Edit1KeyPress(char32_t& key) { FilterTypedKey(key); }
void TForm2::Edit2KeyPress(char32_t& key) { FilterTypedKey(key); }
void TForm2::Edit3KeyPress(char32_t& key) { FilterTypedKey(key); }
void TForm2::Edit4KeyPress(char32_t& key) { FilterTypedKey(key); }
void TForm2::Edit5KeyPress(char32_t& key) { FilterTypedKey(key); }
void TForm2::Edit6KeyPress(char32_t& key) { FilterTypedKey(key); }

// Both inputs are read before anything is written, and the zero test is on
// the typed values, whatever their units.

void TForm2::Edit1Change() {
    const long double L = Read(Edit1);
    const long double C = Read(Edit2);
    const long double Lf = cat::FactorAt(cat::InductanceUnitFactor, ComboBox1->ItemIndex());
    const long double Cf = cat::FactorAt(cat::CapacitanceUnitFactor, ComboBox2->ItemIndex());
    if (C == 0.0L || L == 0.0L) {
        Label1->SetCaption("xxx");
        return;
    }
    const long double f = ResonantFrequency(Lf, L, Cf, C);
    ShowEngineering({Label1, Label2}, "Hz", f);
}

void TForm2::Edit3Change() {
    const long double L = Read(Edit3);
    const long double f = Read(Edit4);
    const long double Lf = cat::FactorAt(cat::InductanceUnitFactor, ComboBox3->ItemIndex());
    const long double ff = cat::FactorAt(cat::FrequencyUnitFactor, ComboBox4->ItemIndex());
    if (f == 0.0L || L == 0.0L) {
        Label3->SetCaption("xxx");
        return;
    }
    const long double C = ResonantCounterpart(ff, f, Lf, L);
    ShowEngineering({Label3, Label4}, "F", C);
}

void TForm2::Edit5Change() {
    const long double C = Read(Edit5);
    const long double f = Read(Edit6);
    const long double Cf = cat::FactorAt(cat::CapacitanceUnitFactor, ComboBox5->ItemIndex());
    const long double ff = cat::FactorAt(cat::FrequencyUnitFactor, ComboBox6->ItemIndex());
    if (f == 0.0L || C == 0.0L) {
        Label5->SetCaption("xxx");
        return;
    }
    const long double L = ResonantCounterpart(ff, f, Cf, C);
    ShowEngineering({Label5, Label6}, "H", L);
}

}  // namespace pelmora
