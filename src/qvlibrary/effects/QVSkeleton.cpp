/*
 * Plays a skeleton's animations in several states at once and supplies the objects that its
 * attachments show. Each state has its own tracks, and an animation's name decides which state
 * plays it. While the game object runs, every frame advances the states and applies them in turn
 * to the one shared skeleton. Track callbacks lead back to the configuration, except for custom
 * events, which go to the attachments' emitters and sounds.
 */
#include "qvlibrary/effects/QVSkeleton.hpp"

#include <algorithm>

#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/effects/CustomAttachments.hpp"
#include "qvlibrary/effects/SkeletonFiles.hpp"
#include "qvlibrary/style/Images.hpp"

namespace qv {
namespace {

Ref<const MixTable> mixTableOf(const SkeletonConfig& config, const SkeletonData& data) {
    auto table = std::make_shared<MixTable>();
    for (const auto& [from, targets] : config.mixes) {
        for (const auto& [to, duration] : targets) {
            table->set(data.animation(from), data.animation(to), duration.count());
        }
    }
    return table;
}

}  // namespace

// The bases are initialized before any member, so they read `config` before it is moved into
// `config_`.
QVSkeleton::QVSkeleton(SkeletonConfig config)
    : SkeletonDisplay(require<SkeletonFiles>().load(config.json)),
      QVGameObject(config.gameObject ? config.gameObject->callbacks : GameObjectCallbacks{},
                   config.gameObject ? config.gameObject->notifications : GameObjectSignals{}),
      config_(std::move(config)),
      customs_(std::make_unique<CustomAttachments>(config_.customAttachmentConfigs)) {
    makeStates();
}

// Defined here, where `CustomAttachments` is a complete type, as destroying its `unique_ptr`
// requires.
QVSkeleton::~QVSkeleton() = default;

// States named in `zIndex` keep that order, and the rest go in front. With `zIndex` "body", "arm"
// and a further state "face", the order is "face", "body", "arm". Names without a configuration
// and repeated names are skipped.
void QVSkeleton::makeStates() {
    const auto mixes = mixTableOf(config_, skeleton().data());
    const auto isToMake = [this](const std::string& name) {
        return config_.animationStates.contains(name) &&
               std::ranges::find(states_, name, &State::name) == states_.end();
    };
    for (const std::string& name : config_.zIndex) {
        if (isToMake(name)) wire(states_.emplace_back(State{name, AnimationState(mixes)}));
    }
    for (const auto& [name, state] : config_.animationStates) {
        if (isToMake(name)) wire(states_.emplace_front(State{name, AnimationState(mixes)}));
    }
}

void QVSkeleton::wire(State& state) {
    const AnimationStateConfig& config = config_.animationStates.at(state.name);
    for (const std::string& animation : config.animations) {
        // The address is kept, so `states_` must be a container whose elements stay put as it
        // grows at either end. An animation listed in two states belongs to the one wired last.
        stateForAnimation_[animation] = &state.tracks;
    }

    const auto passTo = [this](const auto& callback) {
        // Holds a reference to the callback inside `config_`, so that entry must outlive the
        // tracks and must not be replaced.
        return [this, &callback](const auto&... args) {
            if (callback) callback(*this, args...);
        };
    };
    state.tracks.onStart = passTo(config.onStart);
    state.tracks.onEnd = passTo(config.onEnd);
    state.tracks.onComplete = passTo(config.onComplete);
    state.tracks.onEvent = [this, onEvent = passTo(config.onEvent)](
                               const TrackEntry& entry, int track, const KeyedEvent& event) {
        const auto names = config_.namesFromDataPath(event.name);
        if (const auto* custom = names ? std::get_if<CustomName>(&*names) : nullptr) {
            // Custom events end here and don't reach the configured `onEvent`. Names without a
            // slash, and those that read as a sheet's frame, do.
            return customs_->handleEvent(*custom, event.stringValue);
        }
        onEvent(entry, track, event);
    };
}

AnimationState& QVSkeleton::stateFor(std::string_view animation) {
    const auto found = stateForAnimation_.find(animation);
    ensure(found != stateForAnimation_.end(),
           R"(QVSkeleton : ERROR : No animation state lists "{}")", animation);
    return *found->second;
}

void QVSkeleton::setAnimationByName(std::string_view name, bool loop, int track) {
    stateFor(name).setAnimation(track, skeleton().data().animation(name), loop);
}

void QVSkeleton::addAnimationByName(std::string_view name, bool loop, int track) {
    stateFor(name).addAnimation(track, skeleton().data().animation(name), loop);
}

void QVSkeleton::stopAllAnimations() {
    for (State& state : states_) {
        state.tracks.clearTracks();
    }
}

void QVSkeleton::pauseAllAnimations() {
    enterFrameListener_.disconnect();
}

void QVSkeleton::resumeAllAnimations() {
    // Connects only between start and stop, and not twice, as a call while already listening would
    // restart the time measurement.
    if (running_ && !enterFrameListener_) listenToFrames();
}

const TrackEntry* QVSkeleton::getCurrentAnimationData(std::string_view stateName, int track) const {
    const auto state = std::ranges::find(states_, stateName, &State::name);
    // An unknown state gives null here, while playing an animation that no state lists throws.
    return state == states_.end() ? nullptr : state->tracks.current(track);
}

void QVSkeleton::changeSkin(std::string_view name) {
    skeleton().setSkin(name);
    // The pose made so far is lost as well; running animations apply theirs again at the next
    // frame.
    setToSetupPose();
}

void QVSkeleton::startKeepingPose() {
    // `onStart` uses up this flag. It is set only for a dead skeleton, so that a call in another
    // state doesn't leave it behind for some later start.
    keepPose_ = gameObject_state() == LifeState::dead;
    gameObject_start();
}

void QVSkeleton::advance(Seconds time) {
    // Runs from the back, so the first state is applied last, over the others. In the order
    // "face", "body", "arm" that is "face".
    for (auto state = states_.rbegin(); state != states_.rend(); ++state) {
        state->tracks.update(time.count());
        state->tracks.apply(skeleton());
    }
    // Once is enough, after all states have changed the skeleton.
    updateWorldTransform();
}

void QVSkeleton::listenToFrames() {
    // Forgets the last frame, so that the time spent paused isn't played back in one jump.
    lastTime_.reset();
    enterFrameListener_ =
        require<Frames>().enterFrame.listen([this](const FrameEvent& event) { onFrame(event); });
}

/// The first frame after a start or a resume advances nothing.
void QVSkeleton::onFrame(const FrameEvent& event) {
    // Holds the skeleton through the frame, since a callback may drop the last other reference to
    // it.
    const auto keptAlive = ref();
    // Frames at 1000 and 1016 ms give 0 and then 16 ms; a `timeScale` of 2 makes the latter 0.032
    // seconds.
    const Millis elapsed = event.time - std::exchange(lastTime_, event.time).value_or(event.time);
    const Seconds time = elapsed * timeScale;
    // Runs before the animations are applied, which may overwrite a pose it sets. The step is
    // already computed, so a new `timeScale` counts from the next frame.
    if (config_.enterFrameCallback) config_.enterFrameCallback(*this, event);
    advance(time);
}

void QVSkeleton::onStart() {
    if (!std::exchange(keepPose_, false)) setToSetupPose();
    // Must be set before `resumeAllAnimations`, which does nothing while it is false. Without a
    // configured game object it stays false, and `advance` has to be called by hand.
    running_ = config_.gameObject.has_value();
    resumeAllAnimations();
    QVGameObject::onStart();
}

void QVSkeleton::onPause() {
    pauseAllAnimations();
    QVGameObject::onPause();
}

void QVSkeleton::onResume() {
    resumeAllAnimations();
    QVGameObject::onResume();
}

void QVSkeleton::onStop() {
    // Cleared first, so that `resumeAllAnimations` can't connect to the frames again until the
    // next start.
    running_ = false;
    pauseAllAnimations();
    customs_->stop();
    stopAllAnimations();
    QVGameObject::onStop();
}

void QVSkeleton::onFinalize() {
    gameObject_stop();
}

Ref<DisplayObject> QVSkeleton::createImage(const RegionAttachment& attachment) {
    if (config_.createImage) {
        // The configured function comes first, and a null from it means that the name decides
        // after all.
        if (auto image = config_.createImage(attachment, *this)) return image;
    }
    const auto names = config_.namesFromDataPath(attachment.name);
    ensure(names, "QVSkeleton : ERROR : Found atachment without '/' nor custom createImage {}",
           attachment.name);
    if (const auto* custom = std::get_if<CustomName>(&*names))
        return customs_->build(*custom, *this);

    const auto& [sheetName, imageName] = std::get<SheetImageName>(*names);
    // "male/running_glasses" arrives here as the frame "running_glasses" of "Male-sheet".
    return newImage(sheetNamed(sheetName).frame(imageName));
}

/// A group is left in its own colours, unless it is a text.
void QVSkeleton::tintImage(DisplayObject& image, const Color& color) {
    if (!image.asGroup() || dynamic_cast<TextObject*>(&image)) image.setFillColor(color);
}

const SpriteSheet& QVSkeleton::sheetNamed(const std::string& sheetName) {
    // Each sheet is loaded at its first use and then kept. If loading throws, the entry stays
    // empty and the next call tries again.
    SpriteSheet& sheet = sheets_[sheetName];
    if (!sheet) {
        const std::string file = config_.baseImageSheetFolder + sheetName + ".png";
        const std::string& infoPath = config_.baseSheetInfoPath;
        sheet =
            (infoPath.empty() ? SpriteSheet(file) : SpriteSheet(file, infoPath + sheetName)).load();
    }
    return sheet;
}

}  // namespace qv
