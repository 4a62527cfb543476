#include "platform/form_builder.h"

namespace pelmora::platform {

namespace {

constexpr QColor kLimeColour(0x00, 0xFF, 0x00);
constexpr QColor kYellowColour(0xFF, 0xFF, 0x00);
constexpr QColor kGreenColour(0x00, 0x80, 0x00);
constexpr QColor kInfoColour(0xFF, 0xFF, 0xE1);

void ApplyLook(QWidget* w, unsigned look) {
    QFont f = w->font();
    if (look & kSmall) f.setPixelSize(std::max(8, f.pixelSize() - 2));
    if (look & kLarge) f.setPixelSize(f.pixelSize() + 3);
    if (look & (kNotice | kBlueBold | kGreenInput)) f.setBold(true);
    w->setFont(f);
    if (look & kLime) SetBackground(w, kLimeColour);
    if (look & kYellow) SetBackground(w, kYellowColour);
    if (look & kWhite) SetBackground(w, Qt::white);
    if (look & kGreenInput) {
        SetBackground(w, kGreenColour);
        SetTextColour(w, Qt::white);
    }
    if (look & kNotice) {
        SetBackground(w, kInfoColour);
        SetTextColour(w, Qt::red);
    }
    if (look & (kBlueBold | kBlue)) SetTextColour(w, Qt::blue);
}

}  // namespace

void FormBuilder::Build(std::span<const ControlDef> rows) {
    for (const ControlDef& d : rows) {
        QWidget* parent = d.parent ? byName_.value(QLatin1String(d.parent)) : form_->Client();
        Q_ASSERT(parent || d.ctl == Ctl::Tab);
        const QString name = QLatin1String(d.name);
        const QString text = QString::fromUtf8(d.text ? d.text : "");
        QWidget* w = nullptr;
        Component* c = nullptr;
        switch (d.ctl) {
            case Ctl::Label: {
                auto* l = new TLabel(parent, name);
                l->AutoSize = !(d.look & (kFixed | kWhite | kNotice | kCentre | kRight));
                Qt::Alignment a = Qt::AlignVCenter;
                if (d.look & (kCentre | kNotice)) a |= Qt::AlignHCenter;
                else if (d.look & kRight) a |= Qt::AlignRight;
                else a |= Qt::AlignLeft;
                l->setAlignment(a);
                if (d.look & kNotice) l->setWordWrap(true);
                w = l;
                c = l;
                break;
            }
            case Ctl::Edit: {
                auto* e = new TEdit(parent, name);
                w = e;
                c = e;
                break;
            }
            case Ctl::Combo: {
                auto* cb = new TComboBox(parent, name);
                if (!text.isEmpty()) cb->SetItems(text.split(u'\n'));
                w = cb;
                c = cb;
                break;
            }
            case Ctl::Group: {
                auto* g = new TGroupBox(parent, name);
                w = g;
                c = g;
                break;
            }
            case Ctl::Tab: {
                auto* pages = static_cast<TPageControl*>(parent);
                auto* t = new TTabSheet(pages, name);
                w = t;
                c = t;
                break;
            }
        }
        if (d.ctl != Ctl::Tab) w->setGeometry(d.left, d.top, d.width, d.height);
        ApplyLook(w, d.look);
        c->Tag = d.tag;
        if (d.ctl != Ctl::Combo && !text.isEmpty()) c->SetCaption(text);
        if (d.look & kShowHint) c->SetShowHint(true);
        form_->Own(c);
        byName_.insert(name, w);
    }
}

}  // namespace pelmora::platform
