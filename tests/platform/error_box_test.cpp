// The default error box as it is really shown (no sink): what it keeps once
// closed, the focus it gives back, and a quoted text that cannot turn it
// around.

#include <malloc.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTextBrowser>

#include "platform/application.h"
#include "platform/help.h"
#include "support/next_box.h"
#include "support/program_fixture.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own count; GCC ships no header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace pelmora::testing {
namespace {

using platform::App;

// The bytes the program holds on the heap. Under AddressSanitizer the freed
// blocks it keeps in quarantine do not count.
long long LiveHeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 m = mallinfo2();
    return static_cast<long long>(m.uordblks + m.hblkhd);
#endif
}

class RealErrorBox : public ProgramTest {
protected:
    void SetUp() override {
        Start("en_GB.UTF-8");
        App().ErrorSink = nullptr;
        F().show();
    }
    void TearDown() override {
        platform::HelpCommand(platform::kHelpQuit, 0);
        ProgramTest::TearDown();
    }
    // One box, drawn and answered, from a non-number in the wanted
    // inductance; then a number again.
    void OneBox() {
        AnswerNextBox();
        F().Edit1->setText("abc");
        F().Edit1->setText("10");
    }
};

TEST_F(RealErrorBox, a_closed_box_leaves_no_memory_behind) {
    for (int i = 0; i < 10; ++i) OneBox();
    const long long settled = LiveHeapBytes();
    for (int i = 0; i < 300; ++i) OneBox();
    // Each box drawing afresh what the style has drawn before kept about
    // 7 KB a box, 2 MB here.
    EXPECT_LT(LiveHeapBytes() - settled, 256 * 1024);
}

TEST_F(RealErrorBox, a_focused_window_destroyed_while_the_box_is_up_is_not_touched_after) {
    F().Help1->trigger();
    QWidget* viewer = platform::HelpViewer();
    ASSERT_NE(viewer, nullptr);
    QApplication::setActiveWindow(viewer);
    auto* browser = viewer->findChild<QTextBrowser*>("HelpBrowser");
    browser->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), browser);
    // As closing the main window does while the box is up.
    AnswerNextBox([] { platform::HelpCommand(platform::kHelpQuit, 0); });
    App().ShowException(QStringLiteral("Gleitkommadivision durch Null"));
    EXPECT_EQ(platform::HelpViewer(), nullptr);
}

TEST_F(RealErrorBox, a_quoted_text_reads_as_typed_not_as_markup) {
    QString read;
    AnswerNextBox([&read] {
        const auto* label =
            QApplication::activeModalWidget()->findChild<QLabel*>("qt_msgbox_label");
        read = QAccessible::queryAccessibleInterface(const_cast<QLabel*>(label))
                   ->text(QAccessible::Name);
    });
    Paste(F().Edit1, QStringLiteral("<b>1</b>"));
    EXPECT_EQ(read, QStringLiteral("'<b>1</b>'") + QString::fromUtf8(kNotANumber));
}

class ErrorBoxText : public ProgramTest {
protected:
    void SetUp() override { Start("en_GB.UTF-8"); }
};

TEST_F(ErrorBoxText, direction_controls_in_a_pasted_text_show_as_written) {
    const struct {
        char16_t mark;
        const char* shown;
    } marks[] = {
        {u'\u200E', "<U+200E>"}, {u'\u200F', "<U+200F>"}, {u'\u202A', "<U+202A>"},
        {u'\u202B', "<U+202B>"}, {u'\u202C', "<U+202C>"}, {u'\u202D', "<U+202D>"},
        {u'\u202E', "<U+202E>"}, {u'\u2066', "<U+2066>"}, {u'\u2067', "<U+2067>"},
        {u'\u2068', "<U+2068>"}, {u'\u2069', "<U+2069>"}, {u'\u061C', "<U+061C>"},
    };
    for (const auto& m : marks) {
        SCOPED_TRACE(QString::fromLatin1(m.shown).toStdString());
        Paste(F().Edit1, QStringLiteral("12") + QChar(m.mark) + QStringLiteral("34"));
        EXPECT_EQ(TakeErrors(),
                  QStringList{QStringLiteral("'12") + QLatin1String(m.shown) +
                              QStringLiteral("34'") + QString::fromUtf8(kNotANumber)});
    }
    // A right-to-left override closed by its pop, next to a control character.
    Paste(F().Edit1, QStringLiteral("\u202E1\t2\u202C"));
    EXPECT_EQ(TakeErrors(), QStringList{QStringLiteral("'<U+202E>1\u24092<U+202C>'") +
                                        QString::fromUtf8(kNotANumber)});
}

}  // namespace
}  // namespace pelmora::testing
