/*
 * Plays random actions in episodes of at most 150, with a fresh Monkey for each, until the number
 * set by the environment is reached. Each episode's seed is drawn from the one before and printed
 * first, so a failing episode can be started again by itself. While one runs, a global pointer
 * leads to its monkey, through which its trail can be printed after a failure or from a
 * sanitizer's last call.
 */
#include "stress/Monkey.h"
#include "stress/StressSettings.h"

#include <iostream>
#include <numeric>

namespace {

constexpr int ACTIONS_PER_EPISODE = 150;
constexpr int ACTIONS_SHOWN = 40;

const Monkey* playing = nullptr;

void printTrail() {
    if (!playing)
        return;
    const QStringList& trail = playing->trail();
    for (qsizetype step = 0; step < trail.size(); ++step) {
        // Of 100 steps, this prints 60 to 99, and of the earlier ones just those that contain ":
        // start ".
        if (trail.at(step).contains(": start ") || step >= trail.size() - ACTIONS_SHOWN)
            std::cout << "  " << step << ". " << trail.at(step).toStdString() << '\n';
    }
    std::cout.flush();
}

} // namespace

/// The sanitizers call this in place of printing the last line of a report, just before they end the process.
extern "C" void __sanitizer_report_error_summary(const char* summary) {
    std::cout << summary << '\n';
    printTrail();
}

TEST(RandomTapsTest, NeverCrashWarnOrStrandTheRep) {
    const int actions = stressSetting("DRAVLIN_STRESS_ACTIONS", 750);
    QMap<QString, int> actionsByView;
    quint32 seed = stressSeed();
    for (int done = 0; done < actions; done += ACTIONS_PER_EPISODE) {
        // Said beforehand, since a crash leaves no time for it.
        std::cout << "After " << done << " actions: DRAVLIN_STRESS_SEED=" << seed << std::endl;
        Monkey monkey(seed);
        playing = &monkey;
        EXPECT_NO_THROW(monkey.play(std::min(ACTIONS_PER_EPISODE, actions - done)));
        if (monkey.hasFailed())
            printTrail();
        // The monkey is destroyed at the end of this pass, and a later sanitizer report must not
        // reach for it.
        playing = nullptr;

        for (const auto& [view, count] : monkey.actionsByView().asKeyValueRange())
            actionsByView[view] += count;
        seed = QRandomGenerator(seed).bounded(std::numeric_limits<int>::max());
    }

    std::cout << "Actions by view:";
    for (const auto& [view, count] : actionsByView.asKeyValueRange())
        std::cout << ' ' << view.toStdString() << ' ' << count << ',';
    std::cout << " in all " << std::reduce(actionsByView.cbegin(), actionsByView.cend()) << '\n';
}
