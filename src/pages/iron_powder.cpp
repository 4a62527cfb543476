// The iron-powder page: AMIDON T cores. One pass computes every result of
// the page from its ten inputs.

#include <QColor>

#include "app/form1.h"
#include "app/globals.h"
#include "catalog/iron_powder.h"
#include "catalog/unit_factors.h"
#include "pages/core_page.h"
#include "platform/form_builder.h"
#include "platform/locale.h"
#include "services/calc_error.h"
#include "services/measure.h"
#include "services/number_entry.h"
#include "services/text_format.h"

namespace pelmora {

using namespace platform;
namespace cat = catalog;

namespace {

// clang-format off
constexpr ControlDef kIronPowderPage[] = {
    {Ctl::Combo, "ComboBox2", "TabSheet1", 8, 10, 72, 22, 402, nullptr, kYellow},
    {Ctl::Label, "Label1", "TabSheet1", 84, 8, 10, 24, 0, "-", kLarge},
    {Ctl::Combo, "ComboBox1", "TabSheet1", 98, 10, 52, 22, 401, nullptr, kYellow},
    {Ctl::Label, "Label224", "TabSheet1", 98, 36, 30, 14, 0, " \u00b5i = ", kSmall},
    {Ctl::Label, "Label225", "TabSheet1", 130, 35, 24, 15, 0, "", kWhite | kSmall | kCentre},
    {Ctl::Label, "Label165", "TabSheet1", 168, 6, 40, 16, 165, "Farbe", 0},
    {Ctl::Label, "Label27", "TabSheet1", 178, 24, 16, 8, 0, "", kFixed},
    {Ctl::Label, "Label32", "TabSheet1", 178, 32, 16, 8, 0, "", kFixed},
    {Ctl::Label, "Label5", "TabSheet1", 236, 6, 120, 16, 5, "Frequenzbereich", 0},
    {Ctl::Label, "Label6", "TabSheet1", 236, 24, 84, 18, 0, "", kWhite | kCentre},
    {Ctl::Label, "Label7", "TabSheet1", 324, 25, 30, 16, 0, "MHz", 0},
    {Ctl::Label, "Label4", "TabSheet1", 392, 25, 36, 16, 0, "AL =", kBlue},
    {Ctl::Label, "Label2", "TabSheet1", 430, 24, 52, 18, 0, "", kWhite | kRight},
    {Ctl::Label, "Label3", "TabSheet1", 484, 25, 60, 16, 0, " nH/N\u00b2", 0},

    {Ctl::Label, "Label8", "TabSheet1", 8, 66, 24, 16, 8, "Da", 0},
    {Ctl::Label, "Label9", "TabSheet1", 34, 64, 50, 18, 0, "", kWhite | kCentre},
    {Ctl::Label, "Label10", "TabSheet1", 86, 66, 30, 16, 0, " mm", 0},
    {Ctl::Label, "Label11", "TabSheet1", 124, 66, 24, 16, 11, "Di", 0},
    {Ctl::Label, "Label12", "TabSheet1", 150, 64, 50, 18, 0, "", kWhite | kCentre},
    {Ctl::Label, "Label13", "TabSheet1", 202, 66, 30, 16, 0, " mm", 0},
    {Ctl::Label, "Label14", "TabSheet1", 240, 66, 12, 16, 0, "h", 0},
    {Ctl::Label, "Label15", "TabSheet1", 256, 64, 50, 18, 0, "", kWhite | kCentre},
    {Ctl::Label, "Label16", "TabSheet1", 308, 66, 30, 16, 0, " mm", 0},
    {Ctl::Label, "Label33", "TabSheet1", 360, 50, 200, 44, 33, "Dieser Typ ist nicht verf\u00fcgbar!", kNotice},

    {Ctl::Label, "Label17", "TabSheet1", 8, 104, 100, 16, 17, "Induktivit\u00e4t", 0},
    {Ctl::Edit, "Edit1", "TabSheet1", 8, 122, 84, 22, 0, nullptr, kLime},
    {Ctl::Combo, "ComboBox9", "TabSheet1", 96, 122, 52, 22, 0, "nH\n\u00b5H\nmH\nH", kYellow},
    {Ctl::Label, "Label19", "TabSheet1", 160, 104, 100, 16, 19, "Windungszahl", 0},
    {Ctl::Label, "Label36", "TabSheet1", 160, 124, 70, 18, 0, "", kWhite | kCentre},
    {Ctl::Label, "Label20", "TabSheet1", 270, 104, 100, 16, 20, "Drahtl\u00e4nge", kShowHint},
    {Ctl::Label, "Label21", "TabSheet1", 270, 124, 56, 18, 0, "", kWhite | kRight},
    {Ctl::Label, "Label22", "TabSheet1", 328, 125, 30, 16, 0, " cm", 0},
    {Ctl::Label, "Label28", "TabSheet1", 400, 104, 120, 16, 28, "max. D (Draht)", kShowHint},
    {Ctl::Label, "Label240", "TabSheet1", 400, 125, 16, 16, 0, "# ", 0},
    {Ctl::Label, "Label29", "TabSheet1", 418, 124, 60, 18, 0, "", kWhite | kCentre},
    {Ctl::Label, "Label30", "TabSheet1", 480, 125, 40, 16, 0, " mm", 0},

    {Ctl::Group, "GroupBox9", "TabSheet1", 4, 152, 560, 156, 310, " Anwendung ", 0},
    {Ctl::Label, "Label34", "GroupBox9", 8, 20, 90, 16, 34, "Frequenz", 0},
    {Ctl::Edit, "Edit3", "GroupBox9", 8, 38, 84, 22, 0, nullptr, kLime},
    {Ctl::Combo, "ComboBox10", "GroupBox9", 96, 38, 56, 22, 0, "Hz\nkHz\nMHz\nGHz", kYellow},
    {Ctl::Label, "Label35", "GroupBox9", 160, 41, 20, 16, 0, "=>", 0},
    {Ctl::Label, "Label23", "GroupBox9", 222, 41, 36, 16, 0, "XL =", 0},
    {Ctl::Label, "Label24", "GroupBox9", 260, 39, 61, 18, 0, "", kWhite | kRight},
    {Ctl::Label, "Label26", "GroupBox9", 323, 39, 10, 18, 0, "", kLarge},
    {Ctl::Label, "Label25", "GroupBox9", 323, 40, 14, 16, 0, "\u03a9", 0},
    {Ctl::Label, "Label250", "GroupBox9", 8, 66, 90, 16, 280, "Spannung", 0},
    {Ctl::Edit, "Edit22", "GroupBox9", 8, 84, 84, 22, 0, nullptr, kLime},
    {Ctl::Label, "Label247", "GroupBox9", 96, 87, 12, 16, 0, "V", 0},
    {Ctl::Label, "Label221", "GroupBox9", 400, 16, 90, 16, 221, "max. Flux", kShowHint},
    {Ctl::Label, "Label222", "GroupBox9", 400, 34, 56, 18, 0, "", kWhite | kRight},
    {Ctl::Combo, "ComboBox22", "GroupBox9", 460, 33, 48, 20, 422, "G\nmT", kYellow | kSmall},
    {Ctl::Label, "Label251", "GroupBox9", 400, 60, 90, 16, 0, "Flux", 0},
    {Ctl::Label, "Label223", "GroupBox9", 400, 78, 56, 18, 0, "", kWhite | kRight},
    {Ctl::Combo, "ComboBox23", "GroupBox9", 460, 77, 48, 20, 422, "G\nmT", kYellow | kSmall},
    {Ctl::Label, "Label252", "GroupBox9", 8, 112, 100, 16, 282, "Kernverluste", 0},
    {Ctl::Label, "Label248", "GroupBox9", 8, 130, 60, 18, 0, "", kWhite | kRight | kShowHint},
    {Ctl::Label, "Label254", "GroupBox9", 70, 131, 70, 16, 0, " mW/cm\u00b3", 0},
    {Ctl::Label, "Label256", "GroupBox9", 160, 130, 60, 18, 0, "", kWhite | kRight | kShowHint},
    {Ctl::Label, "Label257", "GroupBox9", 222, 131, 20, 16, 0, " W", 0},
    {Ctl::Label, "Label253", "GroupBox9", 300, 112, 160, 16, 283, "Temperaturanstieg", 0},
    {Ctl::Label, "Label249", "GroupBox9", 300, 130, 50, 18, 0, "", kWhite | kRight},
    {Ctl::Label, "Label255", "GroupBox9", 352, 131, 30, 16, 0, " \u00b0C", 0},

    {Ctl::Group, "GroupBox1", "TabSheet1", 4, 316, 560, 62, 301, " Induktivit\u00e4t aus Windungszahl berechnen ", 0},
    {Ctl::Edit, "Edit2", "GroupBox1", 8, 28, 70, 22, 0, nullptr, kGreenInput},
    {Ctl::Label, "Label37", "GroupBox1", 82, 31, 12, 16, 0, "N", 0},
    {Ctl::Label, "Label38", "GroupBox1", 96, 29, 64, 18, 0, "", kWhite | kRight},
    {Ctl::Label, "Label39", "GroupBox1", 162, 30, 24, 16, 0, "\u00b5H", 0},
    {Ctl::Label, "Label41", "GroupBox1", 189, 31, 34, 16, 0, "XL = ", 0},
    {Ctl::Label, "Label40", "GroupBox1", 224, 29, 61, 18, 0, "", kWhite | kRight},
    {Ctl::Label, "Label18", "GroupBox1", 287, 29, 10, 18, 0, "", kLarge},
    {Ctl::Label, "Label42", "GroupBox1", 287, 30, 14, 16, 0, "\u03a9", 0},

    {Ctl::Label, "Label75", "TabSheet1", 264, 386, 300, 16, 75, "Lieferant: AMIDON", kBlueBold | kRight},
};
// clang-format on

}  // namespace

void TForm1::BuildIronPowderPage() {
    FormBuilder builder(this);
    builder.AddParent("TabSheet1", TabSheet1);
    builder.Build(kIronPowderPage);
    PELMORA_IRON_POWDER_CONTROLS(PELMORA_BIND)
    for (const char* size : cat::IronPowderSizeNames) ComboBox2->addItem(size);
    for (const char* mix : cat::IronPowderMixNames) ComboBox1->addItem(mix);
    for (TEdit* e : {Edit1, Edit2, Edit3, Edit22}) e->OnChange = [this] { ComboBox1Change(); };
    for (TComboBox* c : {ComboBox2, ComboBox1, ComboBox9, ComboBox10, ComboBox22, ComboBox23})
        c->OnChange = [this] { ComboBox1Change(); };
    Edit1->OnKeyPress = [this](char32_t& k) { Edit1KeyPress(k); };
    Edit22->OnKeyPress = [this](char32_t& k) { Edit1KeyPress(k); };
    Edit2->OnKeyPress = [this](char32_t& k) { Edit2KeyPress(k); };
    Edit3->OnKeyPress = [this](char32_t& k) { Edit3KeyPress(k); };
}

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

void TForm1::Edit1KeyPress(char32_t& key) { FilterDecimalKey(key, DecimalSep.toStdString()); }
void TForm1::Edit2KeyPress(char32_t& key) { FilterDecimalKey(key, DecimalSep.toStdString()); }
void TForm1::Edit3KeyPress(char32_t& key) { FilterDecimalKey(key, DecimalSep.toStdString()); }

void TForm1::ComboBox1Change() {
    using pages::Read;
    const int s = ComboBox2->ItemIndex();
    const int m = ComboBox1->ItemIndex();
    const bool size = s >= 0 && s < cat::kIronPowderSizes;
    const bool mix = m >= 0 && m < cat::kIronPowderMixes;

    // Dimensions
    const long double OD = size ? cat::IronPowderOuterDiameter[s] : 0.0L;
    const long double ID = size ? cat::IronPowderInnerDiameter[s] : 0.0L;
    const long double h = size ? cat::IronPowderHeight[s] : 0.0L;
    if (ImperialUnits) {
        Label9->SetCaption(size ? cat::IronPowderOuterDiameterInch[s] : "0.000");
        Label12->SetCaption(size ? cat::IronPowderInnerDiameterInch[s] : "0.000");
        Label15->SetCaption(size ? cat::IronPowderHeightInch[s] : "0.000");
    } else {
        Label9->SetCaption(Q(Str(OD, 4, 2)));
        Label12->SetCaption(Q(Str(ID, 4, 2)));
        Label15->SetCaption(Q(Str(h, 4, 2)));
    }

    // AL, stored in µH per 100 turns, shown in nH/N²
    long double AL = size && mix ? cat::IronPowderAL[s][m] : 0.0L;
    AL = AL / 10.0L;
    Label2->SetCaption(Q(AL < 1.0L ? Str(AL, 5, 2) : AL < 100.0L ? Str(AL, 5, 1) : Str(AL, 5, 0)));
    AL = AL * 1e-9L;

    // Turns for the wanted inductance
    long double L = fp::Mul(Read(Edit1), cat::FactorAt(cat::InductanceUnitFactor, ComboBox9->ItemIndex()));
    long double Nt = 0.0L;
    int N = 0;
    if (AL == 0.0L) {
        pages::NotAvailableNotice(Label33, Edit1, true);
        L = 0.0L;
    } else {
        // The input is enabled before the root, so that a negative inductance
        // can still be corrected.
        pages::NotAvailableNotice(Label33, Edit1, false);
        Nt = fp::Sqrt(fp::Div(L, AL));
        N = fp::Trunc32(fp::Add(Nt, 0.5L));
    }
    Label36->SetCaption(QString::number(N));

    // Largest wire diameter and wire length in whole centimetres
    const long double dmax = MaxWireDiameter(N, ID);
    long double wl = fp::Div(fp::Mul(2.0L * h + (OD - ID), N), 10.0L);
    wl = static_cast<long double>(fp::Trunc(wl + 0.99L));
    Label29->SetCaption(Q(ImperialUnits ? DiameterToAWG(dmax) : Str(dmax, 3, 2)));
    Label22->SetCaption(" cm");
    if (ImperialUnits) Label22->SetCaption(Q(FormatImperialLengthUnit(wl * 10.0L)));
    Label21->SetCaption(Q(ImperialUnits ? FormatImperialLength(wl * 10.0L) : Str(wl, 3, 0)));

    // Frequency and the reactance of the wanted inductance
    const long double f =
        fp::Mul(Read(Edit3), cat::FactorAt(cat::FrequencyUnitFactor, ComboBox10->ItemIndex()));
    pages::ReactanceDisplay(Label24, Label26, Label25, fp::Mul(fp::Mul(pages::kTwoPi, f), L));

    // Flux
    const pages::MaxFlux maxFlux = pages::RecommendedMaxFlux(f, ComboBox22->ItemIndex());
    Label222->SetCaption(maxFlux.text);
    const long double V = Read(Edit22);
    const long double fMHz = f / 1000000.0L;
    long double B = 0.0L;
    long double Bs = 0.0L;
    QString fluxText = QStringLiteral("xxx");
    if (f > 0.0L && Nt > 0.0L) {
        const long double Ae = size ? cat::IronPowderCrossSection[s] : 0.0L;
        B = fp::Div(fp::Mul(V, 100.0L), fp::Mul(fp::Mul(fp::Mul(Ae, 4.44L), fMHz), Nt));
        if (ComboBox23->ItemIndex() == 1) {
            Bs = B / 10.0L;
            fluxText = Q(Str(Bs, 3, 1));
        } else {
            Bs = B;
            fluxText = Q(Str(Bs, 3, 0));
        }
    }
    pages::FluxColour(Label223, ComboBox23->ItemIndex(), Bs, ComboBox22->ItemIndex(), maxFlux.value);
    Label223->SetCaption(fluxText);

    // Core loss, dissipated power, temperature rise
    const std::string sepText = platform::NumberDecimalSeparator().toStdString();
    auto G = [&sepText](long double x) { return Q(FloatToStr(x, sepText)); };
    const long double a = mix ? cat::IronPowderLossA[m] : 0.0L;
    const long double b = mix ? cat::IronPowderLossB[m] : 0.0L;
    const long double c = mix ? cat::IronPowderLossC[m] : 0.0L;
    const long double d = mix ? cat::IronPowderLossD[m] : 0.0L;
    long double Ph = 0.0L;
    if (B > 0.0L && a != 0.0L)
        Ph = fp::Div(f, fp::Add(fp::Add(fp::Div(a, Power(B, 3.0L)), fp::Div(b, Power(B, 2.3L))),
                                fp::Div(c, Power(B, 1.65L))));
    const long double Pe = fp::Mul(fp::Mul(fp::Mul(fp::Mul(d, f), f), B), B);
    const long double P = fp::Add(Ph, Pe);
    Label248->SetCaption(G(RoundTo(P, 0)));
    Label248->SetHint("|  hysteresis loss = " + G(RoundTo(Ph, -2)) +
                      " mW/cm\u00b3 +  eddy-current loss = " + G(RoundTo(Pe, -2)) +
                      " mW/cm\u00b3");
    const long double volume = size ? cat::IronPowderVolume[s] : 0.0L;
    Label256->SetHint("|  volume = " + G(volume) + " cm\u00b3");
    const long double PW = fp::Add(fp::Div(fp::Mul(volume, Ph), 1000.0L),
                                   fp::Div(fp::Mul(volume, Pe), 1000.0L));
    Label256->SetCaption(G(RoundTo(PW, -2)));
    const long double As = size ? cat::IronPowderSurface[s] : 0.0L;
    pages::ShowTemperatureRise(Label249, pages::TemperatureRise(PW, As));
    Label249->SetHint("|  surface area = " + G(RoundTo(As, -2)) + " cm\u00b2");
    if (a == 0.0L) {
        Label248->SetCaption("xxx");
        Label256->SetCaption("xxx");
        Label249->SetCaption("xxx");
    }

    // Inductance from turns
    pages::InductanceFromTurns(Edit2, AL, f, Label38, Label39, Label40, Label18, Label42);

    // Mix data
    if (mix) {
        Label27->SetColor(QColor::fromRgb(cat::IronPowderColourCode[m].upper));
        Label32->SetColor(QColor::fromRgb(cat::IronPowderColourCode[m].lower));
        Label6->SetCaption(cat::IronPowderFrequencyRange[m]);
        Label225->SetCaption(QString::number(cat::IronPowderPermeability[m]));
    }
}

}  // namespace pelmora
