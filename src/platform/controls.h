#pragma once
// The control classes the windows are made of: each a Qt widget whose
// objectName is its name in the window, carrying a Component's Tag, hint and
// help context, with the change and click events the handlers expect:
// - an edit box's change event fires whenever its text changes, typed or set
//   by code, and clearing it always fires it;
// - selecting, adding or removing pick-list entries from code fires nothing;
// - clicking a menu item from code runs its handler at once, and a failure in
//   it passes on to the caller; a user's click shows the failure in the
//   application's error box.

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <functional>
#include <vector>

#include "platform/clock.h"
#include "platform/component.h"
#include "platform/look.h"
#include "platform/page_control.h"

class QCompleter;
class QMenu;

namespace pelmora::platform {

using Handler = std::function<void()>;
using KeyHandler = std::function<void(char32_t&)>;

// The controls a caption describes to assistive technology: each takes the
// caption as its accessible description, following every new caption.
class CaptionDescriptions {
protected:
    void Describe(QWidget* control, const QString& caption);
    void Redescribe(const QString& caption);

private:
    std::vector<QWidget*> described_;
};

// Assistive technology reads a label by what it shows, nothing when it shows
// nothing (Qt would read an empty one as its group's caption).
class TLabel : public Control<QLabel, Kind::Label>, CaptionDescriptions {
    Q_OBJECT

public:
    TLabel(QWidget* parent, const QString& name);
    QString Caption() const override { return text(); }
    void SetCaption(const QString& caption) override;

    // An auto-sized label takes the size of its caption at once.
    bool AutoSize = true;
    // Adds alignment, wrapping and auto-size to the common looks.
    void SetLook(unsigned look) override;

    int Left() const { return x(); }
    void SetLeft(int left) { move(left, y()); }
    // The width, fitted to the caption first if it sizes itself.
    int Width();
    QColor Color() const;
    void SetColor(QColor c);
    QColor FontColor() const;
    void SetFontColor(QColor c);

    // Makes the caption name a control for assistive technology: the first
    // input it names becomes its buddy (the input's accessible name, or its
    // labelled-by relation), any other control takes the caption as its
    // accessible description, following every new caption. A list that is
    // the buddy takes it as its description too, since its name is the
    // entry it shows.
    void Names(QWidget* control);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // An auto-sized label fits its size to its caption when it is shown or
    // its width is asked for: measuring text loads fonts, which a label on a
    // page or window not yet shown need not pay for.
    void FitSize();

    bool sizeStale_ = true;  // the size does not follow the caption or font yet
    static constexpr std::size_t kFittedKept = 4;
    std::vector<std::pair<QString, QSize>> fitted_;  // sizes of recent captions
};

class TEdit : public Control<QLineEdit, Kind::Edit> {
public:
    TEdit(QWidget* parent, const QString& name);

    Handler OnChange;
    KeyHandler OnKeyPress;

    QString Text() const { return text(); }
    // Always fires the change event (setText fires it only on a change).
    void Clear();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Changed();
};

// Assistive technology reads a list as Qt's combo box, by the entry it shows,
// unless it is NamedByCaption; a typed entry offers no list to drop down.
class TComboBox : public Control<QComboBox, Kind::ComboBox> {
    Q_OBJECT

public:
    enum class Style { DropDownList, Simple };

    TComboBox(QWidget* parent, const QString& name);
    // A layout gives a list its entries, one a line.
    void SetDesignText(const QString& text) override;

    Handler OnChange;
    KeyHandler OnKeyPress;

    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int index);
    void SetItems(const QStringList& items);
    void ClearItems();
    Style GetStyle() const { return style_; }
    // A typed entry is an edit box over the whole control, without an arrow
    // or a list to drop down; its editor shows whatever colours the combo
    // box is given.
    void SetStyle(Style style);
    QString Text() const { return currentText(); }

    // A list typed into in one display system and picked from in the other
    // is named by its caption in both, as an input is, and so is its editor.
    bool NamedByCaption = false;
    // Qt makes the drop-down list when it is first needed.
    bool HasDropDownList() const;

    void showPopup() override;

protected:
    // A typed entry takes its keys through the combo box, which hands them to
    // its line edit past any event filter.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A typed entry leaves the arrow out of its style option, which the
    // program style draws as an edit box.
    void initStyleOption(QStyleOptionComboBox* option) const override;
    // The hint's short part describes the list to assistive technology,
    // unless a caption does.
    void ApplyHint() override;
    void changeEvent(QEvent* event) override;

private:
    friend class CaptionDescriptions;  // describes it
    friend class TLabel;               // names it
    // The caption of the label whose buddy the list is, for its editor.
    void SetCaptionName(const QString& caption);

    Style style_ = Style::DropDownList;
    QCompleter* completer_ = nullptr;
    bool describedByCaption_ = false;
    QString captionName_;
};

class TGroupBox : public Control<QGroupBox, Kind::GroupBox>, CaptionDescriptions {
public:
    using Control::Control;
    QString Caption() const override { return title(); }
    void SetCaption(const QString& caption) override;
    // A group's caption is its heading: it describes a control standing in
    // it, without the blanks that pad it off the frame.
    void Names(QWidget* control) { Describe(control, title().trimmed()); }
    // The caption in a font and text colour of its own, drawn by the style as
    // if they were the group's; unlike the group's font and palette they do
    // not pass on to the controls inside.
    void SetCaptionLook(const QFont& font, QColor colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool ownCaptionLook_ = false;
    QFont captionFont_;
    QColor captionColour_;
};

class TTabSheet : public Control<QWidget, Kind::TabSheet> {
public:
    TTabSheet(TPageControl* pages, const QString& name);
    QString Caption() const override;
    void SetCaption(const QString& caption) override;

private:
    TPageControl* pages_;
};

class TMenuItem : public Control<QAction, Kind::MenuItem> {
public:
    TMenuItem(QObject* parent, const QString& name, const QString& caption);
    QString Caption() const override { return text(); }
    void SetCaption(const QString& caption) override;

    Handler OnClick;
    // Runs the handler as a user's click does; failures pass on.
    void Click();
    bool Checked() const { return checked_; }
    void SetChecked(bool on);
    // A submenu opened by this item.
    QMenu* SubMenu();

private:
    bool checked_ = false;
    QMenu* menu_ = nullptr;
};

class TToolButton : public Control<QToolButton, Kind::ToolButton> {
public:
    TToolButton(QWidget* parent, const QString& name);
    Handler OnClick;

protected:
    // A picture button is named by its hint's short part.
    void ApplyHint() override;
};

// A push button with a caption (and a picture, if it is given one).
class TBitBtn : public Control<QPushButton, Kind::Button> {
public:
    TBitBtn(QWidget* parent, const QString& name);
    QString Caption() const override { return text(); }
    void SetCaption(const QString& caption) override { setText(caption); }
    Handler OnClick;
};

// One of a group of radio buttons: its click event runs when it becomes the
// checked one, not when an already checked button is clicked again.
class TRadioButton : public Control<QRadioButton, Kind::RadioButton> {
public:
    TRadioButton(QWidget* parent, const QString& name);
    QString Caption() const override { return text(); }
    void SetCaption(const QString& caption) override { setText(caption); }
    Handler OnClick;
    bool Checked() const { return isChecked(); }
};

// A framed area with an optional centred caption.
class TPanel : public Control<QLabel, Kind::Panel> {
public:
    TPanel(QWidget* parent, const QString& name);
    QString Caption() const override { return text(); }
    void SetCaption(const QString& caption) override { setText(caption); }
};

// A picture, stretched into the control's size or centred at its own.
class TImage : public Control<QLabel, Kind::Image> {
public:
    TImage(QWidget* parent, const QString& name);
    void SetPicture(const QPixmap& picture, bool stretch);
    Handler OnClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A timer that runs OnTimer every Interval ms while it is enabled. Enabling
// a running timer leaves its period alone; a new interval starts it afresh.
class TTimer : public Control<Timer, Kind::Other> {
public:
    TTimer(QObject* parent, const QString& name);
    Handler OnTimer;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    int Interval() const { return interval(); }
    void SetInterval(int ms);

private:
    void Update();
    bool enabled_ = false;
};

class TStatusBar : public Control<QLabel, Kind::Other> {
public:
    TStatusBar(QWidget* parent, const QString& name);
    QString SimpleText() const { return text(); }
    void SetSimpleText(const QString& text) { setText(text); }
};

// A window: a fixed-size client area the controls are placed on, the list of
// components it owns in creation order, its Tag for the caption.
class TForm : public Control<QMainWindow, Kind::Other> {
public:
    TForm(const QString& name, int clientWidth, int clientHeight);
    ~TForm() override;
    QString Caption() const override { return windowTitle(); }
    void SetCaption(const QString& caption) override { setWindowTitle(caption); }

    QWidget* Client() const { return client_; }
    const std::vector<Component*>& Components() const { return components_; }

    // Adds a component to the owned list and returns it.
    template <typename T>
    T* Own(T* c) {
        components_.push_back(c);
        return c;
    }

    // Closing hides the window unless the form says otherwise.
    std::function<void()> OnClose;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* client_;
    std::vector<Component*> components_;
};

}  // namespace pelmora::platform
