// The page of ring cores of unknown material: AL value and dimensions are
// typed (or taken over from the AL and permeability window) instead of being
// looked up. One pass computes every result of the page from its inputs.

#include "pages/unknown_core.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>

#include "app/form1.h"  // a page is a slice of the main window
#include "catalog/unit_factors.h"
#include "pages/core_page.h"
#include "platform/form_builder.h"
#include "services/measure.h"
#include "shared/globals.h"
#include "tools/form3.h"

namespace pelmora {

using namespace platform;
using namespace pages;
namespace cat = catalog;

namespace {

#define C(name) PELMORA_CONTROL(UnknownCoreControls, name)
#define IN(name) PELMORA_PARENT(UnknownCoreControls, name)
#define CAP(name) PELMORA_CAPTION(UnknownCoreControls, name)

// Rows in the page's tab order: the inputs of the two upper rows, the
// inductance-from-turns group, the two copy buttons, then the application
// group.
// clang-format off
constexpr ControlDef<UnknownCoreControls> kUnknownCorePage[] = {
    {C(Label51), nullptr, 8, 8, 100, 16, 51, "Induktivit\u00e4t", 0},
    {C(Edit4), nullptr, 8, 26, 84, 22, 0, nullptr, kLime, CAP(Label51)},
    {C(ComboBox8), nullptr, 96, 26, 52, 22, 0, cat::InductanceUnitsText, kYellow, CAP(Label51)},
    {C(Label168), nullptr, 170, 8, 100, 16, 168, "Al-Wert", 0},
    {C(Edit20), nullptr, 170, 26, 84, 22, 470, nullptr, kLime | kShowHint, CAP(Label168)},
    {C(ComboBox7), nullptr, 258, 26, 118, 22, 407,
     "nH/N\u00b2\n\u00b5H/(100 N)\u00b2\n\u00b5H/(1000 N)\u00b2\nmH/(1000 N)\u00b2",
     kYellow | kShowHint, CAP(Label168)},
    {C(Label160), nullptr, 388, 29, 20, 16, 0, "=>", 0},
    {C(Label54), nullptr, 420, 8, 100, 16, 54, "Windungszahl", 0},
    {C(Label49), nullptr, 420, 28, 70, 18, 0, "", kWhite | kCentre, CAP(Label54)},

    {C(Label48), nullptr, 8, 96, 40, 16, 48, "Da", 0},
    {C(Edit6), nullptr, 8, 114, 60, 22, 0, nullptr, kLime, CAP(Label48)},
    {C(Label157), nullptr, 70, 117, 30, 16, 0, " mm", 0},
    {C(Label47), nullptr, 108, 96, 40, 16, 47, "Di", 0},
    {C(Edit7), nullptr, 108, 114, 60, 22, 0, nullptr, kLime, CAP(Label47)},
    {C(Label44), nullptr, 170, 117, 30, 16, 0, " mm", 0},
    {C(Label46), nullptr, 208, 96, 12, 16, 0, "h", 0},
    {C(Edit21), nullptr, 208, 114, 60, 22, 0, nullptr, kLime, CAP(Label46)},
    {C(Label45), nullptr, 270, 117, 30, 16, 0, " mm", 0},
    {C(Label161), nullptr, 306, 117, 20, 16, 0, "=>", 0},
    {C(Label158), nullptr, 330, 96, 100, 16, 158, "Drahtl\u00e4nge", 0},
    {C(Label43), nullptr, 330, 116, 56, 18, 0, "", kWhite | kRight, CAP(Label158)},
    {C(Label167), nullptr, 388, 117, 30, 16, 0, " cm", 0},
    {C(Label159), nullptr, 436, 96, 120, 16, 159, "max. D (Draht)", 0},
    {C(Label245), nullptr, 436, 117, 16, 16, 0, "# ", 0},
    {C(Label31), nullptr, 454, 116, 60, 18, 0, "", kWhite | kCentre, CAP(Label159)},
    {C(Label166), nullptr, 516, 117, 40, 16, 0, " mm", 0},

    {C(GroupBox2), nullptr, 4, 264, 560, 62, 302, " Induktivit\u00e4t aus Windungszahl berechnen ", 0},
    {C(Edit5), IN(GroupBox2), 8, 28, 70, 22, 0, nullptr, kGreenInput, CAP(Label56)},
    {C(Label56), IN(GroupBox2), 82, 31, 12, 16, 0, "N", 0},
    {C(Label50), IN(GroupBox2), 96, 29, 70, 18, 0, "", kWhite | kRight, CAP(GroupBox2)},
    {C(Label53), IN(GroupBox2), 168, 30, 24, 16, 0, "\u00b5H", 0},
    {C(Label237), IN(GroupBox2), 198, 31, 34, 16, 0, "XL = ", 0},
    {C(Label236), IN(GroupBox2), 234, 29, 68, 18, 0, "", kWhite | kRight, CAP(Label237)},
    {C(Label239), IN(GroupBox2), 304, 29, 10, 18, 0, "", kLarge},
    {C(Label238), IN(GroupBox2), 304, 30, 14, 16, 0, "\u03a9", 0},

    {C(BitBtn1), nullptr, 170, 54, 206, 26, 321, "AL-Wert aus Tool", kShowHint},
    {C(BitBtn2), nullptr, 8, 142, 292, 26, 322, "Abmessungen aus Tool", kShowHint},

    {C(GroupBox13), nullptr, 4, 184, 560, 72, 310, " Anwendung ", 0},
    {C(Label230), IN(GroupBox13), 8, 20, 90, 16, 34, "Frequenz", 0},
    {C(Edit27), IN(GroupBox13), 8, 38, 84, 22, 0, nullptr, kLime, CAP(Label230)},
    {C(ComboBox20), IN(GroupBox13), 96, 38, 56, 22, 0, cat::FrequencyUnitsText, kYellow, CAP(Label230)},
    {C(Label231), IN(GroupBox13), 160, 41, 20, 16, 0, "=>", 0},
    {C(Label232), IN(GroupBox13), 222, 41, 36, 16, 0, "XL =", 0},
    {C(Label233), IN(GroupBox13), 260, 39, 68, 18, 0, "", kWhite | kRight, CAP(Label232)},
    {C(Label235), IN(GroupBox13), 330, 39, 10, 18, 0, "M", kLarge},
    {C(Label234), IN(GroupBox13), 330, 40, 14, 16, 0, "\u03a9", 0},
};
// clang-format on

#undef C
#undef IN
#undef CAP

// The copy buttons' picture: a red arrow pointing into a sheet of paper,
// drawn for 16x16. The icon greys it out itself for a disabled button.
QIcon CopyFromToolPicture() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The sheet, its top right corner folded down.
    QPainterPath sheet;
    sheet.moveTo(6.5, 1.5);
    sheet.lineTo(11.5, 1.5);
    sheet.lineTo(14.5, 4.5);
    sheet.lineTo(14.5, 14.5);
    sheet.lineTo(6.5, 14.5);
    sheet.closeSubpath();
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1.0));
    p.setBrush(Qt::white);
    p.drawPath(sheet);
    p.drawPolyline(QPolygonF({QPointF(11.5, 1.5), QPointF(11.5, 4.5), QPointF(14.5, 4.5)}));
    // The arrow from the left into the sheet.
    p.setPen(Qt::NoPen);
    p.setBrush(kMarkRed);
    p.drawRect(QRectF(1.0, 7.0, 6.0, 3.0));
    p.drawPolygon(QPolygonF({QPointF(6.0, 4.0), QPointF(11.0, 8.5), QPointF(6.0, 13.0)}));
    p.end();
    return QIcon(pixmap);
}

}  // namespace

void TForm1::BuildUnknownCorePage() {
    FormBuilder(this, TabSheet4).Build<UnknownCoreControls>(*this, kUnknownCorePage);
    const QIcon copy = CopyFromToolPicture();
    for (TBitBtn* b : {BitBtn1, BitBtn2}) {
        b->setIcon(copy);
        b->setIconSize(QSize(16, 16));
    }
    for (TEdit* e : {Edit4, Edit6, Edit7, Edit20, Edit21, Edit5, Edit27}) {
        e->OnChange = [this] { Edit4Change(); };
        e->OnKeyPress = [this](char32_t& k) { Edit4KeyPress(k); };
    }
    for (TComboBox* c : {ComboBox7, ComboBox8, ComboBox20}) c->OnChange = [this] { Edit4Change(); };
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
    BitBtn2->OnClick = [this] { BitBtn2Click(); };
}

void TForm1::Edit4KeyPress(char32_t& key) { FilterTypedKey(key); }

void TForm1::Edit4Change() {
    // AL, typed in the unit of its list, brought to nH/N², computed in H/N²
    const long double typed = Read(Edit20);
    const int unit = ComboBox7->ItemIndex();
    const long double ALnH = unit == 1 ? typed / 10.0L : unit == 2 ? typed / 1000.0L : typed;
    const long double AL = ALnH * 1e-9L;

    // Turns for the wanted inductance; an AL of 0 has none, and is no error
    const long double L = ReadIn(Edit4, ComboBox8, cat::InductanceUnitFactor);
    int N = 0;
    if (AL == 0.0L) {
        Label49->SetCaption(QStringLiteral("xxx"));
    } else {
        N = RoundTurns(TurnsFor(L, AL));
        Label49->SetCaption(QString::number(N));
    }

    // The dimensions are millimetres in either display system
    const RingDimensions core{Read(Edit6), Read(Edit7), Read(Edit21)};
    const bool valid = core.od > 0.0L && core.id > 0.0L && core.h > 0.0L && core.id < core.od;
    ShowWire({.diameter = Label31, .length = Label43, .lengthUnit = Label167},
             MaxWireDiameter(N, core.id), WireLengthCm(core, N), MetricLengthUnit::Kept, valid);

    // The reactance always belongs to the wanted inductance, also without
    // turns
    const long double f = ReadIn(Edit27, ComboBox20, cat::FrequencyUnitFactor);
    ReactanceDisplay({.value = Label233, .prefix = Label235, .ohm = Label234}, Reactance(f, L));

    InductanceFromTurns(Edit5, AL, f, {.value = Label50, .unit = Label53},
                        {.value = Label236, .prefix = Label239, .ohm = Label238});
}

void TForm1::BitBtn1Click() {
    if (!Form3) return;
    // The window writes its AL with "." whatever the locale; only a ","
    // locale can read it after the one change.
    QString t = Form3->Label4->Caption();
    if (t.isEmpty() || t == u"xxx") {
        t.clear();
    } else if (DecimalSep == u",") {
        const qsizetype point = t.indexOf(u'.');
        if (point >= 0) t[point] = u',';
    }
    ComboBox7->SetItemIndex(0);
    // Setting an unchanged text raises no change event, so the results are
    // computed here instead: they always belong to t in nH/N².
    if (Edit20->Text() == t)
        Edit4Change();
    else
        Edit20->setText(t);
}

void TForm1::BitBtn2Click() {
    if (!Form3) return;
    // Each changed text recomputes the page through its change event.
    Edit6->setText(Form3->Edit3->Text());
    Edit7->setText(Form3->Edit4->Text());
    Edit21->setText(Form3->Edit5->Text());
}

}  // namespace pelmora
