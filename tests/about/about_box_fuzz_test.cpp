// Arbitrary keys and clicks on the About window. It has no inputs to type
// numbers into, so the random steps are keys with any modifiers, clicks on
// its flags, strip and button, Info and the close button, the language menu
// and the passing of time.

#include <QTest>
#include <QWindow>
#include <random>
#include <vector>

#include "about/about_box.h"
#include "platform/clock.h"
#include "services/strings.h"
#include "support/program_fixture.h"

namespace pelmora::testing {
namespace {

using platform::TImage;

class AboutFuzz : public ProgramTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(AboutFuzz, arbitrary_keys_and_clicks_never_break_the_window) {
    Start(GetParam());
    TAboutBox& a = *AboutBox;
    auto* credits = a.ScrollingCredits1;
    platform::Timer* stepTimer = credits->findChild<platform::Timer*>();
    ASSERT_NE(stepTimer, nullptr);

    const Qt::Key keys[] = {Qt::Key_Z,     Qt::Key_A,      Qt::Key_Q,      Qt::Key_X,
                            Qt::Key_1,     Qt::Key_Space,  Qt::Key_Return, Qt::Key_Escape,
                            Qt::Key_Tab,   Qt::Key_F1,     Qt::Key_Left,   Qt::Key_Delete,
                            Qt::Key_Shift, Qt::Key_Control};
    const Qt::KeyboardModifier modifiers[] = {Qt::ShiftModifier, Qt::AltModifier,
                                              Qt::ControlModifier, Qt::MetaModifier};
    TMenuItem* languages[] = {F().English1, F().Deutsch1, F().Francais1};
    const std::pair<int, qsizetype> lineCounts[] = {{0, 27}, {1000, 28}, {3000, 34}};

    std::mt19937 rng(20261222);
    int hiddenShown = 0;
    F().Info1->trigger();
    for (int step = 0; step < 500; ++step) {
        const int action = static_cast<int>(rng() % 12);
        if (action < 5) {
            if (!a.isVisible()) F().Info1->trigger();
            // A single key, or the sequence's three letters in a row; the
            // three modifiers half the time, else any of them.
            const bool sequence = rng() % 4 == 0;
            for (Qt::Key key : sequence ? std::vector<Qt::Key>{Qt::Key_Z, Qt::Key_A, Qt::Key_Q}
                                        : std::vector<Qt::Key>{keys[rng() % std::size(keys)]}) {
                Qt::KeyboardModifiers held;
                if (rng() % 2)
                    held = Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier;
                else
                    for (Qt::KeyboardModifier m : modifiers)
                        if (rng() % 3 == 0) held |= m;
                QTest::keyClick(a.windowHandle(), key, held);
            }
        } else if (action == 5) {
            TImage* flags[] = {a.Image1, a.Image2, a.Image4};
            QTest::mouseClick(flags[rng() % 3], Qt::LeftButton);
        } else if (action == 6) {
            QTest::mouseClick(credits, Qt::LeftButton);
        } else if (action == 7) {
            QTest::mouseClick(a.OKButton, Qt::LeftButton);
        } else if (action == 8) {
            F().Info1->trigger();
        } else if (action == 9) {
            a.close();
        } else if (action == 10) {
            languages[rng() % 3]->trigger();
        } else if (a.Timer1->isActive()) {
            platform::AdvanceClock(5000);  // five seconds pass
        } else {
            platform::AdvanceClock(static_cast<int>(rng() % 40));
        }

        SCOPED_TRACE(::testing::Message() << "step " << step << ", action " << action);
        ASSERT_TRUE(TakeErrors().isEmpty());
        // One picture at a time; the hidden one exactly while its timer runs.
        ASSERT_NE(a.ProgramIcon->isHidden(), a.Image3->isHidden());
        ASSERT_EQ(!a.Image3->isHidden(), a.Timer1->isActive());
        hiddenShown += !a.Image3->isHidden();
        ASSERT_EQ(a.Timer1->Enabled(), a.Timer1->isActive());
        // The credits follow the last language chosen.
        for (auto [offset, count] : lineCounts) {
            if (offset == LanguageOffset) {
                ASSERT_EQ(credits->Credits().size(), count);
            }
        }
        ASSERT_EQ(credits->Hint(), QString::fromStdString(LoadLanguageString(861, LanguageOffset)));
        ASSERT_TRUE(credits->ShowHint());
        ASSERT_TRUE(credits->Interval() == 0 || credits->Interval() == 50);
        ASSERT_GE(credits->Offset(), -credits->TextHeight());
        ASSERT_LE(credits->Offset(), credits->height() - 2);
        // Steps wake the program only while the strip moves on screen.
        const bool moving = a.isVisible() && credits->Animate() && credits->Interval() > 0;
        ASSERT_EQ(stepTimer->isActive(), moving);
    }
    EXPECT_GT(hiddenShown, 0) << "the sequence never completed";
}

INSTANTIATE_TEST_SUITE_P(Locales, AboutFuzz, ::testing::Values("en_GB.UTF-8", "de_DE.UTF-8"),
                         LocaleTestName);

}  // namespace
}  // namespace pelmora::testing
