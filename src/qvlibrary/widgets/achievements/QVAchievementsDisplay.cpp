/*
 * Queues achievements and shows them as banners, one at a time. An event or a direct call adds to
 * the queue, and checkAchievementsQueue builds the next banner when none is up. The banner is
 * animated in, then hideAchievement animates it out, removes it and checks the queue again.
 * notification_ holds the banner through that whole cycle, and its being set is what makes the
 * others wait.
 */
#include "qvlibrary/widgets/achievements/QVAchievementsDisplay.hpp"

#include "qvlibrary/motion/QVTransitionImproved.hpp"
#include "qvlibrary/style/Images.hpp"

namespace qv {
namespace {

// Both the way in and the way out run under this one name, so animate can cancel either without
// knowing which is under way.
constexpr const char* kBannerTween = "notificationTransition";

TextOptions bannerTextOptions(const Json& values) {
    TextOptions options{.count = asNumber(field(values, "count"))};
    for (const auto& entry : asRecord(values).items()) {
        // An entry that does not read as text goes in as its JSON text. The count is among these
        // values too, besides being passed as a number.
        options.values.emplace(entry.key(),
                               asText(entry.value()).value_or(toJsonText(entry.value())));
    }
    return options;
}

/// Null when the achievement has no such text.
Ref<TextObject> newBannerText(const Json& info, const std::string& part, TextParams params,
                              const StyleSheetSource& sheet) {
    auto label = asText(field(info, part + "Label"));
    if (!label) label = asText(field(info, part));
    if (!label) return nullptr;

    // The configured parameters came in by value, so filling in the label and sheet here leaves
    // them unchanged for the next banner.
    params.label = *label;
    params.localize = true;
    params.labelOptions = bannerTextOptions(field(info, part + "Options"));
    params.styleSheet = sheet;
    return newText(params);
}

Ref<DisplayObject> newBannerImage(const Json& image) {
    const auto name = asText(field(image, "name"));
    // Without a name there is no image, even if a sheet or a size is given.
    if (!name) return nullptr;
    const auto sheet = asText(field(image, "imageSheet"));
    return newImage({.name = *name,
                     .sheet = sheet ? SpriteSheet(*sheet) : SpriteSheet(),
                     .width = asNumber(field(image, "width")),
                     .height = asNumber(field(image, "height"))});
}

}  // namespace

QVAchievementsDisplay::QVAchievementsDisplay(Params params) : params_(std::move(params)) {
    // The manager has to be found before setDisplayNotification, which switches that manager's own
    // banner.
    if (!params_.achievementsManager)
        params_.achievementsManager = findModule<QVAchievementsManager>();
    setDisplayNotification(params_.displayNotification);
    // The flag is read at each event, so switching notifications on or off later needs no new
    // listener.
    listener_ = require<AchievementsEvents>().listen([this](const AchievementsEvent& event) {
        if (params_.displayNotification && event.phase == AchievementsEvent::Phase::completed) {
            displayAchievements(event.achievements);
        }
    });
}

void QVAchievementsDisplay::setDisplayNotification(bool display) {
    params_.displayNotification = display;
    if (params_.achievementsManager) params_.achievementsManager->setShowBanner(!display);
}

void QVAchievementsDisplay::displayAchievements(const Achievements& achievements) {
    // The first may go on screen at once; those after it wait while its banner is up.
    for (const Achievement* achievement : achievements) {
        displayAchievement(*achievement);
    }
}

void QVAchievementsDisplay::displayAchievement(const Achievement& achievement) {
    enqueueAchievement(achievement);
    checkAchievementsQueue();
}

std::optional<Achievement> QVAchievementsDisplay::dequeueAchievement() {
    if (queue_.empty()) return std::nullopt;
    // Moved out before pop_front destroys the element.
    Achievement first = std::move(queue_.front());
    queue_.pop_front();
    return first;
}

void QVAchievementsDisplay::hideAchievement() {
    if (!notification_) return;
    animate(params_.animateOut, [this] {
        // Emptied before the queue is checked: with a banner still in the member,
        // checkAchievementsQueue would return at once and the waiting achievements would be stuck.
        std::exchange(notification_, nullptr)->removeSelf();
        checkAchievementsQueue();
    });
}

Ref<Box> QVAchievementsDisplay::newNotificationForAchievement(
    const Achievement& achievement) const {
    auto box = newBox({.style = params_.boxStyle,
                       .width = params_.boxWidth,
                       .height = params_.boxHeight,
                       .styleSheet = params_.stylesheet});
    const auto content = box->add<Group>();
    const Json& info = achievement.info;
    for (const auto& text :
         {newBannerText(info, "title", params_.title, params_.stylesheet),
          newBannerText(info, "description", params_.description, params_.stylesheet)}) {
        if (text) content->put(text);
    }
    if (const auto image = newBannerImage(field(info, "image")))
        content->put(image)->setPosition(params_.imageOffset);

    content->setAnchorChildren(true);
    content->setAnchor(params_.referencePoint
                           ? convertReferencePointConstantsToAnchor(*params_.referencePoint)
                           : params_.anchor);
    content->setPosition(params_.notificationOffset);
    return box;
}

void QVAchievementsDisplay::checkAchievementsQueue() {
    if (notification_) return;
    const auto next = dequeueAchievement();
    if (!next) return;
    // Set before animate is called, because a type other than move runs hideAchievement within
    // that call, and it needs the banner.
    notification_ =
        put(newNotificationForAchievement(*next), params_.notificationX, params_.notificationY);
    // The time at rest comes from the delay of the way out. By default a banner takes 1000 ms in,
    // rests for 500 and takes 1000 out.
    animate(params_.animateIn, [this] { hideAchievement(); });
}

void QVAchievementsDisplay::animate(const BannerAnimation& animation, Action continuation) {
    // Here only the continuation runs; the animation's onStart and onComplete belong to a move.
    if (animation.animationType != BannerAnimation::Type::move) {
        cancelTransition(kBannerTween);
        continuation();
        return;
    }
    // Holds copies, since it runs after this call has returned. The animation's onComplete comes
    // first, so on the way out the banner still exists when it runs.
    const auto finish = [onComplete = animation.onComplete, continuation] {
        callIfSet(onComplete);
        continuation();
    };
    startTransition(kBannerTween, ownTweens().to(notification_, {.x = animation.x,
                                                                 .y = animation.y,
                                                                 .time = animation.animationTime,
                                                                 .delay = animation.animationDelay,
                                                                 .onStart = animation.onStart,
                                                                 .onComplete = finish}));
}

}  // namespace qv
