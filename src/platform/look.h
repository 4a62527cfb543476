#pragma once
// How a window's layout table describes the looks of a control; flags are
// combined with |.

#include <QColor>

class QWidget;

namespace pelmora::platform {

enum Look : unsigned {
    kNone = 0,
    kLime = 1u << 0,        // typed input
    kYellow = 1u << 1,      // pick list
    kWhite = 1u << 2,       // result label
    kGreenInput = 1u << 3,  // turns input of an inductance-from-turns group
    kNotice = 1u << 4,      // red bold warning on the tooltip colour, centred, wrapped
    kBlueBold = 1u << 5,    // supplier or maker line
    kCentre = 1u << 6,
    kRight = 1u << 7,
    kFixed = 1u << 8,  // not auto-sized
    kShowHint = 1u << 9,
    kSmall = 1u << 10,
    kLarge = 1u << 11,
    kBlue = 1u << 12,
};

// Background and text colours of a control.
void SetBackground(QWidget* w, QColor c);
void SetTextColour(QWidget* w, QColor c);
// A font size the look flags do not give; an auto-sized label takes the size
// of its caption in the new font when it is shown. A control in that size
// already is left alone (setting a font, even the same, costs a font
// resolution).
void SetPixelSize(QWidget* w, int pixels);
// The fonts and colours the look flags give a control.
void ApplyLook(QWidget* w, unsigned look);

}  // namespace pelmora::platform
