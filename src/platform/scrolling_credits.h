#pragma once
// A strip of centred credit lines that moves upwards one pixel per interval
// and starts again from below once the last line has left the top.
//
// A line may carry codes that style the whole line: "&b" bold, "&u"
// underlined, "&i" italic, "&cR,G,B;" its colour (decimal 0 to 255), and
// "&&" stands for an ampersand. Anything else after "&" shows as typed.
//
// The lines are drawn once into a cached picture whenever the lines, the font
// or the size change; a step only moves that picture. The timer runs only
// while the strip is animated, its interval is above 0 and it is on screen.

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/component.h"
#include "platform/look.h"

namespace pelmora::platform {

class Timer;

class TScrollingCredits : public Control<QWidget, Kind::Other> {
    Q_OBJECT
    Q_PROPERTY(QStringList Credits READ Credits WRITE SetCredits NOTIFY CreditsChanged)
    Q_PROPERTY(bool Animate READ Animate WRITE SetAnimate NOTIFY AnimateChanged)
    Q_PROPERTY(int Interval READ Interval WRITE SetInterval NOTIFY IntervalChanged)
    Q_PROPERTY(int Offset READ Offset)
    Q_PROPERTY(int TextHeight READ TextHeight)
    Q_PROPERTY(QFont CreditsFont READ CreditsFont WRITE SetCreditsFont)
    Q_PROPERTY(QColor CreditsColor READ CreditsColor WRITE SetCreditsColor)
    Q_PROPERTY(QPixmap BackgroundImage READ BackgroundImage WRITE SetBackgroundImage)
    Q_PROPERTY(QColor BackgroundColor READ BackgroundColor WRITE SetBackgroundColor)
    Q_PROPERTY(QColor BorderColor READ BorderColor WRITE SetBorderColor)
    Q_PROPERTY(bool ShowBorder READ ShowBorder WRITE SetShowBorder)

public:
    // One credit line with its codes taken out.
    struct Line {
        QString text;
        bool bold = false;
        bool underline = false;
        bool italic = false;
        QColor colour;  // invalid: the credits colour
        bool operator==(const Line&) const = default;
    };
    static Line ParseLine(const QString& line);

    TScrollingCredits(QWidget* parent, const QString& name);

    const QStringList& Credits() const { return credits_; }
    void SetCredits(const QStringList& lines);
    const std::vector<Line>& Lines() const { return lines_; }
    // The lines' texts without codes, one per row, for assistive technology.
    QString PlainText() const;

    // On: the first line goes just below the bottom edge and the text moves,
    // even when it was moving already. Off: the text stands at the top.
    bool Animate() const { return animate_; }
    void SetAnimate(bool on);
    // Milliseconds per one-pixel step; 0 halts the text where it is.
    int Interval() const { return interval_; }
    void SetInterval(int ms);
    // The top of the first line, in pixels below the top of the text area
    // (the strip inside its border); negative once it has moved past it.
    int Offset() const { return offset_; }
    int TextHeight() const;
    // One step upwards, as the timer makes it; nothing while not animated.
    void Step();

    QFont CreditsFont() const { return font_; }
    void SetCreditsFont(const QFont& font);
    QColor CreditsColor() const { return colour_; }
    void SetCreditsColor(QColor colour);
    QPixmap BackgroundImage() const { return image_; }
    void SetBackgroundImage(const QPixmap& image);
    QColor BackgroundColor() const { return background_; }
    void SetBackgroundColor(QColor colour);
    QColor BorderColor() const { return border_; }
    void SetBorderColor(QColor colour);
    bool ShowBorder() const { return showBorder_; }
    void SetShowBorder(bool on);

    std::function<void()> OnClick;

signals:
    void CreditsChanged();
    void AnimateChanged(bool on);
    void IntervalChanged(int ms);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRect TextArea() const;
    QFont LineFont(const Line& line) const;
    void Measure() const;
    void Remeasure();
    void RenderText();
    void RenderBackground();
    void UpdateTimer();

    QStringList credits_;
    std::vector<Line> lines_;
    mutable std::vector<int> lineHeights_;  // empty until the lines are measured
    mutable int textHeight_ = 0;
    bool animate_ = false;
    int interval_ = 50;
    int offset_ = 0;
    bool onScreen_ = false;  // between a show and a hide event, minimising included
    bool pressed_ = false;

    QFont font_;
    QColor colour_ = Qt::blue;
    QPixmap image_;
    QColor background_ = kFaceColour;
    QColor border_ = kFrameColour;
    bool showBorder_ = true;

    Timer* timer_;
    QPixmap textCache_;
    QPixmap backgroundCache_;
    bool textDirty_ = true;
    bool backgroundDirty_ = true;
};

}  // namespace pelmora::platform
