#pragma once

#include "engine/display/Group.hpp"
#include "engine/display/Shapes.hpp"
#include "qvlibrary/widgets/kit/ButtonConfig.hpp"

namespace qv {

/// The button kit's touch handling: an invisible area that follows one finger at a time and runs
/// the looks and actions of its button's config. The back key is locked while it holds a finger.
class QVButton {
public:
    /// Makes a base a button. One that is a button already stays as it is.
    static KitButton& addFeaturesTo(KitButton& button);
    static KitButton& addFeaturesTo(KitButton& button, ButtonConfig config);

    /// Makes the touch areas that are built from now on visible.
    static void setDebug(bool debug);

    /// Builds the touch area anew at the config's size, dropping any touch without a word.
    void setupInteraction();

    /// An inactive button lets new touches pass.
    void setActive(bool active) { active_ = active; }

    bool isInBounds(Vec2 contentPoint) const;

    /// Whether the finger is inside; nothing when there is no finger.
    std::optional<bool> getTouchState() const { return touchIsInBounds_; }

    /// Ends the touch as cancelled. Without an event `onCancel` runs even on an idle button; with
    /// one, only when that is the touch that the button holds.
    void cancelTouch(const std::optional<TouchEvent>& event = {});

    void setTouchAreaPosition(double x, double y) { touchArea_->setPosition(x, y); }
    Rect& touchArea() const { return *touchArea_; }

private:
    explicit QVButton(KitButton& button);

    bool onTouch(const TouchEvent& event);
    bool begin(const TouchEvent& event);
    bool move(const TouchEvent& event);
    bool end(const TouchEvent& event);
    void dropTouch();

    KitButton& button_;
    Ref<Rect> touchArea_;
    bool active_ = true;
    std::optional<int> touchId_;
    std::optional<bool> touchIsInBounds_;
    Connection backKeyLock_;
    Connection touching_;
    Connection finalizing_;
};

/// A group with a button config. A base is a subclass that builds the looks and fills the config;
/// it takes no touches until it has the kit's features.
class KitButton : public Group {
public:
    ButtonConfig config;

    /// Null for a bare base.
    QVButton* qvbutton() const { return qvbutton_.get(); }

private:
    friend class QVButton;

    std::unique_ptr<QVButton> qvbutton_;
};

/// A base with the kit's features.
template <class Base>
class KitVariant : public Base {
public:
    explicit KitVariant(const typename Base::Params& params) : Base(params) {
        QVButton::addFeaturesTo(*this);
    }
};

}  // namespace qv
