#pragma once
// Tooltips: the short part of a control's hint, shown after the application's
// hint pause in a hint window with a drop shadow, hidden after 2500 ms.

#include <QPixmap>
#include <QString>
#include <QWidget>

class QProxyStyle;
class QStyle;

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

// The widget style the program runs with: Fusion in the program's colours
// (Application::ProgramPalette, whatever the desktop theme), with the tooltip
// delay following the application's hint pause, pick lists that drop down
// with their number of visible entries, and typed-entry combo boxes drawn as
// edit boxes.
QStyle* CreateProgramStyle();

}  // namespace pelmora::platform
