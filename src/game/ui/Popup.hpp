#pragma once

#include <string>

#include "game/config/GameObjectNotifications.hpp"
#include "game/config/QVAudioConfig.hpp"
#include "qvlibrary/contents/QVContent.hpp"
#include "qvlibrary/style/Box.hpp"
#include "qvlibrary/style/Holder.hpp"
#include "qvlibrary/widgets/buttons/WidgetButton.hpp"

namespace game {

/// What the game's popups share: a framed box over a dimmed screen that takes no touches. It grows
/// in when it starts, and closes exactly once, however often and whenever it is asked to.
///
///     ContentThanks::ContentThanks(QVContentStack& stack, const ThanksParams& params)
///         : Popup(stack, {.box = {300, 200}, .onClosed = params.callback}) {
///         addTitle("Thanks!");
///         addCloseButton();
///         contentGroup().put(newText({.style = general::text::Default, .label = "..."}), 0, -20);
///     }
class Popup : public QVContent {
public:
    /// When the back key begins to close the popup. Unless said otherwise, it does nothing at all
    /// before that and during the closing.
    enum class BackKey {
        atOnce,
        /// Once the box has its full size, until the popup closes. Before and after, the key
        /// reaches whatever lies beneath.
        whenOpen,
        whenEnabled,  ///< After `enableBackKey`.
        passes,       ///< The popup leaves the key to whatever lies beneath.
    };

    struct Options {
        Size box;
        double boxY = 0;  ///< Of the box's centre, from the screen's.
        bool dimmed = true;
        bool animated = true;  ///< Of the opening alone.
        Millis growTime = 300ms;
        Millis dimTime = 600ms;
        BackKey backKey = BackKey::atOnce;
        const SoundInfo* closeSound = &sounds::MenuIn;
        Action onClosed;  ///< Runs once the popup has left the stack, which is unlocked by then.
        bool leavesWhenShrinkCancelled = true;  ///< Or only when its shrinking completes.
        GameObjectSignals signals = GameObjectNotifications;
    };

    /// Whether the stack stays locked once the popup has left it, for whoever comes next to lift.
    enum class StackLock { givenBack, kept };

    /// Deactivates it, locks the stack, shrinks the box and pops it.
    void finish(StackLock lock = StackLock::givenBack);

protected:
    Popup(QVContentStack& stack, Options options);

    /// Runs at the start, when the box begins to grow.
    virtual void onOpening() {}

    /// Runs when the box has its full size; never when it was closed before that.
    virtual void onOpened() {}

    /// Runs when it has left the stack, before the options' `onClosed`. A popup that is stopped
    /// from outside without having been asked to close runs neither.
    virtual void onClosed() {}

    /// What the close button and the back key do: the closing sound, and `finish`.
    virtual void closeButtonEvent();

    void enableBackKey(bool enabled = true) { backKeyEnabled_ = enabled; }

    /// What grows and shrinks. Its origin is the screen's centre, and the box is its first child.
    Group& contentGroup() const { return *contentGroup_; }
    Box& box() const { return *box_; }

    /// The box's outline in the content group.
    Bounds boxBounds() const;

    /// Null when the popup is not dimmed.
    const Ref<DisplayObject>& background() const { return background_; }

    /// The plain title plate, behind the box: its centre half its height above the box's top
    /// edge, then 10 down.
    Ref<Holder> addTitle(const std::string& title, double scale = 1);

    /// A coloured header with its title, on the box's top edge and behind it.
    Ref<Group> addHeader(const ImageStyle& image, const std::string& title, double scale = 0.85);

    /// At the box's top right corner.
    Ref<WidgetButton> addCloseButton(double scale = 0.9);

    /// Shows a widget of the screen beneath above the dimming, until its lender inserts it again.
    void borrow(const Ref<DisplayObject>& widget);

private:
    void onStart() final;
    void opened();
    void leave();

    Options options_;
    Ref<DisplayObject> background_;
    Ref<Group> contentGroup_;
    Ref<Box> box_;
    bool backKeyEnabled_ = false;
};

}  // namespace game
