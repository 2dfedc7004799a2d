/*
 * Checks how seconds are counted and how the daily clear hangs on that count. TimerModel is tested
 * once alone, on a clock whose firings can be made late, and otherwise inside a running app on the
 * fake device clock. The tests keep elapsed time apart from wall time, because a count must
 * survive a changed clock while the clear is due at an hour of the day.
 */
#include "events/SetDataEvent.h"
#include "models/ApplicationStateModel.h"
#include "models/TimerModel.h"
#include "support/AppTest.h"

namespace {

class TickerTest : public AppTest {
protected:
    // The time is set before the app starts, because the clear's due time is worked out from it.
    void startAt(QTime time) {
        device.clock.setNow(QDateTime(QDate(2031, 12, 31), time));
        startApp();
    }
    // Shifts the wall clock alone, unlike advance(), which lets time pass and timers fire.
    void jump(std::chrono::milliseconds by) { device.clock.setNow(device.clock.now().addMSecs(by.count())); }

    ApplicationStateModel& state() { return get<ApplicationStateModel>(); }
    TimerModel& ticker() { return get<TimerModel>(); }
};

/// Its one timer keeps to a fixed beat however late a firing was, as the system's do.
struct BusyClock : Clock {
    struct BeatTimer : Timer {
        explicit BeatTimer(BusyClock& clock) : clock(clock) {}
        void start(std::chrono::milliseconds interval) override { clock.due = clock.time + interval; }
        void startOnce(std::chrono::milliseconds delay) override { start(delay); }
        void stop() override { clock.due.reset(); }
        bool isActive() const override { return clock.due.has_value(); }

        BusyClock& clock;
    };

    QDateTime now() const override { return QDateTime::fromMSecsSinceEpoch(time.count()); }
    std::chrono::milliseconds sinceBoot() const override { return time; }
    QByteArray bootId() const override { return {}; }
    // The caller owns the timer; the plain pointer stays behind for fireLate() and serves one
    // timer at a time.
    std::unique_ptr<Timer> createTimer() override { return std::unique_ptr<Timer>(timer = new BeatTimer(*this)); }

    // The next beat is counted from the planned time, not the late one: due at 1000 ms and 5 ms
    // late, it fires at 1005 and is next due at 2000. A timer must have been started, or value()
    // throws.
    void fireLate(std::chrono::milliseconds by) {
        time = std::exchange(due.value(), due.value() + 1s) + by;
        emit timer->timeout();
    }

    std::chrono::milliseconds time{0};
    std::optional<std::chrono::milliseconds> due;
    Timer* timer = nullptr;
};

} // namespace

// The firings come at 1005, 2003, 3001, 4004 and 5000 ms. Some gaps are just 998 or 996 ms, so
// dropping the fraction of each gap would lose whole seconds.
TEST(TimerModelTest, ALateTickDoesNotCostTheNextOneItsSecond) {
    EventBus bus;
    BusyClock clock;
    TimerModel ticker(bus, clock);
    ticker.registerTimer("countdown", 120);
    for (const auto lateness : {5ms, 3ms, 1ms, 4ms, 0ms})
        clock.fireLate(lateness);
    EXPECT_EQ(ticker.getIntervalCurrentCount("countdown"), 5);
}

TEST_F(TickerTest, CountsTheSecondsThatPassedWhateverTheWallClockDoes) {
    startAt({12, 0});
    // What happens before a tick, and the count after it.
    const struct {
        const char* what;
        std::function<void()> move;
        int count;
    } steps[]{
        {"nothing", [] {}, 1},
        {"a suspension", [&] { device.clock.suspend(10min + 900ms); }, 602},
        {"nothing, the fraction dropped", [] {}, 603},
        {"the clock set back an hour", [&] { jump(-1h); }, 604},
        {"nothing, the clock left back", [] {}, 605},
        {"the clock put right", [&] { jump(1h); }, 606},
        {"the clock set forward a day", [&] { jump(24h); }, 607},
        {"the clock set back a second", [&] { jump(-1s); }, 608},
    };
    // The suspension adds 600.9 seconds and the tick one more; 601 whole seconds on top of 1 give
    // 602, and the spare 0.9 is not carried into the next count.
    for (const auto& [what, move, count] : steps) {
        move();
        device.clock.advance(1s);
        EXPECT_EQ(ticker().getIntervalCurrentCount(ApplicationStateModel::CURRENT_TIME), count) << what;
    }
}

TEST_F(TickerTest, TheClearIsDueAtTheNextFourOClock) {
    const QDateTime today(QDate(2031, 12, 31), QTime(4, 0));
    // Four o'clock itself still counts as today; one millisecond later the clear moves to the next
    // day, here into the new year.
    for (const auto& [start, days] : {std::pair(QTime(0, 30), 0), {QTime(4, 0), 0}, {QTime(4, 0, 0, 1), 1}}) {
        startAt(start);
        EXPECT_EQ(state().clearTime(), today.addDays(days));
    }
}

TEST_F(TickerTest, TheCountdownKeepsComingBackAndEndsInOneClear) {
    startAt({3, 59, 59});
    EventLog clears(bus(), SetDataEvent::CLEAR_DATA);
    device.clock.advance(1s);
    EXPECT_EQ(state().currentView(), "Login");
    device.clock.advance(1s);
    // The countdown opens a second after the hour, not on it.
    EXPECT_EQ(state().currentView(), "Confirm Clear Data");

    state().popAll("Main Menu");
    // Leaving for the main menu does not help: the screen is back, with one of the 120 seconds
    // left.
    device.clock.advance(119s);
    EXPECT_EQ(state().currentView(), "Confirm Clear Data");
    EXPECT_EQ(clears.events.size(), 0);
    device.clock.advance(1s);
    EXPECT_EQ(clears.events.size(), 1);
    EXPECT_EQ(state().viewStack().first(), "Login");
}
