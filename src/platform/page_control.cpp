#include "platform/page_control.h"

#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>

namespace pelmora::platform {

class TabRow : public QWidget {
public:
    explicit TabRow(TPageControl* pages) : QWidget(pages), pages_(pages) {
        setObjectName("TabRow");
        setMouseTracking(true);
        setAttribute(Qt::WA_Hover);
        setFocusPolicy(Qt::TabFocus);
    }

    QStringList captions;
    QColor colour = Qt::red;

    // Lays the tabs out in rows for a width; returns the height needed.
    int Layout(int width) {
        const QFontMetrics fm(font());
        tabHeight_ = fm.height() + 10;
        std::vector<std::vector<int>> rows(1);
        std::vector<int> widths;
        int used = 0;
        for (int i = 0; i < captions.size(); ++i) {
            const int w = fm.horizontalAdvance(captions[i]) + 2 * kPadding;
            widths.push_back(w);
            if (used + w > width && !rows.back().empty()) {
                rows.emplace_back();
                used = 0;
            }
            rows.back().push_back(i);
            used += w;
        }
        // The row of the chosen tab stands next to the page.
        const int current = pages_->currentIndex();
        for (size_t r = 0; r < rows.size(); ++r) {
            if (std::find(rows[r].begin(), rows[r].end(), current) != rows[r].end()) {
                std::rotate(rows.begin(), rows.begin() + r + 1, rows.end());
                break;
            }
        }
        rects_.assign(captions.size(), QRect());
        const bool stretch = rows.size() > 1;
        for (size_t r = 0; r < rows.size(); ++r) {
            int total = 0;
            for (int i : rows[r]) total += widths[i];
            const int extra = stretch ? width - total : 0;
            int x = 0;
            for (size_t k = 0; k < rows[r].size(); ++k) {
                const int i = rows[r][k];
                int w = widths[i] + (extra > 0 ? extra / int(rows[r].size()) : 0);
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
            opt.state &=
                ~(QStyle::State_Selected | QStyle::State_MouseOver | QStyle::State_HasFocus);
            if (i == current) opt.state |= QStyle::State_Selected;
            if (i == hover_) opt.state |= QStyle::State_MouseOver;
            opt.position = QStyleOptionTab::Middle;
            if (i != current) opt.rect.adjust(0, 2, 0, 0);
            p.drawControl(QStyle::CE_TabBarTabShape, opt);
            if (i == hover_ && i != current)
                p.fillRect(opt.rect.adjusted(2, 2, -2, -1), QColor(255, 255, 255, 110));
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
    void keyPressEvent(QKeyEvent* e) override {
        const int n = int(captions.size());
        if (e->key() == Qt::Key_Right)
            pages_->setCurrentIndex((pages_->currentIndex() + 1) % n);
        else if (e->key() == Qt::Key_Left)
            pages_->setCurrentIndex((pages_->currentIndex() + n - 1) % n);
        else
            QWidget::keyPressEvent(e);
    }

private:
    static constexpr int kPadding = 8;
    int IndexAt(QPoint pos) const {
        for (int i = 0; i < int(rects_.size()); ++i)
            if (rects_[i].contains(pos)) return i;
        return -1;
    }
    void SetHover(int i) {
        if (i != hover_) {
            hover_ = i;
            update();
        }
    }
    TPageControl* pages_;
    std::vector<QRect> rects_;
    int tabHeight_ = 20;
    int rowCount_ = 1;
    int hover_ = -1;
};

TPageControl::TPageControl(QWidget* parent, const QString& name)
    : Control(parent, name), row_(new TabRow(this)), stack_(new QStackedWidget(this)) {
    stack_->setObjectName(name + "Pages");
    stack_->setFrameShape(QFrame::StyledPanel);
}

int TPageControl::addTab(QWidget* page, const QString& caption) {
    const int i = stack_->addWidget(page);
    row_->captions << caption;
    Relayout();
    return i;
}

QString TPageControl::tabText(int index) const { return row_->captions.value(index); }

void TPageControl::setTabText(int index, const QString& caption) {
    if (index < 0 || index >= row_->captions.size() || row_->captions[index] == caption) return;
    row_->captions[index] = caption;
    Relayout();
}

void TPageControl::setCurrentIndex(int index) {
    stack_->setCurrentIndex(index);
    Relayout();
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

void TPageControl::Relayout() {
    const int h = row_->Layout(width());
    row_->setGeometry(0, 0, width(), h);
    stack_->setGeometry(0, h - 1, width(), height() - h + 1);
}

}  // namespace pelmora::platform
