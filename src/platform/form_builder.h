#pragma once
// Windows describe their controls as tables of ControlDef rows; the builder
// creates them in row order, which is also the order the form owns them in.
//
// A row names its control by the member that holds it, through the
// PELMORA_CONTROL macro: the member's type is the class created, so a typo
// or a wrong class does not compile. Its parent is another member
// (PELMORA_PARENT) created by an earlier row, or the widget the table is
// built on. A label that names it (PELMORA_CAPTION) may stand anywhere in
// the table, or in one built earlier.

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
    // The label whose caption names the control for assistive technology
    // (PELMORA_CAPTION).
    TLabel* (*caption)(Owner&) = nullptr;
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
    static TLabel* Label(Owner& owner) requires std::is_base_of_v<TLabel, T> { return owner.*M; }
};

#define PELMORA_CONTROL(Owner, member) &::pelmora::platform::Slot<&Owner::member>::Create, #member
#define PELMORA_PARENT(Owner, member) &::pelmora::platform::Slot<&Owner::member>::Widget
#define PELMORA_CAPTION(Owner, member) &::pelmora::platform::Slot<&Owner::member>::Label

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
            if (!rows[i].caption) continue;
            TLabel* caption = rows[i].caption(owner);
            if (!caption) Missing("caption", rows[i].name);
            caption->Names(made[i]->widget());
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
