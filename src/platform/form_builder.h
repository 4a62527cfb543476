#pragma once
// Windows describe their controls as tables of ControlDef rows; the builder
// creates them in row order, which is also the order the form owns them in.

#include <QHash>
#include <QString>
#include <span>

#include "platform/controls.h"

namespace pelmora::platform {

enum class Ctl { Label, Edit, Combo, Group, Tab };

// Looks of a control, combined with |.
enum Look : unsigned {
    kNone = 0,
    kLime = 1u << 0,       // typed input
    kYellow = 1u << 1,     // pick list
    kWhite = 1u << 2,      // result label
    kGreenInput = 1u << 3, // turns input of an inductance-from-turns group
    kNotice = 1u << 4,     // red bold warning on the tooltip colour, centred, wrapped
    kBlueBold = 1u << 5,   // supplier or maker line
    kCentre = 1u << 6,
    kRight = 1u << 7,
    kFixed = 1u << 8,      // not auto-sized
    kShowHint = 1u << 9,
    kSmall = 1u << 10,
    kLarge = 1u << 11,
    kBlue = 1u << 12,
};

struct ControlDef {
    Ctl ctl;
    const char* name;
    const char* parent;  // nullptr: the form's client area
    int left, top, width, height;
    int tag;
    const char* text;  // UTF-8 caption or, for pick lists, entries separated by '\n'
    unsigned look;
};

class FormBuilder {
public:
    explicit FormBuilder(TForm* form) : form_(form) {}

    void Build(std::span<const ControlDef> rows);
    void AddParent(const QString& name, QWidget* widget) { byName_.insert(name, widget); }

    template <typename T>
    T* Get(const char* name) const {
        return static_cast<T*>(byName_.value(QLatin1String(name)));
    }

private:
    TForm* form_;
    QHash<QString, QWidget*> byName_;
};

}  // namespace pelmora::platform
