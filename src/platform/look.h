#pragma once
// The program's look, whatever the desktop theme: its colours, the one fixed
// palette and the widget style that keep every window in them, and the look
// flags (combined with |) by which a window's layout table describes a
// control.

#include <QColor>

class QPalette;
class QStyle;
class QWidget;

namespace pelmora::platform {

// Colours that stand in more than one place.
inline constexpr QColor kFaceColour(0xF0, 0xF0, 0xF0);     // window and button face
inline constexpr QColor kFrameColour(0xA0, 0xA0, 0xA0);    // frame lines
inline constexpr QColor kTooltipColour(0xFF, 0xFF, 0xE1);  // hints and notices
inline constexpr QColor kMarkRed(0xD8, 0x10, 0x10);        // the pictures' red marks

// The forms' colours: black text on the face colour, white fields. Every
// role of every colour group is set, and the program's style polishes every
// palette into them, so nothing of a dark theme shows through.
QPalette ProgramPalette();

// The widget style the program runs with: Fusion in the program's colours,
// with the tooltip delay following the application's hint pause, pick lists
// that drop down with their number of visible entries, and typed-entry combo
// boxes drawn as edit boxes.
QStyle* CreateProgramStyle();

enum Look : unsigned {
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
