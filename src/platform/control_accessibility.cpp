#include "platform/control_accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeySequence>
#include <QLineEdit>
#include <QPixmap>

#include "platform/controls.h"

namespace pelmora::platform {

namespace {

using Relations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

// Qt's own interfaces of a label and a combo box are private to Qt: these
// tell what those tell, but for the names (see TLabel and TComboBox) and for
// the list a typed entry does not have to drop down.

class LabelAccessible : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit LabelAccessible(TLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        const TLabel* label = Label();
        if (label && t == QAccessible::Name && label->accessibleName().isEmpty())
            return label->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }
    Relations relations(QAccessible::Relation match) const override {
        Relations r = QAccessibleWidget::relations(match);
        const TLabel* label = Label();
        if (label && (match & QAccessible::Labelled))
            if (QAccessibleInterface* named = QAccessible::queryAccessibleInterface(label->buddy()))
                r.append({named, QAccessible::Labelled});
        return r;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ImageInterface) return static_cast<QAccessibleImageInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // A label shows no picture: the empty image of Qt's text label.
    QString imageDescription() const override { return Label() ? Label()->toolTip() : QString(); }
    QSize imageSize() const override { return QPixmap().size(); }
    QPoint imagePosition() const override { return {}; }

private:
    // None while the label is being destroyed.
    TLabel* Label() const { return qobject_cast<TLabel*>(object()); }
};

// A list's children are its drop-down list and a typed entry's editor.
class ListAccessible : public QAccessibleWidget {
public:
    explicit ListAccessible(TComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    int childCount() const override {
        const TComboBox* list = List();
        return !list ? 0 : list->lineEdit() ? 2 : 1;
    }
    QAccessibleInterface* child(int index) const override {
        const TComboBox* list = List();
        if (list && index == 0) return QAccessible::queryAccessibleInterface(list->view());
        if (list && index == 1) return QAccessible::queryAccessibleInterface(list->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const TComboBox* list = List();
        const QObject* o = child ? child->object() : nullptr;
        if (!list || !o) return -1;
        if (o == list->lineEdit()) return 1;
        if (list->HasDropDownList() && o == list->view()) return 0;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QLineEdit* edit = List() ? List()->lineEdit() : nullptr;
        if (edit && QRect(edit->mapToGlobal(QPoint(0, 0)), edit->size()).contains(x, y))
            return child(1);
        return nullptr;
    }
    // The list stands in for its editor as the focus proxy; the editor is
    // what has the focus for assistive technology.
    QAccessibleInterface* focusChild() const override {
        return List() && List()->lineEdit() ? child(1) : nullptr;
    }

    QString text(QAccessible::Text t) const override {
        const TComboBox* list = List();
        if (!list) return {};
        QString s;
        switch (t) {
            case QAccessible::Name:
                // As Qt on Linux: named by the entry, by the caption only
                // while that is empty, unless NamedByCaption.
                if (list->NamedByCaption) break;
                [[fallthrough]];
            case QAccessible::Value:
                s = list->lineEdit() ? list->lineEdit()->text() : list->currentText();
                break;
            case QAccessible::Description:
                // A list named by its caption is not described by it again.
                if (list->NamedByCaption &&
                    list->accessibleDescription() == QAccessibleWidget::text(QAccessible::Name))
                    return {};
                break;
            case QAccessible::Accelerator:
                if (!TypedEntry())
                    s = QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
                break;
            default:
                break;
        }
        return s.isEmpty() ? QAccessibleWidget::text(t) : s;
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (const TComboBox* list = List(); list && !TypedEntry()) {
            s.expandable = true;
            // Asked without making the list (Qt's own interface makes it).
            s.expanded = list->HasDropDownList() && list->view()->isVisible();
        }
        return s;
    }

    // A typed entry drops no list down: only Qt's widget actions.
    QStringList actionNames() const override {
        if (TypedEntry()) return QAccessibleWidget::actionNames();
        return {showMenuAction(), pressAction()};
    }
    QString localizedActionDescription(const QString& action) const override {
        if (!TypedEntry() && (action == showMenuAction() || action == pressAction()))
            return QComboBox::tr("Open the combo box selection popup");
        return QAccessibleWidget::localizedActionDescription(action);
    }
    void doAction(const QString& action) override {
        if (TypedEntry()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        TComboBox* list = List();
        if (!list || (action != showMenuAction() && action != pressAction())) return;
        if (list->view()->isVisible())
            list->hidePopup();
        else
            list->showPopup();
    }

private:
    // None while the list is being destroyed.
    TComboBox* List() const { return qobject_cast<TComboBox*>(object()); }
    bool TypedEntry() const { return List() && List()->GetStyle() == TComboBox::Style::Simple; }
};

QAccessibleInterface* ControlInterface(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    if (className == QLatin1String(TLabel::staticMetaObject.className()))
        return new LabelAccessible(static_cast<TLabel*>(object));
    if (className == QLatin1String(TComboBox::staticMetaObject.className()))
        return new ListAccessible(static_cast<TComboBox*>(object));
    return nullptr;
}

}  // namespace

void InstallControlAccessibility() {
    static const bool installed = (QAccessible::installFactory(ControlInterface), true);
    (void)installed;
}

}  // namespace pelmora::platform
