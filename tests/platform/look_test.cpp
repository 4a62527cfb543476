// The forms keep their own colours under a dark desktop theme: black text on
// white results, yellow pick lists and lime inputs, the help viewer included.

#include <QAbstractItemView>
#include <QApplication>
#include <QHash>
#include <QImage>
#include <QTextBrowser>

#include "platform/application.h"
#include "platform/help.h"
#include "support/program_fixture.h"

namespace pelmora::testing {
namespace {

// What a widget shows: the mean colour of its inside without its text, and
// how many near-black pixels, its text, there are.
struct Look {
    QColor background;
    int ink = 0;
};

Look LookOf(QWidget* w) {
    const QImage image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    Look look;
    long long r = 0, g = 0, b = 0, n = 0;
    for (int y = 3; y < image.height() - 3; ++y)
        for (int x = 3; x < image.width() - 3; ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60) {
                ++look.ink;
            } else {
                r += qRed(p);
                g += qGreen(p);
                b += qBlue(p);
                ++n;
            }
        }
    if (n) look.background = QColor(int(r / n), int(g / n), int(b / n));
    return look;
}

// Within a broad margin: the style shades a button's face and the letters'
// edges blend into it, while a dark theme's fields lie far off.
bool Near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) <= 96 && std::abs(a.green() - b.green()) <= 96 &&
           std::abs(a.blue() - b.blue()) <= 96;
}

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
    const QColor face = platform::Application::ProgramPalette().color(QPalette::Window);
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

}  // namespace
}  // namespace pelmora::testing
