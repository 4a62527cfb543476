#pragma once
// The program's timers and the clock they run on. Normally a timer is a Qt
// timer on the real clock. Tests switch to a manual clock that stands still
// until AdvanceClock moves it on; every timer that falls due on the way then
// fires in time order, as often as its interval fits, so that a test steps
// time instead of waiting for it and nothing depends on how busy the machine
// is. Timers live in the GUI thread.

#include <QObject>

namespace pelmora::platform {

// A repeating timer with the interface of QTimer, on the clock in use.
class Timer : public QObject {
    Q_OBJECT
    Q_PROPERTY(int interval READ interval WRITE setInterval)
    Q_PROPERTY(bool active READ isActive)
    Q_PROPERTY(int remainingTime READ remainingTime)
    Q_PROPERTY(Qt::TimerType timerType READ timerType WRITE setTimerType)

public:
    explicit Timer(QObject* parent = nullptr);
    ~Timer() override;

    // Starts a full period, also when running already.
    void start();
    void start(int ms);
    void stop();
    bool isActive() const { return active_; }
    int interval() const { return interval_; }
    // A running timer starts a full period of the new interval.
    void setInterval(int ms);
    // Milliseconds until the next timeout; -1 while stopped.
    int remainingTime() const;
    Qt::TimerType timerType() const { return type_; }
    void setTimerType(Qt::TimerType type) { type_ = type; }

signals:
    void timeout();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    friend void UseManualClock(bool on);
    friend void AdvanceClock(int ms);
    void Arm();
    void Disarm();

    int interval_ = 0;
    Qt::TimerType type_ = Qt::CoarseTimer;
    bool active_ = false;
    bool manual_ = false;  // armed on the manual clock, else on Qt's
    int qtTimer_ = 0;
    qint64 due_ = 0;       // on the manual clock
    quint64 started_ = 0;  // timers due at one instant fire in the order they started
};

// Switches to the manual clock or back to the real one; running timers go on
// with a full period on the new clock.
void UseManualClock(bool on);
bool ManualClock();
// Moves the manual clock on by ms, firing the timers that fall due on the
// way, earliest first. A handler's starts, stops and new intervals take
// effect from the instant it runs at. Events are not processed.
void AdvanceClock(int ms);
// Milliseconds on the clock in use, from an arbitrary start.
qint64 ClockTime();

}  // namespace pelmora::platform
