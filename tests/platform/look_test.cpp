// The forms keep their own colours under a dark desktop theme: black text on
// white results, yellow pick lists and lime inputs, the help viewer included.

#include "platform/look.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHash>
#include <QTextBrowser>

#include "platform/help.h"
#include "platform/hint_window.h"
#include "support/program_fixture.h"
#include "support/rendering.h"

namespace pelmora::testing {
namespace {

// A dark theme as a desktop hands it over: light text on dark fields, for the
// application and for the widget classes a theme gives palettes of their own.
QPalette DarkPalette() {
    QPalette p(QColor(0x35, 0x35, 0x35), QColor(0x2B, 0x2B, 0x2B));
    for (QPalette::ColorRole r :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText})
        p.setColor(r, QColor(0xEE, 0xEE, 0xEE));
    p.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    p.setColor(QPalette::ToolTipBase, QColor(0x20, 0x20, 0x20));
    return p;
}

class DarkDesktop : public ProgramTest {
protected:
    void SetUp() override {
        const QPalette dark = DarkPalette();
        QApplication::setPalette(dark);
        for (const char* c : {"QLabel", "QLineEdit", "QComboBox", "QAbstractItemView", "QTextEdit"})
            QApplication::setPalette(dark, c);
        Start("en_GB.UTF-8");
    }
    void TearDown() override {
        platform::HelpCommand(platform::kHelpQuit, 0);
        ProgramTest::TearDown();
    }
};

TEST_F(DarkDesktop, results_pick_lists_inputs_and_captions_keep_the_forms_colours) {
    Retype(F().Edit1, "10");
    Retype(F().Edit3, "7");
    const QColor face = platform::ProgramPalette().color(QPalette::Window);
    const struct {
        QWidget* widget;
        QColor background;
    } cases[] = {
        {F().Label24, Qt::white},  // a result
        {F().ComboBox2, Qt::yellow},
        {F().Edit1, QColor(0x00, 0xFF, 0x00)},
        {F().Label17, face},  // a caption on the page
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.widget->objectName().toStdString());
        const Look look = LookOf(c.widget);
        EXPECT_TRUE(Near(look.background, c.background)) << look.background.name().toStdString();
        EXPECT_GT(look.ink, 10);
    }
    // The entries of a pick list drop down in its colours.
    F().ComboBox2->showPopup();
    const Look list = LookOf(F().ComboBox2->view()->viewport());
    F().ComboBox2->hidePopup();
    EXPECT_TRUE(Near(list.background, Qt::yellow)) << list.background.name().toStdString();
    EXPECT_GT(list.ink, 100);
}

TEST_F(DarkDesktop, the_help_viewer_shows_dark_text_on_white) {
    F().Help1->trigger();
    auto* browser = qApp->findChild<QTextBrowser*>("HelpBrowser");
    if (!browser)
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!browser) browser = w->findChild<QTextBrowser*>("HelpBrowser");
    ASSERT_NE(browser, nullptr);
    const Look look = LookOf(browser->viewport());
    EXPECT_TRUE(Near(look.background, Qt::white)) << look.background.name().toStdString();
    EXPECT_GT(look.ink, 100);
}

// The hint window takes its colours from its palette, which is the program's
// whatever the theme: a body in the tooltip colour, framed in the tooltip text
// colour.
TEST_F(DarkDesktop, the_hint_window_shows_its_palettes_tooltip_colours) {
    using platform::TShadowedHintWindow;
    TShadowedHintWindow* hint = platform::HintWindow();
    ASSERT_NE(hint, nullptr);
    hint->ActivateHint(QPoint(10, 10), "Inductance");
    const QRect body =
        hint->rect().adjusted(0, 0, -TShadowedHintWindow::kShadow, -TShadowedHintWindow::kShadow);
    auto expectColours = [&](QColor base, QColor text) {
        SCOPED_TRACE(base.name().toStdString());
        const QImage image = Rendered(hint);
        const Look look = LookOf(hint, body.adjusted(2, 2, -2, -2));
        EXPECT_TRUE(Near(look.background, base)) << look.background.name().toStdString();
        EXPECT_EQ(QColor(image.pixel(body.topLeft())).name(), text.name());
        EXPECT_EQ(QColor(image.pixel(body.bottomRight())).name(), text.name());
    };
    expectColours(platform::kTooltipColour, Qt::black);
    QPalette own = hint->palette();
    own.setColor(QPalette::ToolTipBase, Qt::cyan);
    own.setColor(QPalette::ToolTipText, Qt::red);
    hint->setPalette(own);
    expectColours(Qt::cyan, Qt::red);
    hint->setPalette(QPalette());
    hint->ReleaseHint();
}

}  // namespace
}  // namespace pelmora::testing
