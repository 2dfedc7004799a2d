/*
 * Checks the event bus, injector, command map and queue of later calls as a Context offers them.
 * The fixture is itself a Context, and GoogleTest builds a new fixture for each test, so each
 * starts with its own. The empty startup leaves the mappings to the test body.
 */
#include "framework/Context.h"
#include "support/Testing.h"

#include <stdexcept>

namespace {

constexpr EventType<int> NUMBER{"number"};
constexpr EventType<> NESTED{"nested"};

struct Journal {
    QStringList lines;
};

struct Counter : QObject {
    int total = 0;
    void add(int value) { total += value; }
    void addTwice(int value) { total += 2 * value; }
};

struct NumberCommand {
    EventBus& bus;
    Journal& journal;
    int runs = 0;

    void execute(int value) {
        // A command kept from the event before would log run 2 for the second number; run 1 both
        // times shows a new object.
        journal.lines << QString("number %1, run %2").arg(value).arg(++runs);
        bus.dispatch(NESTED);
        journal.lines << "done";
    }
};

struct NestedCommand {
    Journal& journal;
    void execute() const { journal.lines << "nested"; }
};

struct FrameworkTest : testing::Test, Context {
    void startup() override {}
};

} // namespace

TEST_F(FrameworkTest, ListeningTwiceIsListeningOnceAndADeadOwnerHearsNothing) {
    Counter counter;
    int heard = 0;
    auto owner = std::make_unique<QObject>();
    for (int i = 0; i < 2; ++i) {
        // The second pass repeats the same registrations. Counted once, the numbers 1 and 10 add 1
        // + 2 and 10 + 20, which makes 33; counted twice they would make 66.
        bus.listen(NUMBER, &counter, &Counter::add);
        bus.listen(NUMBER, &counter, &Counter::addTwice);
        bus.listen(NUMBER, owner.get(), [&] { ++heard; });
    }
    bus.dispatch(NUMBER, 1);
    owner.reset();
    bus.dispatch(NUMBER, 10);

    EXPECT_EQ(counter.total, 33);
    EXPECT_EQ(heard, 1);
}

TEST_F(FrameworkTest, ListenersMayComeAndGoAndThrowInTheMiddleOfADispatch) {
    Counter first, removed, added, last;
    bus.listen(NUMBER, &first, [&] {
        // A listener removed before its turn misses even the running event, so removed stays at 0.
        // One added now waits for the next event and gets 10, not 11. The throw does not keep last
        // from its 1 + 10.
        bus.unlisten(NUMBER, &removed);
        bus.listen(NUMBER, &added, &Counter::add);
        throw std::runtime_error("stopped");
    });
    bus.listen(NUMBER, &removed, &Counter::add);
    bus.listen(NUMBER, &last, &Counter::add);
    bus.dispatch(NUMBER, 1);
    bus.dispatch(NUMBER, 10);

    EXPECT_EQ(removed.total, 0);
    EXPECT_EQ(added.total, 10);
    EXPECT_EQ(last.total, 11);
}

TEST_F(FrameworkTest, EachEventGetsANewCommandThatRunsInsideTheDispatch) {
    injector.mapSingleton<Journal>();
    commandMap.map<NumberCommand>(NUMBER);
    commandMap.map<NestedCommand>(NESTED);
    bus.dispatch(NUMBER, 1);
    bus.dispatch(NUMBER, 2);

    EXPECT_THAT(injector.get<Journal>().lines,
                ElementsAre("number 1, run 1", "nested", "done", "number 2, run 1", "nested", "done"));
}

TEST_F(FrameworkTest, InstancesAreMadeWhenNeededAndDroppedBeforeWhatTheyDependOn) {
    struct Lower {
        Journal& journal;
        explicit Lower(Journal& journal) : journal(journal) { journal.lines << "lower made"; }
        ~Lower() { journal.lines << "lower dropped"; }
    };
    struct Upper {
        Lower& lower;
        ~Upper() { lower.journal.lines << "upper dropped"; }
    };
    // Outlives the injector below, because both destructors still write to it.
    Journal journal;
    {
        Injector own;
        own.mapValue<Journal>(journal);
        // Mapped before the Lower it needs, so the order of mapping cannot explain the order of
        // making or dropping.
        own.mapSingleton<Upper>();
        own.mapSingleton<Lower>();
        EXPECT_THAT(journal.lines, IsEmpty());
        EXPECT_EQ(&own.get<Upper>().lower, &own.get<Lower>());
    }
    EXPECT_THAT(journal.lines, ElementsAre("lower made", "upper dropped", "lower dropped"));
}

TEST_F(FrameworkTest, AnInstanceWhoseConstructorThrewIsMadeAtTheNextRequest) {
    struct Fragile {
        explicit Fragile(Counter& attempts) {
            // The count lives in another singleton and so survives the failed construction: at 1
            // it throws, at 2 it goes through.
            if (++attempts.total == 1)
                throw std::runtime_error("stopped");
        }
    };
    injector.mapSingleton<Counter>();
    injector.mapSingleton<Fragile>();
    EXPECT_THROW(injector.get<Fragile>(), std::runtime_error);
    injector.get<Fragile>();
    EXPECT_EQ(injector.get<Counter>().total, 2);
}

TEST_F(FrameworkTest, QueuedStepsRunLaterInOrderUnlessTheirContextHasGone) {
    QObject context;
    QStringList ran;
    callLaterQueue.callLater(&context, [&] {
        // Queued while the queue is running, so it waits for a later round and comes after
        // "second".
        callLaterQueue.callLater(&context, [&] { ran << "next frame"; });
        ran << "first";
        throw std::runtime_error("stopped");
    });
    // The temporary owner dies at the end of this statement, before the queue runs.
    callLaterQueue.callLater(std::make_unique<QObject>().get(), [&] { ran << "orphan"; });
    callLaterQueue.callLater(&context, [&] { ran << "second"; });
    EXPECT_THAT(ran, IsEmpty());

    ASSERT_TRUE(waitUntil([&] { return callLaterQueue.isEmpty(); }));
    EXPECT_THAT(ran, ElementsAre("first", "second", "next frame"));
}
