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
    /// At `position`, counted from 1, the front; the entries from there on move back by one.
    Connection insertBackKeyListener(Action listener, int position = 1);

    /// As the only entry.
    Connection addBackKeyListener(Action listener);

    void removeAllBackKeyListeners() { listeners_.clear(); }

    /// The exit confirmation at the end, where it answers when nothing else is open.
    Connection addHomeBackKeyListener();

    /// The exit confirmation at the front.
    Connection addConfirmExit();

    /// Silences this list alone.
    Connection lock(LockToken token = {}) { return locks_.lock(std::move(token)); }
    bool isLocked() const { return locks_.isLocked(); }
    bool isLockedBy(const LockToken& token) const { return locks_.isLockedBy(token); }

    /// Nothing: quitting is not an event that this list takes.
    void addQuitAppEvent() {}
    void removeQuitAppEvent() {}

    /// One lock that has no holder, however often it is added.
    void addBackKeyBlocker() { blocker_ = lock(std::string(kBlockerToken)); }
    void removeBackKeyBlocker() { blocker_.disconnect(); }

    static constexpr std::string_view kBlockerToken = "QVBackKeyListenersBlockerToken";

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
