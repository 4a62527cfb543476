#include "platform/look.h"

#include <QFont>
#include <QPalette>
#include <QWidget>
#include <algorithm>

namespace pelmora::platform {

namespace {
constexpr QColor kLimeColour(0x00, 0xFF, 0x00);
constexpr QColor kYellowColour(0xFF, 0xFF, 0x00);
constexpr QColor kGreenColour(0x00, 0x80, 0x00);
constexpr QColor kInfoColour(0xFF, 0xFF, 0xE1);
}  // namespace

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
    if (f.pixelSize() == pixels) return;
    f.setPixelSize(pixels);
    w->setFont(f);
}

void ApplyLook(QWidget* w, unsigned look) {
    // A font set on a control, even the same, costs a font resolution.
    if (look & (kSmall | kLarge | kNotice | kBlueBold | kGreenInput)) {
        QFont f = w->font();
        if (look & kSmall) f.setPixelSize(std::max(8, f.pixelSize() - 2));
        if (look & kLarge) f.setPixelSize(f.pixelSize() + 3);
        if (look & (kNotice | kBlueBold | kGreenInput)) f.setBold(true);
        w->setFont(f);
    }
    if (look & kLime) SetBackground(w, kLimeColour);
    if (look & kYellow) SetBackground(w, kYellowColour);
    if (look & kWhite) SetBackground(w, Qt::white);
    if (look & kGreenInput) {
        SetBackground(w, kGreenColour);
        SetTextColour(w, Qt::white);
    }
    if (look & kNotice) {
        SetBackground(w, kInfoColour);
        SetTextColour(w, Qt::red);
    }
    if (look & (kBlueBold | kBlue)) SetTextColour(w, Qt::blue);
}

}  // namespace pelmora::platform
