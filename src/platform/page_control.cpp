/*
 * Keeps a wrapping row of tabs and a stack of pages in step by position: caption i belongs to page
 * i. The stack alone holds the current index, and the row asks for it when it lays out, paints or
 * handles a key. A change of caption, tab font, size or current page ends in Relayout, which has
 * the row compute its rectangles and then places row and stack. Clicks, arrow keys, page keys and
 * the accessible press action meet in setCurrentIndex. The accessible objects read the row when
 * asked and store no captions or rectangles.
 */
#include "platform/page_control.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <algorithm>
#include <vector>

namespace pelmora::platform {

class TabRow : public QWidget {
    Q_OBJECT

public:
    explicit TabRow(TPageControl* pages) : QWidget(pages), pages_(pages) {
        setObjectName("TabRow");
        // Without tracking, move events come only while a button is held, and the highlight would
        // not follow the mouse.
        setMouseTracking(true);
        setAttribute(Qt::WA_Hover);
        // The Tab key reaches the row but a click does not focus it, so choosing a tab by mouse
        // leaves the keyboard focus where it was.
        setFocusPolicy(Qt::TabFocus);
    }

    TPageControl* Pages() const { return pages_; }
    // Whoever changes the list must run Layout before the next paint, because paintEvent reads
    // rects_ by caption index without a check.
    QStringList captions;

    // Every relabelling lays the row out again with captions it has seen
    // before; measuring a text is the dear part.
    int CaptionWidth(const QFontMetrics& fm, const QString& caption) {
        // The cached widths hold for one font only, so a different font empties them before the
        // lookup.
        if (font() != widthFont_) {
            widths_.clear();
            widthFont_ = font();
        }
        auto it = widths_.find(caption);
        if (it == widths_.end()) it = widths_.insert(caption, fm.horizontalAdvance(caption));
        return *it;
    }
    QColor colour = Qt::red;

    // Lays the tabs out in rows for a width; returns the height needed.
    int Layout(int width) {
        const QFontMetrics fm(font());
        tabHeight_ = fm.height() + 10;
        // Starting with one empty row keeps rows.back() valid and gives a control without tabs the
        // height of one row.
        std::vector<std::vector<int>> rows(1);
        std::vector<int> widths;
        int used = 0;
        for (int i = 0; i < captions.size(); ++i) {
            const int w = CaptionWidth(fm, captions[i]) + 2 * kPadding;
            widths.push_back(w);
            // A tab wider than the control still goes into an empty row, so no row stays empty.
            // With width 100 and tabs of 60, 30 and 50, the first two use 90, the third would
            // reach 140, and the rows become {0, 1} and {2}.
            if (used + w > width && !rows.back().empty()) {
                rows.emplace_back();
                used = 0;
            }
            rows.back().push_back(i);
            used += w;
        }
        // The row of the chosen tab stands next to the page.
        const int current = pages_->currentIndex();
        // Rotating keeps the cyclic order of the rows: with the chosen tab in B, the rows A B C D
        // become C D A B. Without pages the current index is -1, no row matches and nothing moves.
        for (size_t r = 0; r < rows.size(); ++r) {
            if (std::find(rows[r].begin(), rows[r].end(), current) != rows[r].end()) {
                std::rotate(rows.begin(), rows.begin() + r + 1, rows.end());
                break;
            }
        }
        // Rectangles are stored by tab index, not by row order, so indices stay valid after the
        // rotation.
        rects_.assign(captions.size(), QRect());
        const bool stretch = rows.size() > 1;
        for (size_t r = 0; r < rows.size(); ++r) {
            int total = 0;
            for (int i : rows[r]) total += widths[i];
            // Only wrapped rows are stretched to the full width. Extra is negative for a tab wider
            // than the control, which then adds nothing.
            const int extra = stretch ? width - total : 0;
            int x = 0;
            for (size_t k = 0; k < rows[r].size(); ++k) {
                const int i = rows[r][k];
                int w = widths[i] + (extra > 0 ? extra / int(rows[r].size()) : 0);
                // The last tab takes what is left, so rounding leaves no gap. With width 200 and
                // three tabs of 60, extra is 20, two tabs get 66 and the last gets 200 - 132 = 68.
                if (stretch && k + 1 == rows[r].size()) w = width - x;
                rects_[i] = QRect(x, int(r) * tabHeight_, w, tabHeight_);
                x += w;
            }
        }
        rowCount_ = int(rows.size());
        update();
        return rowCount_ * tabHeight_;
    }

    int RowCount() const { return rowCount_; }
    QRect Rect(int i) const { return i >= 0 && i < int(rects_.size()) ? rects_[i] : QRect(); }
    // Gives -1 for a point outside the tabs, such as the space after a single short row; SetHover
    // and the accessible child lookup both take that as none.
    int IndexAt(QPoint pos) const {
        for (int i = 0; i < int(rects_.size()); ++i)
            if (rects_[i].contains(pos)) return i;
        return -1;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        const int current = pages_->currentIndex();
        for (int i = 0; i < captions.size(); ++i) {
            QStyleOptionTab opt;
            opt.initFrom(this);
            opt.shape = QTabBar::RoundedNorth;
            opt.rect = rects_[i];
            opt.text.clear();
            // initFrom copies the state of the whole row, so without clearing these flags each tab
            // would look hovered or focused whenever the row is.
            opt.state &=
                ~(QStyle::State_Selected | QStyle::State_MouseOver | QStyle::State_HasFocus);
            if (i == current) opt.state |= QStyle::State_Selected;
            if (i == hover_) opt.state |= QStyle::State_MouseOver;
            opt.position = QStyleOptionTab::Middle;
            // The other tabs start two pixels lower, which makes the chosen one stand out.
            if (i != current) opt.rect.adjust(0, 2, 0, 0);
            p.drawControl(QStyle::CE_TabBarTabShape, opt);
            if (i == hover_ && i != current)
                p.fillRect(opt.rect.adjusted(2, 2, -2, -1), QColor(255, 255, 255, 110));
            // The caption is drawn here and not by the style, so that it gets the row's own
            // colour.
            p.setPen(colour);
            p.drawText(opt.rect, Qt::AlignCenter, captions[i]);
            if (i == current && hasFocus()) {
                QStyleOptionFocusRect focus;
                focus.initFrom(this);
                focus.rect = opt.rect.adjusted(4, 4, -4, -4);
                p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
            }
        }
    }
    void mouseMoveEvent(QMouseEvent* e) override { SetHover(IndexAt(e->position().toPoint())); }
    void leaveEvent(QEvent*) override { SetHover(-1); }
    void mousePressEvent(QMouseEvent* e) override {
        const int i = IndexAt(e->position().toPoint());
        if (i >= 0) pages_->setCurrentIndex(i);
    }
    // As the standard tab control: the arrows step without wrapping round.
    void keyPressEvent(QKeyEvent* e) override {
        // The steps are clamped here and setCurrentIndex drops what is left over. Left on tab 0
        // asks for 0 again and does nothing; in an empty row last is -1 and each of the four keys
        // asks for an index that is refused.
        const int last = int(captions.size()) - 1;
        const int current = pages_->currentIndex();
        switch (e->key()) {
            case Qt::Key_Left:
                pages_->setCurrentIndex(std::max(current - 1, 0));
                break;
            case Qt::Key_Right:
                pages_->setCurrentIndex(std::min(current + 1, last));
                break;
            case Qt::Key_Home:
                pages_->setCurrentIndex(0);
                break;
            case Qt::Key_End:
                pages_->setCurrentIndex(last);
                break;
            default:
                QWidget::keyPressEvent(e);
        }
    }

private:
    static constexpr int kPadding = 8;
    // Repaints only when another tab is hit, since the mouse sends many moves within one tab.
    void SetHover(int i) {
        if (i != hover_) {
            hover_ = i;
            update();
        }
    }
    TPageControl* pages_;
    // Text widths without padding, valid for widthFont_ only.
    QHash<QString, int> widths_;
    QFont widthFont_;
    std::vector<QRect> rects_;
    int tabHeight_ = 20;
    int rowCount_ = 1;
    int hover_ = -1;
};

namespace {

// The accessible name of a tab or a page: its caption without the blanks
// that pad some captions.
QString AccessibleCaption(const QString& caption) { return caption.trimmed(); }

// One tab of the row, as QTabBar's tabs report themselves.
class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TabAccessible(TabRow* row, int index) : row_(row), index_(index) {}

    // Assistive technology may hold a tab after the row is gone. The QPointer is null then, and
    // the methods that read the row's captions or state check this first.
    bool isValid() const override { return row_ && index_ < row_->captions.size(); }
    // A tab is no QObject, so Qt cannot find its interface by object; TabRowAccessible registers
    // it and keeps the id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return row_ ? row_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return row_ ? QAccessible::queryAccessibleInterface(row_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!isValid() || t != QAccessible::Name) return {};
        return AccessibleCaption(row_->captions[index_]);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect r = row_->Rect(index_);
        // Accessible rectangles are in screen coordinates, while the row stores its own.
        return QRect(row_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) return s;
        s.selectable = true;
        s.focusable = true;
        s.selected = index_ == row_->Pages()->currentIndex();
        // The row widget holds the keyboard focus, so the chosen tab reports it on the row's
        // behalf.
        s.focused = s.selected && row_->hasFocus();
        s.invisible = !row_->isVisible();
        s.disabled = !row_->isEnabled();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        // The cast moves the pointer to the second base class; returning plain this as void* would
        // give the caller the wrong address.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                 : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (isValid() && name == pressAction()) row_->Pages()->setCurrentIndex(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<TabRow> row_;
    int index_;
};

// Creates the tab interfaces when they are first asked for and owns them through their registered
// ids.
class TabRowAccessible : public QAccessibleWidget {
public:
    explicit TabRowAccessible(TabRow* row) : QAccessibleWidget(row, QAccessible::PageTabList) {}
    ~TabRowAccessible() override {
        // The tabs have no QObject whose end would remove them from Qt's registry, so they are
        // deleted here.
        for (QAccessible::Id id : std::as_const(tabs_)) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return int(Row()->captions.size()); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        // One interface per index is kept, so repeated calls give the same pointer, which
        // indexOfChild relies on when it compares.
        if (!tabs_.contains(index))
            tabs_.insert(index,
                         QAccessible::registerAccessibleInterface(new TabAccessible(Row(), index)));
        return QAccessible::accessibleInterface(tabs_.value(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (auto i = tabs_.cbegin(); i != tabs_.cend(); ++i)
            if (QAccessible::accessibleInterface(i.value()) == child) return i.key();
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        return child(Row()->IndexAt(Row()->mapFromGlobal(QPoint(x, y))));
    }
    QAccessibleInterface* focusChild() const override {
        return Row()->hasFocus() ? child(Row()->Pages()->currentIndex()) : nullptr;
    }

private:
    TabRow* Row() const { return static_cast<TabRow*>(widget()); }
    // Mutable because the const child() fills it.
    mutable QHash<int, QAccessible::Id> tabs_;
};

QAccessibleInterface* TabRowInterface(const QString& className, QObject* object) {
    // Compares with the meta-object's name, which includes the namespace. Null for other classes
    // lets Qt try further factories.
    if (className == QLatin1String(TabRow::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new TabRowAccessible(static_cast<TabRow*>(object));
    return nullptr;
}

// Tells assistive technology about a change of one tab.
void NotifyTab(TabRow* row, int index, QAccessible::Event what) {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(row, what);
    // The event is sent for the row; the child index tells which tab it is about.
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}

// +1 for the keys of the next page, -1 for those of the previous, else 0.
int PageStep(const QKeyEvent& e) {
    // Dropping the keypad flag lets PgUp and PgDn on the number pad count too. The remaining
    // modifiers must match exactly, so Ctrl+Alt+Tab gives 0.
    const Qt::KeyboardModifiers m = e.modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = m == Qt::ControlModifier;
    const bool ctrlShift = m == (Qt::ControlModifier | Qt::ShiftModifier);
    switch (e.key()) {
        case Qt::Key_Tab:
            return ctrl ? 1 : ctrlShift ? -1 : 0;
        // Qt usually reports Shift+Tab as Backtab, so Ctrl+Shift+Tab can arrive under either key.
        case Qt::Key_Backtab:
            return ctrl || ctrlShift ? -1 : 0;
        case Qt::Key_PageDown:
            return ctrl ? 1 : 0;
        case Qt::Key_PageUp:
            return ctrl ? -1 : 0;
        default:
            return 0;
    }
}

}  // namespace

TPageControl::TPageControl(QWidget* parent, const QString& name)
    : Control(parent, name), row_(new TabRow(this)), stack_(new QStackedWidget(this)) {
    // A static initialiser runs once, so further page controls do not install the factory again.
    static const bool factoryInstalled = (QAccessible::installFactory(TabRowInterface), true);
    (void)factoryInstalled;
    stack_->setObjectName(name + "Pages");
    stack_->setFrameShape(QFrame::StyledPanel);
    // The page keys are taken before the focused control sees them.
    qApp->installEventFilter(this);
}

int TPageControl::addTab(QWidget* page, const QString& caption) {
    // The stack appends, which keeps its index equal to the caption's position. It makes the first
    // page current by itself, and currentChanged is not emitted for that.
    const int i = stack_->addWidget(page);
    row_->captions << caption;
    page->setAccessibleName(AccessibleCaption(caption));
    Relayout();
    return i;
}

QString TPageControl::tabText(int index) const { return row_->captions.value(index); }

QStringList TPageControl::Captions() const { return row_->captions; }

void TPageControl::setTabText(int index, const QString& caption) {
    // An unchanged caption costs no layout and sends no notification.
    if (index < 0 || index >= row_->captions.size() || row_->captions[index] == caption) return;
    row_->captions[index] = caption;
    stack_->widget(index)->setAccessibleName(AccessibleCaption(caption));
    Relayout();
    NotifyTab(row_, index, QAccessible::NameChanged);
}

void TPageControl::setCurrentIndex(int index) {
    // Choosing the current page again emits nothing, so a handler that sets the same index back
    // cannot loop.
    if (index < 0 || index >= count() || index == currentIndex()) return;
    // The stack changes first because Layout reads the current index to pick the row next to the
    // page.
    stack_->setCurrentIndex(index);
    Relayout();
    // Keyboard focus stays on the row widget, so Qt reports no move of its own when the focused
    // tab changes.
    if (row_->hasFocus()) NotifyTab(row_, index, QAccessible::Focus);
    NotifyTab(row_, index, QAccessible::Selection);
    emit currentChanged(index);
}

void TPageControl::SelectNextPage(bool forward) {
    const int n = count();
    // Adding n - 1 steps back without a negative remainder: with 4 pages, from page 0, (0 + 3) % 4
    // = 3.
    if (n > 0) setCurrentIndex((currentIndex() + (forward ? 1 : n - 1)) % n);
}

void TPageControl::SetTabFont(const QFont& font, QColor colour) {
    row_->setFont(font);
    row_->colour = colour;
    Relayout();
}

int TPageControl::RowCount() const { return row_->RowCount(); }
QRect TPageControl::TabRect(int index) const { return row_->Rect(index).translated(row_->pos()); }
QWidget* TPageControl::TabBar() const { return row_; }

void TPageControl::resizeEvent(QResizeEvent*) { Relayout(); }

bool TPageControl::eventFilter(QObject* watched, QEvent* event) {
    // The filter sits on the application and sees events for all its objects. Qt hands a key to
    // the window object first, which is no widget, so that pass is let through and one press
    // counts once.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    const auto* w = static_cast<QWidget*>(watched);
    // A page control on a hidden page of another one is not visible to the window and leaves the
    // keys alone.
    if (w->window() != window() || !isVisibleTo(window()) || !isEnabled()) return false;
    const int step = PageStep(*static_cast<QKeyEvent*>(event));
    if (step == 0) return false;
    SelectNextPage(step > 0);
    // Returning true stops the delivery, and accepting keeps the key from being offered to the
    // parent widgets. This holds even when there is only one page to choose.
    event->accept();
    return true;
}

void TPageControl::Relayout() {
    const int h = row_->Layout(width());
    row_->setGeometry(0, 0, width(), h);
    // The stack begins one pixel higher so that its frame meets the tabs. With h = 25 and a height
    // of 200 it starts at 24, is 176 high and still ends at 200.
    stack_->setGeometry(0, h - 1, width(), height() - h + 1);
}

}  // namespace pelmora::platform

#include "page_control.moc"
