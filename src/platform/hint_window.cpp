/*
 * Shows hints in one frameless window that paints its own shadow. ActivateHint places the window,
 * grabs the screen beneath that place and starts the hide timer; paintEvent layers that picture,
 * the shadow and the body. ReleaseHint ends the display, on the timer's signal or when called
 * directly.
 */
#include "platform/hint_window.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QToolTip>

#include "platform/application.h"
#include "platform/clock.h"

namespace pelmora::platform {

namespace {
constexpr int kPadding = 3;
}  // namespace

TShadowedHintWindow::TShadowedHintWindow()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      hideTimer_(new Timer(this)) {
    setObjectName("HintWindow");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(QToolTip::font());
    hideTimer_->setInterval(kHideAfterMs);
    connect(hideTimer_, &Timer::timeout, this, &TShadowedHintWindow::ReleaseHint);
}

void TShadowedHintWindow::ActivateHint(const QPoint& at, const QString& text) {
    text_ = text;
    const QFontMetrics fm(font());
    // A text of 100 by 15 pixels gives a body of 108 by 21, and with the shadow a window of 112 by
    // 25.
    const QSize body = fm.size(0, text) + QSize(2 * kPadding + 2, 2 * kPadding);
    QRect r(at, body + QSize(kShadow, kShadow));
    if (QScreen* screen = QGuiApplication::screenAt(at)) {
        const QRect avail = screen->geometry();
        if (r.right() > avail.right()) r.moveRight(avail.right());
        // Goes above the point instead of sliding up over it. Both moves must precede the grab,
        // which reads the final rectangle.
        if (r.bottom() > avail.bottom()) r.moveBottom(at.y() - 24);
        // Without a compositor the window cannot be see-through: take what
        // lies underneath so the shadow can darken it.
        behind_ =
            screen->grabWindow(0, r.x() - avail.x(), r.y() - avail.y(), r.width(), r.height());
    }
    setGeometry(r);
    show();
    raise();
    update();
    hideTimer_->start();
}

void TShadowedHintWindow::ReleaseHint() {
    hideTimer_->stop();
    hide();
}

void TShadowedHintWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect body(0, 0, width() - kShadow, height() - kShadow);
    if (!behind_.isNull())
        p.drawPixmap(0, 0, behind_);
    else
        p.fillRect(rect(), palette().color(QPalette::Window));
    // A soft shadow right and below, darkest next to the body.
    for (int i = kShadow; i >= 1; --i)
        p.fillRect(body.translated(i, i), QColor(0, 0, 0, 55 - 10 * i));
    // Painted after the shadow layers, whose overlap it hides except for the strip right and
    // below.
    p.fillRect(body, palette().color(QPalette::ToolTipBase));
    p.setPen(palette().color(QPalette::ToolTipText));
    p.drawRect(body.adjusted(0, 0, -1, -1));
    p.drawText(body.adjusted(kPadding + 1, kPadding, -kPadding, -kPadding),
               Qt::AlignLeft | Qt::AlignVCenter, text_);
}

TShadowedHintWindow* HintWindow() {
    static TShadowedHintWindow* window = nullptr;
    // Stays null until hints are on at some call, so callers must check; once made, the window is
    // kept.
    if (!window && App().ShowHint()) window = new TShadowedHintWindow;
    return window;
}

}  // namespace pelmora::platform
