#pragma once
// The program's pictures: window icon, tool-bar pictures, language flags and
// the About window's pictures, all painted in code so that every size is
// drawn for its own pixel grid.
//
// The icons and small pictures are square pixmaps of size x size
// device-independent pixels. With scale > 1 the pixmap holds size*scale
// physical pixels and carries that device pixel ratio (for high-density
// screens). A size below 1 or an unknown index gives a null pixmap.
//
// A QGuiApplication must exist before any of these is called.

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <functional>

namespace pelmora {

// A red ring core seen from above with a dark red winding of wire around it.
// Drawn for 32x32; looks right from 16x16 up to 256x256.
QPixmap AppIcon(int size, qreal scale = 1.0);

// The pictures of the tool-bar buttons, drawn for 25x25 (and used at 16x16
// in the menus):
//   0  "AL" over "µi" with a red question mark (core constants from a measurement)
//   1  a coil and a capacitor in parallel (resonant circuit)
//   2  a resistor over "Cu" (copper wire resistance)
//   3  "m" over a dotted line over "in ft" (length conversion)
//   4  a red question mark (help)
inline constexpr int kToolPictureCount = 5;
QPixmap ToolPicture(int index, int size, qreal scale = 1.0);

// Language flags, drawn for 16x16: a bordered 16x11 flag centred in the
// square with transparent margins above and below.
//   0  United Kingdom   1  Germany   2  France
inline constexpr int kFlagCount = 3;
QPixmap FlagPicture(int which, int size, qreal scale = 1.0);

// A green check mark for OK buttons, drawn for 16x16.
QPixmap OkMark(int size, qreal scale = 1.0);

// The About window's pictures. Each is painted at its own size (width x
// height device-independent pixels, times scale physical pixels) and shown
// stretched into its place; a scale of 0 or less gives a null pixmap.
//   ProgramPicture     176x132: ring cores and wound toroid coils on a light
//                      ground
//   HiddenPicture      194x130: "73" under a night sky, an antenna sending
//   CreditsBackground  350x56: a pale frieze of small figures (ring cores,
//                      operators, antennas, coils, capacitors) on a
//                      transparent ground, for text to run over
inline constexpr QSize kProgramPictureSize{176, 132};
inline constexpr QSize kHiddenPictureSize{194, 130};
inline constexpr QSize kCreditsBackgroundSize{350, 56};
QPixmap ProgramPicture(qreal scale = 1.0);
QPixmap HiddenPicture(qreal scale = 1.0);
QPixmap CreditsBackground(qreal scale = 1.0);

// What a start shows, painted with the functions above when the program is
// built and kept in its resources as plain pixels: a start neither paints nor
// decodes them (the lettering of the tool-bar pictures alone would load a
// font for each of its sizes).
// The sizes they are kept in (src/CMakeLists.txt names the same files).
inline constexpr int kStoredToolPictureSize = 25;
inline constexpr int kStoredIconSizes[] = {16, 24, 32, 48, 64};
// The tool-bar picture `index` in its stored size; an unknown index gives a
// null pixmap.
QPixmap StoredToolPicture(int index);
// The application icon in each stored size.
QIcon AppIconSet();
// A picture as the resources keep it: premultiplied RGBA bytes, row after
// row, nothing else (the size is the picture's own).
QByteArray StoredPixels(const QPixmap& picture);

// A menu icon of size x size pixels that is painted when it is first shown,
// by paint(size, scale): most menus of a run are never opened.
QIcon LazyIcon(int size, std::function<QPixmap(int size, qreal scale)> paint);

}  // namespace pelmora
