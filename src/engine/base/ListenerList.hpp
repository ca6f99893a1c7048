#pragma once

#include <memory>
#include <vector>

#include "engine/base/Connection.hpp"
#include "engine/base/Runtime.hpp"

namespace engine {

/// What all events share whatever their arguments: a list that may change, or be destroyed, while
/// it is being walked. A listener added during a walk hears only later ones.
class ListenerList {
public:
    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;
    ~ListenerList() { clear(); }

    bool empty() const;
    void clear();

protected:
    struct Listener {
        virtual ~Listener() = default;
        bool connected = true;
        Counted counted{&Census::listeners};
    };

    void append(std::shared_ptr<Listener> listener);
    Connection connect(std::shared_ptr<Listener> listener);

    /// Calls `visit` with `context` for each listener, reporting what it throws.
    void walk(void (*visit)(Listener&, void*), void* context) const;

private:
    struct State {
        std::vector<std::shared_ptr<Listener>> listeners;
        int walks = 0;

        void sweep();
    };

    std::shared_ptr<State> state_;
};

}  // namespace engine
