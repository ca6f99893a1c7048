#pragma once

#include <deque>

#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/economy/achievements/QVAchievementsManager.hpp"
#include "qvlibrary/motion/ImprovedTransitionControls.hpp"
#include "qvlibrary/style/Box.hpp"
#include "qvlibrary/style/Texts.hpp"

namespace qv {

struct BannerAnimation {
    enum class Type { none, move };

    Type animationType = Type::move;
    Millis animationTime = 1000ms;
    Millis animationDelay{};
    double x = centerX();
    double y = 0;
    Action onStart;
    Action onComplete;
};

/// Slides a banner in from the top edge for each completed achievement, one after the other. What
/// it shows is the achievement's `info`: "titleLabel" (or "title") with "titleOptions", the same
/// for the description, and "image" ("name", with "imageSheet" or with "width" and "height").
class QVAchievementsDisplay : public Group, private ImprovedTransitionControls {
public:
    struct Params {
        double notificationX = centerX();
        double notificationY = screenTop() - 25;
        StyleSheetSource stylesheet;
        Style<BoxStyle> boxStyle = 1;
        double boxWidth = 200;
        double boxHeight = 50;

        // The texts' styles and places in the content. Their labels are not used.
        TextParams title;
        TextParams description;
        Vec2 imageOffset;

        // The content is anchored by its children, at the offset from the box's centre.
        Vec2 anchor{0.5, 0.5};
        std::optional<ReferencePoint> referencePoint;  ///< Wins over the anchor.
        Vec2 notificationOffset;

        BannerAnimation animateIn{.y = screenTop() + 25};
        BannerAnimation animateOut{.animationDelay = 500ms, .y = screenTop() - 25};
        bool displayNotification = true;

        /// Must outlive the display. When null, the game's manager if there is one.
        QVAchievementsManager* achievementsManager = nullptr;
    };

    explicit QVAchievementsDisplay(Params params);

    /// The manager's own banner is on exactly while this is off.
    void setDisplayNotification(bool display);

    void displayAchievements(const Achievements& achievements);

    /// Waits its turn while a banner is on screen.
    void displayAchievement(const Achievement& achievement);
    void hideAchievement();

    /// Stops listening to the managers.
    void onStop() { listener_ = {}; }

    Ref<Box> newNotificationForAchievement(const Achievement& achievement) const;

    // The achievements that wait, first in first out.
    void enqueueAchievement(const Achievement& achievement) { queue_.push_back(achievement); }
    std::optional<Achievement> dequeueAchievement();

    /// Shows the next achievement that waits, unless a banner is on screen.
    void checkAchievementsQueue();

    /// Moves the banner on screen, then calls the continuation; at once for a type other than move.
    void animate(const BannerAnimation& animation, Action continuation);

private:
    Params params_;
    std::deque<Achievement> queue_;
    Ref<Box> notification_;
    Connection listener_;
};

}  // namespace qv
