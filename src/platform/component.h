#pragma once
// What every control of a window carries besides its Qt widget: the numeric
// Tag that selects its texts in the string table, the hint with its short and
// long part, and the help context number of F1.

#include <QString>
#include <functional>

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
    CheckBox,
    ComboBox,
    Edit,
    Image,
    RadioGroup,
    Other,
};

class Component {
public:
    virtual ~Component() = default;

    virtual Kind kind() const = 0;
    virtual QObject* object() = 0;

    int Tag = 0;
    int HelpContext = 0;

    // The caption as the control shows it; controls without one ignore it.
    virtual QString Caption() const { return {}; }
    virtual void SetCaption(const QString&) {}
    // Replaces item k of an item list by text(k); lists only.
    virtual void SetItemTexts(const std::function<QString(int)>&) {}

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
    // Subclasses call this once their QObject exists.
    void Register();
    virtual void ApplyHint();

private:
    QString hint_;
    bool showHint_ = false;
};

}  // namespace pelmora::platform
