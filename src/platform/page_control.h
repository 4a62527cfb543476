#pragma once
// A page control whose tabs wrap onto further rows when they do not fit on
// one (the row of the chosen tab next to the page), with the tab under the
// mouse highlighted.
//
// It works as the standard tab control does for the keyboard and assistive
// technology: Ctrl+Tab and Ctrl+PgDown choose the next page, Ctrl+Shift+Tab
// and Ctrl+PgUp the previous one, from anywhere in its window and before any
// control there sees the key (a pick list never takes them to change its
// entry); Left, Right, Home and End move along the focused tab row. The tab
// row reports itself as a page-tab list whose children are page tabs named by
// their captions, and each page's accessible name is its caption.

#include <QStackedWidget>
#include <QStringList>
#include <QWidget>

#include "platform/component.h"

namespace pelmora::platform {

class TabRow;

class TPageControl : public Control<QWidget, Kind::Other> {
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentChanged)
    Q_PROPERTY(int count READ count)
    Q_PROPERTY(QStringList captions READ Captions)

public:
    TPageControl(QWidget* parent, const QString& name);

    int addTab(QWidget* page, const QString& caption);
    int count() const { return stack_->count(); }
    int indexOf(const QWidget* page) const { return stack_->indexOf(page); }
    QString tabText(int index) const;
    void setTabText(int index, const QString& caption);
    QStringList Captions() const;
    int currentIndex() const { return stack_->currentIndex(); }
    void setCurrentIndex(int index);
    QWidget* currentWidget() const { return stack_->currentWidget(); }

    // The next or the previous page, wrapping round at either end.
    void SelectNextPage(bool forward);

    // Font and colour of the tab captions.
    void SetTabFont(const QFont& font, QColor colour);
    // The number of tab rows and the rectangle of a tab, in this control.
    int RowCount() const;
    QRect TabRect(int index) const;
    QWidget* TabBar() const;

signals:
    void currentChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Relayout();
    TabRow* row_;
    QStackedWidget* stack_;
};

}  // namespace pelmora::platform
