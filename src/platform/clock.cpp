#include "platform/clock.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QTimerEvent>
#include <algorithm>
#include <vector>

namespace pelmora::platform {

namespace {

struct Clock {
    bool manual = false;
    qint64 now = 0;  // ms, manual clock
    quint64 starts = 0;
    std::vector<Timer*> running;  // on either clock, so that a switch finds them
};

Clock& TheClock() {
    static Clock clock;
    return clock;
}

// A zero interval fires whenever Qt's loop is idle; on the manual clock it
// waits for the clock to move, so that stepping time always ends.
qint64 Period(int interval) { return std::max(interval, 1); }

}  // namespace

Timer::Timer(QObject* parent) : QObject(parent) {}

Timer::~Timer() { stop(); }

void Timer::start() {
    Disarm();
    Arm();
}

void Timer::start(int ms) {
    interval_ = ms;
    start();
}

void Timer::stop() { Disarm(); }

void Timer::setInterval(int ms) {
    interval_ = ms;
    if (active_) start();
}

int Timer::remainingTime() const {
    if (!active_) return -1;
    if (manual_) return static_cast<int>(due_ - TheClock().now);
    return QAbstractEventDispatcher::instance(thread())->remainingTime(qtTimer_);
}

void Timer::timerEvent(QTimerEvent* event) {
    if (event->timerId() == qtTimer_)
        emit timeout();
    else
        QObject::timerEvent(event);
}

void Timer::Arm() {
    Clock& clock = TheClock();
    manual_ = clock.manual;
    if (manual_) {
        due_ = clock.now + Period(interval_);
        started_ = ++clock.starts;
    } else {
        qtTimer_ = startTimer(interval_, type_);
    }
    active_ = true;
    clock.running.push_back(this);
}

void Timer::Disarm() {
    if (!active_) return;
    if (qtTimer_) killTimer(qtTimer_);
    qtTimer_ = 0;
    active_ = false;
    std::erase(TheClock().running, this);
}

void UseManualClock(bool on) {
    Clock& clock = TheClock();
    if (on == clock.manual) return;
    clock.manual = on;
    for (Timer* t : std::vector(clock.running)) t->start();
}

bool ManualClock() { return TheClock().manual; }

void AdvanceClock(int ms) {
    Clock& clock = TheClock();
    const qint64 end = clock.now + std::max(ms, 0);
    // A handler may start, stop or delete any timer: look again after each.
    for (;;) {
        Timer* next = nullptr;
        for (Timer* t : clock.running)
            if (t->manual_ && t->due_ <= end &&
                (!next || std::pair(t->due_, t->started_) < std::pair(next->due_, next->started_)))
                next = t;
        if (!next) break;
        clock.now = next->due_;
        next->due_ += Period(next->interval_);
        emit next->timeout();
    }
    clock.now = end;
}

qint64 ClockTime() {
    static QElapsedTimer real = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return TheClock().manual ? TheClock().now : real.elapsed();
}

}  // namespace pelmora::platform
