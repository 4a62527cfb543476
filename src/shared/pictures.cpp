#include "pictures.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QIconEngine>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QResource>
#include <QString>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/look.h"

namespace pelmora {
namespace {

// Picture colours.
const QColor kBlue(0x10, 0x3c, 0xc8);
const QColor kDarkRed(0x90, 0x00, 0x00);

// Physical pixel count of a picture of `size` at `scale`, 0 if unusable.
int PixelSize(int size, qreal scale) {
    if (size < 1 || !(scale > 0.0)) return 0;
    return std::max(1, static_cast<int>(std::lround(size * scale)));
}

QImage Canvas(int px) {
    QImage image(px, px, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A colour at the given opacity, for gradients that fade it out.
QColor Faded(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

QPixmap Finish(const QImage& image, qreal scale) {
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

void Smooth(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// A bold sans-serif font of the given pixel height: the application's own
// face, which is the desktop's sans serif.
QFont PictureFont(qreal pixels) {
    QFont font = QGuiApplication::font();
    font.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    font.setBold(true);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// Draws `text` so that its ink (not its line box) sits in `box` as `align`
// says; the baseline origin lands on whole pixels so hinted glyphs stay sharp.
void DrawInk(QPainter& p, const QString& text, const QFont& font, const QColor& color,
             const QRectF& box, Qt::Alignment align = Qt::AlignCenter) {
    const QFontMetricsF fm(font);
    const QRectF ink = fm.tightBoundingRect(text);
    qreal x = box.left() - ink.left();
    if (align & Qt::AlignHCenter) x = box.center().x() - ink.center().x();
    if (align & Qt::AlignRight) x = box.right() - ink.right();
    qreal y = box.top() - ink.top();
    if (align & Qt::AlignVCenter) y = box.center().y() - ink.center().y();
    if (align & Qt::AlignBottom) y = box.bottom() - ink.bottom();
    p.setFont(font);
    p.setPen(color);
    p.drawText(QPointF(std::round(x), std::round(y)), text);
}

// A line width of `design` units on a picture scaled by k, in whole pixels.
qreal LineWidth(qreal design, qreal k) { return std::max<qreal>(1.0, std::round(design * k)); }

// Places a line centre at design coordinate d so that a line `width` pixels
// wide covers whole pixels.
qreal Snap(qreal d, qreal k, qreal width) {
    const qreal x = d * k;
    const bool odd = static_cast<int>(std::lround(width)) % 2 == 1;
    return odd ? std::floor(x) + 0.5 : std::round(x);
}

// ---------------------------------------------------------------------------
// Window icon.

void PaintAppIcon(QPainter& p, int px) {
    const qreal s = px;
    const QPointF c(s / 2.0, s / 2.0);
    const qreal rOut = s * 0.445;
    const qreal rIn = s * 0.215;
    const qreal rMid = (rOut + rIn) / 2.0;
    const qreal band = rOut - rIn;

    // The ring: light along the middle of the band, dark at both edges, so it
    // reads as a rounded torus rather than a flat washer.
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addEllipse(c, rOut, rOut);
    ring.addEllipse(c, rIn, rIn);

    QRadialGradient body(c, rOut);
    const qreal in = rIn / rOut;
    const qreal mid = rMid / rOut;
    body.setColorAt(0.0, QColor(0x80, 0x00, 0x00));
    body.setColorAt(in, QColor(0x9a, 0x06, 0x06));
    body.setColorAt(in + (mid - in) * 0.45, QColor(0xe8, 0x2a, 0x22));
    body.setColorAt(mid + (1.0 - mid) * 0.15, QColor(0xf0, 0x40, 0x34));
    body.setColorAt(0.93, QColor(0xc0, 0x12, 0x10));
    body.setColorAt(1.0, QColor(0x8a, 0x04, 0x04));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawPath(ring);

    // Light from the upper left.
    QLinearGradient light(c - QPointF(rOut, rOut), c + QPointF(rOut, rOut));
    light.setColorAt(0.0, QColor(255, 255, 255, 90));
    light.setColorAt(0.45, QColor(255, 255, 255, 0));
    light.setColorAt(0.6, QColor(0, 0, 0, 0));
    light.setColorAt(1.0, QColor(0, 0, 0, 70));
    p.setBrush(light);
    p.drawPath(ring);

    // Crisp outline of both edges.
    const qreal edge = std::max<qreal>(0.7, s / 40.0);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x5a, 0x00, 0x00), edge));
    p.drawEllipse(c, rOut - edge / 2.0, rOut - edge / 2.0);
    p.drawEllipse(c, rIn + edge / 2.0, rIn + edge / 2.0);

    // The winding: turns spread over most of the ring, leaving a gap at the
    // bottom where the two leads leave. Each turn crosses the top of the core
    // radially and reaches a little past both edges where it bends round.
    const int turns = px <= 20 ? 6 : (px <= 32 ? 9 : (px <= 64 ? 11 : 13));
    const qreal gapDeg = 70.0;
    const qreal wire = std::max<qreal>(1.0, s * 0.062);
    const qreal over = std::max<qreal>(0.5, s * 0.022);
    const qreal deg = std::numbers::pi / 180.0;
    auto at = [&](qreal r, qreal aDeg) {
        // Angles count clockwise from straight down (screen coordinates).
        const qreal a = aDeg * deg;
        return QPointF(c.x() - r * std::sin(a), c.y() + r * std::cos(a));
    };
    const qreal first = gapDeg / 2.0;
    const qreal step = (360.0 - gapDeg) / (turns - 1);
    // A slight lean of each turn: the wire advances along the core as it
    // goes round.
    const qreal lean = px <= 20 ? 0.0 : step * 0.14;

    QPen wirePen(QColor(0x5c, 0x00, 0x00), wire, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QPen shinePen(QColor(0xc8, 0x50, 0x40), wire * 0.35, Qt::SolidLine, Qt::RoundCap);
    const bool shine = px >= 64;
    for (int i = 0; i < turns; ++i) {
        const qreal a = first + i * step;
        const QPointF inner = at(rIn - over, a - lean);
        const QPointF outer = at(rOut + over, a + lean);
        p.setPen(wirePen);
        p.drawLine(inner, outer);
        if (shine) {
            const QPointF ofs(-wire * 0.18, -wire * 0.18);
            p.setPen(shinePen);
            p.drawLine(at(rIn + band * 0.12, a - lean * 0.76) + ofs,
                       at(rOut - band * 0.12, a + lean * 0.76) + ofs);
        }
    }

    // The two leads, out of the first and last turn, down through the gap.
    if (px >= 40) {
        QPen lead = wirePen;
        lead.setWidthF(wire * 0.9);
        p.setPen(lead);
        p.setBrush(Qt::NoBrush);
        for (qreal side : {-1.0, 1.0}) {
            const qreal a = side < 0 ? first + lean : 360.0 - first - lean;
            const QPointF start = at(rOut + over * 0.5, a);
            const QPointF end(start.x() + side * s * 0.02, s - wire * 0.55);
            QPainterPath path(start);
            path.quadTo(QPointF(start.x() + side * s * 0.015, (start.y() + end.y()) / 2.0), end);
            p.drawPath(path);
        }
    }
}

// ---------------------------------------------------------------------------
// Tool-bar pictures, designed on a 25x25 grid.

void PaintCoreConstants(QPainter& p, int px) {
    const qreal k = px / 25.0;
    const QFont big = PictureFont(12.0 * k);
    const QFont sub = PictureFont(std::max(5.0, 8.0 * k));
    const QFontMetricsF fmBig(big);
    const QFontMetricsF fmSub(sub);
    const qreal drop = std::round(2.0 * k);  // how far an index hangs below the baseline

    // "A" with the index "L".
    const QRectF aInk = fmBig.tightBoundingRect(QStringLiteral("A"));
    const qreal aTop = std::round(1.0 * k);
    DrawInk(p, QStringLiteral("A"), big, kBlue, QRectF(0.0, aTop, aInk.width(), aInk.height()),
            Qt::AlignLeft | Qt::AlignTop);
    const QRectF lInk = fmSub.tightBoundingRect(QStringLiteral("L"));
    DrawInk(p, QStringLiteral("L"), sub, kBlue,
            QRectF(std::round(aInk.width()), aTop + aInk.height() + drop - lInk.height(),
                   lInk.width(), lInk.height()),
            Qt::AlignLeft | Qt::AlignTop);

    // "µ" with the index "i". µ hangs below its baseline, so it is placed by
    // the baseline rather than by its ink.
    const QRectF muInk = fmBig.tightBoundingRect(QStringLiteral("\u00b5"));
    const qreal muBase = std::round(21.0 * k);  // baseline of µ
    p.setFont(big);
    p.setPen(kBlue);
    p.drawText(QPointF(std::round(-muInk.left()), muBase), QStringLiteral("\u00b5"));
    const QRectF iInk = fmSub.tightBoundingRect(QStringLiteral("i"));
    DrawInk(p, QStringLiteral("i"), sub, kBlue,
            QRectF(std::round(muInk.width() + 0.5 * k), muBase + drop - iInk.height(), iInk.width(),
                   iInk.height()),
            Qt::AlignLeft | Qt::AlignTop);

    const QFont mark = PictureFont(21.0 * k);
    DrawInk(p, QStringLiteral("?"), mark, platform::kMarkRed,
            QRectF(14.5 * k, 1.0 * k, 10.5 * k, 23.0 * k), Qt::AlignCenter);
}

void PaintResonator(QPainter& p, int px) {
    const qreal k = px / 25.0;
    const qreal w = LineWidth(1.6, k);
    QPen pen(kBlue, w, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);

    const qreal xl = Snap(7.0, k, w);   // coil branch
    const qreal xr = Snap(18.0, k, w);  // capacitor branch
    const qreal yt = Snap(4.0, k, w);   // top rail
    const qreal yb = Snap(21.0, k, w);  // bottom rail
    const qreal xm = Snap(12.5, k, w);  // the two leads

    QPainterPath rails;
    rails.moveTo(xm, 0.0);
    rails.lineTo(xm, yt);
    rails.moveTo(xl - w / 2.0, yt);
    rails.lineTo(xr + w / 2.0, yt);
    rails.moveTo(xl - w / 2.0, yb);
    rails.lineTo(xr + w / 2.0, yb);
    rails.moveTo(xm, yb);
    rails.lineTo(xm, px);
    p.drawPath(rails);

    // Coil: three turns bulging outwards. A slightly finer pen keeps the
    // small loops open.
    const qreal loop = std::max<qreal>(3.0, std::round((yb - yt) * 0.3));
    const qreal start = std::round(yt + (yb - yt - 3.0 * loop) / 2.0);
    const qreal bulge = std::max<qreal>(2.0, 3.4 * k);
    QPainterPath coil;
    coil.moveTo(xl, yt);
    coil.lineTo(xl, start);
    for (int i = 0; i < 3; ++i)
        coil.arcTo(QRectF(xl - bulge, start + i * loop, 2.0 * bulge, loop), 90.0, 180.0);
    coil.lineTo(xl, yb);
    QPen turnsPen = pen;
    turnsPen.setWidthF(std::max<qreal>(1.0, w * 0.8));
    turnsPen.setJoinStyle(Qt::RoundJoin);
    p.setPen(turnsPen);
    p.drawPath(coil);

    // Capacitor: two plates across the right branch.
    p.setPen(pen);
    // Rows of the plates: w, then a clear gap, then w, centred on the branch.
    const qreal gap = std::max<qreal>(2.0, std::round(3.0 * k));
    const qreal plateTop = std::round((yt + yb) / 2.0 - (2.0 * w + gap) / 2.0);
    const qreal plate1 = plateTop + w / 2.0;
    const qreal plate2 = plateTop + w + gap + w / 2.0;
    const qreal half = std::round(4.5 * k);
    QPainterPath cap;
    cap.moveTo(xr, yt);
    cap.lineTo(xr, plate1);
    cap.moveTo(xr - half, plate1);
    cap.lineTo(xr + half, plate1);
    cap.moveTo(xr - half, plate2);
    cap.lineTo(xr + half, plate2);
    cap.moveTo(xr, plate2);
    cap.lineTo(xr, yb);
    p.drawPath(cap);
}

void PaintCopperResistance(QPainter& p, int px) {
    const qreal k = px / 25.0;
    const qreal w = LineWidth(1.6, k);
    QPen pen(kBlue, w, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);

    const qreal y = Snap(5.5, k, w);
    const qreal left = Snap(6.0, k, w);
    const qreal right = Snap(19.0, k, w);
    const qreal half = std::max<qreal>(w + 1.0, std::round(2.8 * k));
    p.drawRect(QRectF(left, y - half, right - left, 2.0 * half));
    p.drawLine(QPointF(0.0, y), QPointF(left, y));
    p.drawLine(QPointF(right, y), QPointF(px, y));

    const QFont font = PictureFont(13.0 * k);
    DrawInk(p, QStringLiteral("Cu"), font, kDarkRed, QRectF(0.0, 12.0 * k, px, 12.0 * k),
            Qt::AlignHCenter | Qt::AlignBottom);
}

void PaintLengthUnits(QPainter& p, int px) {
    const qreal k = px / 25.0;
    const QFont top = PictureFont(12.0 * k);
    DrawInk(p, QStringLiteral("m"), top, kBlue, QRectF(0.0, 1.0 * k, px, 8.5 * k),
            Qt::AlignHCenter | Qt::AlignBottom);

    // Dotted fraction line.
    const int dot = static_cast<int>(LineWidth(1.5, k));
    const int y = static_cast<int>(std::round(12.5 * k - dot / 2.0));
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int x = static_cast<int>(std::round(1.0 * k)); x + dot <= px - std::round(1.0 * k);
         x += 2 * dot)
        p.drawRect(x, y, dot, dot);
    p.setRenderHint(QPainter::Antialiasing, true);

    QFont bottom = PictureFont(10.0 * k);
    const QString text = QStringLiteral("in ft");
    // Narrow the face if the words would not fit.
    for (int stretch = 100; stretch > 70; stretch -= 5) {
        bottom.setStretch(stretch);
        if (QFontMetricsF(bottom).tightBoundingRect(text).width() <= px) break;
    }
    DrawInk(p, text, bottom, kBlue, QRectF(0.0, 15.0 * k, px, 10.0 * k),
            Qt::AlignHCenter | Qt::AlignTop);
}

void PaintHelp(QPainter& p, int px) {
    const qreal k = px / 25.0;
    const QFont font = PictureFont(24.0 * k);
    DrawInk(p, QStringLiteral("?"), font, platform::kMarkRed, QRectF(0.0, 0.5 * k, px, 24.0 * k),
            Qt::AlignCenter);
}

// ---------------------------------------------------------------------------
// Flags, on a 16x16 grid: a 16x11 flag with a one-pixel border.

// Thickness in whole pixels of a bar across an axis of `length` pixels:
// nearest to `ideal`, with the parity of the length so the bar centres.
int BarPixels(qreal ideal, int length, int least) {
    int t = std::max(least, static_cast<int>(std::lround(ideal)));
    if ((length - t) % 2 != 0) ++t;
    return t;
}

void PaintUnionJack(QPainter& p, const QRect& f) {
    const QColor blue(0x01, 0x21, 0x69);
    const QColor red(0xc8, 0x10, 0x2e);
    p.fillRect(f, blue);

    // At the menu size the flag is set pixel by pixel: drawn, its thin
    // diagonals would blur to pink.
    if (f.width() == 14 && f.height() == 9) {
        static const char* const rows[9] = {
            "WWBBBWRRWBBBRW",  //
            "RRWWBWRRWBRWWB",  //
            "BBRWWWRRWRWWBB",  //
            "WWWWWWRRWWWWWW",  //
            "RRRRRRRRRRRRRR",  //
            "WWWWWWRRWWWWWW",  //
            "BBWWRWRRWWWRBB",  //
            "BWWRBWRRWBWWRR",  //
            "WRBBBWRRWBBBWW",  //
        };
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 14; ++x) {
                const char cell = rows[y][x];
                const QColor color = cell == 'W' ? QColor(Qt::white) : (cell == 'R' ? red : blue);
                p.fillRect(QRect(f.left() + x, f.top() + y, 1, 1), color);
            }
        return;
    }

    // Saltires in the flag's own 60 x 30 units.
    p.save();
    p.setClipRect(f);
    p.translate(f.left(), f.top());
    p.scale(f.width() / 60.0, f.height() / 30.0);
    p.setPen(Qt::NoPen);
    auto stripe = [&](QPointF a, QPointF b, qreal width, QPointF normal, qreal offset,
                      const QColor& color) {
        // A band of `width` whose centre line is a-b moved by offset*normal.
        const QPointF o = normal * offset;
        const QPointF h = normal * (width / 2.0);
        p.setBrush(color);
        p.drawPolygon(QPolygonF({a + o - h, b + o - h, b + o + h, a + o + h}));
    };
    const qreal root5 = std::sqrt(5.0);
    const QPointF down(-1.0 / root5, 2.0 / root5);  // normal of the falling diagonal, downwards
    const QPointF up(-1.0 / root5, -2.0 / root5);   // normal of the rising diagonal, upwards
    const QPointF tl(0, 0), tr(60, 0), bl(0, 30), br(60, 30), c(30, 15);
    const qreal whiteW = 6.0;
    stripe(tl, br, whiteW, down, 0.0, Qt::white);
    stripe(tr, bl, whiteW, up, 0.0, Qt::white);
    // The red is counterchanged: below the line in the upper hoist quarter,
    // above it in the upper fly, turned half round in the lower quarters.
    const qreal redW = 2.0;
    const qreal shift = redW / 2.0;
    stripe(tl, c, redW, down, shift, red);
    stripe(c, br, redW, down, -shift, red);
    stripe(tr, c, redW, up, shift, red);
    stripe(c, bl, redW, up, -shift, red);
    p.restore();

    // St George's cross, on whole pixels, the red leaving a white edge on
    // both sides.
    const qreal unit = f.height() / 30.0;
    const int whiteH = BarPixels(10.0 * unit, f.height(), 3);
    const int whiteV = BarPixels(10.0 * unit, f.width(), 3);
    const int redH = std::min(BarPixels(6.0 * unit, f.height(), 1), whiteH - 2);
    const int redV = std::min(BarPixels(6.0 * unit, f.width(), 1), whiteV - 2);
    auto centred = [](int start, int length, int t) { return start + (length - t) / 2; };
    p.fillRect(QRect(f.left(), centred(f.top(), f.height(), whiteH), f.width(), whiteH), Qt::white);
    p.fillRect(QRect(centred(f.left(), f.width(), whiteV), f.top(), whiteV, f.height()), Qt::white);
    p.fillRect(QRect(f.left(), centred(f.top(), f.height(), redH), f.width(), redH), red);
    p.fillRect(QRect(centred(f.left(), f.width(), redV), f.top(), redV, f.height()), red);
}

void PaintTricolour(QPainter& p, const QRect& f, const QColor (&colors)[3], bool vertical) {
    const int length = vertical ? f.width() : f.height();
    int from = 0;
    for (int i = 0; i < 3; ++i) {
        const int to = static_cast<int>(std::lround(length * (i + 1) / 3.0));
        const QRect stripe = vertical ? QRect(f.left() + from, f.top(), to - from, f.height())
                                      : QRect(f.left(), f.top() + from, f.width(), to - from);
        p.fillRect(stripe, colors[i]);
        from = to;
    }
}

void PaintFlag(QPainter& p, int which, int px) {
    const int height = std::max(3, static_cast<int>(std::lround(px * 11.0 / 16.0)));
    const int top = (px - height + 1) / 2;
    const QRect outer(0, top, px, height);
    const int border = std::max(1, static_cast<int>(std::lround(px / 16.0)));
    const QRect inner = outer.adjusted(border, border, -border, -border);

    p.fillRect(outer, QColor(0x40, 0x40, 0x40));
    switch (which) {
        case 0:
            PaintUnionJack(p, inner);
            break;
        case 1: {
            const QColor colors[3] = {QColor(Qt::black), QColor(0xdd, 0x00, 0x00),
                                      QColor(0xff, 0xce, 0x00)};
            PaintTricolour(p, inner, colors, false);
            break;
        }
        case 2: {
            const QColor colors[3] = {QColor(0x00, 0x55, 0xa4), QColor(Qt::white),
                                      QColor(0xef, 0x41, 0x35)};
            PaintTricolour(p, inner, colors, true);
            break;
        }
        default:
            break;
    }
}

// ---------------------------------------------------------------------------
// OK mark, on a 16x16 grid.

void PaintOkMark(QPainter& p, int px) {
    const qreal k = px / 16.0;
    QPainterPath tick;
    tick.moveTo(2.5 * k, 8.5 * k);
    tick.lineTo(6.2 * k, 12.2 * k);
    tick.lineTo(13.5 * k, 3.8 * k);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x0a, 0x5c, 0x0a), 3.4 * k, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    p.setPen(QPen(QColor(0x2c, 0xb4, 0x2c), 1.9 * k, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
}

// ---------------------------------------------------------------------------
// The About window's pictures, painted in design units (the picture's
// device-independent pixels).

// A ring core seen from above at a slant: the top face an elliptic ring of
// half axes a, b around a hole of half axes ia, ib, its walls h high.
struct Ring {
    QPointF c;
    qreal a, b, ia, ib, h;
};

// The colours of a core's coat: top face, outer wall, inner wall.
struct Coat {
    QColor top, side, inner;
};

QPainterPath Ellipse(QPointF c, qreal a, qreal b) {
    QPainterPath path;
    path.addEllipse(c, a, b);
    return path;
}

// The parts of a ring as they show: the outer wall in front, the far inner
// wall inside the hole, and the top face. Where the hole lets the eye
// through, nothing is painted.
struct RingParts {
    QPainterPath wall, innerWall, top, outline;
};

RingParts PartsOf(const Ring& r) {
    const QPointF down(0.0, r.h);
    const QPainterPath outerTop = Ellipse(r.c, r.a, r.b);
    const QPainterPath holeTop = Ellipse(r.c, r.ia, r.ib);
    const QPainterPath holeBottom = Ellipse(r.c + down, r.ia, r.ib);
    QPainterPath body = outerTop.united(Ellipse(r.c + down, r.a, r.b));
    QPainterPath band;
    band.addRect(QRectF(r.c.x() - r.a, r.c.y(), 2.0 * r.a, r.h));
    body = body.united(band);
    RingParts parts;
    parts.wall = body.subtracted(outerTop);
    parts.innerWall = holeTop.subtracted(holeBottom);
    parts.top = outerTop.subtracted(holeTop);
    parts.outline = body;
    return parts;
}

void PaintShadow(QPainter& p, const Ring& r) {
    const QPointF c = r.c + QPointF(r.a * 0.06, r.h + r.b * 0.2);
    QRadialGradient shade(QPointF(0.0, 0.0), 1.0);
    const QColor dusk(0x20, 0x28, 0x38);
    shade.setColorAt(0.0, Faded(dusk, 90));
    shade.setColorAt(0.7, Faded(dusk, 40));
    shade.setColorAt(1.0, Faded(dusk, 0));
    p.save();
    p.translate(c);
    p.scale(r.a * 1.12, r.b * 1.05);
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(QPointF(0.0, 0.0), 1.0, 1.0);
    p.restore();
}

void PaintRing(QPainter& p, const Ring& r, const Coat& coat) {
    const RingParts parts = PartsOf(r);
    p.setPen(Qt::NoPen);

    // The outer wall: lit from the upper left, so lightest left of centre.
    QLinearGradient wall(r.c.x() - r.a, 0.0, r.c.x() + r.a, 0.0);
    wall.setColorAt(0.0, coat.side.darker(150));
    wall.setColorAt(0.3, coat.side.lighter(125));
    wall.setColorAt(0.7, coat.side);
    wall.setColorAt(1.0, coat.side.darker(170));
    p.setBrush(wall);
    p.drawPath(parts.wall);

    // The far inner wall, lit from the front.
    QLinearGradient inner(r.c.x() - r.ia, 0.0, r.c.x() + r.ia, 0.0);
    inner.setColorAt(0.0, coat.inner.darker(130));
    inner.setColorAt(0.6, coat.inner.lighter(130));
    inner.setColorAt(1.0, coat.inner);
    p.setBrush(inner);
    p.drawPath(parts.innerWall);

    QLinearGradient top(r.c - QPointF(r.a, r.b), r.c + QPointF(r.a, r.b));
    top.setColorAt(0.0, coat.top.lighter(135));
    top.setColorAt(0.55, coat.top);
    top.setColorAt(1.0, coat.top.darker(125));
    p.setBrush(top);
    p.drawPath(parts.top);

    // Crisp edges: the silhouette and the rims of face and hole.
    p.setBrush(Qt::NoBrush);
    const QColor edge = coat.side.darker(250);
    p.setPen(QPen(edge, 0.8));
    p.drawPath(parts.outline);
    p.setPen(QPen(coat.top.darker(160), 0.6));
    p.drawEllipse(r.c, r.a, r.b);
    p.drawEllipse(r.c, r.ia, r.ib);
}

// Enamelled or insulated wire: a dark edge, the body and a thin shine.
struct Wire {
    QColor body;
    qreal width;
};

void StrokeWire(QPainter& p, const QPainterPath& path, const Wire& w) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(w.body.darker(220), w.width + 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(w.body, w.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(w.body.lighter(160), w.width * 0.3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path.translated(-w.width * 0.18, -w.width * 0.18));
}

// Turns of wire round a ring from angle `from` to `to` (degrees, counted
// from the right, clockwise on screen, so 90 is the nearest point), with the
// two leads leaving the ends towards the viewer.
void PaintWinding(QPainter& p, const Ring& r, int turns, qreal from, qreal to, const Wire& w) {
    const RingParts parts = PartsOf(r);
    const qreal deg = std::numbers::pi / 180.0;
    auto onEllipse = [&](qreal a, qreal b, qreal t) {
        return QPointF(r.c.x() + a * std::cos(t * deg), r.c.y() + b * std::sin(t * deg));
    };
    const qreal over = w.width * 0.5;  // how far a turn shows past an edge as it bends
    std::vector<qreal> angles;
    for (int i = 0; i < turns; ++i) angles.push_back(from + (to - from) * i / (turns - 1));

    // Down the far inner wall, behind everything else of the turn.
    p.save();
    p.setClipPath(parts.innerWall);
    for (qreal t : angles) {
        if (std::sin(t * deg) >= 0.0) continue;
        const QPointF in = onEllipse(r.ia, r.ib, t);
        QPainterPath down(in);
        down.lineTo(in + QPointF(0.0, r.h * 1.5));
        StrokeWire(p, down, w);
    }
    p.restore();

    // Across the top face, from the hole to the outer rim.
    for (qreal t : angles) {
        QPainterPath across(onEllipse(r.ia - over, r.ib - over * 0.5, t));
        across.lineTo(onEllipse(r.a + over, r.b + over * 0.5, t));
        StrokeWire(p, across, w);
    }

    // Down the near outer wall.
    p.save();
    p.setClipPath(parts.wall.united(Ellipse(r.c, r.a + w.width, r.b + w.width)));
    for (qreal t : angles) {
        if (std::sin(t * deg) <= 0.0) continue;
        const QPointF out = onEllipse(r.a + over, r.b + over * 0.5, t);
        QPainterPath down(out);
        down.lineTo(out + QPointF(0.0, r.h));
        StrokeWire(p, down, w);
    }
    p.restore();

    // The leads, from the first and last turn's foot outwards and down.
    for (qreal t : {from, to}) {
        const QPointF foot = onEllipse(r.a + over, r.b + over * 0.5, t) + QPointF(0.0, r.h * 0.9);
        const qreal side = std::cos(t * deg) >= 0.0 ? 1.0 : -1.0;
        QPainterPath lead(foot);
        lead.cubicTo(foot + QPointF(side * r.a * 0.05, r.b * 0.5),
                     foot + QPointF(side * r.a * 0.18, r.b * 0.7),
                     foot + QPointF(side * r.a * 0.3, r.b * 0.75));
        StrokeWire(p, lead, w);
    }
}

void PaintProgramPicture(QPainter& p) {
    const qreal w = kProgramPictureSize.width();
    const qreal h = kProgramPictureSize.height();
    QLinearGradient ground(0.0, 0.0, 0.0, h);
    ground.setColorAt(0.0, QColor(0xf4, 0xf7, 0xfb));
    ground.setColorAt(1.0, QColor(0xc9, 0xd6, 0xe6));
    p.fillRect(QRectF(0.0, 0.0, w, h), ground);

    const Coat red{QColor(0xd8, 0x32, 0x2a), QColor(0xb0, 0x18, 0x12), QColor(0x7a, 0x0c, 0x08)};
    const Coat yellow{QColor(0xf4, 0xf1, 0xe6), QColor(0xe2, 0xb8, 0x1c), QColor(0xa8, 0x86, 0x10)};
    const Coat black{QColor(0x56, 0x56, 0x5c), QColor(0x36, 0x36, 0x3c), QColor(0x22, 0x22, 0x26)};
    const Coat blue{QColor(0x46, 0x70, 0xd0), QColor(0x26, 0x48, 0xa0), QColor(0x18, 0x30, 0x70)};
    const Wire copper{QColor(0xc8, 0x72, 0x30), 2.6};
    const Wire white{QColor(0xee, 0xee, 0xea), 2.4};

    // Back to front.
    const Ring bare{{141.0, 38.0}, 26.0, 13.0, 13.0, 6.5, 10.0};
    const Ring big{{64.0, 52.0}, 45.0, 22.0, 22.0, 10.5, 14.0};
    const Ring ferrite{{126.0, 90.0}, 33.0, 16.0, 16.0, 7.5, 12.0};
    const Ring small{{38.0, 104.0}, 19.0, 9.5, 9.0, 4.3, 7.0};
    for (const Ring* r : {&bare, &big, &ferrite, &small}) PaintShadow(p, *r);
    PaintRing(p, bare, yellow);
    PaintRing(p, big, red);
    PaintWinding(p, big, 17, 118.0, 422.0, copper);
    PaintRing(p, ferrite, black);
    PaintWinding(p, ferrite, 9, 125.0, 415.0, white);
    PaintRing(p, small, blue);
}

void PaintHiddenPicture(QPainter& p) {
    const qreal w = kHiddenPictureSize.width();
    const qreal h = kHiddenPictureSize.height();
    QLinearGradient sky(0.0, 0.0, 0.0, h);
    sky.setColorAt(0.0, QColor(0x08, 0x10, 0x30));
    sky.setColorAt(0.75, QColor(0x22, 0x40, 0x80));
    sky.setColorAt(1.0, QColor(0x3a, 0x5c, 0x98));
    p.fillRect(QRectF(0.0, 0.0, w, h), sky);

    // Stars from a fixed sequence, so the picture is the same every time.
    unsigned seed = 7;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return ((seed >> 16) & 0x7fff) / 32767.0;
    };
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        const QPointF at(next() * w, next() * h * 0.62);
        const qreal size = 0.6 + next() * 1.1;
        p.setBrush(QColor(0xff, 0xff, 0xf0, 120 + static_cast<int>(next() * 135)));
        p.drawEllipse(at, size, size);
    }

    // A crescent moon.
    QPainterPath moon =
        Ellipse({166.0, 22.0}, 11.0, 11.0).subtracted(Ellipse({171.0, 18.0}, 9.5, 9.5));
    p.setBrush(QColor(0xff, 0xf2, 0xc0));
    p.drawPath(moon);

    // Hills, and on the right one a mast with a dipole.
    const QColor hill(0x0a, 0x16, 0x28);
    QPainterPath hills(QPointF(0.0, h));
    hills.lineTo(0.0, 108.0);
    hills.cubicTo(40.0, 98.0, 70.0, 116.0, 110.0, 106.0);
    hills.cubicTo(135.0, 99.0, 150.0, 92.0, 194.0, 96.0);
    hills.lineTo(w, h);
    hills.closeSubpath();
    p.setBrush(hill);
    p.drawPath(hills);

    const QPointF foot(156.0, 94.0);
    const QPointF tip(156.0, 46.0);
    QPen mast(hill, 2.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    p.setPen(mast);
    p.setBrush(Qt::NoBrush);
    QPainterPath tower;
    tower.moveTo(foot + QPointF(-7.0, 0.0));
    tower.lineTo(tip);
    tower.lineTo(foot + QPointF(7.0, 0.0));
    for (qreal y = 88.0; y > 52.0; y -= 9.0) {
        const qreal half = 7.0 * (y - tip.y()) / (foot.y() - tip.y());
        tower.moveTo(tip.x() - half, y);
        tower.lineTo(tip.x() + half, y);
    }
    p.drawPath(tower);
    p.setPen(QPen(QColor(0xc8, 0xd0, 0xe0), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(tip + QPointF(-20.0, 0.0), tip + QPointF(20.0, 0.0));
    p.setBrush(QColor(0xff, 0x40, 0x30));
    p.setPen(Qt::NoPen);
    p.drawEllipse(tip + QPointF(0.0, -2.0), 1.8, 1.8);

    // Waves going out both ways.
    for (int i = 1; i <= 3; ++i) {
        const qreal r = 8.0 * i + 4.0;
        const QRectF box(tip.x() - r, tip.y() - r, 2.0 * r, 2.0 * r);
        p.setPen(QPen(QColor(0xff, 0xb0, 0x40, 230 - 50 * i), 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(box, 16 * 150, 16 * 60);
        p.drawArc(box, -16 * 30, 16 * 60);
    }

    // The greeting, gold with a dark rim and a soft glow behind it.
    const QString text = QStringLiteral("73");
    QFont font = PictureFont(64.0);
    const QFontMetricsF fm(font);
    const QRectF ink = fm.tightBoundingRect(text);
    const QPointF origin(std::round(56.0 - ink.center().x()), std::round(62.0 - ink.center().y()));
    QPainterPath glyphs;
    glyphs.addText(origin, font, text);
    QRadialGradient glow(QPointF(0.0, 0.0), 1.0);
    const QColor amber(0xff, 0xc0, 0x40);
    glow.setColorAt(0.0, Faded(amber, 90));
    glow.setColorAt(1.0, Faded(amber, 0));
    p.save();
    p.translate(56.0, 62.0);
    p.scale(54.0, 42.0);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(0.0, 0.0), 1.0, 1.0);
    p.restore();
    p.setPen(QPen(QColor(0x50, 0x30, 0x00), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(glyphs);
    QLinearGradient gold(0.0, origin.y() + ink.top(), 0.0, origin.y() + ink.bottom());
    gold.setColorAt(0.0, QColor(0xff, 0xf0, 0x90));
    gold.setColorAt(0.5, QColor(0xff, 0xc8, 0x30));
    gold.setColorAt(1.0, QColor(0xd8, 0x80, 0x10));
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawPath(glyphs);
}

// The figures of the frieze, centred on the origin in the painter's pen.
void FriezeCore(QPainter& p) {
    p.drawEllipse(QPointF(0.0, 0.0), 9.0, 9.0);
    p.drawEllipse(QPointF(0.0, 0.0), 4.5, 4.5);
    for (int i = 0; i < 10; ++i) {
        const qreal t = (20.0 + i * 32.0) * std::numbers::pi / 180.0;
        p.drawLine(QPointF(3.0 * std::cos(t), 3.0 * std::sin(t)),
                   QPointF(10.5 * std::cos(t), 10.5 * std::sin(t)));
    }
}

void FriezeOperator(QPainter& p) {
    p.drawEllipse(QPointF(0.0, -8.0), 3.5, 3.5);
    p.drawArc(QRectF(-5.0, -13.0, 10.0, 9.0), 16 * 0, 16 * 180);  // headphones
    p.drawLine(QPointF(0.0, -4.5), QPointF(0.0, 5.0));
    p.drawLine(QPointF(0.0, -1.5), QPointF(-6.0, 3.0));
    p.drawLine(QPointF(0.0, -1.5), QPointF(6.0, -6.0));  // waving
    p.drawLine(QPointF(0.0, 5.0), QPointF(-4.5, 12.0));
    p.drawLine(QPointF(0.0, 5.0), QPointF(4.5, 12.0));
}

void FriezeAntenna(QPainter& p) {
    p.drawLine(QPointF(0.0, -9.0), QPointF(0.0, 12.0));
    p.drawLine(QPointF(-5.0, 12.0), QPointF(5.0, 12.0));
    p.drawLine(QPointF(-7.0, -9.0), QPointF(7.0, -9.0));
    for (int i = 1; i <= 2; ++i) {
        const qreal r = 4.0 * i + 3.0;
        const QRectF box(-r, -9.0 - r, 2.0 * r, 2.0 * r);
        p.drawArc(box, 16 * 120, 16 * 60);
        p.drawArc(box, 16 * 0, 16 * 60);
    }
}

void FriezeCoil(QPainter& p) {
    p.drawLine(QPointF(-13.0, 2.0), QPointF(-10.0, 2.0));
    for (int i = 0; i < 4; ++i) p.drawArc(QRectF(-10.0 + 5.0 * i, -5.0, 5.0, 14.0), 0, 16 * 180);
    p.drawLine(QPointF(10.0, 2.0), QPointF(13.0, 2.0));
}

void FriezeCapacitor(QPainter& p) {
    p.drawLine(QPointF(0.0, -11.0), QPointF(0.0, -2.0));
    p.drawLine(QPointF(-7.0, -2.0), QPointF(7.0, -2.0));
    p.drawLine(QPointF(-7.0, 2.0), QPointF(7.0, 2.0));
    p.drawLine(QPointF(0.0, 2.0), QPointF(0.0, 11.0));
}

void PaintCreditsBackground(QPainter& p) {
    const qreal w = kCreditsBackgroundSize.width();
    const qreal h = kCreditsBackgroundSize.height();
    // Pale enough for bold text to read over it on any light face colour.
    const QColor blue(0x28, 0x48, 0xa0, 44);
    const QColor orange(0xd9, 0x6c, 0x00, 44);
    p.setBrush(Qt::NoBrush);

    p.setPen(QPen(blue, 1.0, Qt::DotLine));
    p.drawLine(QPointF(4.0, 4.5), QPointF(w - 4.0, 4.5));
    p.drawLine(QPointF(4.0, h - 4.5), QPointF(w - 4.0, h - 4.5));

    static void (*const kFigures[])(QPainter&) = {FriezeCore, FriezeOperator, FriezeAntenna,
                                                  FriezeCoil, FriezeCapacitor};
    const int cells = 10;
    const qreal cell = w / cells;
    for (int i = 0; i < cells; ++i) {
        p.save();
        // Every other figure a little higher, as a frieze sways.
        p.translate(cell * (i + 0.5), h / 2.0 + (i % 2 == 0 ? -3.0 : 3.0));
        p.setPen(QPen(i % 2 == 0 ? blue : orange, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        kFigures[i % std::size(kFigures)](p);
        p.restore();
    }
}

}  // namespace

namespace {

// A picture painted for its own pixel grid by paint(painter, pixels).
template <typename Paint>
QPixmap Render(int size, qreal scale, Paint paint) {
    const int px = PixelSize(size, scale);
    if (px == 0) return QPixmap();
    QImage image = Canvas(px);
    {
        QPainter p(&image);
        Smooth(p);
        paint(p, px);
    }
    return Finish(image, scale);
}

// A picture of `size` painted in its own units by paint(painter).
template <typename Paint>
QPixmap RenderSized(QSize size, qreal scale, Paint paint) {
    const int w = PixelSize(size.width(), scale);
    const int h = PixelSize(size.height(), scale);
    if (w == 0 || h == 0) return QPixmap();
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        Smooth(p);
        p.scale(static_cast<qreal>(w) / size.width(), static_cast<qreal>(h) / size.height());
        paint(p);
    }
    return Finish(image, scale);
}

}  // namespace

QPixmap AppIcon(int size, qreal scale) { return Render(size, scale, PaintAppIcon); }

QPixmap ToolPicture(int index, int size, qreal scale) {
    static void (*const kPainters[kToolPictureCount])(QPainter&, int) = {
        PaintCoreConstants, PaintResonator, PaintCopperResistance, PaintLengthUnits, PaintHelp};
    if (index < 0 || index >= kToolPictureCount) return QPixmap();
    return Render(size, scale, kPainters[index]);
}

QPixmap FlagPicture(int which, int size, qreal scale) {
    if (which < 0 || which >= kFlagCount) return QPixmap();
    return Render(size, scale, [which](QPainter& p, int px) { PaintFlag(p, which, px); });
}

QPixmap OkMark(int size, qreal scale) { return Render(size, scale, PaintOkMark); }

QPixmap ProgramPicture(qreal scale) {
    return RenderSized(kProgramPictureSize, scale, PaintProgramPicture);
}

QPixmap HiddenPicture(qreal scale) {
    return RenderSized(kHiddenPictureSize, scale, PaintHiddenPicture);
}

QPixmap CreditsBackground(qreal scale) {
    return RenderSized(kCreditsBackgroundSize, scale, PaintCreditsBackground);
}

namespace {

// Paints the picture on the first request, then serves it as a plain icon
// does (the style's disabled and selected forms included).
class LazyIconEngine : public QIconEngine {
public:
    LazyIconEngine(int size, std::function<QPixmap(int, qreal)> paint)
        : size_(size), paint_(std::move(paint)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        return QSize(size_, size_).boundedTo(size);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(size_, size_)};
    }
    QIconEngine* clone() const override { return new LazyIconEngine(*this); }

private:
    const QIcon& Icon() {
        if (icon_.isNull()) {
            const qreal scale = qApp ? qApp->devicePixelRatio() : 1.0;
            icon_.addPixmap(paint_(size_, scale));
        }
        return icon_;
    }

    int size_;
    std::function<QPixmap(int, qreal)> paint_;
    QIcon icon_;
};

}  // namespace

QIcon LazyIcon(int size, std::function<QPixmap(int size, qreal scale)> paint) {
    return QIcon(new LazyIconEngine(size, std::move(paint)));
}

QByteArray StoredPixels(const QPixmap& picture) {
    const QImage image = picture.toImage().convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    QByteArray bytes;
    for (int y = 0; y < image.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
    return bytes;
}

namespace {

// A square picture of `size` pixels from the resources.
QPixmap Stored(const QString& name, int size) {
    const QByteArray bytes = QResource(QStringLiteral(":/pictures/") + name).uncompressedData();
    if (bytes.size() != qsizetype{size} * size * 4) return QPixmap();
    const QImage stored(reinterpret_cast<const uchar*>(bytes.constData()), size, size, size * 4,
                        QImage::Format_RGBA8888_Premultiplied);
    // Converted into pixels of its own, which outlive the resource's bytes.
    return QPixmap::fromImage(stored.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

}  // namespace

QPixmap StoredToolPicture(int index) {
    if (index < 0 || index >= kToolPictureCount) return QPixmap();
    return Stored(QStringLiteral("tool-%1.rgba").arg(index), kStoredToolPictureSize);
}

QIcon AppIconSet() {
    QIcon icon;
    // The sizes a title bar, a task bar or a window switcher asks for; the
    // desktop's launchers take the installed icons.
    for (int size : kStoredIconSizes)
        icon.addPixmap(Stored(QStringLiteral("pelmora-%1.rgba").arg(size), size));
    return icon;
}

}  // namespace pelmora
