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
#include <QToolButton>
#include <functional>
#include <vector>

#include "platform/component.h"
#include "platform/look.h"
#include "platform/page_control.h"

class QMenu;

namespace pelmora::platform {

using Handler = std::function<void()>;
using KeyHandler = std::function<void(char32_t&)>;

class TLabel : public Control<QLabel, Kind::Label> {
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
    int Width() const { return width(); }
    QColor Color() const;
    void SetColor(QColor c);
    QColor FontColor() const;
    void SetFontColor(QColor c);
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

class TComboBox : public Control<QComboBox, Kind::ComboBox> {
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
    void SetStyle(Style style);
    QString Text() const { return currentText(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Style style_ = Style::DropDownList;
};

class TGroupBox : public Control<QGroupBox, Kind::GroupBox> {
public:
    using Control::Control;
    QString Caption() const override { return title(); }
    void SetCaption(const QString& caption) override { setTitle(caption); }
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
