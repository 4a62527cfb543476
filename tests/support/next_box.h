#pragma once
// Answers the real error box (no sink installed) from inside its own event
// loop, so that a test or benchmark can show one without blocking.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <functional>

namespace pelmora::testing {

// Once the next box is up and drawn, runs during (if given), then presses its
// OK button. The box is drawn when its window is first exposed, which takes
// some turns of its loop; the check is posted again at each turn.
inline void AnswerNextBox(std::function<void()> during = {}) {
    QTimer::singleShot(0, qApp, [during = std::move(during)]() mutable {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->windowHandle() || !box->windowHandle()->isExposed()) {
            AnswerNextBox(std::move(during));
            return;
        }
        if (during) during();
        box->button(QMessageBox::Ok)->click();
    });
}

}  // namespace pelmora::testing
