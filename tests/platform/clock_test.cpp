// The manual clock the tests run on: every timer that falls due fires in
// time order, as often as its interval fits, whatever steps the time is cut
// into, and what a handler changes counts from the instant it runs at.

#include "platform/clock.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <string>
#include <utility>
#include <vector>

#include "platform/controls.h"
#include "platform/scrolling_credits.h"

namespace pelmora::platform {
namespace {

// "name@ms" for each timeout, the time counted from the log's creation.
class Log {
public:
    void Watch(Timer* timer, const char* name) {
        QObject::connect(timer, &Timer::timeout, [this, name] { Note(name); });
    }
    void Note(const char* name) {
        entries_ << QStringLiteral("%1@%2").arg(QLatin1String(name)).arg(ClockTime() - start_);
    }
    std::string Text() const { return entries_.join(u' ').toStdString(); }

private:
    qint64 start_ = ClockTime();
    QStringList entries_;
};

TEST(ManualClock, due_timers_fire_in_time_order_as_often_as_their_intervals_fit) {
    const std::vector<int> cuts[] = {{210}, {25, 100, 85}, {29, 1, 20, 160}, std::vector(210, 1)};
    for (const std::vector<int>& steps : cuts) {
        SCOPED_TRACE(steps.size());
        Timer a, b, c, idle;
        a.setInterval(30);
        b.setInterval(50);
        c.setInterval(70);
        idle.setInterval(10);
        Log log;
        for (auto [timer, name] : {std::pair{&a, "a"}, {&b, "b"}, {&c, "c"}, {&idle, "idle"}})
            log.Watch(timer, name);
        // At one instant the timer started first fires first.
        c.start();
        b.start();
        a.start();
        for (int ms : steps) AdvanceClock(ms);
        EXPECT_EQ(log.Text(),
                  "a@30 b@50 a@60 c@70 a@90 b@100 a@120 c@140 b@150 a@150 a@180 b@200 c@210 a@210");
        EXPECT_EQ(a.remainingTime(), 30);
        EXPECT_EQ(b.remainingTime(), 40);
        EXPECT_FALSE(idle.isActive());
        EXPECT_EQ(idle.remainingTime(), -1);
    }
}

TEST(ManualClock, what_a_handler_starts_stops_or_retimes_counts_from_its_instant) {
    Timer a, b, c;
    auto* doomed = new Timer;
    Log log;
    log.Watch(&a, "a");
    log.Watch(&b, "b");
    log.Watch(&c, "c");
    log.Watch(doomed, "doomed");
    int round = 0;
    QObject::connect(&a, &Timer::timeout, [&] {
        if (++round == 1) {
            b.setInterval(25);
            c.stop();
            a.setInterval(70);
            delete doomed;  // due at this instant too, and gone before its turn
        } else {
            c.start();
            a.stop();
        }
    });
    a.start(40);
    b.start(100);
    c.start(30);
    doomed->start(40);
    AdvanceClock(150);
    EXPECT_EQ(log.Text(), "c@30 a@40 b@65 b@90 a@110 b@115 b@140 c@140");
    EXPECT_FALSE(a.isActive());
    EXPECT_EQ(b.remainingTime(), 15);
    EXPECT_EQ(c.remainingTime(), 20);
}

TEST(ManualClock, a_ttimer_runs_while_enabled_with_an_interval_and_enabling_keeps_its_period) {
    TTimer t(nullptr, "Timer1");
    int fired = 0;
    t.OnTimer = [&] { ++fired; };
    ASSERT_EQ(t.Interval(), 1000);
    AdvanceClock(3000);
    EXPECT_FALSE(t.isActive());
    EXPECT_EQ(fired, 0);

    t.SetEnabled(true);
    EXPECT_TRUE(t.isActive());
    AdvanceClock(600);
    t.SetEnabled(true);  // enabled already: the period goes on
    EXPECT_EQ(t.remainingTime(), 400);
    AdvanceClock(400);
    EXPECT_EQ(fired, 1);

    AdvanceClock(250);
    t.SetInterval(300);  // a new interval starts afresh
    EXPECT_EQ(t.remainingTime(), 300);
    AdvanceClock(299);
    EXPECT_EQ(fired, 1);
    AdvanceClock(1);
    EXPECT_EQ(fired, 2);

    t.SetInterval(0);
    EXPECT_TRUE(t.Enabled());
    EXPECT_FALSE(t.isActive());
    AdvanceClock(1000);
    t.SetInterval(200);
    EXPECT_TRUE(t.isActive());
    t.SetEnabled(false);
    EXPECT_FALSE(t.isActive());
    AdvanceClock(1000);
    EXPECT_EQ(fired, 2);

    // A handler that disables its timer: one timeout however long the step.
    t.OnTimer = [&] {
        ++fired;
        t.SetEnabled(false);
    };
    t.SetEnabled(true);
    AdvanceClock(5000);
    EXPECT_EQ(fired, 3);
    EXPECT_FALSE(t.isActive());
}

TEST(ManualClock, credit_steps_and_timer_events_come_in_time_order) {
    QWidget window;
    window.resize(340, 80);
    auto* strip = new TScrollingCredits(&window, "ScrollingCredits1");
    strip->setGeometry(10, 10, 320, 62);
    strip->SetCredits({"Many thanks to:", "THE END"});
    window.show();
    TTimer timer(nullptr, "Timer1");
    timer.SetInterval(120);
    std::vector<int> seen;
    timer.OnTimer = [&] { seen.push_back(strip->Offset()); };

    strip->SetAnimate(true);  // a step every 50 ms, started before the timer
    const int from = strip->Offset();
    timer.SetEnabled(true);
    AdvanceClock(600);
    EXPECT_EQ(seen, (std::vector<int>{from - 2, from - 4, from - 7, from - 9, from - 12}));
    EXPECT_EQ(strip->Offset(), from - 12);

    window.hide();
    AdvanceClock(600);
    EXPECT_EQ(strip->Offset(), from - 12);
}

TEST(ManualClock, a_test_can_switch_to_the_real_clock_with_timers_running) {
    Timer t;
    int fired = 0;
    QObject::connect(&t, &Timer::timeout, [&] { ++fired; });
    t.start(50);
    UseManualClock(false);
    EXPECT_FALSE(ManualClock());
    EXPECT_TRUE(t.isActive());
    EXPECT_EQ(t.interval(), 50);
    AdvanceClock(500);  // Qt's timer: only the event loop runs it
    EXPECT_EQ(fired, 0);

    UseManualClock(true);
    EXPECT_EQ(t.remainingTime(), 50);
    AdvanceClock(500);
    EXPECT_EQ(fired, 10);
}

}  // namespace
}  // namespace pelmora::platform
