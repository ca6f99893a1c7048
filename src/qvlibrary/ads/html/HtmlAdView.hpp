#pragma once

#include "engine/display/Group.hpp"
#include "engine/time/Timers.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// A page of the temporary directory in the web popup, over a dark backdrop with a close button.
/// A link that leads out of it closes it and opens in the browser.
class HtmlAdView : public Group {
public:
    /// The callback runs once, after the view has gone.
    HtmlAdView(const std::string& file, std::function<void(bool byLink)> onClosed);

private:
    bool webViewListener(const std::string& address);
    void closeInterstitial(bool byLink);

    std::function<void(bool)> onClosed_;
    Timer linkTimer_;
    Lifetime popupLifetime_;
};

}  // namespace qv
