/*
 * The open popup and its group are held only through weak pointers, so one that has been destroyed
 * elsewhere simply counts as closed.
 */
#include "qvlibrary/widgets/controls/QVPopUp.hpp"

#include "engine/base/Console.hpp"
#include "qvlibrary/input/QVTouchLocker.hpp"

namespace qv {

void QVPopUp::open(const std::string& name, const PopUpModule<>& build) {
    closePopUp();
    const auto group = make<Group>();
    popUpGroup_ = group;
    const auto underlay = group->put(QVTouchLocker::newGlobalLocker());
    underlay->setFillColor(Color::grey(1, 0.5));
    underlay->setVisible(true);

    try {
        if (const auto popUp = build()) currentPopUp_ = group->put(popUp);
    } catch (...) {
        closePopUp();
        throw;
    }
    // Reached both when the builder gave null and when the popup is already gone; the underlay
    // must go too, or it would block every touch.
    if (currentPopUp_.expired()) {
        printLine("Module {} must return a table object", name);
        closePopUp();
    }
}

void QVPopUp::closePopUp(const Action& runFunction) {
    // Both members are emptied before clean() runs, so a nested call finds nothing to remove
    // twice.
    const auto group = std::exchange(popUpGroup_, {}).lock();
    if (const auto popUp = std::exchange(currentPopUp_, {}).lock()) {
        if (auto* cleanable = dynamic_cast<CleanablePopUp*>(popUp.get())) cleanable->clean();
        popUp->removeSelf();
    }
    if (group) group->removeSelf();
    callIfSet(runFunction);
}

}  // namespace qv
