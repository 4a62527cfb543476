#pragma once
// Windows describe their controls as tables of ControlDef rows; the builder
// creates them in row order, which is also the order the form owns them in.
//
// A row names its control by the member that holds it, through the
// PELMORA_CONTROL macro: the member's type is the class created, so a typo
// or a wrong class does not compile. Its parent is another member
// (PELMORA_PARENT) created by an earlier row, or the widget the table is
// built on. A label that names it (PELMORA_CAPTION) may stand anywhere in
// the table, or in one built earlier; a group's caption describes what
// stands in it.

#include <QString>
#include <span>
#include <vector>

#include "platform/controls.h"

namespace pelmora::platform {

template <typename Owner>
struct ControlDef {
    Component* (*create)(Owner&, QWidget* parent, const char* name);
    const char* name;
    QWidget* (*parent)(Owner&);  // nullptr: the widget the table is built on
    int left, top, width, height;
    int tag;
    const char* text;  // UTF-8 caption or, for pick lists, entries separated by '\n'
    unsigned look;     // Look flags
    // Makes the label or group whose caption names the control for assistive
    // technology name it (PELMORA_CAPTION); false while that is not built.
    bool (*caption)(Owner&, QWidget* control) = nullptr;
};

// Creation and lookup of the control held in the member M.
template <auto M>
struct Slot;
template <typename Owner, typename T, T* Owner::*M>
struct Slot<M> {
    static Component* Create(Owner& owner, QWidget* parent, const char* name) {
        T* control = new T(parent, QString::fromLatin1(name));
        owner.*M = control;
        return control;
    }
    static QWidget* Widget(Owner& owner) { return owner.*M; }
    static bool Name(Owner& owner, QWidget* control) requires requires(T* caption, QWidget* named) {
        caption->Names(named);
    }
    {
        if (!(owner.*M)) return false;
        (owner.*M)->Names(control);
        return true;
    }
};

#define PELMORA_CONTROL(Owner, member) &::pelmora::platform::Slot<&Owner::member>::Create, #member
#define PELMORA_PARENT(Owner, member) &::pelmora::platform::Slot<&Owner::member>::Widget
#define PELMORA_CAPTION(Owner, member) &::pelmora::platform::Slot<&Owner::member>::Name

class FormBuilder {
public:
    // Rows without a parent are placed on root.
    FormBuilder(TForm* form, QWidget* root) : form_(form), root_(root) {}

    template <typename Owner>
    void Build(Owner& owner, std::span<const ControlDef<Owner>> rows) {
        std::vector<Component*> made;
        made.reserve(rows.size());
        for (const ControlDef<Owner>& d : rows) {
            QWidget* parent = d.parent ? d.parent(owner) : root_;
            if (!parent) Missing("parent", d.name);
            made.push_back(d.create(owner, parent, d.name));
            Place(made.back(), d.left, d.top, d.width, d.height, d.tag, d.text, d.look);
        }
        // Captions may stand after what they name.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].caption && !rows[i].caption(owner, made[i]->widget()))
                Missing("caption", rows[i].name);
        }
    }

private:
    [[noreturn]] static void Missing(const char* what, const char* name);
    void Place(Component* c, int left, int top, int width, int height, int tag, const char* text,
               unsigned look);

    TForm* form_;
    QWidget* root_;
};

}  // namespace pelmora::platform
