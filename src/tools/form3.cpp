// The AL and permeability window: the AL value of a trial winding, and from
// the core's dimensions over its coating the effective parameters Ae, le, C1
// and the initial permeability. One pass recomputes every result.

#include "tools/form3.h"

#include <utility>

#include "platform/form_builder.h"
#include "services/ring_core.h"
#include "services/text_format.h"
#include "shared/globals.h"
#include "shared/languages.h"
#include "shared/readouts.h"

namespace pelmora {

using namespace platform;
using tools::Form3Controls;

namespace {

// Shorthands that tie each table row to Form3Controls. They are undefined right after the table,
// because macro names this short would rewrite matching identifiers further down.
#define C(name) PELMORA_CONTROL(Form3Controls, name)
#define IN(name) PELMORA_PARENT(Form3Controls, name)
#define CAP(name) PELMORA_CAPTION(Form3Controls, name)

// clang-format off
constexpr ControlDef<Form3Controls> kForm3Layout[] = {
    {C(Label6), nullptr, 16, 4, 100, 14, 246, "Windungen", 0},
    {C(Edit1), nullptr, 16, 19, 80, 21, 0, nullptr, kLime, CAP(Label6)},
    {C(Label8), nullptr, 16, 42, 100, 14, 248, "gewickelt", 0},
    {C(Label7), nullptr, 150, 4, 100, 14, 247, "Induktivit\u00e4t", 0},
    {C(Edit2), nullptr, 150, 19, 80, 21, 0, nullptr, kLime, CAP(Label7)},
    {C(Label10), nullptr, 232, 23, 24, 14, 0, " \u00b5H", 0},
    {C(Label9), nullptr, 150, 42, 100, 14, 249, "gemessen", 0},

    {C(GroupBox1), nullptr, 4, 60, 356, 108, 309, " Magnetische Formkenngr\u00f6\u00dfen berechnen ", 0},
    {C(Label11), IN(GroupBox1), 8, 18, 40, 14, 251, "Da", 0},
    {C(Edit3), IN(GroupBox1), 8, 33, 50, 21, 0, nullptr, kLime, CAP(Label11)},
    {C(Label12), IN(GroupBox1), 59, 37, 24, 14, 0, " mm", 0},
    {C(Label13), IN(GroupBox1), 94, 18, 40, 14, 253, "Di", 0},
    {C(Edit4), IN(GroupBox1), 94, 33, 50, 21, 0, nullptr, kLime, CAP(Label13)},
    {C(Label14), IN(GroupBox1), 145, 37, 24, 14, 0, " mm", 0},
    {C(Label15), IN(GroupBox1), 180, 18, 40, 14, 0, "h", 0},
    {C(Edit5), IN(GroupBox1), 180, 33, 50, 21, 0, nullptr, kLime, CAP(Label15)},
    {C(Label16), IN(GroupBox1), 231, 37, 24, 14, 0, " mm", 0},
    {C(Label17), IN(GroupBox1), 266, 18, 80, 14, 252, "Beschichtung", 0},
    {C(Edit6), IN(GroupBox1), 266, 33, 50, 21, 0, nullptr, kLime, CAP(Label17)},
    {C(Label18), IN(GroupBox1), 317, 37, 24, 14, 0, " mm", 0},

    {C(Label19), IN(GroupBox1), 8, 60, 30, 18, 0, "Ae", 0},
    {C(Label1), IN(GroupBox1), 8, 80, 62, 22, 0, "xxx", kWhite | kCentre, CAP(Label19)},
    {C(Label20), IN(GroupBox1), 71, 82, 44, 18, 0, " mm\u00b2 ", 0},
    {C(Label21), IN(GroupBox1), 122, 60, 30, 18, 0, "le", 0},
    {C(Label2), IN(GroupBox1), 122, 80, 62, 22, 0, "xxx", kWhite | kCentre, CAP(Label21)},
    {C(Label22), IN(GroupBox1), 185, 82, 36, 18, 0, " mm", 0},
    {C(Label23), IN(GroupBox1), 234, 57, 14, 22, 0, "\u03a3", 0},
    {C(Label28), IN(GroupBox1), 248, 62, 50, 16, 0, "(le/Ae)", 0},
    {C(Label3), IN(GroupBox1), 234, 80, 58, 22, 0, "xxx", kWhite | kCentre, CAP(Label28)},
    {C(Label24), IN(GroupBox1), 293, 82, 50, 18, 0, " 1/mm", 0},

    {C(Label25), nullptr, 8, 174, 42, 18, 0, "AL = ", kBlue},
    {C(Label4), nullptr, 50, 172, 84, 22, 0, "xxx", kWhite | kCentre, CAP(Label25)},
    {C(Label26), nullptr, 135, 174, 60, 18, 0, " nH/N\u00b2", 0},
    {C(Label27), nullptr, 216, 174, 42, 18, 0, "\u00b5i = ", kBlue},
    {C(Label5), nullptr, 258, 172, 92, 22, 0, "xxx", kWhite | kCentre, CAP(Label27)},
};
// clang-format on

#undef C
#undef IN
#undef CAP

// Pixel sizes of the fonts that differ from the window's: the results, their
// headings and units, "AL = " and "µi = " at 12 points, "(le/Ae)" at 10 and Σ
// at 14.
constexpr int kWindowFont = 11;
// Pointers to members let the table be constexpr before a window exists; the constructor applies
// it through this->*label. At 96 pixels per inch, 12 points are 12 * 96 / 72 = 16 pixels, while 10
// points round to 13 and 14 points to 19.
constexpr std::pair<TLabel * Form3Controls::*, int> kFonts[] = {
    {&Form3Controls::Label1, 16},  {&Form3Controls::Label2, 16},  {&Form3Controls::Label3, 16},
    {&Form3Controls::Label4, 16},  {&Form3Controls::Label5, 16},  {&Form3Controls::Label19, 16},
    {&Form3Controls::Label20, 16}, {&Form3Controls::Label21, 16}, {&Form3Controls::Label22, 16},
    {&Form3Controls::Label24, 16}, {&Form3Controls::Label25, 16}, {&Form3Controls::Label26, 16},
    {&Form3Controls::Label27, 16}, {&Form3Controls::Label28, 13}, {&Form3Controls::Label23, 19},
};

}  // namespace

// The control pointers are null until Build has run, so fonts and handlers follow it. FormCreate
// comes last because it starts the first calculation.
TForm3::TForm3()
    : TToolWindow("Form3", {.tag = 353, .helpContext = 50, .width = 364, .height = 201}) {
    Form3 = this;
    SetPixelSize(this, kWindowFont);
    FormBuilder(this, Client()).Build<Form3Controls>(*this, kForm3Layout);
    for (auto [label, px] : kFonts) SetPixelSize(this->*label, px);
    // All six inputs share one handler: the permeability depends on the winding through AL and on
    // the dimensions through C1, so a change in any of them can alter it.
    for (TEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6})
        e->OnChange = [this] { Edit1Change(); };
    Edit1->OnKeyPress = [this](char32_t& k) { Edit1KeyPress(k); };
    Edit2->OnKeyPress = [this](char32_t& k) { Edit2KeyPress(k); };
    Edit3->OnKeyPress = [this](char32_t& k) { Edit3KeyPress(k); };
    Edit4->OnKeyPress = [this](char32_t& k) { Edit4KeyPress(k); };
    Edit5->OnKeyPress = [this](char32_t& k) { Edit5KeyPress(k); };
    Edit6->OnKeyPress = [this](char32_t& k) { Edit6KeyPress(k); };
    FormCreate();
}

// Call this only after the change handlers are attached, since the setText below relies on them.
// The zero is built with DecimalSep, so it reads 0,00 where that is a comma.
void TForm3::FormCreate() {
    // Runs the first pass on the otherwise empty inputs.
    Edit6->setText("0" + DecimalSep + "00");
    ReapplyStartupLanguage();
}

void TForm3::Edit1KeyPress(char32_t& key) { FilterTypedKey(key); }
void TForm3::Edit2KeyPress(char32_t& key) { FilterTypedKey(key); }
void TForm3::Edit3KeyPress(char32_t& key) { FilterTypedKey(key); }
void TForm3::Edit4KeyPress(char32_t& key) { FilterTypedKey(key); }
void TForm3::Edit5KeyPress(char32_t& key) { FilterTypedKey(key); }
void TForm3::Edit6KeyPress(char32_t& key) { FilterTypedKey(key); }

// Works in two stages that can fail separately: AL needs only turns and inductance, the core
// parameters only the dimensions. The permeability takes from both, which is why AL is declared
// outside its test.
void TForm3::Edit1Change() {
    // AL of the trial winding; the only result written before the dimensions
    // are read
    const long double N = Read(Edit1);
    const long double L = Read(Edit2);
    long double AL = 0.0L;
    QString alText = QStringLiteral("xxx");
    // AL is inductance per turn squared, so zero turns would mean dividing by zero. By the units
    // beside the fields, 25 µH on 10 turns is 25000 nH / 100 = 250 nH/N². With zero turns AL stays
    // 0, and that value goes on to the permeability.
    if (N != 0.0L) {
        AL = ALFromTrialWinding(N, L);
        alText = ToQ(Str(AL, 5, 2));
    }
    Label4->SetCaption(alText);

    // The typed dimensions are over the coating
    const long double Da = Read(Edit3);
    const long double Di = Read(Edit4);
    const long double h = Read(Edit5);
    const long double c = Read(Edit6);
    // The coating counts twice in each dimension: it adds to the outer diameter and the height but
    // narrows the hole. With Da 20, Di 10, h 7 and c 0.5 the bare core measures 19, 11 and 6 mm.
    const long double Dm = fp::Sub(Da, fp::Mul(2.0L, c));
    const long double Dim = fp::Add(fp::Mul(2.0L, c), Di);
    const long double hm = fp::Sub(h, fp::Mul(2.0L, c));

    QString Ae = QStringLiteral("xxx"), le = Ae, C1 = Ae, mui = Ae;
    // A bare core needs a wall and a height. Da 20 and Di 18 with a coating of 0.5 both become 19,
    // so Dim < Dm fails and the placeholders stay.
    if (Dm > 0.0L && Dim > 0.0L && Dim < Dm && hm > 0.0L) {
        const RingCoreParameters p = RingCoreParametersOf(Dm, Dim, hm);
        Ae = ToQ(Str(p.Ae, 3, 1));
        le = ToQ(Str(p.le, 3, 1));
        C1 = ToQ(Str(p.C1, 3, 1));
        // Takes the unrounded AL and C1, not the texts shown, so display rounding does not enter
        // the result.
        mui = ToQ(Str(InitialPermeability(AL, p.C1), 3, 1));
    }
    // Written on every pass, so results of earlier valid dimensions give way to xxx once the input
    // no longer describes a ring.
    Label1->SetCaption(Ae);
    Label2->SetCaption(le);
    Label3->SetCaption(C1);
    Label5->SetCaption(mui);
}

}  // namespace pelmora
