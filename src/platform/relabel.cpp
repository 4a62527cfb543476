/*
 * Replaces the texts of the existing forms with those of another language. RelabelAllForms takes
 * each component's Tag as its string id, and TextsOf decides by kind whether the caption, the
 * hint, both or neither is set.
 */
#include "platform/relabel.h"

#include "platform/application.h"
#include "platform/controls.h"
#include "services/strings.h"

namespace pelmora::platform {

namespace {

struct Texts {
    bool caption;
    bool hint;
};

// Which texts a class takes from the string table.
Texts TextsOf(Kind kind) {
    switch (kind) {
        case Kind::Label:
        case Kind::Button:
        case Kind::GroupBox:
            return {true, true};
        case Kind::RadioButton:
        case Kind::MenuItem:
        case Kind::Panel:
        case Kind::TabSheet:
            return {true, false};
        case Kind::ToolButton:
        case Kind::ComboBox:
        case Kind::Edit:
        case Kind::Image:
            return {false, true};
        case Kind::Other:
            break;
    }
    return {false, false};
}

}  // namespace

void RelabelAllForms(int offset) {
    auto S = [offset](int id) { return QString::fromStdString(LoadLanguageString(id, offset)); };
    App().Title = S(357);
    for (TForm* form : App().Forms()) {
        for (Component* c : form->Components()) {
            if (form->Tag != 0) form->SetCaption(S(form->Tag));
            // Tag 0 means the component has no string, so its texts stay as they are.
            if (c->Tag == 0) continue;
            const Texts t = TextsOf(c->kind());
            if (t.caption) c->SetCaption(S(c->Tag));
            // Hints lie 500 ids above their captions: Tag 12 takes caption 12 and hint 512.
            if (t.hint) c->SetHint(S(c->Tag + 500));
        }
    }
}

}  // namespace pelmora::platform
