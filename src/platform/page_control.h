#pragma once
// A page control whose tabs wrap onto further rows when they do not fit on
// one (the row of the chosen tab next to the page), with the tab under the
// mouse highlighted.

#include <QStackedWidget>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "platform/component.h"

namespace pelmora::platform {

class TabRow;

class TPageControl : public Control<QWidget, Kind::Other> {
public:
    TPageControl(QWidget* parent, const QString& name);

    int addTab(QWidget* page, const QString& caption);
    int count() const { return stack_->count(); }
    int indexOf(const QWidget* page) const { return stack_->indexOf(const_cast<QWidget*>(page)); }
    QString tabText(int index) const;
    void setTabText(int index, const QString& caption);
    int currentIndex() const { return stack_->currentIndex(); }
    void setCurrentIndex(int index);
    QWidget* currentWidget() const { return stack_->currentWidget(); }
    QWidget* widget(int index) const { return stack_->widget(index); }

    // Font and colour of the tab captions.
    void SetTabFont(const QFont& font, QColor colour);
    // The number of tab rows and the rectangle of a tab, in this control.
    int RowCount() const;
    QRect TabRect(int index) const;
    QWidget* TabBar() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Relayout();
    TabRow* row_;
    QStackedWidget* stack_;
};

}  // namespace pelmora::platform
