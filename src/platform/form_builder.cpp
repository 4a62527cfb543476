/*
 * Applies a layout row to its new control, or aborts when the row names a control not yet built.
 */
#include "platform/form_builder.h"

namespace pelmora::platform {

void FormBuilder::Missing(const char* what, const char* name) {
    qFatal("layout table: the %s of %s is not created before it", what, name);
}

void FormBuilder::Place(Component* c, int left, int top, int width, int height, int tag,
                        const char* text, unsigned look) {
    c->widget()->setGeometry(left, top, width, height);
    // Before the text: a label's look decides whether its text may resize it.
    c->SetLook(look);
    c->Tag = tag;
    if (text && *text) c->SetDesignText(QString::fromUtf8(text));
    if (look & kShowHint) c->SetShowHint(true);
    form_->Own(c);
}

}  // namespace pelmora::platform
