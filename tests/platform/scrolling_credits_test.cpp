// The scrolling credits strip: line codes, movement, timing and clicks.

#include "platform/scrolling_credits.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "platform/clock.h"

namespace pelmora::platform {

// Readable lines in failure messages.
void PrintTo(const TScrollingCredits::Line& l, std::ostream* os) {
    *os << '"' << l.text.toStdString() << '"' << (l.bold ? " bold" : "")
        << (l.underline ? " underline" : "") << (l.italic ? " italic" : "")
        << (l.colour.isValid() ? " " + l.colour.name().toStdString() : "");
}

namespace {

using Line = TScrollingCredits::Line;

// The colour that the code "&c217,108,0;" stands for, shared by the parsing cases and the pixel
// counts; it must match the numbers in those strings.
const QColor kOrange(217, 108, 0);

// A parsed line; style holds "b", "u" and "i" for bold, underlined, italic.
Line L(const char* text, const char* style = "", QColor colour = {}) {
    // Without a colour argument the line keeps an invalid QColor, which is how a line without a
    // colour code is told from one set to black.
    const QString s = QString::fromLatin1(style);
    return {QString::fromUtf8(text), s.contains(u'b'), s.contains(u'u'), s.contains(u'i'), colour};
}

// A code may stand anywhere and still styles the whole line, so "in the &bmiddle" is bold from its
// first word. Pairs of ampersands are taken from the left: "&&b&&&&" splits into "&&", "b", "&&",
// "&&" and shows as "&b&&", without bold. A colour code needs exactly three values from 0 to 255
// and its semicolon; otherwise the text stays as typed.
TEST(CreditLine, codes_style_their_whole_line_and_are_not_shown) {
    const struct {
        const char* source;
        Line line;
    } cases[] = {
        {"Many thanks to:", L("Many thanks to:")},
        {"", L("")},
        {"&c217,108,0;www.example.org", L("www.example.org", "", kOrange)},
        {"&bBold", L("Bold", "b")},
        {"&uUnder", L("Under", "u")},
        {"&iItalic", L("Italic", "i")},
        {"&b&u&i&c0,0,0;All", L("All", "bui", Qt::black)},
        {"in the &bmiddle", L("in the middle", "b")},
        {"&c1, 2 ,3;spaced", L("spaced", "", QColor(1, 2, 3))},
        // "&&" is an ampersand, also right before a code letter.
        {"Tom && Jerry", L("Tom & Jerry")},
        {"&&b&&&&", L("&b&&")},
        // Not codes: these show as typed.
        {"AT&T", L("AT&T")},
        {"&B&U&I", L("&B&U&I")},
        {"trailing&", L("trailing&")},
        {"&c1,2;two values", L("&c1,2;two values")},
        {"&c1,2,3,4;four values", L("&c1,2,3,4;four values")},
        {"&c256,0,0;too bright", L("&c256,0,0;too bright")},
        {"&c-1,0,0;negative", L("&c-1,0,0;negative")},
        {"&c1,,3;empty value", L("&c1,,3;empty value")},
        {"&c1,2,3 never closed", L("&c1,2,3 never closed")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TScrollingCredits::ParseLine(QString::fromUtf8(c.source)), c.line) << c.source;
}

// A shown window holding a 320 x 62 strip on a plain background.
class Credits : public ::testing::Test {
protected:
    // The strip is created as a child of the window and so is deleted with it. The wait at the end
    // matters because the timer depends on the strip being on screen; if it fails, the test body
    // is not run.
    void SetUp() override {
        window_ = std::make_unique<QWidget>();
        window_->resize(340, 80);
        strip = new TScrollingCredits(window_.get(), "ScrollingCredits1");
        strip->setGeometry(10, 10, 320, 62);
        strip->SetBackgroundColor(Qt::white);
        strip->SetCredits({"Many thanks to:", "", "&c217,108,0;www.example.org", "THE END"});
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }

    // Finds the strip's own timer among its children, so tests can check whether it runs without
    // waiting for a tick.
    platform::Timer* Timer() const { return strip->findChild<platform::Timer*>(); }
    // One fixed pixel format lets pictures taken at different moments be compared with == pixel by
    // pixel.
    QImage Picture() const { return strip->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The height left for text: the border takes one pixel at the top and one at the bottom, so
    // the 62 pixel strip has 60 with it and 62 without.
    int Area() const { return strip->height() - (strip->ShowBorder() ? 2 : 0); }

    std::unique_ptr<QWidget> window_;
    // Not an owner: window_ deletes the strip.
    TScrollingCredits* strip = nullptr;
};

// Counts exact matches, so the blended pixels at the edges of smoothed glyphs are left out.
int CountPixels(const QImage& image, QColor colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
    return n;
}

TEST_F(Credits, each_code_changes_how_its_line_is_painted) {
    QFont plain = strip->CreditsFont();
    // With a font that is already bold, "&b" could change nothing and the comparison would fail.
    plain.setBold(false);
    strip->SetCreditsFont(plain);
    strip->SetShowBorder(false);
    auto paint = [&](const QString& line) {
        strip->SetCredits({line});
        return Picture();
    };
    const QImage base = paint("Credits");
    for (const char* code : {"&b", "&u", "&i", "&c217,108,0;"})
        EXPECT_NE(paint(QString(code) + "Credits"), base) << code;
    EXPECT_EQ(paint("&&x"), paint("&x"));  // an ampersand; a stray one shows as typed
    // The equality above would also hold if both lines lost their ampersand; this shows that one
    // is really painted.
    EXPECT_NE(paint("&&"), paint(""));

    // Solid blocks leave fully covered pixels of the exact colours.
    strip->SetCredits({"&c217,108,0;\u2588\u2588", "\u2588\u2588"});
    const QImage both = Picture();
    // Two lines of credits share the text height, so half of it is one line. Without a border the
    // first line fills the rows from 0 and the second those from firstRow. The colour code must
    // not reach the second line, which keeps the plain blue.
    const int firstRow = strip->TextHeight() / 2;
    EXPECT_GT(CountPixels(both.copy(0, 0, 320, firstRow), kOrange), 0);
    EXPECT_EQ(CountPixels(both.copy(0, 0, 320, firstRow), Qt::blue), 0);
    EXPECT_GT(CountPixels(both.copy(0, firstRow, 320, firstRow), Qt::blue), 0);
    EXPECT_EQ(CountPixels(both.copy(0, firstRow, 320, firstRow), kOrange), 0);
}

TEST_F(Credits, animate_puts_the_first_line_just_below_the_bottom_and_off_shows_the_top) {
    strip->SetCredits({});
    // The strip without text, border and all, is the reference for "nothing visible yet".
    const QImage empty = Picture();
    strip->SetCredits({"Many thanks to:", "THE END"});
    ASSERT_EQ(strip->Offset(), 0);
    EXPECT_NE(Picture(), empty);

    EXPECT_TRUE(strip->setProperty("Animate", true));
    // Offset is the top of the text within the area, so a value equal to the area's height puts
    // the first line just out of sight.
    EXPECT_EQ(strip->property("Offset").toInt(), Area());
    EXPECT_EQ(Picture(), empty);
    // The first line comes in at once: within its own height.
    int steps = 0;
    // The limit on steps ends the loop even if no text ever appears.
    while (Picture() == empty && steps < Area()) {
        strip->Step();
        ++steps;
    }
    EXPECT_EQ(strip->Offset(), Area() - steps);
    EXPECT_GT(steps, 0);
    // With two credits, half the text height is one line.
    EXPECT_LE(steps, strip->TextHeight() / 2);

    // Turning it on again starts over from below.
    for (int k = 0; k < 10; ++k) strip->Step();
    strip->SetAnimate(true);
    EXPECT_EQ(strip->Offset(), Area());

    strip->SetAnimate(false);
    EXPECT_EQ(strip->Offset(), 0);
    // With the animation off, a step must leave the text at the top.
    strip->Step();
    EXPECT_EQ(strip->Offset(), 0);
    EXPECT_FALSE(Timer()->isActive());
}

TEST_F(Credits, a_step_moves_the_painted_text_up_one_pixel) {
    strip->SetShowBorder(false);
    strip->SetAnimate(true);
    // Thirty steps bring the offset from 62 to 32, so there is text in view to compare. The border
    // is off because it would stay in place while the text moves.
    for (int k = 0; k < 30; ++k) strip->Step();
    const QImage before = Picture();
    const int offset = strip->Offset();
    strip->Step();
    EXPECT_EQ(strip->Offset(), offset - 1);
    const QImage after = Picture();
    EXPECT_NE(after, before);
    // Rows 0 to 60 of the new picture equal rows 1 to 61 of the old one. The new row 61 is left
    // out, as its content has just come in from below.
    EXPECT_EQ(after.copy(0, 0, 320, 61), before.copy(0, 1, 320, 61));
}

TEST_F(Credits, starts_again_from_below_once_the_last_line_has_left_the_top) {
    strip->SetAnimate(true);
    const int height = strip->TextHeight();
    ASSERT_GT(height, 0);
    for (int lap = 0; lap < 2; ++lap) {
        // A lap takes Area() + height steps. With an area of 60 and a text height of 64, 123 steps
        // lead from 60 to -63, where one row is left, and the next returns to 60. The second lap
        // shows that the restart leaves the same state as the first start.
        for (int k = 0; k < Area() + height - 1; ++k) strip->Step();
        EXPECT_EQ(strip->Offset(), 1 - height);  // the last row is still in
        strip->Step();
        EXPECT_EQ(strip->Offset(), Area());
    }
}

TEST_F(Credits, interval_zero_halts_in_place_with_the_timer_stopped) {
    QSignalSpy changed(strip, &TScrollingCredits::IntervalChanged);
    strip->SetAnimate(true);
    ASSERT_TRUE(Timer()->isActive());
    EXPECT_EQ(Timer()->interval(), 50);
    for (int k = 0; k < 5; ++k) strip->Step();
    const int offset = strip->Offset();

    EXPECT_TRUE(strip->setProperty("Interval", 0));
    EXPECT_TRUE(strip->Animate());
    EXPECT_FALSE(Timer()->isActive());
    // Three times the default interval of 50, long enough for a running timer to show.
    AdvanceClock(150);
    EXPECT_EQ(strip->Offset(), offset);

    strip->SetInterval(20);
    EXPECT_TRUE(Timer()->isActive());
    EXPECT_EQ(Timer()->interval(), 20);
    strip->SetInterval(20);
    // The two changes are 50 to 0 and 0 to 20; setting 20 again adds no signal.
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(Credits, steps_once_per_interval_as_time_passes) {
    strip->SetInterval(20);
    strip->SetAnimate(true);
    const qint64 since = ClockTime();
    const int start = strip->Offset();
    AdvanceClock(400);
    // The limit uses the time that really passed on the clock, not the 400 asked for. At 400 it
    // allows 400 / 20 + 1 = 21 steps, too few to wrap, so the difference in offsets is the number
    // of steps.
    const qint64 elapsed = ClockTime() - since;
    const int steps = start - strip->Offset();
    EXPECT_GE(steps, 1);
    EXPECT_LE(steps, elapsed / 20 + 1);
}

TEST_F(Credits, the_timer_runs_only_while_the_strip_is_on_screen) {
    strip->SetAnimate(true);
    EXPECT_TRUE(Timer()->isActive());
    const int offset = strip->Offset();

    window_->hide();
    EXPECT_FALSE(Timer()->isActive());
    AdvanceClock(150);
    EXPECT_EQ(strip->Offset(), offset);
    // Both setters would start the timer on a visible strip. While hidden they must just keep the
    // settings, which take effect when the window is shown again.
    strip->SetAnimate(true);
    strip->SetInterval(30);
    EXPECT_FALSE(Timer()->isActive());

    window_->show();
    EXPECT_TRUE(Timer()->isActive());
    // Hiding the strip alone has to stop the timer just as hiding its window does.
    strip->hide();
    EXPECT_FALSE(Timer()->isActive());
    strip->show();
    EXPECT_TRUE(Timer()->isActive());
}

TEST_F(Credits, a_click_halts_the_text_and_a_second_click_moves_it_on) {
    // As the About window's handler does it.
    strip->OnClick = [this] { strip->SetInterval(strip->Interval() == 50 ? 0 : 50); };
    strip->SetAnimate(true);
    for (int k = 0; k < 12; ++k) strip->Step();
    const int offset = strip->Offset();

    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(160, 30));
    EXPECT_EQ(strip->Interval(), 0);
    EXPECT_FALSE(Timer()->isActive());
    AdvanceClock(120);
    EXPECT_EQ(strip->Offset(), offset);

    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(10, 50));
    EXPECT_EQ(strip->Interval(), 50);
    EXPECT_TRUE(Timer()->isActive());
    // The text goes on from where it halted: starting over would put the offset at Area(), twelve
    // above this value. Less than or equal leaves room for a tick after the click.
    EXPECT_LE(strip->Offset(), offset);

    // Halted, stopped and started again: the text waits below until a click.
    strip->SetInterval(0);
    // Switching the animation off and on resets the offset but not the interval, so the strip
    // stays halted at 0 until the click sets 50.
    strip->SetAnimate(false);
    strip->SetAnimate(true);
    EXPECT_EQ(strip->Offset(), Area());
    EXPECT_FALSE(Timer()->isActive());
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(160, 30));
    EXPECT_TRUE(Timer()->isActive());

    // Released outside, or another button: no click.
    QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(160, 30));
    // At x 400 the button comes up beyond the strip, which is 320 wide.
    QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(400, 30));
    QTest::mouseClick(strip, Qt::RightButton, {}, QPoint(160, 30));
    EXPECT_EQ(strip->Interval(), 50);
}

TEST_F(Credits, is_a_component_read_as_static_text_of_its_credits) {
    EXPECT_EQ(Component::Of(strip), strip);
    EXPECT_EQ(strip->objectName(), "ScrollingCredits1");
    strip->SetHint("Click for stop moving - click again to continue.");
    strip->SetShowHint(true);
    EXPECT_EQ(strip->toolTip(), "Click for stop moving - click again to continue.");
    strip->SetCredits({"Tom && Jerry", "", "&c217,108,0;www.example.org "});

    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(strip);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::StaticText);
    // The name is the text as shown: "&&" becomes one ampersand, the colour code is gone, and the
    // empty line and the trailing space are dropped.
    EXPECT_EQ(a->text(QAccessible::Name), "Tom & Jerry\nwww.example.org");
    EXPECT_EQ(a->text(QAccessible::Description),
              "Click for stop moving - click again to continue.");
    EXPECT_FALSE(a->state().animated);
    strip->SetAnimate(true);
    EXPECT_TRUE(a->state().animated);
    strip->SetInterval(0);
    // The animated state follows actual movement: Animate is still on here, but an interval of 0
    // halts the text.
    EXPECT_FALSE(a->state().animated);
}

}  // namespace
}  // namespace pelmora::platform
