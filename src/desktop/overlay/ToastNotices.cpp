/*
 * Each notice goes to the base class first and is then queued as a toast without a tap action.
 */
#include "desktop/overlay/ToastNotices.hpp"

#include "desktop/overlay/Toasts.hpp"

namespace desktop {

void ToastNotices::tell(const std::string& title, const std::string& message) {
    Notices::tell(title, message);
    require<Toasts>().show({.title = title, .message = message});
}

}  // namespace desktop
