// The SIFERRIT page: EPCOS ring cores. One pass computes every result of the
// page from its seven inputs; the application text and the not-available
// text follow the interface language.

#include "pages/siferrit.h"

#include <QColor>
#include <QFont>

#include "app/form1.h"  // a page is a slice of the main window
#include "catalog/siferrit.h"
#include "catalog/unit_factors.h"
#include "pages/core_page.h"
#include "platform/form_builder.h"
#include "services/measure.h"
#include "services/strings.h"
#include "services/text_format.h"
#include "shared/globals.h"

namespace pelmora {

using namespace platform;
using namespace pages;
namespace cat = catalog;

namespace {

// The same three shorthands as on the other core pages, here bound to SiferritControls. Each page
// file has its own set, because the struct name is part of the macro.
#define C(name) PELMORA_CONTROL(SiferritControls, name)
// Coordinates of a row with a parent count from that group box, those of a row with nullptr from
// the page.
#define IN(name) PELMORA_PARENT(SiferritControls, name)
// The caption may be a control whose row comes later, as with Edit13 and Label97.
#define CAP(name) PELMORA_CAPTION(SiferritControls, name)

// clang-format off
constexpr ControlDef<SiferritControls> kSiferritPage[] = {
    {C(ComboBox3), nullptr, 8, 10, 96, 22, 403, nullptr, kYellow},
    {C(ComboBox4), nullptr, 110, 10, 60, 22, 404, nullptr, kYellow},
    {C(Label228), nullptr, 110, 36, 30, 14, 0, " \u00b5i = ", kSmall | kBlue},
    {C(Label229), nullptr, 142, 35, 40, 15, 0, "", kWhite | kSmall | kCentre, CAP(Label228)},
    {C(Label156), nullptr, 190, 6, 90, 16, 156, "Anwendung", 0},
    {C(Label154), nullptr, 190, 24, 180, 18, 0, "", kWhite | kCentre, CAP(Label156)},
    {C(Label155), nullptr, 190, 44, 180, 18, 0, "", kFixed | kCentre, CAP(Label156)},
    {C(Label68), nullptr, 384, 25, 36, 16, 0, "AL = ", kBlue},
    {C(Label65), nullptr, 422, 24, 56, 18, 0, "", kWhite | kCentre, CAP(Label68)},
    {C(Label69), nullptr, 480, 25, 60, 16, 0, " nH/N\u00b2", 0},

    {C(Label86), nullptr, 8, 88, 24, 16, 86, "Da", 0},
    {C(Label77), nullptr, 34, 86, 50, 18, 0, "", kWhite | kCentre, CAP(Label86)},
    {C(Label89), nullptr, 86, 88, 30, 16, 0, " mm", 0},
    {C(Label87), nullptr, 124, 88, 24, 16, 87, "Di", 0},
    {C(Label78), nullptr, 150, 86, 50, 18, 0, "", kWhite | kCentre, CAP(Label87)},
    {C(Label90), nullptr, 202, 88, 30, 16, 0, " mm", 0},
    {C(Label88), nullptr, 240, 88, 12, 16, 0, "h", 0},
    {C(Label79), nullptr, 256, 86, 50, 18, 0, "", kWhite | kCentre, CAP(Label88)},
    {C(Label91), nullptr, 308, 88, 30, 16, 0, " mm", 0},
    {C(Label70), nullptr, 352, 66, 60, 16, 70, "Typ", 0},
    {C(Label67), nullptr, 352, 84, 212, 38, 0, "", kFixed | kCentre | kShowHint, CAP(Label70)},

    {C(Label72), nullptr, 8, 132, 100, 16, 72, "Induktivit\u00e4t", 0},
    {C(Edit11), nullptr, 8, 150, 84, 22, 0, nullptr, kLime, CAP(Label72)},
    {C(ComboBox14), nullptr, 96, 150, 52, 22, 0, cat::InductanceUnitsText, kYellow, CAP(Label72)},
    {C(Label73), nullptr, 160, 132, 100, 16, 73, "Windungszahl", 0},
    {C(Label66), nullptr, 160, 152, 70, 18, 0, "", kWhite | kCentre, CAP(Label73)},
    {C(Label82), nullptr, 270, 132, 100, 16, 82, "Drahtl\u00e4nge", kShowHint},
    {C(Label81), nullptr, 270, 152, 56, 18, 0, "", kWhite | kRight, CAP(Label82)},
    {C(Label84), nullptr, 328, 153, 30, 16, 0, " cm", 0},
    {C(Label83), nullptr, 400, 132, 120, 16, 83, "max. D (Draht)", kShowHint},
    {C(Label243), nullptr, 400, 153, 16, 16, 0, "# ", 0},
    {C(Label80), nullptr, 418, 152, 60, 18, 0, "", kWhite | kCentre, CAP(Label83)},
    {C(Label85), nullptr, 480, 153, 40, 16, 0, " mm", 0},

    {C(GroupBox11), nullptr, 4, 184, 560, 72, 310, " Anwendung ", 0},
    {C(Label93), IN(GroupBox11), 8, 20, 90, 16, 34, "Frequenz", 0},
    {C(Edit12), IN(GroupBox11), 8, 38, 84, 22, 0, nullptr, kLime, CAP(Label93)},
    {C(ComboBox15), IN(GroupBox11), 96, 38, 56, 22, 0, cat::FrequencyUnitsText, kYellow, CAP(Label93)},
    {C(Label96), IN(GroupBox11), 160, 41, 20, 16, 0, "=>", 0},
    {C(Label95), IN(GroupBox11), 222, 41, 36, 16, 0, "XL = ", 0},
    {C(Label92), IN(GroupBox11), 260, 39, 61, 18, 0, "", kWhite | kRight, CAP(Label95)},
    {C(Label94), IN(GroupBox11), 323, 39, 10, 18, 0, "", kLarge},
    {C(Label101), IN(GroupBox11), 323, 40, 14, 16, 0, "\u03a9", 0},

    {C(GroupBox5), nullptr, 4, 266, 560, 62, 305, " Induktivit\u00e4t aus Windungszahl berechnen ", 0},
    {C(Edit13), IN(GroupBox5), 8, 28, 70, 22, 0, nullptr, kGreenInput, CAP(Label97)},
    {C(Label97), IN(GroupBox5), 82, 31, 12, 16, 0, "N", 0},
    {C(Label98), IN(GroupBox5), 96, 29, 64, 18, 0, "", kWhite | kRight, CAP(GroupBox5)},
    {C(Label99), IN(GroupBox5), 162, 30, 24, 16, 0, "\u00b5H", 0},
    {C(Label103), IN(GroupBox5), 189, 31, 34, 16, 0, "XL = ", 0},
    {C(Label100), IN(GroupBox5), 224, 29, 61, 18, 0, "", kWhite | kRight, CAP(Label103)},
    {C(Label71), IN(GroupBox5), 287, 29, 10, 18, 0, "", kLarge},
    {C(Label102), IN(GroupBox5), 287, 30, 14, 16, 0, "\u03a9", 0},

    {C(Label74), nullptr, 264, 386, 300, 16, 74, "Hersteller: EPCOS", kBlueBold | kRight},
};
// clang-format on

#undef C
#undef IN
#undef CAP

// The ordering code in 14 points, the not-available text in 10, both at
// 96 dpi, in pixels like every font of the pages.
constexpr int kOrderCodePixels = 19;
// One point is 1/72 inch, so at 96 dpi 14 points are 18.67 pixels, rounded to 19, and 10 points
// are 13.33, rounded to 13. The smaller size lets two lines fit the 38 pixels of Label67; at 19
// pixels there is room for one.
constexpr int kNotAvailablePixels = 13;

}  // namespace

// Build comes first, since the fonts, colours, lists and handlers below all need the created
// controls. The handlers come last, so that filling the lists cannot start the pass through them.
void TForm1::BuildSiferritPage() {
    FormBuilder(this, TabSheet3).Build<SiferritControls>(*this, kSiferritPage);
    // ComboBox3Change uses the list positions as catalog indexes, so both lists must stay in
    // catalog order, with no extra entries.
    for (const char* size : cat::SiferritSizeNames) ComboBox3->addItem(size);
    for (const char* material : cat::SiferritMaterialNames) ComboBox4->addItem(material);

    // µi in a small regular face.
    QFont regular = Label228->font();
    // This changes a copy of the label's font, which takes effect only through setFont. Both
    // labels get the same copy, so the value matches its caption in face and size.
    regular.setBold(false);
    Label228->setFont(regular);
    Label229->setFont(regular);

    // The range: white bold text on grey.
    SetBackground(Label155, QColor(0x80, 0x80, 0x80));
    SetTextColour(Label155, Qt::white);

    // The ordering code: white bold Arial on blue, wrapped when it is the
    // longer not-available text.
    QFont code = Label67->font();
    // Qt tries the families in order. Liberation Sans has the same character widths as Arial, so
    // the text takes the same room where Arial is not installed; the style hint asks for another
    // sans-serif face if both are absent.
    code.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    code.setStyleHint(QFont::SansSerif);
    code.setBold(true);
    // Only the starting size: each pass sets it again to suit the text it writes.
    code.setPixelSize(kOrderCodePixels);
    Label67->setFont(code);
    Label67->setWordWrap(true);
    SetBackground(Label67, Qt::blue);
    SetTextColour(Label67, Qt::white);

    // Three edits and four lists make up the seven inputs, and all run the same pass. A new input
    // has to be added here to have any effect on the results.
    for (TEdit* e : {Edit11, Edit12, Edit13}) e->OnChange = [this] { ComboBox3Change(); };
    for (TComboBox* c : {ComboBox3, ComboBox4, ComboBox14, ComboBox15})
        c->OnChange = [this] { ComboBox3Change(); };
    Edit11->OnKeyPress = [this](char32_t& k) { Edit11KeyPress(k); };
    Edit12->OnKeyPress = [this](char32_t& k) { Edit12KeyPress(k); };
    Edit13->OnKeyPress = [this](char32_t& k) { Edit13KeyPress(k); };
}

void TForm1::Edit11KeyPress(char32_t& key) { FilterTypedKey(key); }
void TForm1::Edit12KeyPress(char32_t& key) { FilterTypedKey(key); }
void TForm1::Edit13KeyPress(char32_t& key) { FilterTypedKey(key); }

// Besides the seven inputs this reads the checked language and LanguageOffset. The application and
// the not-available text are written only here, so after a change of language the pass has to run
// again before they follow. AL is settled first, because it decides between the two texts and
// feeds the turns.
void TForm1::ComboBox3Change() {
    const int s = ComboBox3->ItemIndex();
    const int m = ComboBox4->ItemIndex();
    // An index below 0 means that nothing is selected. Each flag covers the lookups that depend on
    // its list alone; AL, indexed by both, needs the two together.
    const bool size = s >= 0 && s < cat::kSiferritSizes;
    const bool material = m >= 0 && m < cat::kSiferritMaterials;

    // Dimensions
    const RingDimensions core = SizeDimensions(s, cat::SiferritOuterDiameter,
                                               cat::SiferritInnerDiameter, cat::SiferritHeight);
    ShowDimensions({.od = Label77, .id = Label78, .h = Label79}, core,
                   SizeInches(s, cat::SiferritOuterDiameterInch, cat::SiferritInnerDiameterInch,
                              cat::SiferritHeightInch));

    // µi and AL, stored and shown in nH/N², computed in H/N²
    const long double ALnH = size && material ? cat::SiferritAL[s][m] : 0.0L;
    // The permeability belongs to the material alone, so it appears without a size and is cleared
    // when no material is selected.
    Label229->SetCaption(material ? QString::number(cat::SiferritPermeability[m]) : QString());
    Label65->SetCaption(ToQ(Str(ALnH, 4, 0)));
    // An AL of 2000 nH/N² becomes 2e-6 H/N². For 1 mH the square of the turns is then 1e-3 / 2e-6
    // = 500, so about 22 turns. Scaling leaves a 0 exactly 0, which the test below relies on.
    const long double AL = ALnH * 1e-9L;

    // Ordering code, application and range; for a core not made, the
    // not-available text in the interface language instead
    QString application;
    // Both texts start empty, so that the branch for a core not made clears the two labels without
    // any code of its own.
    QString range;
    // AL differs from 0 only if size and material are both selected, so s and m are valid indexes
    // throughout this branch. If AL ever got another default than 0, the lookups here would need
    // their own check.
    if (AL != 0.0L) {
        // Set on every pass, since the one before may have left the label in the smaller size.
        SetPixelSize(Label67, kOrderCodePixels);
        Label67->SetCaption(QString::fromUtf8(cat::kSiferritOrderCodePrefix) +
                            QString::fromUtf8(cat::SiferritSizeCode[s]) +
                            QString::fromUtf8(cat::kSiferritOrderCodeMaterialMark) +
                            QString::fromUtf8(cat::SiferritMaterialCode[m]));
        // Removes the hint that the other branch may have set on an earlier pass.
        Label67->SetHint(QString());
        // The three tests are independent, not a chain. If none of the languages is checked, the
        // application stays empty.
        if (English1->Checked())
            application = QString::fromUtf8(cat::SiferritApplicationEnglish[m]);
        if (Deutsch1->Checked()) application = QString::fromUtf8(cat::SiferritApplicationGerman[m]);
        if (Francais1->Checked())
            application = QString::fromUtf8(cat::SiferritApplicationFrench[m]);
        // The frequency range has a single table for all languages.
        range = QString::fromUtf8(cat::SiferritFrequencyRange[m]);
    } else {
        // Reached both when the table holds 0 for the pair and when a selection is absent. Label67
        // carries the message itself, which is why ShowTurns further down is given no notice
        // label.
        SetPixelSize(Label67, kNotAvailablePixels);
        Label67->SetCaption(ToQ(LoadLanguageString(67, LanguageOffset)));
        // The hint is string 567, 500 above the caption's 67, and both use the same offset, so
        // they appear in the same language.
        Label67->SetHint(ToQ(LoadLanguageString(567, LanguageOffset)));
    }
    // Written after both branches, so an old application or range cannot remain beside the
    // not-available text.
    Label154->SetCaption(application);
    Label155->SetCaption(range);

    // Turns for the wanted inductance, wire length and largest wire diameter
    const Winding w = ShowTurns({.inductance = Edit11, .notice = nullptr, .turns = Label66},
                                ReadIn(Edit11, ComboBox14, cat::InductanceUnitFactor), AL);
    // Needs the turns from ShowTurns just above. The largest diameter depends on the turns and the
    // inner diameter, the length on the whole core.
    ShowWire({.diameter = Label80, .length = Label81, .lengthUnit = Label84},
             MaxWireDiameter(w.N, core.id), WireLengthCm(core, w.N), MetricLengthUnit::Kept);

    // Frequency and the reactance of the wanted inductance
    const long double f = ReadIn(Edit12, ComboBox15, cat::FrequencyUnitFactor);
    // Uses the wanted inductance, not one worked back from the turns: 100 kHz and 1 mH give
    // 2π·f·L, about 628 Ω. The same f then serves the group that goes from turns to inductance.
    ReactanceDisplay({.value = Label92, .prefix = Label94, .ohm = Label101}, Reactance(f, w.L));

    // Inductance from turns
    InductanceFromTurns(Edit13, AL, f, {.value = Label98, .unit = Label99},
                        {.value = Label100, .prefix = Label71, .ohm = Label102});
}

}  // namespace pelmora
