#include "events/SetDataEvent.h"
#include "models/ApplicationStateModel.h"
#include "models/TimerModel.h"
#include "support/AppTest.h"

namespace {

class TickerTest : public AppTest {
protected:
    void startAt(QTime time) {
        device.clock.setNow(QDateTime(QDate(2031, 12, 31), time));
        startApp();
    }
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
    std::unique_ptr<Timer> createTimer() override { return std::unique_ptr<Timer>(timer = new BeatTimer(*this)); }

    void fireLate(std::chrono::milliseconds by) {
        time = std::exchange(due.value(), due.value() + 1s) + by;
        emit timer->timeout();
    }

    std::chrono::milliseconds time{0};
    std::optional<std::chrono::milliseconds> due;
    Timer* timer = nullptr;
};

} // namespace

TEST(TimerModelTest, ALateTickDoesNotCostTheNextOneItsSecond) {
    EventBus bus;
    BusyClock clock;
    TimerModel ticker(bus, clock);
    ticker.registerTimer("countdown", 120);
    for (const auto lateness : {5ms, 3ms, 1ms, 4ms, 0ms})
        clock.fireLate(lateness);
    EXPECT_EQ(ticker.getIntervalCurrentCount("countdown"), 5);
}

TEST_F(TickerTest, CatchesUpAfterASuspensionAndCountsNothingWhileTheClockIsSetBack) {
    startAt({12, 0});
    const auto countAfterATick = [&] {
        device.clock.advance(1s);
        return ticker().getIntervalCurrentCount(ApplicationStateModel::CURRENT_TIME);
    };
    EXPECT_EQ(countAfterATick(), 1);
    jump(10min + 900ms);
    EXPECT_EQ(countAfterATick(), 602);
    jump(-1ms);
    EXPECT_EQ(countAfterATick(), 602);
    EXPECT_EQ(countAfterATick(), 603);

    // Put right, the clock tells the seconds that passed meanwhile, and they are counted once.
    jump(-1h);
    EXPECT_EQ(countAfterATick(), 603);
    EXPECT_EQ(countAfterATick(), 603);
    jump(1h);
    EXPECT_EQ(countAfterATick(), 606);
    EXPECT_EQ(countAfterATick(), 607);

    // Left back, it counts again once it has caught up with the last second counted.
    jump(-10s);
    for (int tick = 0; tick < 10; ++tick)
        EXPECT_EQ(countAfterATick(), 607);
    EXPECT_EQ(countAfterATick(), 608);
}

TEST_F(TickerTest, TheClearIsDueAtTheNextFourOClock) {
    const QDateTime today(QDate(2031, 12, 31), QTime(4, 0));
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
    EXPECT_EQ(state().currentView(), "Confirm Clear Data");

    state().popAll("Main Menu");
    device.clock.advance(119s);
    EXPECT_EQ(state().currentView(), "Confirm Clear Data");
    EXPECT_EQ(clears.events.size(), 0);
    device.clock.advance(1s);
    EXPECT_EQ(clears.events.size(), 1);
    EXPECT_EQ(state().viewStack().first(), "Login");
}
