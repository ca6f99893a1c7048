#pragma once

#include <memory>
#include <vector>

#include "engine/display/Group.hpp"
#include "game/config/Prelude.hpp"

namespace game {

/// Keeps a black strip under the banner at the foot of a screen, until the player has bought the
/// ads away: `require<BannerHolder>()`.
class BannerHolder {
public:
    static constexpr double kHeight = 50;

    BannerHolder();

    /// Lays the strip on top of the content's children. `onFreed` runs when the strip is taken away
    /// for good, which for a player without ads is before this returns.
    void showHolder(Group& content, Action onFreed = {});
    void hideHolder(Group& content);
    bool hasHolder(const Group& content) const;

    static bool adsRemoved();

    void showAd();
    void hideAd();

private:
    struct Strip {
        std::weak_ptr<DisplayObject> group;  ///< A child of the content.
        Action onFreed;

        bool isIn(const Group& content) const;
    };

    void checkNoAds();

    std::vector<Strip> strips_;
    Connection purchases_;
};

}  // namespace game
