/*
 * Lets a finger pull the group by one joint and, when it lifts, pulls the group to a latch by
 * another. Collisions keep the counts from which getPreferredLatch chooses, and latchTo starts the
 * travel. A chain of timers then watches the body until it rests or the tries run out, and touches
 * are refused meanwhile. Both beginDrag and latchTo delete the old joints before making their own,
 * so that the two never pull against each other.
 */
#include "qvlibrary/input/latch/QVLatchable.hpp"

#include "engine/base/Console.hpp"
#include "engine/display/Stage.hpp"
#include "engine/physics/Physics.hpp"
#include "qvlibrary/core/QVConfig.hpp"
#include "qvlibrary/core/StackTrace.hpp"

namespace qv {
namespace {

constexpr char kLatchTravel[] = "kLatchTravel";
constexpr Millis kFirstTravelCheck = 30ms;
constexpr Millis kTravelTimeScale = 450ms;
constexpr int kMostReestimates = 10;

// In units a second.
constexpr double kVelocityThreshold = 100;
constexpr double kRestingSpeed = 1;

/// A body needs some area, also when the base rectangle has none.
constexpr double kLeastBodySide = 2;

double manhattanLength(Vec2 vector) {
    return std::abs(vector.x) + std::abs(vector.y);
}

bool isFullLatch(const DisplayObject& object) {
    const Latch* latch = Latch::of(object);
    return latch && latch->latchFull;
}

// Unites the bounds with a small square about their centre, so a box of 40 by 0 becomes 40 by 2,
// and missing bounds give just the square.
std::vector<Vec2> boundingShapeOf(const QVLatchable& latchable) {
    const Bounds box = latchable.localBounds().value_or(Bounds{});
    const Vec2 low = box.center() - Vec2{kLeastBodySide, kLeastBodySide} / 2;
    return cornersOf(box.united({low.x, low.y, low.x + kLeastBodySide, low.y + kLeastBodySide}));
}

}  // namespace

void QVLatchable::stiffenJoint(TouchJoint& joint) {
    joint.setMaximumForce(1000000);
    joint.setFrequency(10000);
    joint.setDampingRatio(1);
}

std::unique_ptr<Body> QVLatchable::newDefaultBody(QVLatchable& latchable) {
    const Config& config = latchable.config();
    const BodyPart part{.shape = config.shape.empty() ? boundingShapeOf(latchable) : config.shape,
                        .density = config.density,
                        .isSensor = true,
                        .filter = config.collisionFilter};
    // The body must be dynamic for a joint to move it, and as a sensor it reports overlaps without
    // being pushed away by what it meets.
    auto body = std::make_unique<Body>(latchable, BodyType::dynamic, std::vector{part});
    body->setGravityScale(0);
    body->setFixedRotation(true);
    // Damping slows the body down when no joint pulls it any more.
    body->setLinearDamping(22);
    return body;
}

// Members are initialised in the order of their declaration, so latchesTo is copied before config
// is moved from, and baseRect_ reads config_ after it is filled. Keep that order in the class.
QVLatchable::QVLatchable(Config config)
    : QVGameObject(config.callbacks, config.notifications),
      latchesTo(config.latchesTo),
      config_(std::move(config)),
      baseRect_(add<Rect>(config_.offsetX, config_.offsetY, config_.width, config_.height)) {
    baseRect_->setVisible(false);
    // An invisible rectangle must be made hit-testable to take touches.
    baseRect_->setHitTestable(true);
    // The builder runs last because the default one measures the bounds, which include the base
    // rectangle.
    if (config_.customBuilder) body_ = config_.customBuilder(*this);
}

void QVLatchable::gameObject_start(bool active) {
    if (gameObject_state() != LifeState::dead) return;
    if (configQV().debug) {
        printText(
            "QVLatchable : WARNING : DEPRECATED - passing the 'active' flag in QVLatchable "
            "gameObject_start is deprecated. Always set the active status with "
            "setLatchControlsActive(true) or setLatchControlsActive(false) instead.");
        printText(stackTraceAt());
    }
    // Kept in a member because onStart sets the controls itself. It is used up there, so a later
    // plain start has them off again.
    startsActive_ = active;
    gameObject_start();
}

void QVLatchable::onStart() {
    travelling_ = false;
    holdUntilStop(touch.listen([this](const TouchEvent& event) { return onTouch(event); }));
    // The body is looked up rather than taken from body_, since the owner may have supplied one.
    if (Body* body = require<Physics>().bodyOf(*this)) {
        holdUntilStop(body->collision.listen([this](const auto& event) { onCollision(event); }));
    }
    setLatchControlsActive(std::exchange(startsActive_, false));
    QVGameObject::onStart();
}

void QVLatchable::onStop() {
    // The base class's onStop may let go of the last other reference, and members are still used
    // after it.
    const auto keepAlive = ref();
    QVGameObject::onStop();
    setLatchControlsActive(false);
    overlaps_ = {};
}

void QVLatchable::setLatchControlsActive(bool active) {
    latchControlsActive_ = active;
    // Only the joints go; the timer of a travel under way is not touched here.
    if (!active) deleteJoints();
}

void QVLatchable::finishTouch() {
    // The exchange makes this harmless when nothing is being dragged: focus is released just once
    // for each drag.
    if (std::exchange(draggedBy_, std::nullopt)) require<Stage>().releaseFocus(*this);
    dragJoint_.reset();
}

void QVLatchable::deleteJoints() {
    finishTouch();
    latchJoint_.reset();
}

bool QVLatchable::onTouch(const TouchEvent& event) {
    if (!latchControlsActive_ || travelling_) return false;
    callIfSet(config_.onTouch, *this, event);
    // The callback may have turned the controls off, so they are checked again.
    if (!latchControlsActive_) return false;

    if (event.phase == TouchPhase::began) {
        beginDrag(event);
    } else if (event.id == draggedBy_ && event.isOver()) {
        // The drag has to end first, because latchTo does nothing while draggedBy_ is set.
        finishTouch();
        if (const auto latch = getPreferredLatch()) latchTo(latch);
    } else if (event.id == draggedBy_ && dragJoint_) {
        dragJoint_->setTarget(inParent(event));
    }
    return true;
}

void QVLatchable::beginDrag(const TouchEvent& event) {
    // Also ends a drag by another finger, whose place the new one takes. This must come before
    // setFocus, or the new focus would be released.
    deleteJoints();
    require<Stage>().setFocus(*this, event.id);
    draggedBy_ = event.id;
    dragJoint_ = newJoint(inParent(event));
}

// Joint targets are in the parent's coordinates, while touches come in content units.
Vec2 QVLatchable::inParent(const TouchEvent& event) const {
    return parent() ? parent()->contentToLocal(event.position()) : event.position();
}

std::unique_ptr<TouchJoint> QVLatchable::newJoint(Vec2 point) {
    Body* body = require<Physics>().bodyOf(*this);
    // Without a body there is no joint, so a drag moves nothing and callers must allow for null.
    if (!body) return nullptr;
    auto joint = std::make_unique<TouchJoint>(*body, point);
    callIfSet(config_.jointConfigurer, *joint);
    return joint;
}

void QVLatchable::onCollision(const CollisionEvent& event) {
    DisplayObject& other = *event.other;
    const bool isLatch = Latch::of(other) && &other != this;
    const bool began = event.phase == CollisionEvent::Phase::began;
    // Counted even with the controls off, because setCurrentLatch relies on it. A count is needed
    // since one latch may make several contacts: after two begin and one ends, 1 is left.
    if (isLatch) overlaps_.add(other, began ? 1 : -1);
    if (!latchControlsActive_) return;

    callIfSet(config_.onCollision, *this, event);
    if (!isLatch) return;
    // An ending contact is subtracted whether or not the type is still accepted, so a change to
    // latchesTo in between leaves no stale count. The hover callbacks come afterwards and see the
    // new candidates.
    if (!began || accepts(other)) latches_.add(other, began ? 1 : -1);
    callIfSet(began ? config_.onHoverLatch : config_.onUnhoverLatch, *this, other, event);
}

bool QVLatchable::accepts(const DisplayObject& object) const {
    // Reads the public set and not the configuration, so changes to it count from the next check
    // on.
    const Latch* latch = Latch::of(object);
    return latch && latchesTo.contains(latch->latchType);
}

Ref<DisplayObject> QVLatchable::getPreferredLatch() const {
    auto current = currentLatch();
    auto free = latches();
    std::erase_if(free, [&](const auto& latch) {
        return latch == current || latch.get() == this || isFullLatch(*latch);
    });
    if (free.empty()) return current;
    // Distance is the sum of both axes: a latch 50 straight below beats one 30 across and 30 down,
    // which counts as 60. On a tie the earlier entry wins.
    return std::ranges::min(free, {}, [this](const auto& latch) {
        return manhattanLength(latch->position() - referencePoint());
    });
}

Ref<DisplayObject> QVLatchable::currentLatch() const {
    auto latch = currentLatch_.lock();
    return latch && latch->isLive() ? latch : nullptr;
}

void QVLatchable::setCurrentLatch(const Ref<DisplayObject>& latch) {
    const auto former = currentLatch();
    if (latch && (!latch->isLive() || latch == former || latch.get() == this)) return;

    // The former latch stays a candidate only for as long as it is overlapped.
    if (former) latches_.set(*former, accepts(*former) ? overlaps_.get(*former) : 0);
    currentLatch_ = latch;
    if (latch) {
        // Makes the latch a candidate even if it is not overlapped yet.
        latches_.set(*latch, 1);
    } else {
        latchJoint_.reset();
    }
}

void QVLatchable::cleanLatches() {
    // latches() returns a separate list, so removing counts inside the loop does not disturb it.
    for (const auto& latch : latches()) {
        if (latch == currentLatch()) continue;
        if (isFullLatch(*latch) || !accepts(*latch)) latches_.set(*latch, 0);
    }
}

void QVLatchable::setLatchReferenceCount(const DisplayObject& latch, int count) {
    latches_.set(latch, count);
}

void QVLatchable::incrementLatchReferenceCount(const DisplayObject& latch, int increment) {
    latches_.add(latch, increment);
}

void QVLatchable::latchTo(const Ref<DisplayObject>& latch) {
    if (draggedBy_) return;
    setCurrentLatch(latch);
    // With the controls off the latch is only recorded: nothing moves and no callback is called.
    if (!latchControlsActive_) return;

    deleteJoints();
    travelling_ = true;
    const bool shown = latch && latch->isLive();
    // The joint grips the centre of the base rectangle, not the group's origin, so it is that
    // centre which is drawn to the latch. It stays after arrival and holds the group there.
    if (shown) latchJoint_ = newJoint(referencePoint());
    if (latchJoint_) latchJoint_->setTarget(latch->position());

    if (shown && latch->position() != referencePoint()) {
        awaitArrival(latch, kFirstTravelCheck, 1 + kMostReestimates);
    } else {
        // A single try skips the estimates, so the travel ends when this timer fires.
        awaitArrival(latch, 0ms, 1);
    }
    callIfSet(config_.onLatch, *this, latch.get());
}

void QVLatchable::awaitArrival(const std::weak_ptr<DisplayObject>& latch, Millis estimate,
                               int tries) {
    // The weak pointer does not keep the latch alive during the wait. Starting from 11 tries, up
    // to 10 estimates are made, after which the travel ends even if the body still moves.
    startTimer(kLatchTravel, estimate, [this, latch, tries] {
        const auto goal = latch.lock();
        const auto next = tries > 1 ? estimateTravel(goal) : std::nullopt;
        if (next) return awaitArrival(latch, *next, tries - 1);
        travelling_ = false;
        callIfSet(config_.onDidLatch, *this, goal.get());
    });
}

std::optional<Millis> QVLatchable::estimateTravel(const Ref<DisplayObject>& latch) const {
    const Body* body = require<Physics>().bodyOf(*this);
    if (!body || !latch || !latch->isLive()) return std::nullopt;
    const Vec2 velocity = body->linearVelocity();
    if (manhattanLength(velocity) < kRestingSpeed) return std::nullopt;

    const Vec2 way = latch->position() - referencePoint();
    // The longer axis of the remaining way decides, as the other may have almost nothing left to
    // cover.
    const auto axis = std::abs(way.y) <= std::abs(way.x) ? &Vec2::x : &Vec2::y;
    const double speed = std::abs(velocity.*axis);
    // With 200 units left at a speed of 400, the wait is 450 ms * 0.5 = 225 ms. At or below the
    // threshold it is 0, which also avoids dividing by a speed of 0, and the next check uses up a
    // try.
    return kTravelTimeScale * (speed > kVelocityThreshold ? std::abs(way.*axis) / speed : 0);
}

}  // namespace qv
