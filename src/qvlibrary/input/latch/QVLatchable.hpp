#pragma once

#include <set>

#include "engine/display/Group.hpp"
#include "engine/display/Shapes.hpp"
#include "engine/physics/Joints.hpp"
#include "qvlibrary/core/QVGameObject.hpp"
#include "qvlibrary/input/latch/Latch.hpp"
#include "qvlibrary/input/latch/LatchCounts.hpp"

namespace qv {

/// A group that the player drags through the physics simulation. Let go, it travels to the nearest
/// free latch that it overlaps and accepts, or back to the one it came from. It shares its parent's
/// coordinates with its latches.
///
///     const auto coin = put(make<QVLatchable>(QVLatchable::Config{
///         .latchesTo = {"slot"}, .width = 40, .height = 40}), 60, 400);
///     gameObject_insert(*coin);
///     coin->setLatchControlsActive(true);
class QVLatchable : public Group, public QVGameObject {
public:
    /// A joint so stiff that the body keeps up with its target.
    static void stiffenJoint(TouchJoint& joint);

    /// A weightless sensor that does not turn, of the configured shape or else of the bounds.
    static std::unique_ptr<Body> newDefaultBody(QVLatchable& latchable);

    using HoverCallback = std::function<void(QVLatchable&, DisplayObject&, const CollisionEvent&)>;

    /// The latch is null when there is none to go to, or when it has been destroyed on the way.
    using LatchCallback = std::function<void(QVLatchable&, DisplayObject* latch)>;

    struct Config {
        GameObjectCallbacks callbacks;
        GameObjectSignals notifications;
        std::function<void(TouchJoint&)> jointConfigurer = stiffenJoint;
        std::set<std::string> latchesTo;

        // The base rectangle, which takes touches and whose centre comes to rest on the latch.
        double width = 0;
        double height = 0;
        double offsetX = 0;
        double offsetY = 0;

        /// Null for no body; its owner may then give it one before it starts.
        std::function<std::unique_ptr<Body>(QVLatchable&)> customBuilder = newDefaultBody;
        double density = 1;
        std::vector<Vec2> shape;
        CollisionFilter collisionFilter;

        std::function<void(QVLatchable&, const CollisionEvent&)> onCollision;
        HoverCallback onHoverLatch;  ///< For a latch of any type.
        HoverCallback onUnhoverLatch;
        std::function<void(QVLatchable&, const TouchEvent&)> onTouch;
        LatchCallback onLatch;     ///< A travel begins.
        LatchCallback onDidLatch;  ///< It has ended.
    };

    /// The simulation must have been started, unless there is to be no body.
    explicit QVLatchable(Config config);

    /// A start turns the controls off.
    using QVGameObject::gameObject_start;

    /// The older way to start with the controls on; a debug build warns of it.
    void gameObject_start(bool active);
    template <class NotBool>
    void gameObject_start(NotBool) = delete;

    const Config& config() const { return config_; }
    Rect& baseRect() const { return *baseRect_; }
    Vec2 referencePoint() const { return position() + baseRect_->position(); }

    /// Whether touches and collisions are acted on. Turning them off lets go of both joints.
    bool latchControlsActive() const { return latchControlsActive_; }
    void setLatchControlsActive(bool active);

    /// The finger that drags it.
    std::optional<int> isFocused() const { return draggedBy_; }
    void finishTouch();
    void deleteJoints();

    /// The nearest free candidate other than the current latch, else the current one, else null.
    Ref<DisplayObject> getPreferredLatch() const;

    /// The latch that it belongs to; null when there is none on display.
    Ref<DisplayObject> currentLatch() const;
    void setCurrentLatch(const Ref<DisplayObject>& latch);

    /// Makes the latch current and, with the controls on, travels there. It cannot be touched on
    /// the way. While a finger drags it nothing happens.
    void latchTo(const Ref<DisplayObject>& latch);

    /// The candidates: the accepted latches that it overlaps, and the current one.
    std::vector<Ref<DisplayObject>> latches() const { return latches_.latches(); }

    /// Drops every candidate but the current latch that is full or of no accepted type.
    void cleanLatches();
    void setLatchReferenceCount(const DisplayObject& latch, int count);
    void incrementLatchReferenceCount(const DisplayObject& latch, int increment);

    std::set<std::string> latchesTo;

protected:
    void onStart() override;
    void onStop() override;

private:
    bool accepts(const DisplayObject& object) const;
    bool onTouch(const TouchEvent& event);
    void onCollision(const CollisionEvent& event);
    void beginDrag(const TouchEvent& event);
    Vec2 inParent(const TouchEvent& event) const;
    std::unique_ptr<TouchJoint> newJoint(Vec2 point);

    void awaitArrival(const std::weak_ptr<DisplayObject>& latch, Millis estimate, int tries);

    /// Nothing once it has come to rest, or has no latch to go to.
    std::optional<Millis> estimateTravel(const Ref<DisplayObject>& latch) const;

    Config config_;
    Ref<Rect> baseRect_;
    std::unique_ptr<Body> body_;
    std::unique_ptr<TouchJoint> dragJoint_;
    std::unique_ptr<TouchJoint> latchJoint_;
    std::weak_ptr<DisplayObject> currentLatch_;
    LatchCounts latches_;
    LatchCounts overlaps_;  ///< Kept while the controls are off too.
    std::optional<int> draggedBy_;
    bool latchControlsActive_ = false;
    bool startsActive_ = false;
    bool travelling_ = false;
};

}  // namespace qv
