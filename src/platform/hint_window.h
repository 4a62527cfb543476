#pragma once
// Tooltips: the short part of a control's hint, shown after the application's
// hint pause in a hint window with a drop shadow, hidden after 2500 ms. The
// window is drawn in its palette's tooltip colours, framed as Qt's own tooltip
// is, in the text colour.

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace pelmora::platform {

class Timer;

class TShadowedHintWindow : public QWidget {
public:
    TShadowedHintWindow();

    static constexpr int kShadow = 4;  // shadow width right and below, pixels
    static constexpr int kHideAfterMs = 2500;

    void ActivateHint(const QPoint& at, const QString& text);
    void ReleaseHint();
    QString Text() const { return text_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString text_;
    QPixmap behind_;  // what lay under the window, for the shadow to darken
    Timer* hideTimer_;
};

// The application's one hint window; created when hints are turned on.
TShadowedHintWindow* HintWindow();

}  // namespace pelmora::platform
