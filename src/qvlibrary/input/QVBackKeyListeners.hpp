#pragma once

#include "qvlibrary/input/BackKeyList.hpp"

namespace qv {

/// The one place where the back key is handled: the newest handler answers it, unless a lock is
/// held. The system's own back action never happens.
///
///     holdUntilStop(backKey().insertBackKeyListener([this] { finish(); }));
///     backKeyLock_ = backKey().lock();
class QVBackKeyListeners {
public:
    QVBackKeyListeners() { shared_.gameObject_start(); }

    BackKeyList& getSharedInstance() { return shared_; }

    Connection insertBackKeyListener(Action listener, int position = 1) {
        return shared_.insertBackKeyListener(std::move(listener), position);
    }
    Connection addBackKeyListener(Action listener) {
        return shared_.addBackKeyListener(std::move(listener));
    }
    void removeAllBackKeyListeners() { shared_.removeAllBackKeyListeners(); }
    Connection addHomeBackKeyListener() { return shared_.addHomeBackKeyListener(); }
    Connection addConfirmExit() { return shared_.addConfirmExit(); }
    void addBackKeyBlocker() { shared_.addBackKeyBlocker(); }
    void removeBackKeyBlocker() { shared_.removeBackKeyBlocker(); }

    /// Silences every list until the handle is given back.
    Connection lock(LockToken token = {}) { return locks_.lock(std::move(token)); }
    bool isLocked() const { return locks_.isLocked(); }
    bool isLockedBy(const LockToken& token) const { return locks_.isLockedBy(token); }

    /// Nothing: quitting is not an event that these lists take.
    void addQuitAppEvent() {}
    void removeQuitAppEvent() {}

    /// Asks the player whether to leave the game, unless that question is open already.
    void confirmExitApp();

private:
    LockCount locks_;
    BackKeyList shared_;
    bool exitAlertOpen_ = false;
    Lifetime lifetime_;
};

inline QVBackKeyListeners& backKey() {
    return require<QVBackKeyListeners>();
}

}  // namespace qv
