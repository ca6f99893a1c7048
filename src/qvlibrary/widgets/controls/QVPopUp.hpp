#pragma once

#include "engine/display/Group.hpp"
#include "qvlibrary/core/QVRequire.hpp"

namespace qv {

/// What the resolver holds under the path of a popup.
template <class... Params>
using PopUpModule = std::function<Ref<DisplayObject>(const Params&...)>;

/// The second base class of a popup that has something to do before it is removed.
class CleanablePopUp {
public:
    virtual ~CleanablePopUp() = default;
    virtual void clean() = 0;
};

/// Shows one modal popup at a time on top of the display, over a pale underlay that swallows every
/// touch. It needs no content stack.
///
///     require<QVRequire>().defineValue<PopUpModule<int>>("Popups.Score", newScorePopUp);
///     require<QVPopUp>().openPopUp("Popups.Score", 120);
class QVPopUp {
public:
    /// Closes a popup that is still open. A module that gives nothing leaves nothing open.
    template <class... Params>
    void openPopUp(const std::string& name, const Params&... params) {
        const auto module = require<QVRequire>().load<PopUpModule<Params...>>(name);
        open(name, [&] { return module ? (*module)(params...) : nullptr; });
    }

    /// The function runs once the popup is gone.
    void closePopUp(const Action& runFunction = {});

    /// Null while none is open.
    Ref<DisplayObject> currentPopUp() const { return currentPopUp_.lock(); }

private:
    void open(const std::string& name, const PopUpModule<>& build);

    std::weak_ptr<Group> popUpGroup_;
    std::weak_ptr<DisplayObject> currentPopUp_;
};

}  // namespace qv
