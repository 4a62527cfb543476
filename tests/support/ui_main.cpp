// Runs the window tests on Qt's offscreen platform, each test on the manual
// clock: timers fire only when a test moves the clock on, so no test waits
// for time to pass or depends on how busy the machine is. A test that truly
// needs Qt's clock switches with platform::UseManualClock(false).

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/clock.h"

namespace {

class ManualClockForEveryTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        pelmora::platform::UseManualClock(true);
    }
};

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ManualClockForEveryTest);
    return RUN_ALL_TESTS();
}
