#pragma once

#include <functional>
#include <map>
#include <utility>
#include <variant>
#include <vector>

#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// A table-driven state machine, held as a member of the `Owner` that its hooks receive. An input
/// fed from a hook waits until the running transition is complete.
///
/// A hook that throws abandons its transition and the waiting inputs; the machine takes new ones.
/// A hook may destroy the owner.
template <class Owner, class State, class Input, class Params = std::monostate>
class QVStateMachine {
public:
    using Hook = std::function<void(Owner&, const Params&)>;
    using TransitionHook = std::function<void(Owner&, const Params&, State from, State to)>;

    struct Transition {
        State state;
        TransitionHook onTransition;  ///< Runs while the machine is still in the old state.
    };

    struct StateConfig {
        Hook onEnter;
        Hook onExit;
        std::map<Input, Transition> transitionTable;
    };

    struct Definition {
        State initialState;
        Params initialParameters{};
        std::map<State, StateConfig> states;
    };

    /// Starts in the initial state without entering it. The definition is shared, not copied.
    QVStateMachine(Owner& owner, const Definition& definition)
        : owner_(owner), definition_(definition) {
        loadState(definition.initialState);
    }
    QVStateMachine(Owner&, Definition&&) = delete;

    const State& state() const { return current_->first; }
    bool isOnTransition() const { return onTransition_; }

    /// Makes a state current without running any hook.
    void loadState(const State& state) {
        const auto found = definition_.states.find(state);
        ensure(found != definition_.states.end(),
               "ERROR : QVUtil :  loadMachineState - Attempt to transition to nil state.");
        current_ = &*found;
    }

    void enterState(const Params& params = {}) { run(current_->second.onEnter, params); }
    void exitState(const Params& params = {}) { run(current_->second.onExit, params); }

    /// Moves at once, outside the queue.
    void setState(State to, const TransitionHook& onTransition = {}, const Params& params = {}) {
        const auto alive = lifetime_.watch(this);
        const State from = state();
        exitState(params);
        if (onTransition && !alive.expired()) onTransition(owner_, params, from, to);
        if (alive.expired()) return;
        loadState(to);
        enterState(params);
    }

    void resetState() { resetState(definition_.initialParameters); }
    void resetState(const Params& params) { setState(definition_.initialState, {}, params); }

    /// Feeds one input; one that the current state does not know is ignored.
    void transitionWithInput(Input input, Params params = {}) {
        queue_.emplace_back(std::move(input), std::move(params));
        if (std::exchange(onTransition_, true)) return;

        const auto alive = lifetime_.watch(this);
        const Connection whileDraining(lifetime_.guard([this] {
            onTransition_ = false;
            queue_.clear();
        }));
        for (std::size_t i = 0; !alive.expired() && i < queue_.size(); ++i) {
            const auto [next, nextParams] = std::move(queue_[i]);
            const auto& table = current_->second.transitionTable;
            if (const auto found = table.find(next); found != table.end()) {
                setState(found->second.state, found->second.onTransition, nextParams);
            }
        }
    }

private:
    void run(const Hook& hook, const Params& params) {
        if (hook) hook(owner_, params);
    }

    Owner& owner_;
    const Definition& definition_;
    const std::pair<const State, StateConfig>* current_ = nullptr;
    std::vector<std::pair<Input, Params>> queue_;
    bool onTransition_ = false;
    Lifetime lifetime_;
};

}  // namespace qv
