#pragma once
// What every control of a window carries besides its Qt widget: the numeric
// Tag that selects its texts in the string table, the hint with its short and
// long part, and the help context number of F1.

#include <QString>
#include <type_traits>

class QObject;
class QWidget;

namespace pelmora::platform {

// The control classes, in the order in which relabelling tests them.
enum class Kind {
    Label,
    Button,
    RadioButton,
    ToolButton,
    MenuItem,
    Panel,
    TabSheet,
    GroupBox,
    ComboBox,
    Edit,
    Image,
    Other,
};

class Component {
public:
    virtual ~Component() = default;

    virtual Kind kind() const = 0;
    virtual QObject* object() = 0;
    // The widget, for controls that are widgets (a menu item is none).
    virtual QWidget* widget() = 0;

    int Tag = 0;
    int HelpContext = 0;

    // The caption as the control shows it; controls without one ignore it.
    virtual QString Caption() const { return {}; }
    virtual void SetCaption(const QString&) {}
    // The text a window's layout gives the control: its caption, or a list's
    // entries.
    virtual void SetDesignText(const QString& text) { SetCaption(text); }
    // Fonts, colours and alignment from a layout's look flags (look.h).
    virtual void SetLook(unsigned look);

    // "short|long": the short part shows as a tooltip when ShowHint is set,
    // the long part in the main window's status bar.
    const QString& Hint() const { return hint_; }
    void SetHint(const QString& hint);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool show);

    static QString ShortHint(const QString& hint);
    static QString LongHint(const QString& hint);

    // The component behind a widget or action, if it is one of ours.
    static Component* Of(QObject* object);

protected:
    virtual void ApplyHint();

private:
    QString hint_;
    bool showHint_ = false;
};

// The shared base of the control classes: a Qt class Q named as in its
// window, and a component of kind K.
template <typename Q, Kind K>
class Control : public Q, public Component {
public:
    template <typename Parent>
    Control(Parent* parent, const QString& name) : Q(parent) {
        Q::setObjectName(name);
    }

    Kind kind() const override { return K; }
    QObject* object() override { return this; }
    QWidget* widget() override {
        if constexpr (std::is_base_of_v<QWidget, Q>)
            return this;
        else
            return nullptr;
    }
};

}  // namespace pelmora::platform
