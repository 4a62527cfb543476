#pragma once
// What a widget shows on screen, read from its rendered pixels.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <cstdlib>

namespace pelmora::testing {

// What an area of a widget shows: the mean colour without its text, and how
// many near-black pixels, its text, there are.
struct Look {
    QColor background;
    int ink = 0;
};

inline QImage Rendered(QWidget* w) {
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The widget's inside without a 3-pixel border, or the given area of it.
inline Look LookOf(QWidget* w, QRect area = {}) {
    const QImage image = Rendered(w);
    if (area.isNull()) area = image.rect().adjusted(3, 3, -3, -3);
    Look look;
    long long r = 0, g = 0, b = 0, n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60) {
                ++look.ink;
            } else {
                r += qRed(p);
                g += qGreen(p);
                b += qBlue(p);
                ++n;
            }
        }
    if (n) look.background = QColor(int(r / n), int(g / n), int(b / n));
    return look;
}

// Within a broad margin: the style shades a button's face and the letters'
// edges blend into it, while a dark theme's fields lie far off.
inline bool Near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) <= 96 && std::abs(a.green() - b.green()) <= 96 &&
           std::abs(a.blue() - b.blue()) <= 96;
}

// How many pixels of an area of the widget are not near a colour: a drawn
// arrow, frame or text.
inline int PixelsUnlike(QWidget* w, QRect area, const QColor& colour) {
    const QImage image = Rendered(w);
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (!Near(QColor(image.pixel(x, y)), colour)) ++n;
    return n;
}

}  // namespace pelmora::testing
