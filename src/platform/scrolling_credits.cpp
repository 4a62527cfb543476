/*
 * Parses coded credit lines, draws them into a transparent pixmap and scrolls by painting that
 * pixmap at a changing offset over a second one with background and border. Setters that alter the
 * look store the value, mark the affected cache dirty and ask for a repaint; paintEvent rebuilds
 * what is dirty. Heights are measured apart from drawing, because Step needs the total to know
 * when to wrap. Only UpdateTimer starts or stops the timer, so changes of animation, interval and
 * visibility all call it.
 */
#include "platform/scrolling_credits.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <optional>

#include "platform/application.h"
#include "platform/clock.h"

namespace pelmora::platform {

namespace {

// "R,G,B;" from pos on, each value decimal 0 to 255; end is the index after ";".
std::optional<QColor> ReadColour(const QString& s, qsizetype pos, qsizetype* end) {
    const qsizetype close = s.indexOf(u';', pos);
    if (close < 0) return std::nullopt;
    const QStringList parts = s.mid(pos, close - pos).split(u',');
    if (parts.size() != 3) return std::nullopt;
    int rgb[3];
    for (int k = 0; k < 3; ++k) {
        const QString v = parts[k].trimmed();
        // At most three characters keeps toInt far from overflow.
        bool ok = !v.isEmpty() && v.size() <= 3;
        // isDigit also accepts digits of other scripts, so the range check limits them to ASCII.
        for (QChar c : v) ok = ok && c.isDigit() && c.unicode() < 0x80;
        // 256 stands for a malformed value, so the one test below refuses both "x" and "300".
        rgb[k] = ok ? v.toInt() : 256;
        if (rgb[k] > 255) return std::nullopt;
    }
    *end = close + 1;
    return QColor(rgb[0], rgb[1], rgb[2]);
}

class CreditsAccessible : public QAccessibleWidget {
public:
    explicit CreditsAccessible(TScrollingCredits* credits)
        : QAccessibleWidget(credits, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        const auto* c = static_cast<const TScrollingCredits*>(widget());
        // A name set on the widget wins; the credits' text is only the fallback.
        if (t == QAccessible::Name && c->accessibleName().isEmpty()) return c->PlainText();
        if (t == QAccessible::Description && c->accessibleDescription().isEmpty())
            return Component::ShortHint(c->Hint());
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        const auto* c = static_cast<const TScrollingCredits*>(widget());
        QAccessible::State s = QAccessibleWidget::state();
        // Follows the settings and not the timer, so a hidden strip still reports itself as
        // animated.
        s.animated = c->Animate() && c->Interval() > 0;
        return s;
    }
};

QAccessibleInterface* CreditsAccessibleFactory(const QString&, QObject* object) {
    if (auto* c = qobject_cast<TScrollingCredits*>(object)) return new CreditsAccessible(c);
    return nullptr;
}

}  // namespace

TScrollingCredits::Line TScrollingCredits::ParseLine(const QString& line) {
    Line out;
    const qsizetype n = line.size();
    for (qsizetype i = 0; i < n; ++i) {
        // An ampersand at the very end has no code letter and is kept as text.
        if (line[i] != u'&' || i + 1 == n) {
            out.text += line[i];
            continue;
        }
        qsizetype next = i + 2;  // past "&" and the code letter
        switch (line[i + 1].unicode()) {
            case u'&':
                out.text += u'&';
                break;
            case u'b':
                out.bold = true;
                break;
            case u'u':
                out.underline = true;
                break;
            case u'i':
                out.italic = true;
                break;
            case u'c':
                // ReadColour moves next past the semicolon. In "&c1,2,3;X" the semicolon is at 7,
                // next becomes 8 and reading goes on at X. A malformed colour falls through and
                // shows as typed.
                if (const auto colour = ReadColour(line, i + 2, &next)) {
                    out.colour = *colour;
                    break;
                }
                [[fallthrough]];
            default:
                // Only the ampersand is consumed, so the letter after it is read as ordinary text
                // and "R&D" stays "R&D".
                next = i + 1;  // not a code: the ampersand shows as typed
                out.text += u'&';
        }
        // The loop's own increment adds the one taken off here.
        i = next - 1;
    }
    return out;
}

TScrollingCredits::TScrollingCredits(QWidget* parent, const QString& name)
    : Control(parent, name), timer_(new Timer(this)) {
    static const bool accessible = (QAccessible::installFactory(CreditsAccessibleFactory), true);
    (void)accessible;

    // Every pixel is painted from the caches, so Qt need not clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The look of the About window's strip, the one place it is used. Tahoma
    // is rare on Linux; the style hint picks the desktop's sans serif then.
    font_.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"),
                       QStringLiteral("Liberation Sans")});
    font_.setStyleHint(QFont::SansSerif);
    font_.setPixelSize(13);
    font_.setBold(true);

    // Evenly spaced steps look smoother than coarse ones at the same cost.
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &Timer::timeout, this, &TScrollingCredits::Step);
}

void TScrollingCredits::SetCredits(const QStringList& lines) {
    // Setting the same lines again keeps the measurements and the drawn text.
    if (lines == credits_) return;
    credits_ = lines;
    lines_.clear();
    lines_.reserve(lines.size());
    for (const QString& l : lines) lines_.push_back(ParseLine(l));
    Remeasure();
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
    emit CreditsChanged();
}

QString TScrollingCredits::PlainText() const {
    QStringList texts;
    for (const Line& l : lines_)
        if (!l.text.trimmed().isEmpty()) texts << l.text.trimmed();
    return texts.join(u'\n');
}

void TScrollingCredits::SetAnimate(bool on) {
    // Set before the comparison, so switching on a strip that is already moving starts it again
    // from below.
    offset_ = on ? TextArea().height() : 0;
    if (on != animate_) {
        animate_ = on;
        emit AnimateChanged(on);
    }
    UpdateTimer();
    update();
}

void TScrollingCredits::SetInterval(int ms) {
    ms = std::max(0, ms);
    if (ms == interval_) return;
    interval_ = ms;
    UpdateTimer();
    emit IntervalChanged(ms);
}

void TScrollingCredits::Step() {
    if (!animate_) return;
    // With a text area 98 high and 48 pixels of text, the offset runs from 98 down to -47; the
    // next step reaches -48, where the last line is gone, and sets 98 again.
    if (--offset_ <= -TextHeight()) offset_ = TextArea().height();
    update();
}

void TScrollingCredits::SetCreditsFont(const QFont& font) {
    font_ = font;
    Remeasure();
}

void TScrollingCredits::SetCreditsColor(QColor colour) {
    colour_ = colour;
    // A colour changes no sizes, so the measured heights stay valid.
    textDirty_ = true;
    update();
}

void TScrollingCredits::SetBackgroundImage(const QPixmap& image) {
    image_ = image;
    backgroundDirty_ = true;
    update();
}

void TScrollingCredits::SetBackgroundColor(QColor colour) {
    background_ = colour;
    backgroundDirty_ = true;
    update();
}

void TScrollingCredits::SetBorderColor(QColor colour) {
    border_ = colour;
    backgroundDirty_ = true;
    update();
}

void TScrollingCredits::SetShowBorder(bool on) {
    showBorder_ = on;
    // The border narrows the text area by a pixel on each side, so the text must be centred anew
    // as well.
    backgroundDirty_ = textDirty_ = true;
    update();
}

QRect TScrollingCredits::TextArea() const {
    const int b = showBorder_ ? 1 : 0;
    return rect().adjusted(b, b, -b, -b);
}

QFont TScrollingCredits::LineFont(const Line& line) const {
    QFont f = font_;
    // Codes only add to the credits font; with a font that is already bold, "&b" changes nothing.
    if (line.bold) f.setBold(true);
    if (line.underline) f.setUnderline(true);
    if (line.italic) f.setItalic(true);
    return f;
}

int TScrollingCredits::TextHeight() const {
    // Differing counts mean not yet measured. With no lines both are 0 and the height stays the 0
    // that Remeasure set.
    if (lineHeights_.size() != lines_.size()) Measure();
    return textHeight_;
}

void TScrollingCredits::Measure() const {
    lineHeights_.clear();
    textHeight_ = 0;
    for (const Line& l : lines_) {
        lineHeights_.push_back(QFontMetrics(LineFont(l)).height());
        textHeight_ += lineHeights_.back();
    }
}

// Measured when next needed, not at once: the About window's strip is given
// its font and its lines in every language of a start while it is hidden.
void TScrollingCredits::Remeasure() {
    lineHeights_.clear();
    textHeight_ = 0;
    textDirty_ = true;
    update();
}

void TScrollingCredits::RenderText() {
    textDirty_ = false;
    const QRect area = TextArea();
    // The call to TextHeight also fills lineHeights_ and textHeight_, which the code below reads
    // directly. An empty result leaves a null pixmap, which paintEvent takes as nothing to draw.
    if (area.isEmpty() || TextHeight() == 0) {
        textCache_ = QPixmap();
        return;
    }
    const qreal dpr = devicePixelRatioF();
    // The pixmap is sized in device pixels but painted in logical ones: at ratio 2, an area 200
    // wide with 48 pixels of text gives 400 by 96.
    textCache_ = QPixmap(QSize(area.width(), textHeight_) * dpr);
    textCache_.setDevicePixelRatio(dpr);
    textCache_.fill(Qt::transparent);
    QPainter p(&textCache_);
    int y = 0;
    for (size_t k = 0; k < lines_.size(); ++k) {
        const Line& l = lines_[k];
        const QFont f = LineFont(l);
        const QFontMetrics fm(f);
        p.setFont(f);
        p.setPen(l.colour.isValid() ? l.colour : colour_);
        // Centred by the full advance, trailing blanks included.
        const int x = (area.width() - fm.horizontalAdvance(l.text)) / 2;
        // drawText takes the baseline, hence the ascent. A line wider than the area gets a
        // negative x and is cut equally on both sides.
        p.drawText(x, y + fm.ascent(), l.text);
        y += lineHeights_[k];
    }
}

void TScrollingCredits::RenderBackground() {
    backgroundDirty_ = false;
    const qreal dpr = devicePixelRatioF();
    backgroundCache_ = QPixmap(size() * dpr);
    backgroundCache_.setDevicePixelRatio(dpr);
    QPainter p(&backgroundCache_);
    // Filled first so that an image with transparent parts shows the background colour through
    // them.
    p.fillRect(rect(), background_);
    if (!image_.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(rect(), image_);
    }
    if (showBorder_) {
        p.setPen(border_);
        // A one-pixel outline reaches one pixel beyond the rectangle's size, so it is shrunk to
        // stay inside the strip.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void TScrollingCredits::paintEvent(QPaintEvent*) {
    const qreal dpr = devicePixelRatioF();
    // The pixel ratio can change without a resize, for instance when the window moves to another
    // screen.
    if (backgroundDirty_ || backgroundCache_.devicePixelRatio() != dpr) RenderBackground();
    // A null text pixmap is left out of the ratio test, or an empty strip would be rendered again
    // at each paint on a scaled screen.
    if (textDirty_ || (!textCache_.isNull() && textCache_.devicePixelRatio() != dpr)) RenderText();
    QPainter p(this);
    p.drawPixmap(0, 0, backgroundCache_);
    if (textCache_.isNull()) return;
    const QRect area = TextArea();
    // Clipping keeps the moving text off the border.
    p.setClipRect(area);
    p.drawPixmap(area.left(), area.top() + offset_, textCache_);
}

void TScrollingCredits::resizeEvent(QResizeEvent*) { backgroundDirty_ = textDirty_ = true; }

void TScrollingCredits::showEvent(QShowEvent*) {
    onScreen_ = true;
    UpdateTimer();
}

void TScrollingCredits::hideEvent(QHideEvent*) {
    onScreen_ = false;
    UpdateTimer();
}

void TScrollingCredits::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
}

void TScrollingCredits::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs both the press and the release of the left button; releasing outside the strip
    // clears the press without calling OnClick.
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    if (rect().contains(event->position().toPoint()) && OnClick) App().Guarded(OnClick);
}

void TScrollingCredits::UpdateTimer() {
    if (animate_ && interval_ > 0 && onScreen_) {
        // Starting a running timer would begin its interval anew, so it is left alone unless the
        // interval differs.
        if (!timer_->isActive() || timer_->interval() != interval_) timer_->start(interval_);
    } else {
        timer_->stop();
    }
}

}  // namespace pelmora::platform
