/*
 * Cuts a hint at its first bar and copies the parts to the Qt object; both hint setters store
 * their value first, then call ApplyHint, which rereads both fields.
 */
#include "platform/component.h"

#include <QAction>
#include <QWidget>

#include "platform/look.h"

namespace pelmora::platform {

Component* Component::Of(QObject* object) {
    // A control is its Qt object and its component at once; a widget being
    // destroyed is no longer one.
    return dynamic_cast<Component*>(object);
}

QString Component::ShortHint(const QString& hint) {
    const qsizetype bar = hint.indexOf(u'|');
    return bar < 0 ? hint : hint.left(bar);
}

QString Component::LongHint(const QString& hint) {
    const qsizetype bar = hint.indexOf(u'|');
    // Later bars stay in the long part: "a|b|c" gives "b|c", and "a|" gives an empty text.
    return bar < 0 ? hint : hint.mid(bar + 1);
}

void Component::SetLook(unsigned look) {
    if (QWidget* w = widget()) ApplyLook(w, look);
}

void Component::SetHint(const QString& hint) {
    hint_ = hint;
    ApplyHint();
}

void Component::SetShowHint(bool show) {
    showHint_ = show;
    ApplyHint();
}

void Component::ApplyHint() {
    QObject* o = object();
    o->setProperty("hint", hint_);
    // With hints off the empty tip clears one set earlier, while the status tip is still set.
    const QString tip = showHint_ ? ShortHint(hint_) : QString();
    if (auto* w = qobject_cast<QWidget*>(o)) {
        w->setToolTip(tip);
        w->setStatusTip(LongHint(hint_));
    } else if (auto* a = qobject_cast<QAction*>(o)) {
        // For an empty tip QAction falls back to its own text.
        a->setToolTip(tip);
        a->setStatusTip(LongHint(hint_));
    }
}

}  // namespace pelmora::platform
