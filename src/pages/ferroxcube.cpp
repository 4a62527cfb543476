// The Ferroxcube page: Ferroxcube (Philips) ferrite ring cores. One pass
// computes every result of the page from its seven inputs.

#include "pages/ferroxcube.h"

#include <QColor>
#include <QFont>

#include "app/form1.h"  // a page is a slice of the main window
#include "catalog/ferroxcube.h"
#include "catalog/unit_factors.h"
#include "pages/core_page.h"
#include "platform/form_builder.h"
#include "services/measure.h"
#include "services/text_format.h"
#include "shared/globals.h"

namespace pelmora {

using namespace platform;
using namespace pages;
namespace cat = catalog;

namespace {

// The same three short names serve the ferrite page with its own struct. Here they are bound to
// FerroxcubeControls and again dropped after the table.
#define C(name) PELMORA_CONTROL(FerroxcubeControls, name)
#define IN(name) PELMORA_PARENT(FerroxcubeControls, name)
#define CAP(name) PELMORA_CAPTION(FerroxcubeControls, name)

// clang-format off
constexpr ControlDef<FerroxcubeControls> kFerroxcubePage[] = {
    {C(ComboBox16), nullptr, 8, 10, 136, 22, 416, nullptr, kYellow},
    {C(ComboBox17), nullptr, 150, 10, 60, 22, 417, nullptr, kYellow},
    {C(Label191), nullptr, 150, 36, 30, 14, 0, " \u00b5i = ", kSmall | kBlue},
    {C(Label184), nullptr, 182, 35, 40, 15, 0, "", kWhite | kSmall | kCentre, CAP(Label191)},
    {C(Label188), nullptr, 236, 6, 50, 16, 188, "Farbe", 0},
    {C(Label185), nullptr, 246, 24, 16, 8, 0, "", kFixed, CAP(Label188)},
    {C(Label186), nullptr, 246, 32, 16, 8, 0, "", kFixed, CAP(Label188)},
    {C(Label189), nullptr, 392, 25, 36, 16, 0, "AL = ", kBlue},
    {C(Label187), nullptr, 430, 24, 52, 18, 0, "", kWhite | kCentre, CAP(Label189)},
    {C(Label190), nullptr, 484, 25, 60, 16, 0, " nH/N\u00b2", 0},
    {C(Label207), nullptr, 360, 50, 200, 44, 207, "Dieser Typ ist nicht verf\u00fcgbar!", kNotice | kLarge},

    {C(Label192), nullptr, 8, 66, 24, 16, 192, "Da", 0},
    {C(Label181), nullptr, 34, 64, 50, 18, 0, "", kWhite | kCentre, CAP(Label192)},
    {C(Label193), nullptr, 86, 66, 30, 16, 0, " mm", 0},
    {C(Label194), nullptr, 124, 66, 24, 16, 194, "Di", 0},
    {C(Label182), nullptr, 150, 64, 50, 18, 0, "", kWhite | kCentre, CAP(Label194)},
    {C(Label195), nullptr, 202, 66, 30, 16, 0, " mm", 0},
    {C(Label196), nullptr, 240, 66, 12, 16, 0, "h", 0},
    {C(Label183), nullptr, 256, 64, 50, 18, 0, "", kWhite | kCentre, CAP(Label196)},
    {C(Label197), nullptr, 308, 66, 30, 16, 0, " mm", 0},

    {C(Label198), nullptr, 8, 104, 100, 16, 198, "Induktivit\u00e4t", 0},
    {C(Edit24), nullptr, 8, 122, 84, 22, 0, nullptr, kLime, CAP(Label198)},
    {C(ComboBox18), nullptr, 96, 122, 52, 22, 0, cat::InductanceUnitsText, kYellow, CAP(Label198)},
    {C(Label200), nullptr, 160, 104, 100, 16, 200, "Windungszahl", 0},
    {C(Label199), nullptr, 160, 124, 70, 18, 0, "", kWhite | kCentre, CAP(Label200)},
    {C(Label202), nullptr, 270, 104, 100, 16, 202, "Drahtl\u00e4nge", kShowHint},
    {C(Label201), nullptr, 270, 124, 56, 18, 0, "", kWhite | kRight, CAP(Label202)},
    {C(Label203), nullptr, 328, 125, 30, 16, 0, " cm", 0},
    {C(Label205), nullptr, 400, 104, 120, 16, 205, "max. D (Draht)", kShowHint},
    {C(Label244), nullptr, 400, 125, 16, 16, 0, "# ", 0},
    {C(Label204), nullptr, 418, 124, 60, 18, 0, "", kWhite | kCentre, CAP(Label205)},
    {C(Label206), nullptr, 480, 125, 40, 16, 0, " mm", 0},

    {C(GroupBox12), nullptr, 4, 156, 560, 72, 310, " Anwendung ", 0},
    {C(Label208), IN(GroupBox12), 8, 20, 90, 16, 34, "Frequenz", 0},
    {C(Edit25), IN(GroupBox12), 8, 38, 84, 22, 0, nullptr, kLime, CAP(Label208)},
    {C(ComboBox19), IN(GroupBox12), 96, 38, 56, 22, 0, cat::FrequencyUnitsText, kYellow, CAP(Label208)},
    {C(Label209), IN(GroupBox12), 160, 41, 20, 16, 0, "=>", 0},
    {C(Label210), IN(GroupBox12), 222, 41, 36, 16, 0, "XL = ", 0},
    {C(Label211), IN(GroupBox12), 260, 39, 61, 18, 0, "", kWhite | kRight, CAP(Label210)},
    {C(Label213), IN(GroupBox12), 323, 39, 10, 18, 0, "", kLarge},
    {C(Label212), IN(GroupBox12), 323, 40, 14, 16, 0, "\u03a9", 0},

    {C(GroupBox8), nullptr, 4, 238, 560, 62, 308, " Induktivit\u00e4t aus Windungszahl berechnen ", 0},
    {C(Edit26), IN(GroupBox8), 8, 28, 70, 22, 0, nullptr, kGreenInput, CAP(Label214)},
    {C(Label214), IN(GroupBox8), 82, 31, 12, 16, 0, "N", 0},
    {C(Label216), IN(GroupBox8), 96, 29, 64, 18, 0, "", kWhite | kRight, CAP(GroupBox8)},
    {C(Label215), IN(GroupBox8), 162, 30, 24, 16, 0, "\u00b5H", 0},
    {C(Label218), IN(GroupBox8), 189, 31, 34, 16, 0, "XL = ", 0},
    {C(Label217), IN(GroupBox8), 224, 29, 61, 18, 0, "", kWhite | kRight, CAP(Label218)},
    {C(Label220), IN(GroupBox8), 287, 29, 10, 18, 0, "", kLarge},
    {C(Label219), IN(GroupBox8), 287, 30, 14, 16, 0, "\u03a9", 0},

    {C(Label180), nullptr, 164, 386, 400, 16, 180, "Hersteller: Ferroxcube (Philips)", kBlueBold | kRight},
};
// clang-format on

#undef C
#undef IN
#undef CAP

// Drop-down heights of the two lists: the sizes scroll, the materials show
// at once.
constexpr int kSizeRowsShown = 20;
// Taken from the catalogue's count, so the list still opens without scrolling when a material is
// added.
constexpr int kMaterialRowsShown = cat::kFerroxcubeMaterials;

}  // namespace

// The table is built first, because the lists, fonts and handlers all need existing controls. No
// tab order is set here, so Qt's default holds: the keyboard follows the order in which the
// widgets were created.
void TForm1::BuildFerroxcubePage() {
    FormBuilder(this, TabSheet6).Build<FerroxcubeControls>(*this, kFerroxcubePage);
    // The list position doubles as the catalogue index in ComboBox16Change, for the sizes here and
    // for the materials in the next line. Both lists must keep the order of the catalogue and take
    // no extra entries.
    for (const char* size : cat::FerroxcubeSizeNames) ComboBox16->addItem(size);
    for (const char* material : cat::FerroxcubeMaterialNames) ComboBox17->addItem(material);
    // This limits only the height of the opened list; sizes beyond the twentieth are reached by
    // scrolling.
    ComboBox16->setMaxVisibleItems(kSizeRowsShown);
    ComboBox17->setMaxVisibleItems(kMaterialRowsShown);

    // µi in a small regular face, the notice in a large one.
    QFont regular = Label191->font();
    // The font is edited as a copy and takes effect only through setFont. Starting from the
    // label's own font keeps the face and size it got when it was built and drops only the bold.
    regular.setBold(false);
    Label191->setFont(regular);
    // The value gets the font of its caption, so the two match.
    Label184->setFont(regular);
    QFont notice = Label207->font();
    notice.setBold(false);
    Label207->setFont(notice);

    // Three fields and, below, four lists are the seven inputs. Each of them starts the full pass,
    // since a new size or material affects AL and everything computed from it.
    for (TEdit* e : {Edit24, Edit25, Edit26}) e->OnChange = [this] { ComboBox16Change(); };
    for (TComboBox* c : {ComboBox16, ComboBox17, ComboBox18, ComboBox19})
        c->OnChange = [this] { ComboBox16Change(); };
    Edit24->OnKeyPress = [this](char32_t& k) { Edit24KeyPress(k); };
    Edit25->OnKeyPress = [this](char32_t& k) { Edit25KeyPress(k); };
    Edit26->OnKeyPress = [this](char32_t& k) { Edit26KeyPress(k); };
}

// The three fields share their filter with the ferrite page, so a change to FilterTypedKey reaches
// the inputs of both pages.
void TForm1::Edit24KeyPress(char32_t& key) { FilterTypedKey(key); }
void TForm1::Edit25KeyPress(char32_t& key) { FilterTypedKey(key); }
void TForm1::Edit26KeyPress(char32_t& key) { FilterTypedKey(key); }

// The pass goes from the core over AL to turns, wire and reactance, then to the turns group and
// last to the colour code. The three fields are read on the way, and a read that ends the pass
// leaves the labels after it as they were, the colours and µi included.
void TForm1::ComboBox16Change() {
    const int s = ComboBox16->ItemIndex();
    const int m = ComboBox17->ItemIndex();
    // Both flags guard the table accesses below. AL needs the two together; the dimensions need
    // the size alone, the colours and µi the material alone.
    const bool size = s >= 0 && s < cat::kFerroxcubeSizes;
    const bool material = m >= 0 && m < cat::kFerroxcubeMaterials;

    // Dimensions; imperial display converts the millimetres
    const RingDimensions core = SizeDimensions(s, cat::FerroxcubeOuterDiameter,
                                               cat::FerroxcubeInnerDiameter, cat::FerroxcubeHeight);
    // This overload takes no inch texts, unlike the call on the ferrite page. The millimetres in
    // core remain the basis of the wire results in either display.
    ShowDimensions({.od = Label181, .id = Label182, .h = Label183}, core);

    // AL, stored and shown in nH/N², computed in H/N²
    const long double ALnH = size && material ? cat::FerroxcubeAL[s][m] : 0.0L;
    // Whole numbers at any magnitude, unlike the ferrite page. An incomplete choice shows 0, the
    // same as a combination that is not made.
    Label187->SetCaption(ToQ(Str(ALnH, 4, 0)));
    // An ALnH of 5000 becomes 5e-6 H/N². Ten turns typed into Edit26 then give 5e-6 times 100,
    // which is 500 µH.
    const long double AL = ALnH * 1e-9L;

    // Turns for the wanted inductance, wire length and largest wire diameter
    const Winding w = ShowTurns({.inductance = Edit24, .notice = Label207, .turns = Label199},
                                ReadIn(Edit24, ComboBox18, cat::InductanceUnitFactor), AL);
    // Length and diameter rest on the rounded turns, so a computed 31.6 counts as a whole number
    // of turns in both. Kept leaves the metric unit label to the display-system switch, so this
    // pass does not restore it.
    ShowWire({.diameter = Label204, .length = Label201, .lengthUnit = Label203},
             MaxWireDiameter(w.N, core.id), WireLengthCm(core, w.N), MetricLengthUnit::Kept);

    // Frequency and the reactance of the wanted inductance
    const long double f = ReadIn(Edit25, ComboBox19, cat::FrequencyUnitFactor);
    // With 500 µH at 100 kHz this shows about 314 Ω. On a core that is not made w.L is 0 whatever
    // the field says.
    ReactanceDisplay({.value = Label211, .prefix = Label213, .ohm = Label212}, Reactance(f, w.L));

    // Inductance from turns
    InductanceFromTurns(Edit26, AL, f, {.value = Label216, .unit = Label215},
                        {.value = Label217, .prefix = Label220, .ohm = Label219});

    // Colour code and µi, last
    if (material) {
        // The background is looked up in each pass, so a changed palette is picked up the next
        // time an input changes.
        const QColor face = TabSheet6->palette().color(TabSheet6->backgroundRole());
        // The lambda holds face by reference, which is fine as long as it is used only inside this
        // block.
        auto stripe = [&face](unsigned rgb) {
            // One catalogue value is a marker and not a colour: it gives the stripe the background
            // of the page. It has to be compared before the conversion, because fromRgb ignores
            // the alpha byte.
            return rgb == cat::kButtonFaceStripe ? face : QColor::fromRgb(rgb);
        };
        // The two labels are 8 high and start at 24 and 32, so the stripes touch and form one mark
        // of 16.
        Label185->SetColor(stripe(cat::FerroxcubeColourCode[m].upper));
        Label186->SetColor(stripe(cat::FerroxcubeColourCode[m].lower));
        // The whole block is skipped without a material, so µi and the stripes keep their last
        // state, while AL has already gone to 0. The ferrite page clears its µi in that case.
        Label184->SetCaption(QString::number(cat::FerroxcubePermeability[m]));
    }
}

}  // namespace pelmora
