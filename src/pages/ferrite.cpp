// The ferrite page: AMIDON FT cores. One pass computes every result of the
// page from its ten inputs, the flux, core loss and heating included.

#include "pages/ferrite.h"

#include "app/form1.h"  // a page is a slice of the main window
#include "catalog/ferrite.h"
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

// These three macros fill in the struct name, so a row of the table below names only the control.
// They are undefined after the table because their names are too short to leave standing.
#define C(name) PELMORA_CONTROL(FerriteControls, name)
// A row with IN sits inside a group box and counts its position from that box, as Qt does for
// child widgets: Edit18 at 8, 38 in GroupBox10 at 4, 160 lands at 12, 198 on the page. The row of
// the box stands before the rows that name it.
#define IN(name) PELMORA_PARENT(FerriteControls, name)
// CAP ties a field to the label that describes it. It may point forward in the table, as Label111
// does to Label115.
#define CAP(name) PELMORA_CAPTION(FerriteControls, name)

// clang-format off
constexpr ControlDef<FerriteControls> kFerritePage[] = {
    {C(ComboBox5), nullptr, 8, 10, 88, 22, 405, nullptr, kYellow},
    {C(Label164), nullptr, 100, 8, 10, 24, 0, "-", kLarge},
    {C(ComboBox6), nullptr, 114, 10, 90, 22, 406, nullptr, kYellow},
    {C(Label226), nullptr, 114, 38, 30, 14, 0, " \u00b5i = ", kSmall | kBlue},
    {C(Label227), nullptr, 146, 37, 40, 15, 0, "", kWhite | kSmall | kCentre, CAP(Label226)},
    {C(Label114), nullptr, 216, 4, 300, 16, 114, "Frequenzbereiche in MHz", 0},
    {C(Label111), nullptr, 216, 22, 104, 18, 0, "", kWhite | kCentre, CAP(Label115)},
    {C(Label112), nullptr, 326, 22, 104, 18, 0, "", kWhite | kCentre, CAP(Label116)},
    {C(Label113), nullptr, 436, 22, 104, 18, 0, "", kWhite | kCentre, CAP(Label117)},
    {C(Label115), nullptr, 216, 42, 104, 16, 115, "Resonanz", kCentre},
    {C(Label116), nullptr, 326, 42, 104, 16, 116, "Breitband", kCentre},
    {C(Label117), nullptr, 436, 42, 104, 16, 117, "Drossel", kCentre},

    {C(Label124), nullptr, 8, 70, 24, 16, 124, "Da", 0},
    {C(Label118), nullptr, 34, 68, 50, 18, 0, "", kWhite | kCentre, CAP(Label124)},
    {C(Label127), nullptr, 86, 70, 30, 16, 0, " mm", 0},
    {C(Label125), nullptr, 124, 70, 24, 16, 125, "Di", 0},
    {C(Label119), nullptr, 150, 68, 50, 18, 0, "", kWhite | kCentre, CAP(Label125)},
    {C(Label128), nullptr, 202, 70, 30, 16, 0, " mm", 0},
    {C(Label126), nullptr, 240, 70, 12, 16, 0, "h", 0},
    {C(Label120), nullptr, 256, 68, 50, 18, 0, "", kWhite | kCentre, CAP(Label126)},
    {C(Label129), nullptr, 308, 70, 30, 16, 0, " mm", 0},
    {C(Label130), nullptr, 352, 70, 36, 16, 0, "AL =", kBlue},
    {C(Label121), nullptr, 390, 68, 52, 18, 0, "", kWhite | kRight, CAP(Label130)},
    {C(Label131), nullptr, 444, 70, 100, 16, 0, " mH/(1000 N)\u00b2", 0},
    {C(Label122), nullptr, 348, 90, 216, 18, 122, "Dieser Typ ist nicht verf\u00fcgbar!", kNotice},

    {C(Label133), nullptr, 8, 112, 100, 16, 133, "Induktivit\u00e4t", 0},
    {C(Edit17), nullptr, 8, 130, 84, 22, 0, nullptr, kLime, CAP(Label133)},
    {C(ComboBox12), nullptr, 96, 130, 52, 22, 0, cat::InductanceUnitsText, kYellow, CAP(Label133)},
    {C(Label134), nullptr, 160, 112, 100, 16, 134, "Windungszahl", 0},
    {C(Label123), nullptr, 160, 132, 70, 18, 0, "", kWhite | kCentre, CAP(Label134)},
    {C(Label137), nullptr, 270, 112, 100, 16, 137, "Drahtl\u00e4nge", kShowHint},
    {C(Label135), nullptr, 270, 132, 56, 18, 0, "", kWhite | kRight, CAP(Label137)},
    {C(Label139), nullptr, 328, 133, 30, 16, 0, " cm", 0},
    {C(Label138), nullptr, 400, 112, 120, 16, 138, "max. D (Draht)", kShowHint},
    {C(Label242), nullptr, 400, 133, 16, 16, 0, "# ", 0},
    {C(Label136), nullptr, 418, 132, 60, 18, 0, "", kWhite | kCentre, CAP(Label138)},
    {C(Label140), nullptr, 480, 133, 40, 16, 0, " mm", 0},

    {C(GroupBox10), nullptr, 4, 160, 560, 156, 310, " Anwendung ", 0},
    {C(Label142), IN(GroupBox10), 8, 20, 90, 16, 34, "Frequenz", 0},
    {C(Edit18), IN(GroupBox10), 8, 38, 84, 22, 0, nullptr, kLime, CAP(Label142)},
    {C(ComboBox13), IN(GroupBox10), 96, 38, 56, 22, 0, cat::FrequencyUnitsText, kYellow, CAP(Label142)},
    {C(Label144), IN(GroupBox10), 160, 41, 20, 16, 0, "=>", 0},
    {C(Label145), IN(GroupBox10), 222, 41, 36, 16, 0, "XL = ", 0},
    {C(Label141), IN(GroupBox10), 260, 39, 61, 18, 0, "", kWhite | kRight, CAP(Label145)},
    {C(Label132), IN(GroupBox10), 323, 39, 10, 18, 0, "", kLarge},
    {C(Label146), IN(GroupBox10), 323, 40, 14, 16, 0, "\u03a9", 0},
    {C(Label262), IN(GroupBox10), 8, 66, 90, 16, 280, "Spannung", 0},
    {C(Edit28), IN(GroupBox10), 8, 84, 84, 22, 0, nullptr, kLime, CAP(Label262)},
    {C(Label263), IN(GroupBox10), 96, 87, 12, 16, 0, "V", 0},
    {C(Label258), IN(GroupBox10), 400, 16, 90, 16, 221, "max. Flux", kShowHint},
    {C(Label259), IN(GroupBox10), 400, 34, 56, 18, 0, "", kWhite | kRight, CAP(Label258)},
    {C(ComboBox24), IN(GroupBox10), 460, 33, 48, 20, 422, cat::FluxUnitsText, kYellow | kSmall, CAP(Label258)},
    {C(Label260), IN(GroupBox10), 400, 60, 90, 16, 0, "Flux", 0},
    {C(Label261), IN(GroupBox10), 400, 78, 56, 18, 0, "", kWhite | kRight, CAP(Label260)},
    {C(ComboBox25), IN(GroupBox10), 460, 77, 48, 20, 422, cat::FluxUnitsText, kYellow | kSmall, CAP(Label260)},
    {C(Label264), IN(GroupBox10), 8, 112, 100, 16, 282, "Kernverluste", 0},
    {C(Label265), IN(GroupBox10), 8, 130, 60, 18, 0, "", kWhite | kRight, CAP(Label264)},
    {C(Label266), IN(GroupBox10), 70, 131, 70, 16, 0, " mW/cm\u00b3", 0},
    {C(Label267), IN(GroupBox10), 160, 130, 60, 18, 0, "", kWhite | kRight, CAP(Label264)},
    {C(Label268), IN(GroupBox10), 222, 131, 20, 16, 0, " W", 0},
    {C(Label269), IN(GroupBox10), 300, 112, 160, 16, 283, "Temperaturanstieg", 0},
    {C(Label270), IN(GroupBox10), 300, 130, 50, 18, 0, "", kWhite | kRight, CAP(Label269)},
    {C(Label271), IN(GroupBox10), 352, 131, 30, 16, 0, " \u00b0C", 0},

    {C(GroupBox6), nullptr, 4, 322, 560, 62, 306, " Induktivit\u00e4t aus Windungszahl berechnen ", 0},
    {C(Edit19), IN(GroupBox6), 8, 28, 70, 22, 0, nullptr, kGreenInput, CAP(Label149)},
    {C(Label149), IN(GroupBox6), 82, 31, 12, 16, 0, "N", 0},
    {C(Label147), IN(GroupBox6), 96, 29, 64, 18, 0, "", kWhite | kRight, CAP(GroupBox6)},
    {C(Label150), IN(GroupBox6), 162, 30, 24, 16, 0, "\u00b5H", 0},
    {C(Label152), IN(GroupBox6), 189, 31, 34, 16, 0, "XL = ", 0},
    {C(Label148), IN(GroupBox6), 224, 29, 61, 18, 0, "", kWhite | kRight, CAP(Label152)},
    {C(Label143), IN(GroupBox6), 287, 29, 10, 18, 0, "", kLarge},
    {C(Label151), IN(GroupBox6), 287, 30, 14, 16, 0, "\u03a9", 0},

    {C(Label76), nullptr, 264, 390, 300, 16, 76, "Lieferant: AMIDON", kBlueBold | kRight},
};
// clang-format on

#undef C
#undef IN
#undef CAP

// ComboBox5Change fills the bands with a loop that runs to the catalogue's count. A larger count
// there would write past the array, a smaller one would leave bands at zero, so a mismatch stops
// the build.
static_assert(std::tuple_size_v<FerriteLossBands> == cat::kFerriteLossBands);

}  // namespace

// Build has to come first, since the control pointers are null until then and every later line
// uses them. The handlers are attached after the lists are filled, so adding items starts no pass
// through them.
void TForm1::BuildFerritePage() {
    FormBuilder(this, TabSheet2).Build<FerriteControls>(*this, kFerritePage);
    // The position in the list is the row in the catalogue: ComboBox5Change uses the item index
    // directly as s. Sorting the list or putting a placeholder on top would show one size with the
    // data of another.
    for (const char* size : cat::FerriteSizeNames) ComboBox5->addItem(size);
    // The same holds for the materials, whose index m picks the AL column, the permeability, the
    // frequency ranges and the loss coefficients. The third entry, for example, reads
    // FerriteAL[s][2].
    for (const char* material : cat::FerriteMaterialNames) ComboBox6->addItem(material);
    // Unlike the rows, the keyboard visits the turns group before the
    // inductance unit, and the application group last.
    QWidget* order[] = {ComboBox5, ComboBox6,  Edit17,     Edit19,     ComboBox12,
                        Edit18,    ComboBox13, ComboBox24, ComboBox25, Edit28};
    // Each call places one control directly after its predecessor, so the pairs must be linked
    // from front to back. The ten entries make nine calls, hence the start at 1.
    for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
    // Every input reruns the whole pass, because the results build on each other: another
    // inductance changes the turns, these the flux, and the flux the loss and the heating.
    for (TEdit* e : {Edit17, Edit19, Edit18, Edit28}) e->OnChange = [this] { ComboBox5Change(); };
    // The unit lists belong here too, since the same typed number means another value under
    // another unit.
    for (TComboBox* c : {ComboBox5, ComboBox6, ComboBox12, ComboBox13, ComboBox24, ComboBox25})
        c->OnChange = [this] { ComboBox5Change(); };
    // The key travels by reference through the lambda and the method, so that a change made by
    // FilterTypedKey reaches the caller. A copy at either step would lose it.
    Edit17->OnKeyPress = [this](char32_t& k) { Edit17KeyPress(k); };
    Edit18->OnKeyPress = [this](char32_t& k) { Edit18KeyPress(k); };
    Edit19->OnKeyPress = [this](char32_t& k) { Edit19KeyPress(k); };
    Edit28->OnKeyPress = [this](char32_t& k) { Edit28KeyPress(k); };
}

// The filter is given a single key and not the text around it, so it cannot tell whether the whole
// field reads as a number. That is left to the reads in ComboBox5Change.
void TForm1::Edit17KeyPress(char32_t& key) { FilterTypedKey(key); }
void TForm1::Edit18KeyPress(char32_t& key) { FilterTypedKey(key); }
void TForm1::Edit19KeyPress(char32_t& key) { FilterTypedKey(key); }
void TForm1::Edit28KeyPress(char32_t& key) { FilterTypedKey(key); }

// The pass runs from the choice of core over AL, turns, wire and reactance to flux, loss and
// heating, and ends with the separate turns group. A voltage that is not a number ends it inside
// ShowFluxSteps; the loss, the heating and the turns group then keep what the previous pass wrote.
// Moving a block across a read therefore changes what stays on the page.
void TForm1::ComboBox5Change() {
    const int s = ComboBox5->ItemIndex();
    const int m = ComboBox6->ItemIndex();
    // Size and material are checked apart, so that half a choice shows what it can: a size alone
    // gives its dimensions, a material alone its ranges and µi. An index of -1 fails both tests
    // and never reaches a table.
    const bool size = s >= 0 && s < cat::kFerriteSizes;
    const bool material = m >= 0 && m < cat::kFerriteMaterials;

    // Frequency ranges of the material, before anything else
    Label111->SetCaption(material ? cat::FerriteResonantRange[m] : "");
    // An empty text clears the entry of the previous material. No input has been read yet, so a
    // failing read cannot leave old ranges beside a new material.
    Label112->SetCaption(material ? cat::FerriteBroadbandRange[m] : "");
    Label113->SetCaption(material ? cat::FerriteChokeRange[m] : "");

    // Dimensions
    const RingDimensions core =
        SizeDimensions(s, cat::FerriteOuterDiameter, cat::FerriteInnerDiameter, cat::FerriteHeight);
    // The inch texts serve the display only. The calculations below take the millimetres in core,
    // so switching the display system does not alter the turns or the loss.
    ShowDimensions({.od = Label118, .id = Label119, .h = Label120}, core,
                   SizeInches(s, cat::FerriteOuterDiameterInch, cat::FerriteInnerDiameterInch,
                              cat::FerriteHeightInch));

    // AL, stored and shown in nH/N² (the page's mH per 1000 turns squared),
    // computed in H/N²
    const long double ALnH = size && material ? cat::FerriteAL[s][m] : 0.0L;
    // Without a material the field goes empty instead of showing a permeability of 0.
    Label227->SetCaption(material ? QString::number(cat::FerritePermeability[m]) : QString());
    // Small values keep one decimal and larger ones none: 79.5 stays 79.5, while 420 shows without
    // a decimal. The unrounded value decides, so 99.96 still takes the first form and reads 100.0.
    Label121->SetCaption(ToQ(ALnH < 100.0L ? Str(ALnH, 5, 1) : Str(ALnH, 5, 0)));
    // An ALnH of 1000 gives 1e-6 H/N², and 1 mH then needs the root of 1e-3 / 1e-6, about 31.6
    // turns. A combination with 0 in the table stays 0, which ShowTurns takes as a core that is
    // not made.
    const long double AL = ALnH * 1e-9L;

    // Turns for the wanted inductance, wire length and largest wire diameter
    const Winding w = ShowTurns({.inductance = Edit17, .notice = Label122, .turns = Label123},
                                ReadIn(Edit17, ComboBox12, cat::InductanceUnitFactor), AL);
    // The wire is worked out from the rounded turns w.N, the flux further down from the unrounded
    // w.Nt.
    ShowWire({.diameter = Label136, .length = Label135, .lengthUnit = Label139},
             MaxWireDiameter(w.N, core.id), WireLengthCm(core, w.N), MetricLengthUnit::Kept);

    // Frequency and the reactance of the wanted inductance
    const long double f = ReadIn(Edit18, ComboBox13, cat::FrequencyUnitFactor);
    // The inductance comes from the winding and not from a second read of Edit17. On a core that
    // is not made w.L is 0, so the typed value gives no reactance there.
    ReactanceDisplay({.value = Label141, .prefix = Label132, .ohm = Label146}, Reactance(f, w.L));

    // Flux: "xxx" wherever the maximum is, but the computed flux still
    // drives the loss
    const long double B = ShowFluxSteps({.maximum = {.label = Label259, .unit = ComboBox24},
                                         .voltage = Edit28,
                                         .flux = {.label = Label261, .unit = ComboBox25}},
                                        f, size ? cat::FerriteCrossSection[s] : 0.0L, w.Nt,
                                        FluxWithoutMaximum::Hidden);

    // Core loss, dissipated power, temperature rise
    const LossLabels results{.density = Label265, .power = Label267, .rise = Label270};
    // The braces set all coefficients to zero. Without a material they stay so, and the test on
    // the first band below then catches that case as well.
    FerriteLossBands bands{};
    if (material)
        for (int b = 0; b < cat::kFerriteLossBands; ++b)
            bands[b] = {cat::FerriteLossK[b][m], cat::FerriteLossFrequencyExponent[b][m],
                        cat::FerriteLossFluxExponent[b][m]};
    // B is in gauss and comes from ShowFluxSteps, so the loss can only follow the flux block. It
    // is 0 where no flux was computed.
    const long double P = FerriteCoreLoss(bands, f, B);
    ShowLossDensity(results, P);
    // The volume turns a density into a power: 200 mW/cm³ in 5 cm³ make 1 W. Without a size it is
    // 0.
    const long double volume = size ? cat::FerriteVolume[s] : 0.0L;
    ShowHeating(results, volume, DissipatedPower(volume, P), FerriteSurfaceArea(core));
    // This must stay behind ShowHeating. It replaces only the three texts, so the hints with
    // volume and surface are already up to date for the chosen core. The first band stands for the
    // whole material: one with loss data needs a k other than 0 there. The exact comparison holds
    // because k is copied from the table and not computed.
    if (bands[0].k == 0.0L) ShowNoLossData(results);

    // Inductance from turns
    InductanceFromTurns(Edit19, AL, f, {.value = Label147, .unit = Label150},
                        {.value = Label148, .prefix = Label143, .ohm = Label151});
}

}  // namespace pelmora
