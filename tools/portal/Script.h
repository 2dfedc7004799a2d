#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace portal {

/// Stands for every action, page and download.
inline constexpr char ANY_ACTION[] = "*";

/// Which of the coming requests a rule meets.
struct When {
    int skip = 0;
    bool repeats = false;

    static constexpr When once() { return {}; }
    /// Counts from 1, starting with the next request.
    static constexpr When nth(int n) { return {.skip = n - 1}; }
    static constexpr When always() { return {.repeats = true}; }
};

/// What a test has lined up for coming requests. Where several rules are due, the oldest one-off rule goes first and
/// the others wait their turn; failing that, the newest standing rule applies.
template <class Effect>
class Script {
public:
    void add(const QString& action, Effect effect, When when) { _rules.push_back({action, std::move(effect), when}); }
    void clear() { _rules.clear(); }

    /// Counts one request and gives the effect that is due for it.
    [[nodiscard]] std::optional<Effect> take(const QString& action) {
        auto due = _rules.end();
        for (auto rule = _rules.begin(); rule != _rules.end(); ++rule) {
            if (rule->action != action && rule->action != ANY_ACTION)
                continue;
            if (rule->when.skip > 0)
                --rule->when.skip;
            else if (due == _rules.end() || due->when.repeats)
                due = rule;
        }
        if (due == _rules.end())
            return std::nullopt;

        Effect effect = due->effect;
        if (!due->when.repeats)
            _rules.erase(due);
        return effect;
    }

private:
    struct Rule {
        QString action;
        Effect effect;
        When when;
    };

    std::vector<Rule> _rules;
};

} // namespace portal
