// The air-coil page: turns of a single-layer solenoid for a wanted
// inductance, the inductance of given turns, and the straight wire
// (straight_wire.cpp). Each group has its own pass over its own inputs.

#include "pages/air_coil.h"

#include <QFont>

#include "app/form1.h"  // a page is a slice of the main window
#include "catalog/unit_factors.h"
#include "platform/form_builder.h"
#include "services/air_coil.h"
#include "services/measure.h"
#include "services/text_format.h"
#include "shared/globals.h"
#include "shared/readouts.h"

namespace pelmora {

using namespace platform;
using namespace pages;
namespace cat = catalog;

namespace {

#define C(name) PELMORA_CONTROL(AirCoilControls, name)
#define IN(name) PELMORA_PARENT(AirCoilControls, name)
#define CAP(name) PELMORA_CAPTION(AirCoilControls, name)

// clang-format off
constexpr ControlDef<AirCoilControls> kAirCoilPage[] = {
    {C(GroupBox4), nullptr, 4, 6, 564, 114, 304, " Windungszahl berechnen (Zylinderspule) ", 0},
    {C(Label153), IN(GroupBox4), 10, 34, 90, 16, 153, "Induktivit\u00e4t", 0},
    {C(Edit14), IN(GroupBox4), 10, 52, 70, 22, 0, nullptr, kLime, CAP(Label153)},
    {C(ComboBox11), IN(GroupBox4), 84, 52, 52, 22, 0, cat::InductanceUnitsText, kYellow, CAP(Label153)},
    {C(Label107), IN(GroupBox4), 150, 31, 12, 16, 0, "D", 0},
    {C(Edit15), IN(GroupBox4), 224, 28, 56, 22, 0, nullptr, kLime, CAP(Label107)},
    {C(Label109), IN(GroupBox4), 282, 31, 30, 16, 0, " mm", 0},
    {C(Label108), IN(GroupBox4), 150, 67, 60, 16, 108, "L\u00e4nge", 0},
    {C(Edit16), IN(GroupBox4), 224, 64, 56, 22, 0, nullptr, kLime, CAP(Label108)},
    {C(Label110), IN(GroupBox4), 282, 67, 30, 16, 0, " mm", 0},
    {C(Label163), IN(GroupBox4), 316, 49, 20, 16, 0, "=>", 0},
    {C(Label106), IN(GroupBox4), 342, 26, 90, 16, 106, "Windungszahl", 0},
    {C(Label104), IN(GroupBox4), 342, 44, 80, 30, 0, "", kWhite | kCentre, CAP(Label106)},
    {C(Label105), IN(GroupBox4), 444, 18, 110, 16, 105, "Drahtl\u00e4nge", 0},
    {C(Label52), IN(GroupBox4), 454, 36, 60, 18, 0, "", kWhite | kCentre, CAP(Label105)},
    {C(Label55), IN(GroupBox4), 516, 37, 30, 16, 0, " cm", 0},
    {C(Label177), IN(GroupBox4), 444, 62, 110, 16, 177, "max. D (Draht)", 0},
    {C(Label241), IN(GroupBox4), 440, 81, 14, 16, 0, "# ", 0},
    {C(Label178), IN(GroupBox4), 454, 80, 60, 18, 0, "", kWhite | kCentre, CAP(Label177)},
    {C(Label179), IN(GroupBox4), 516, 81, 30, 16, 0, " cm", 0},

    {C(GroupBox3), nullptr, 4, 128, 564, 86, 303, " Induktivit\u00e4t berechnen (Zylinderspule) ", 0},
    {C(Label58), IN(GroupBox3), 10, 24, 90, 16, 58, "Windungszahl", 0},
    {C(Edit8), IN(GroupBox3), 10, 42, 70, 22, 0, nullptr, kLime, CAP(Label58)},
    {C(Label59), IN(GroupBox3), 122, 24, 12, 16, 0, "D", 0},
    {C(Edit9), IN(GroupBox3), 122, 42, 56, 22, 0, nullptr, kLime, CAP(Label59)},
    {C(Label63), IN(GroupBox3), 180, 45, 30, 16, 0, " mm", 0},
    {C(Label60), IN(GroupBox3), 222, 24, 60, 16, 60, "L\u00e4nge", 0},
    {C(Edit10), IN(GroupBox3), 222, 42, 56, 22, 0, nullptr, kLime, CAP(Label60)},
    {C(Label64), IN(GroupBox3), 280, 45, 30, 16, 0, " mm", 0},
    {C(Label162), IN(GroupBox3), 318, 45, 20, 16, 0, "=>", 0},
    {C(Label61), IN(GroupBox3), 342, 22, 90, 16, 61, "Induktivit\u00e4t", 0},
    {C(Label57), IN(GroupBox3), 342, 40, 96, 30, 0, "", kWhite | kCentre, CAP(Label61)},
    {C(Label62), IN(GroupBox3), 440, 40, 36, 30, 0, " \u00b5H", kRight},

    {C(GroupBox7), nullptr, 4, 222, 564, 86, 307, " Induktivit\u00e4t eines geraden Leiters ", 0},
    {C(Label173), IN(GroupBox7), 24, 24, 12, 16, 0, "D", 0},
    {C(Label246), IN(GroupBox7), 8, 45, 14, 16, 0, "# ", 0},
    {C(ComboBox21), IN(GroupBox7), 24, 42, 64, 22, 0, nullptr, kLime, CAP(Label173)},
    {C(Label169), IN(GroupBox7), 90, 45, 36, 16, 0, " mm", 0},
    {C(Label174), IN(GroupBox7), 136, 24, 60, 16, 174, "L\u00e4nge", 0},
    {C(Edit23), IN(GroupBox7), 136, 42, 60, 22, 0, nullptr, kLime, CAP(Label174)},
    {C(Label172), IN(GroupBox7), 198, 45, 30, 16, 0, " mm", 0},
    {C(Label176), IN(GroupBox7), 234, 45, 20, 16, 0, "=>", 0},
    {C(Label175), IN(GroupBox7), 260, 24, 90, 16, 175, "Induktivit\u00e4t", 0},
    {C(Label170), IN(GroupBox7), 260, 44, 70, 18, 0, "", kWhite | kCentre, CAP(Label175)},
    {C(Label171), IN(GroupBox7), 332, 45, 24, 16, 0, " nH", 0},
    {C(RadioButton1), IN(GroupBox7), 384, 22, 172, 20, 229, "ohne Skin-Effekt", 0},
    {C(RadioButton2), IN(GroupBox7), 384, 48, 172, 20, 228, "mit Skin-Effekt", 0},
};
// clang-format on

#undef C
#undef IN
#undef CAP

// Works on a copy of the widget's current font, so whatever is not set here stays as it was. A
// null family keeps the present one; with a named family the hint steers Qt to a similar face
// where that font is not installed.
QFont Face(const QWidget* w, const char* family, int pixels, bool bold) {
    QFont f = w->font();
    if (family) {
        f.setFamily(QString::fromLatin1(family));
        f.setStyleHint(QFont::SansSerif);
    }
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// Blue captions in a larger type; what stands inside keeps the page's type
// and its black text.
void CaptionLook(TGroupBox* group) {
    // The caption gets its own font instead of a setFont on the group, because Qt passes a
    // parent's font down to its child widgets and the inputs inside would turn large and bold too.
    group->SetCaptionLook(Face(group, nullptr, 13, true), Qt::blue);
}

}  // namespace

// ImperialUnits is read at each call, so the same text stands for another length once the display
// system changes. Both branches meet in centimetres: 1 typed as inches gives 2.54, and 25.4 typed
// as millimetres gives 25.4 / 10 = 2.54.
long double pages::TypedCentimetres(const TEdit* input) {
    const long double x = Read(input);
    return ImperialUnits ? fp::Mul(x, cat::kCentimetresPerInch) : fp::Div(x, 10.0L);
}

// The layout table has to be built first: the control pointers start out null and the rest of the
// function dereferences them. The radio button is checked before the handlers are attached, so
// that first choice cannot start ComboBox21Change during setup.
void TForm1::BuildAirCoilPage() {
    FormBuilder(this, TabSheet5).Build<AirCoilControls>(*this, kAirCoilPage);
    for (TGroupBox* g : {GroupBox4, GroupBox3, GroupBox7}) CaptionLook(g);
    for (TLabel* l : {Label104, Label57, Label62}) l->setFont(Face(l, "Arial", 19, false));
    ComboBox21->setFont(Face(ComboBox21, nullptr, 11, true));
    ComboBox21->setMaxVisibleItems(10);
    RadioButton1->setChecked(true);

    // The inputs of a group share one handler that reads the whole group again, so it does not
    // matter which of them changed. An input left out here would leave the old result standing.
    for (TEdit* e : {Edit14, Edit15, Edit16}) e->OnChange = [this] { Edit14Change(); };
    ComboBox11->OnChange = [this] { Edit14Change(); };
    for (TEdit* e : {Edit8, Edit9, Edit10}) e->OnChange = [this] { Edit8Change(); };
    ComboBox21->OnChange = Edit23->OnChange = [this] { ComboBox21Change(); };
    RadioButton1->OnClick = RadioButton2->OnClick = [this] { ComboBox21Change(); };

    Edit8->OnKeyPress = [this](char32_t& k) { Edit8KeyPress(k); };
    Edit9->OnKeyPress = [this](char32_t& k) { Edit9KeyPress(k); };
    Edit10->OnKeyPress = [this](char32_t& k) { Edit10KeyPress(k); };
    Edit14->OnKeyPress = [this](char32_t& k) { Edit14KeyPress(k); };
    Edit15->OnKeyPress = [this](char32_t& k) { Edit15KeyPress(k); };
    Edit16->OnKeyPress = [this](char32_t& k) { Edit16KeyPress(k); };
    ComboBox21->OnKeyPress = [this](char32_t& k) { ComboBox21KeyPress(k); };
    Edit23->OnKeyPress = [this](char32_t& k) { Edit23KeyPress(k); };
}

void TForm1::Edit8KeyPress(char32_t& key) { FilterTypedKey(key); }
void TForm1::Edit9KeyPress(char32_t& key) { FilterTypedKey(key); }
void TForm1::Edit10KeyPress(char32_t& key) { FilterTypedKey(key); }
void TForm1::Edit14KeyPress(char32_t& key) { FilterTypedKey(key); }
void TForm1::Edit15KeyPress(char32_t& key) { FilterTypedKey(key); }
void TForm1::Edit16KeyPress(char32_t& key) { FilterTypedKey(key); }

// Solves for the turns, then derives wire length and largest wire diameter from them. The
// inductance is needed in nanohenry: the unit table leads to henry and 1e9 takes it on, so 10 with
// microhenry selected becomes 1e-5 and then 10000.
void TForm1::Edit14Change() {
    // Every input is read before any label is written.
    const long double Lnh = fp::Mul(ReadIn(Edit14, ComboBox11, cat::InductanceUnitFactor), 1e9L);
    const long double D = TypedCentimetres(Edit15);
    const long double l = TypedCentimetres(Edit16);
    // A zero diameter or length describes no coil, so nothing is computed and the unit labels keep
    // their last text. The inductance is not tested here; a turn count that is not positive is
    // dealt with further down.
    if (D == 0.0L || l == 0.0L) {
        Label104->SetCaption(QStringLiteral("xxx"));
        Label52->SetCaption(QString());
        Label178->SetCaption(QString());
        return;
    }
    // Real turns, not rounded for the wire length and pitch.
    const long double N = SolenoidTurns(Lnh, D, l);
    const QString turns = ToQ(Str(N, 5, 1));

    // The wire length arrives in metres, as the base unit "m" in the metric branch shows. The
    // imperial helpers take millimetres, so 0.5 m is passed on as 500.
    const long double wl = SolenoidWireLength(N, D);
    QString length;
    if (ImperialUnits) {
        const long double mm = fp::Mul(wl, 1000.0L);
        // Unit and number come from two functions that both look at the length. They must get the
        // same value, or the number could stand beside a unit chosen for another size.
        Label55->SetCaption(ToQ(FormatImperialLengthUnit(mm)));
        length = ToQ(FormatImperialLength(mm));
    } else {
        Label55->SetCaption(ToQ(FormatMetricLengthUnit("m", wl)));
        length = ToQ(FormatMetricLength(wl));
    }

    // Stays "xxx" if N is zero, negative or NaN, since the comparison below fails for all three.
    // Turns and wire length are still shown then.
    QString diameter = QStringLiteral("xxx");
    if (N > 0.0L) {
        // In a single layer the wire cannot be thicker than the spacing of the turns, so the pitch
        // serves as the largest diameter. It takes the coil length in centimetres but comes back
        // in metres; 0.001 m goes to the gauge lookup as 1 mm.
        const long double dw = SolenoidWirePitch(N, l);
        if (ImperialUnits) {
            Label179->SetCaption(QStringLiteral(" AWG"));
            diameter = ToQ(DiameterToAWG(fp::Mul(dw, 1000.0L)));
        } else {
            Label179->SetCaption(ToQ(FormatMetricLengthUnit("m", dw)));
            diameter = ToQ(FormatMetricLength(dw));
        }
    }

    Label104->SetCaption(turns);
    Label52->SetCaption(length);
    Label178->SetCaption(diameter);
}

// The reverse of Edit14Change, with another inductance unit: SolenoidInductance returns henry,
// while SolenoidTurns takes nanohenry. A zero turn count is not stopped here, only a zero diameter
// or length.
void TForm1::Edit8Change() {
    const long double N = Read(Edit8);
    const long double D = TypedCentimetres(Edit9);
    const long double l = TypedCentimetres(Edit10);
    if (D == 0.0L || l == 0.0L) {
        Label57->SetCaption(QStringLiteral("xxx"));
        return;
    }
    const long double L = SolenoidInductance(N, D, l);
    // The unit is derived from the same L as the number, so the caption from the layout table
    // lasts only until the first result.
    Label62->SetCaption(ToQ(FormatEngineeringUnit("H", L)));
    Label57->SetCaption(ToQ(FormatEngineeringValue(L)));
}

}  // namespace pelmora
