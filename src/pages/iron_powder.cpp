// The iron-powder page: AMIDON T cores. One pass computes every result of
// the page from its ten inputs.

#include "pages/iron_powder.h"

#include <QColor>

#include "app/form1.h"  // a page is a slice of the main window
#include "catalog/iron_powder.h"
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

// The rows of the table name their control, parent and caption as members of IronPowderControls,
// and these macros spare them the struct name. They are undefined right after the table, so that a
// name as short as C cannot disturb later code.
#define C(name) PELMORA_CONTROL(IronPowderControls, name)
// A row with nullptr in this place sits directly on the page. A row inside a group box names the
// box here and counts its position from it, which is why Label34 stands at 8, 20 although
// GroupBox9 starts at 4, 152. Each box has its row ahead of the rows that name it; keep that order
// when adding rows.
#define IN(name) PELMORA_PARENT(IronPowderControls, name)
// Ties an input or a result to the control that describes it. That control may come later in the
// table: Edit2 names Label37, whose row follows its own. Label38 has no label of its own and names
// GroupBox1 instead.
#define CAP(name) PELMORA_CAPTION(IronPowderControls, name)

// clang-format off
constexpr ControlDef<IronPowderControls> kIronPowderPage[] = {
    {C(ComboBox2), nullptr, 8, 10, 72, 22, 402, nullptr, kYellow},
    {C(Label1), nullptr, 84, 8, 10, 24, 0, "-", kLarge},
    {C(ComboBox1), nullptr, 98, 10, 52, 22, 401, nullptr, kYellow},
    {C(Label224), nullptr, 98, 36, 30, 14, 0, " \u00b5i = ", kSmall | kBlue},
    {C(Label225), nullptr, 130, 35, 24, 15, 0, "", kWhite | kSmall | kCentre, CAP(Label224)},
    {C(Label165), nullptr, 168, 6, 40, 16, 165, "Farbe", 0},
    {C(Label27), nullptr, 178, 24, 16, 8, 0, "", kFixed, CAP(Label165)},
    {C(Label32), nullptr, 178, 32, 16, 8, 0, "", kFixed, CAP(Label165)},
    {C(Label5), nullptr, 236, 6, 120, 16, 5, "Frequenzbereich", 0},
    {C(Label6), nullptr, 236, 24, 84, 18, 0, "", kWhite | kCentre, CAP(Label5)},
    {C(Label7), nullptr, 324, 25, 30, 16, 0, "MHz", 0},
    {C(Label4), nullptr, 392, 25, 36, 16, 0, "AL =", kBlue},
    {C(Label2), nullptr, 430, 24, 52, 18, 0, "", kWhite | kRight, CAP(Label4)},
    {C(Label3), nullptr, 484, 25, 60, 16, 0, " nH/N\u00b2", 0},

    {C(Label8), nullptr, 8, 66, 24, 16, 8, "Da", 0},
    {C(Label9), nullptr, 34, 64, 50, 18, 0, "", kWhite | kCentre, CAP(Label8)},
    {C(Label10), nullptr, 86, 66, 30, 16, 0, " mm", 0},
    {C(Label11), nullptr, 124, 66, 24, 16, 11, "Di", 0},
    {C(Label12), nullptr, 150, 64, 50, 18, 0, "", kWhite | kCentre, CAP(Label11)},
    {C(Label13), nullptr, 202, 66, 30, 16, 0, " mm", 0},
    {C(Label14), nullptr, 240, 66, 12, 16, 0, "h", 0},
    {C(Label15), nullptr, 256, 64, 50, 18, 0, "", kWhite | kCentre, CAP(Label14)},
    {C(Label16), nullptr, 308, 66, 30, 16, 0, " mm", 0},
    {C(Label33), nullptr, 360, 50, 200, 44, 33, "Dieser Typ ist nicht verf\u00fcgbar!", kNotice},

    {C(Label17), nullptr, 8, 104, 100, 16, 17, "Induktivit\u00e4t", 0},
    {C(Edit1), nullptr, 8, 122, 84, 22, 0, nullptr, kLime, CAP(Label17)},
    {C(ComboBox9), nullptr, 96, 122, 52, 22, 0, cat::InductanceUnitsText, kYellow, CAP(Label17)},
    {C(Label19), nullptr, 160, 104, 100, 16, 19, "Windungszahl", 0},
    {C(Label36), nullptr, 160, 124, 70, 18, 0, "", kWhite | kCentre, CAP(Label19)},
    {C(Label20), nullptr, 270, 104, 100, 16, 20, "Drahtl\u00e4nge", kShowHint},
    {C(Label21), nullptr, 270, 124, 56, 18, 0, "", kWhite | kRight, CAP(Label20)},
    {C(Label22), nullptr, 328, 125, 30, 16, 0, " cm", 0},
    {C(Label28), nullptr, 400, 104, 120, 16, 28, "max. D (Draht)", kShowHint},
    {C(Label240), nullptr, 400, 125, 16, 16, 0, "# ", 0},
    {C(Label29), nullptr, 418, 124, 60, 18, 0, "", kWhite | kCentre, CAP(Label28)},
    {C(Label30), nullptr, 480, 125, 40, 16, 0, " mm", 0},

    {C(GroupBox9), nullptr, 4, 152, 560, 156, 310, " Anwendung ", 0},
    {C(Label34), IN(GroupBox9), 8, 20, 90, 16, 34, "Frequenz", 0},
    {C(Edit3), IN(GroupBox9), 8, 38, 84, 22, 0, nullptr, kLime, CAP(Label34)},
    {C(ComboBox10), IN(GroupBox9), 96, 38, 56, 22, 0, cat::FrequencyUnitsText, kYellow, CAP(Label34)},
    {C(Label35), IN(GroupBox9), 160, 41, 20, 16, 0, "=>", 0},
    {C(Label23), IN(GroupBox9), 222, 41, 36, 16, 0, "XL =", 0},
    {C(Label24), IN(GroupBox9), 260, 39, 61, 18, 0, "", kWhite | kRight, CAP(Label23)},
    {C(Label26), IN(GroupBox9), 323, 39, 10, 18, 0, "", kLarge},
    {C(Label25), IN(GroupBox9), 323, 40, 14, 16, 0, "\u03a9", 0},
    {C(Label250), IN(GroupBox9), 8, 66, 90, 16, 280, "Spannung", 0},
    {C(Edit22), IN(GroupBox9), 8, 84, 84, 22, 0, nullptr, kLime, CAP(Label250)},
    {C(Label247), IN(GroupBox9), 96, 87, 12, 16, 0, "V", 0},
    {C(Label221), IN(GroupBox9), 400, 16, 90, 16, 221, "max. Flux", kShowHint},
    {C(Label222), IN(GroupBox9), 400, 34, 56, 18, 0, "", kWhite | kRight, CAP(Label221)},
    {C(ComboBox22), IN(GroupBox9), 460, 33, 48, 20, 422, cat::FluxUnitsText, kYellow | kSmall, CAP(Label221)},
    {C(Label251), IN(GroupBox9), 400, 60, 90, 16, 0, "Flux", 0},
    {C(Label223), IN(GroupBox9), 400, 78, 56, 18, 0, "", kWhite | kRight, CAP(Label251)},
    {C(ComboBox23), IN(GroupBox9), 460, 77, 48, 20, 422, cat::FluxUnitsText, kYellow | kSmall, CAP(Label251)},
    {C(Label252), IN(GroupBox9), 8, 112, 100, 16, 282, "Kernverluste", 0},
    {C(Label248), IN(GroupBox9), 8, 130, 60, 18, 0, "", kWhite | kRight | kShowHint, CAP(Label252)},
    {C(Label254), IN(GroupBox9), 70, 131, 70, 16, 0, " mW/cm\u00b3", 0},
    {C(Label256), IN(GroupBox9), 160, 130, 60, 18, 0, "", kWhite | kRight | kShowHint, CAP(Label252)},
    {C(Label257), IN(GroupBox9), 222, 131, 20, 16, 0, " W", 0},
    {C(Label253), IN(GroupBox9), 300, 112, 160, 16, 283, "Temperaturanstieg", 0},
    {C(Label249), IN(GroupBox9), 300, 130, 50, 18, 0, "", kWhite | kRight, CAP(Label253)},
    {C(Label255), IN(GroupBox9), 352, 131, 30, 16, 0, " \u00b0C", 0},

    {C(GroupBox1), nullptr, 4, 316, 560, 62, 301, " Induktivit\u00e4t aus Windungszahl berechnen ", 0},
    {C(Edit2), IN(GroupBox1), 8, 28, 70, 22, 0, nullptr, kGreenInput, CAP(Label37)},
    {C(Label37), IN(GroupBox1), 82, 31, 12, 16, 0, "N", 0},
    {C(Label38), IN(GroupBox1), 96, 29, 64, 18, 0, "", kWhite | kRight, CAP(GroupBox1)},
    {C(Label39), IN(GroupBox1), 162, 30, 24, 16, 0, "\u00b5H", 0},
    {C(Label41), IN(GroupBox1), 189, 31, 34, 16, 0, "XL = ", 0},
    {C(Label40), IN(GroupBox1), 224, 29, 61, 18, 0, "", kWhite | kRight, CAP(Label41)},
    {C(Label18), IN(GroupBox1), 287, 29, 10, 18, 0, "", kLarge},
    {C(Label42), IN(GroupBox1), 287, 30, 14, 16, 0, "\u03a9", 0},

    {C(Label75), nullptr, 264, 386, 300, 16, 75, "Lieferant: AMIDON", kBlueBold | kRight},
};
// clang-format on

}  // namespace

#undef C
#undef IN
#undef CAP

// The control pointers are null until Build has run, so it has to stay the first step. The change
// handlers are attached after the two lists are filled, so that filling them cannot start a
// calculation through those handlers.
void TForm1::BuildIronPowderPage() {
    FormBuilder(this, TabSheet1).Build<IronPowderControls>(*this, kIronPowderPage);
    // The position of a name in its list is later used as the index into the catalog tables. The
    // lists must therefore keep the catalog order; sorting them or adding a heading entry would
    // pair a name with the data of another core.
    for (const char* size : cat::IronPowderSizeNames) ComboBox2->addItem(size);
    for (const char* mix : cat::IronPowderMixNames) ComboBox1->addItem(mix);
    // All ten inputs lead to the same pass, the unit lists included, because a new unit gives the
    // typed number another value. An input added to the page needs its handler here, or the
    // results stay as they were until another input changes.
    for (TEdit* e : {Edit1, Edit2, Edit3, Edit22}) e->OnChange = [this] { ComboBox1Change(); };
    for (TComboBox* c : {ComboBox2, ComboBox1, ComboBox9, ComboBox10, ComboBox22, ComboBox23})
        c->OnChange = [this] { ComboBox1Change(); };
    // The key goes on by reference, so the filter can alter it before the edit uses it. Edit22
    // shares the handler of Edit1.
    Edit1->OnKeyPress = [this](char32_t& k) { Edit1KeyPress(k); };
    Edit22->OnKeyPress = [this](char32_t& k) { Edit1KeyPress(k); };
    Edit2->OnKeyPress = [this](char32_t& k) { Edit2KeyPress(k); };
    Edit3->OnKeyPress = [this](char32_t& k) { Edit3KeyPress(k); };
}

void TForm1::Edit1KeyPress(char32_t& key) { FilterTypedKey(key); }
void TForm1::Edit2KeyPress(char32_t& key) { FilterTypedKey(key); }
void TForm1::Edit3KeyPress(char32_t& key) { FilterTypedKey(key); }

// Reads every input afresh and keeps nothing between calls, so any input may trigger it. The order
// of the steps matters: the turns feed wire and flux, the frequency feeds reactance, flux and
// loss, and the flux feeds the loss, which in turn gives power and temperature rise.
void TForm1::ComboBox1Change() {
    const int s = ComboBox2->ItemIndex();
    const int m = ComboBox1->ItemIndex();
    // These flags guard the catalog lookups written out below. Size alone covers cross-section,
    // volume and surface, mix alone covers loss data and colour code, and AL needs both because
    // its table is indexed by the pair.
    const bool size = s >= 0 && s < cat::kIronPowderSizes;
    const bool mix = m >= 0 && m < cat::kIronPowderMixes;

    // Dimensions
    const RingDimensions core = SizeDimensions(s, cat::IronPowderOuterDiameter,
                                               cat::IronPowderInnerDiameter, cat::IronPowderHeight);
    // Inch values come from their own catalog tables and serve the display only. The wire
    // calculation further down takes the metric core, so its input does not depend on how the
    // dimensions are shown.
    ShowDimensions({.od = Label9, .id = Label12, .h = Label15}, core,
                   SizeInches(s, cat::IronPowderOuterDiameterInch, cat::IronPowderInnerDiameterInch,
                              cat::IronPowderHeightInch));

    // AL, stored in µH per 100 turns, shown in nH/N², computed in H/N²
    const long double ALnH = (size && mix ? cat::IronPowderAL[s][m] : 0.0L) / 10.0L;
    // Small values get more decimals: 0.85 keeps two, 5.7 one and 135 none. The band is chosen
    // before rounding, so 99.96 still gets one decimal and reads 100.0. Without a complete
    // selection the value is 0 and falls into the first band.
    Label2->SetCaption(ToQ(ALnH < 1.0L     ? Str(ALnH, 5, 2)
                           : ALnH < 100.0L ? Str(ALnH, 5, 1)
                                           : Str(ALnH, 5, 0)));
    // With AL in H/N² the wanted inductance in henries divided by AL is the square of the turns.
    // For 5.7 nH/N² and 10 µH that is 1e-5 / 5.7e-9, about 1754, so roughly 42 turns.
    const long double AL = ALnH * 1e-9L;

    // Turns for the wanted inductance, wire length and largest wire diameter
    const Winding w = ShowTurns({.inductance = Edit1, .notice = Label33, .turns = Label36},
                                ReadIn(Edit1, ComboBox9, cat::InductanceUnitFactor), AL);
    // Has to follow ShowTurns, which supplies w.N for both the diameter and the length. The flux
    // step takes w.Nt instead, so a change to the winding must keep both fields filled.
    ShowWire({.diameter = Label29, .length = Label21, .lengthUnit = Label22},
             MaxWireDiameter(w.N, core.id), WireLengthCm(core, w.N), MetricLengthUnit::Written);

    // Frequency and the reactance of the wanted inductance
    const long double f = ReadIn(Edit3, ComboBox10, cat::FrequencyUnitFactor);
    // The reactance is 2π·f·L: 1 MHz and 10 µH give about 62.8 Ω. Prefix and ohm label start at
    // the same x in the table, and the display gets them as a pair.
    ReactanceDisplay({.value = Label24, .prefix = Label26, .ohm = Label25}, Reactance(f, w.L));

    // Flux
    const long double B = ShowFluxSteps({.maximum = {.label = Label222, .unit = ComboBox22},
                                         .voltage = Edit22,
                                         .flux = {.label = Label223, .unit = ComboBox23}},
                                        f, size ? cat::IronPowderCrossSection[s] : 0.0L, w.Nt,
                                        FluxWithoutMaximum::Compared);

    // Core loss, dissipated power, temperature rise
    const LossLabels results{.density = Label248, .power = Label256, .rise = Label249};
    // Kept in a variable of its own because a value of 0 also marks a mix without loss data, which
    // is tested after the results are shown. No selected mix gives 0 too and so takes the same
    // path.
    const long double a = mix ? cat::IronPowderLossA[m] : 0.0L;
    const CoreLoss loss =
        mix ? IronPowderCoreLoss(a, cat::IronPowderLossB[m], cat::IronPowderLossC[m],
                                 cat::IronPowderLossD[m], f, B)
            : CoreLoss{};
    // The total is added from the unrounded parts, while the hint rounds each part to two
    // decimals. Parts of 12.344 and 3.454 read 12.34 and 3.45 in the hint, although their sum is
    // 15.798 and not 15.79.
    ShowLossDensity(results, fp::Add(loss.hysteresis, loss.eddy));
    Label248->SetHint("|  hysteresis loss = " + LocaleNumber(RoundTo(loss.hysteresis, -2)) +
                      " mW/cm\u00b3 +  eddy-current loss = " +
                      LocaleNumber(RoundTo(loss.eddy, -2)) + " mW/cm\u00b3");
    const long double volume = size ? cat::IronPowderVolume[s] : 0.0L;
    // Power is loss density times core volume, worked out for each part and then added: 50 mW/cm³
    // in 3 cm³ is 150 mW, or 0.15 W. The surface goes along for the temperature rise.
    ShowHeating(
        results, volume,
        fp::Add(DissipatedPower(volume, loss.hysteresis), DissipatedPower(volume, loss.eddy)),
        size ? cat::IronPowderSurface[s] : 0.0L);
    // Must come after ShowLossDensity and ShowHeating, because it works on the same three labels
    // and they would overwrite it. The exact comparison holds, since a is either copied from the
    // table or the literal 0 and is not a computed value.
    if (a == 0.0L) ShowNoLossData(results);

    // Inductance from turns
    InductanceFromTurns(Edit2, AL, f, {.value = Label38, .unit = Label39},
                        {.value = Label40, .prefix = Label18, .ohm = Label42});

    // Mix data
    if (mix) {
        // The two labels are each 8 high and stand at 24 and 32, so they touch and form one
        // two-coloured patch. QColor::fromRgb ignores any alpha in the catalog value, so the
        // colours are opaque.
        Label27->SetColor(QColor::fromRgb(cat::IronPowderColourCode[m].upper));
        Label32->SetColor(QColor::fromRgb(cat::IronPowderColourCode[m].lower));
        // Range and permeability depend on the mix alone and are shown even when no size is
        // selected.
        Label6->SetCaption(cat::IronPowderFrequencyRange[m]);
        Label225->SetCaption(QString::number(cat::IronPowderPermeability[m]));
    }
}

}  // namespace pelmora
