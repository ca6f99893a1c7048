/*
 * Holds back key handlers in order and passes the key's release to the front one. Keys are
 * listened to from start until stop.
 */
#include "qvlibrary/input/BackKeyList.hpp"

#include "engine/base/Guarded.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"
#include "qvlibrary/input/QVBackKeyListeners.hpp"

namespace qv {
namespace {

// Acting on the release alone gives one reaction per press. In the simulator the "b" key stands in
// for the back key.
bool isBackRelease(const KeyEvent& event) {
    if (event.phase != KeyEvent::Phase::up) return false;
    return event.keyName == KeyEvent::kBack || (event.keyName == "b" && platform().simulator);
}

void confirmExitApp() {
    backKey().confirmExitApp();
}

}  // namespace

Connection BackKeyList::insertBackKeyListener(Action listener, int position) {
    const int id = ++lastId_;
    // With three entries, position 1 gives index 0, position 9 is cut to 3, the end, and position
    // 0 is raised to the front.
    const auto index = std::clamp<std::ptrdiff_t>(position - 1, 0, std::ssize(listeners_));
    listeners_.insert(listeners_.begin() + index, {id, std::move(listener)});
    return Connection(lifetime_.guard([this, id] {
        // The handle remembers an id because indexes shift as entries come and go. If the entry is
        // gone already, nothing is erased.
        std::erase_if(listeners_, [id](const Entry& entry) { return entry.id == id; });
    }));
}

Connection BackKeyList::addBackKeyListener(Action listener) {
    removeAllBackKeyListeners();
    return insertBackKeyListener(std::move(listener));
}

Connection BackKeyList::addHomeBackKeyListener() {
    return insertBackKeyListener(confirmExitApp, static_cast<int>(listeners_.size()) + 1);
}

Connection BackKeyList::addConfirmExit() {
    return insertBackKeyListener(confirmExitApp);
}

void BackKeyList::onStart() {
    holdUntilStop(
        require<Keys>().key.listen([this](const KeyEvent& event) { return onKey(event); }));
}

bool BackKeyList::onKey(const KeyEvent& event) {
    if (!isBackRelease(event)) return false;
    if (!backKey().isLocked() && !isLocked() && !listeners_.empty()) {
        // A handler that fails must not hand the key to the system, which would leave the game.
        guarded([this] { callIfSet(listeners_.front().listener); });
    }
    // The release is consumed even when a lock is held or the list is empty.
    return true;
}

}  // namespace qv
