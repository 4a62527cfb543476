/*
 * Gives the program one fixed appearance on top of Qt's Fusion style. ProgramStyle answers Qt's
 * questions about hints, combo box geometry and drawing, and replaces incoming palettes with
 * ProgramPalette. The free functions below it recolour or resize the font of single widgets, each
 * by changing a copy of the widget's current palette or font and setting it back, so that settings
 * they don't touch survive. ApplyLook builds on them to turn a set of flags into fonts and
 * colours.
 */
#include "platform/look.h"

#include <QFont>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "platform/application.h"

namespace pelmora::platform {

namespace {

constexpr QColor kLimeColour(0x00, 0xFF, 0x00);
constexpr QColor kYellowColour(0xFF, 0xFF, 0x00);
constexpr QColor kGreenColour(0x00, 0x80, 0x00);

class ProgramStyle : public QProxyStyle {
public:
    // The proxy takes ownership of the Fusion style; what the overrides below don't handle falls
    // through to it.
    ProgramStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        // Asked of the application at every query rather than stored, so a changed pause needs no
        // new style.
        if (hint == SH_ToolTip_WakeUpDelay) return App().HintPause();
        // Pick lists drop down below themselves and show their own number of
        // entries, not a menu over the whole screen.
        if (hint == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

    // A combo box that leaves the arrow out of its option is a typed entry:
    // an edit box, its editor over all of it but the frame.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        // Geometry and drawing test the same condition and must stay in step, or the editor would
        // not fit the frame drawn around it.
        if (control == CC_ComboBox && IsEditBox(option)) {
            if (part == SC_ComboBoxArrow) return {};
            if (part == SC_ComboBoxEditField) {
                const int frame = proxy()->pixelMetric(PM_DefaultFrameWidth, option, widget);
                return option->rect.adjusted(frame, frame, -frame, -frame);
            }
        }
        return QProxyStyle::subControlRect(control, option, part, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        if (control == CC_ComboBox && IsEditBox(option)) {
            QStyleOptionFrame frame;
            // Only the base part is assigned, which carries over rectangle, state and palette but
            // leaves the option's type and version as a frame's. The line edit primitive needs
            // that type to recognise the option.
            frame.QStyleOption::operator=(*option);
            frame.lineWidth = proxy()->pixelMetric(PM_DefaultFrameWidth, option, widget);
            frame.state |= State_Sunken;
            proxy()->drawPrimitive(PE_PanelLineEdit, &frame, painter, widget);
            return;
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    // The program's colours are the style's own: every palette Qt builds
    // from the desktop theme's (the application's, the theme's palettes for
    // single classes) is polished into them, whatever roles it sets.
    void polish(QPalette& palette) override {
        const QPalette program = ProgramPalette();
        if (palette == program) return;  // a shared palette stays shared
        // The mask records which roles were set explicitly. ProgramPalette sets its roles
        // explicitly, so without restoring the mask the palette would override inherited colours
        // it never claimed.
        const QPalette::ResolveMask own = palette.resolveMask();
        palette = program;
        palette.setResolveMask(own);
    }
    using QProxyStyle::polish;

private:
    // Both conditions count: an editable combo box that lists its arrow is still drawn as a combo
    // box. A null option or one of another type gives false.
    static bool IsEditBox(const QStyleOptionComplex* option) {
        const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        return combo && combo->editable && !(combo->subControls & SC_ComboBoxArrow);
    }
};

}  // namespace

QPalette ProgramPalette() {
    const QColor grey(0x6D, 0x6D, 0x6D);
    const std::pair<QPalette::ColorRole, QColor> roles[] = {
        {QPalette::Window, kFaceColour},
        {QPalette::WindowText, Qt::black},
        {QPalette::Base, Qt::white},
        {QPalette::AlternateBase, QColor(0xF7, 0xF7, 0xF7)},
        {QPalette::Text, Qt::black},
        {QPalette::Button, kFaceColour},
        {QPalette::ButtonText, Qt::black},
        {QPalette::BrightText, Qt::white},
        {QPalette::Light, Qt::white},
        {QPalette::Midlight, QColor(0xE3, 0xE3, 0xE3)},
        {QPalette::Mid, kFrameColour},
        {QPalette::Dark, kFrameColour},
        {QPalette::Shadow, QColor(0x69, 0x69, 0x69)},
        {QPalette::Highlight, QColor(0x00, 0x78, 0xD7)},
        {QPalette::HighlightedText, Qt::white},
        {QPalette::Link, Qt::blue},
        {QPalette::LinkVisited, QColor(0x80, 0x00, 0x80)},
        {QPalette::ToolTipBase, kTooltipColour},
        {QPalette::ToolTipText, Qt::black},
        {QPalette::PlaceholderText, grey},
    };
    QPalette p;
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (const auto& [role, colour] : roles) p.setColor(g, role, colour);
    // Must follow the loop above, which has just given the disabled group the same black text as
    // the others.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, grey);
    p.setColor(QPalette::Disabled, QPalette::Highlight, grey);
    return p;
}

QStyle* CreateProgramStyle() { return new ProgramStyle; }

// Three roles are set because widgets fill from different ones: labels from Window, entry fields
// from Base, buttons from Button. Without auto-fill a plain label would not paint its background
// at all.
void SetBackground(QWidget* w, QColor c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void SetTextColour(QWidget* w, QColor c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

void SetPixelSize(QWidget* w, int pixels) {
    QFont f = w->font();
    // A font sized in points reports -1 here, so it never matches a real pixel size and gets set.
    if (f.pixelSize() == pixels) return;
    f.setPixelSize(pixels);
    w->setFont(f);
}

// Font sizes are relative to the current font, so applying kSmall twice shrinks twice: 13 becomes
// 11, then 9. Flags without a branch here, such as kCentre or kFixed, change nothing.
void ApplyLook(QWidget* w, unsigned look) {
    // A font set on a control, even the same, costs a font resolution.
    if (look & (kSmall | kLarge | kNotice | kBlueBold | kGreenInput)) {
        QFont f = w->font();
        // Never goes below 8 pixels: 9 gives 8, not 7.
        if (look & kSmall) f.setPixelSize(std::max(8, f.pixelSize() - 2));
        if (look & kLarge) f.setPixelSize(f.pixelSize() + 3);
        if (look & (kNotice | kBlueBold | kGreenInput)) f.setBold(true);
        w->setFont(f);
    }
    // Where flags conflict the later branch wins, so the order matters: kLime with kYellow ends
    // yellow, and kNotice with kBlue keeps the tooltip background but gets blue text.
    if (look & kLime) SetBackground(w, kLimeColour);
    if (look & kYellow) SetBackground(w, kYellowColour);
    if (look & kWhite) SetBackground(w, Qt::white);
    if (look & kGreenInput) {
        SetBackground(w, kGreenColour);
        SetTextColour(w, Qt::white);
    }
    if (look & kNotice) {
        SetBackground(w, kTooltipColour);
        SetTextColour(w, Qt::red);
    }
    if (look & (kBlueBold | kBlue)) SetTextColour(w, Qt::blue);
}

}  // namespace pelmora::platform
