#pragma once

#include <vector>

#include "engine/input/Keys.hpp"
#include "qvlibrary/core/QVGameObject.hpp"
#include "qvlibrary/input/LockCount.hpp"

namespace qv {

/// An ordered list of handlers, of which the first answers the back key. While it is started it
/// consumes every release of that key. Each handler stays for as long as its handle is held.
class BackKeyList : public QVGameObject {
public:
    /// At the front, or at `index`, from 0.
    Connection insertBackKeyListener(Action listener, std::size_t index = 0);

    /// As the only entry.
    Connection addBackKeyListener(Action listener);

    void removeAllBackKeyListeners() { listeners_.clear(); }

    /// The exit confirmation at the end, where it answers when nothing else is open.
    Connection addHomeBackKeyListener();

    /// The exit confirmation at the front.
    Connection addConfirmExit();

    /// Silences this list alone.
    Connection lock() { return locks_.lock(); }
    bool isLocked() const { return locks_.isLocked(); }

    /// One lock that has no holder, however often it is added.
    void addBackKeyBlocker() { blocker_ = lock(); }
    void removeBackKeyBlocker() { blocker_.disconnect(); }

private:
    struct Entry {
        int id;
        Action listener;
    };

    void onStart() override;
    bool onKey(const KeyEvent& event);

    std::vector<Entry> listeners_;
    int lastId_ = 0;
    LockCount locks_;
    Connection blocker_;
    Lifetime lifetime_;
};

}  // namespace qv
