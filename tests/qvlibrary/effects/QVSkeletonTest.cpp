/*
 * Shows small rigs and checks what becomes of their bones, images, events, sounds and buttons
 * frame by frame. A frame advances the animations, which move the bones, and the images are then
 * created or placed from the slots; events fire on the way and may start emitters and sounds. An
 * attachment's name decides what is made for it: a prefix such as "_em" or "_bt" leads to the
 * custom configurations, and other names need a "/" in them. Where an exception is expected, the
 * tests call advance directly.
 */
#include "EffectsTest.hpp"
#include "engine/display/Shapes.hpp"
#include "qvlibrary/audio/QVAudio.hpp"
#include "support/Looking.hpp"
#include "support/Touching.hpp"

namespace qv {
namespace {

using namespace testing;
using QVSkeletonTest = EffectsTest;

// 2400 file units in 10 s are 600 on screen, so the arm moves by one unit a step.
constexpr char kSlide[] = R"({"slide": {"bones": {"arm": {"x": [[0, 0], [10, 2400]]}}}})";

int playingChannels() {
    int count = 0;
    for (int channel = 1; channel <= Audio::kChannels; ++channel) {
        if (require<Audio>().isPlaying(channel)) ++count;
    }
    return count;
}

TEST_F(QVSkeletonTest, ImagesComeWithTheFirstFrameFromDataThatIsShared) {
    const auto config = rig("kit/trimmed");
    auto first = make<QVSkeleton>(config);
    first->setPosition(160, 240);
    first->gameObject_start();
    EXPECT_EQ(first->numChildren(), 0);
    step();
    EXPECT_THAT(support::visibleFrames(), ElementsAre("plain", "trimmed"));
    // The bone lies at (10, 20) with y pointing up, while the display's y points down.
    EXPECT_EQ(first->imageOf("back")->position(), (Vec2{10, -20}));

    // A weak pointer, so that the test itself does not keep the data alive. It expires once both
    // skeletons are gone.
    const std::weak_ptr data = first->skeleton().sharedData();
    auto second = make<QVSkeleton>(config);
    EXPECT_EQ(second->skeleton().sharedData(), data.lock());
    removeAndReset(first);
    removeAndReset(second);
    step();
    EXPECT_TRUE(data.expired());
}

TEST_F(QVSkeletonTest, TimeIsScaledAndAPauseLosesNone) {
    const auto skeleton = shown(rig("kit/plain", kSlide));
    const auto movedIn = [&](int steps) {
        const double before = skeleton->findBone("arm")->worldX;
        step(steps);
        return std::round(skeleton->findBone("arm")->worldX - before);
    };
    skeleton->setAnimationByName("slide");
    EXPECT_EQ(movedIn(30), 30);
    skeleton->timeScale = -2;
    EXPECT_EQ(movedIn(5), -10);
    skeleton->timeScale = 1;
    skeleton->gameObject_pause();
    EXPECT_EQ(movedIn(60), 0);
    skeleton->gameObject_resume();
    // The first step after a resume only takes up the time again, so three steps move the arm by
    // two.
    EXPECT_EQ(movedIn(3), 2);

    skeleton->gameObject_stop();
    // The animation is gone but the arm stays where it was, at 30 - 10 + 2 = 22 from its place.
    // The plain start further down puts it back, hence -22.
    skeleton->startKeepingPose();
    EXPECT_EQ(movedIn(2), 0);
    skeleton->gameObject_stop();
    skeleton->gameObject_start();
    EXPECT_EQ(movedIn(2), -22);
}

TEST_F(QVSkeletonTest, UnlistedStatesWinOverListedOnesAndEarlierOverLater) {
    auto config = rig("kit/plain", R"({"p": {"duration": 9, "bones": {"arm": {"x": 4}}},
                                       "q": {"duration": 9, "bones": {"arm": {"x": 8}}},
                                       "r": {"duration": 9, "bones": {"arm": {"x": 12}}}})");
    config.animationStates = {{"P", {{"p"}}}, {"Q", {{"q"}}}, {"R", {{"r"}}}};
    config.zIndex = {"P", "unknown", "Q"};
    const auto skeleton = shown(config);
    // The animations add 1, 2 and 3 units to the arm's 10, and each keeps running in its own
    // state. P comes before Q in the list, so p overrides q; R is not listed and overrides both.
    // The unknown name is passed over.
    for (const auto& [animation, x] : {std::pair{"q", 12}, {"p", 11}, {"r", 13}}) {
        skeleton->setAnimationByName(animation);
        step();
        EXPECT_EQ(skeleton->findBone("arm")->worldX, x);
    }
    // No state lists "s", so there is none to play it in.
    EXPECT_THROW(skeleton->setAnimationByName("s"), std::exception);
}

TEST_F(QVSkeletonTest, ImagesFollowTheirBoneAndKeepWhatOthersDidToThem) {
    const auto skeleton = shown(rig("kit/plain"));
    const auto image = skeleton->imageOf("back");
    BonePose& arm = skeleton->findBone("arm")->pose;
    image->translate(10, 0);
    // A frame at scale 0 comes in between because the image has to recover its proper scale
    // afterwards.
    arm.scaleX = 0;
    step();
    arm = {.x = 15, .y = 20, .rotation = 30, .scaleX = 2, .scaleY = 3, .flipX = true};
    skeleton->skeleton().slots()[0].color = {1, 0.5, 0, 0.25};
    step();
    // The bone went from 10 to 15 and the 10 added from outside are kept, which makes 25. The flip
    // shows as a negative scale, and the slot's alpha goes to the image's own alpha, not into its
    // fill colour.
    EXPECT_EQ(image->position(), (Vec2{25, -20}));
    EXPECT_NEAR(image->xScale(), -2, 1e-9);
    EXPECT_NEAR(image->rotation(), 30, 1e-9);
    EXPECT_EQ(image->fillColor(), (Color{1, 0.5, 0, 1}));
    EXPECT_EQ(image->alpha(), 0.25);

    // A picture that lies across its bone takes the bone's scales crosswise.
    skeleton->setAttachment("back", "b");
    step();
    EXPECT_TRUE(image->isReleased());
    EXPECT_EQ(skeleton->imageOf("back")->xScale(), -3);
    EXPECT_EQ(skeleton->imageOf("back")->yScale(), 2);
    // Without a name the slot is emptied, so only the image of "front" is left.
    skeleton->setAttachment("back");
    step();
    EXPECT_EQ(skeleton->numChildren(), 1);
}

TEST_F(QVSkeletonTest, ImagesKeepTheDrawOrderAboveWhateverIsInserted) {
    const auto skeleton = shown(rig("kit/plain", R"({"swap": {"drawOrder": [[0, "swapped"]]}})"));
    const engine::Ref<DisplayObject> guest = skeleton->add<Rect>(0, 0, 5, 5);
    skeleton->setAnimationByName("swap");
    step();
    // The swap puts "front" below "back". The inserted guest stays beneath both instead of getting
    // between them.
    EXPECT_THAT(skeleton->children(),
                ElementsAre(guest, skeleton->imageOf("front"), skeleton->imageOf("back")));

    // After an image is removed from outside, the skeleton no longer places the others: "back"
    // stays at 10 although its bone is moved to 50.
    skeleton->imageOf("front")->removeSelf();
    skeleton->findBone("arm")->pose.x = 50;
    step(2);
    EXPECT_EQ(skeleton->imageOf("back")->x(), 10);
}

TEST_F(QVSkeletonTest, WhatCannotBeShownIsAnError) {
    const std::pair<const char*, const char*> cases[]{
        {"plain", "Found atachment without '/' nor custom createImage plain"},
        {"_img/logo", "Missing Image customAttachment \"logo\" config"},
        {"_txt/title", "Missing Text customAttachment \"title\" config"},
        {"_group/empty", "Error creating CustomAttachment - cannot be nil"},
        {"_what/ever", "Unknown customAttachment type"}};
    for (const auto& [name, complaint] : cases) {
        const auto skeleton = make<QVSkeleton>(
            with(rig(name), {.group = {{"empty", [](QVSkeleton&) { return nullptr; }}}}));
        EXPECT_THAT([&] { skeleton->advance(0s); },
                    ThrowsMessage<std::exception>(HasSubstr(complaint)));
    }
}

TEST_F(QVSkeletonTest, ACustomGroupKeepsItsOwnColours) {
    engine::Ref<Rect> red;
    const auto build = [&](QVSkeleton&) {
        auto group = make<Group>();
        red = group->add<Rect>(0, 0, 5, 5);
        red->setFillColor({1, 0, 0});
        return group;
    };
    // The slot's colour is not passed down to what a custom group contains, so the red stays.
    shown(with(rig("_group/badge"), {.group = {{"badge", build}}}));
    EXPECT_EQ(red->fillColor(), (Color{1, 0, 0}));
    // An image that is configured as nothing is allowed, unlike one without a configuration: an
    // empty group stands in its slot.
    EXPECT_TRUE(shown(with(rig("_img/none"), {.image = {{"none", std::nullopt}}}))
                    ->imageOf("front")
                    ->asGroup());
}

TEST_F(QVSkeletonTest, EventsRunEmittersUntilTheSkeletonIsRemoved) {
    std::vector<std::string> heard;
    auto config = with(rig("_em/sparks", R"({"go": {"duration": 9, "events": [
            [0, "_em/sparks", "startEmitter"], [0, "_em/sparks"], [0, "_em/smoke", "startEmitter"],
            [0, "_snd/boom", "startSound"], [0, "step"], [0, "left/step"]]}})"),
                       {.emitter = {{"sparks", {.filePath = "sparks.json"}}}});
    auto& state = config.animationStates["general"];
    // The callbacks have to be set before the configuration is handed to shown. Events with a
    // custom prefix are dealt with by the skeleton and do not arrive here; "left/step" does, as a
    // slash alone makes no custom event.
    state.onEvent = [&](QVSkeleton&, const TrackEntry&, int, const KeyedEvent& event) {
        heard.push_back(event.name);
    };
    state.onEnd = [&](QVSkeleton&, const TrackEntry&, int) { heard.emplace_back("end"); };
    const auto skeleton = shown(config);
    const auto emitter = std::dynamic_pointer_cast<QVEmitter>(skeleton->imageOf("front"));
    EXPECT_EQ(emitter->state(), Emitter::State::stopped);

    skeleton->setAnimationByName("go");
    step();
    EXPECT_EQ(emitter->state(), Emitter::State::playing);
    // An unknown action, emitter or sound gives a warning and the animation goes on.
    EXPECT_THAT(console,
                IsSupersetOf({"QVSkeleton : WARNING : unknown action nil for emitter sparks.",
                              "QVSkeleton : WARNING : emitter smoke is not instanced. Failed on "
                              "event string startEmitter.",
                              "QVSkeleton : WARNING : sound boom is not configured. Failed on "
                              "event string startSound."}));

    // Removal ends the running animation, so onEnd is heard last, and it also stops the emitter.
    skeleton->removeSelf();
    step();
    EXPECT_EQ(emitter->state(), Emitter::State::stopped);
    EXPECT_THAT(heard, ElementsAre("step", "left/step", "end"));
}

TEST_F(QVSkeletonTest, AnEventOfAnotherCustomTypeIsAnError) {
    const auto skeleton = shown(rig("kit/plain", R"({"say": {"events": [[0, "_txt/hello"]]}})"));
    skeleton->setAnimationByName("say");
    EXPECT_THAT([&] { skeleton->advance(0s); },
                ThrowsMessage<std::exception>(HasSubstr("Unknown CustomEvent type _txt")));
}

TEST_F(QVSkeletonTest, ASoundStartedOnceWaitsForItsStop) {
    // The sound loops without end, so only a stop can free its channel.
    static const SoundInfo kHum{.file = "hum.ogg", .loops = -1};
    std::filesystem::copy(shippedResources() / "qvlibrary/QVAssets/Sounds/snd_generic_button.ogg",
                          require<Files>().path(kHum.file, Directory::resource));
    const auto skeleton = shown(with(rig("kit/plain", R"({
            "once": {"events": [[0, "_snd/hum", "startOnceSound"]]},
            "stop": {"events": [[0, "_snd/hum", "stopSound"]]}})"),
                                     {.sound = {{"hum", kHum}}}));
    const auto channelsAfter = [&](const char* animation) {
        skeleton->setAnimationByName(animation);
        step(2);
        return playingChannels();
    };
    EXPECT_EQ(channelsAfter("once"), 1);
    // The repeated start finds the sound playing and takes no second channel.
    EXPECT_EQ(channelsAfter("once"), 1);
    EXPECT_EQ(channelsAfter("stop"), 0);
    EXPECT_EQ(channelsAfter("once"), 1);
    // Stopping the skeleton silences its sounds even without a stop event.
    skeleton->gameObject_stop();
    EXPECT_EQ(playingChannels(), 0);
}

TEST_F(QVSkeletonTest, AButtonAttachmentAnimatesItsTouchesAndGoesWithItsSlot) {
    int releases = 0;
    ButtonSkeleton::Params params{
        .skeleton = rig("kit/plain", R"({"pressing": {"duration": 0.1}, "pressed": {"duration": 1},
                                         "releasing": {"duration": 0.1}, "released": {"duration": 1}})"),
        .action = {.onReleaseInBounds = [&] { ++releases; }}};
    const auto skeleton = shown(with(rig("_bt/ok"), {.button = {{"ok", params}}}));
    skeleton->setPosition(150, 260);
    const auto button = std::dynamic_pointer_cast<ButtonSkeleton>(skeleton->imageOf("front"));
    const auto playing = [&] {
        return button->skeleton()->getCurrentAnimationData("general")->animation->name;
    };
    EXPECT_EQ(playing(), "released");

    // The button is centred on (150 + 10, 260 - 20). Its 400 by 200 file units are 100 by 50 on
    // screen, so 55 to the side misses it, while 45 to the side and 20 down hits it.
    support::tapAt({160 + 55, 240});
    support::touchDown({160 + 45, 240 + 20});
    EXPECT_EQ(playing(), "pressing");
    // Long enough for "pressing", 0.1 s, to run out and give way to "pressed".
    wait(2s);
    EXPECT_EQ(playing(), "pressed");
    support::touchUp({160, 240});
    EXPECT_EQ(playing(), "releasing");
    wait(2s);
    EXPECT_EQ(playing(), "released");
    EXPECT_EQ(releases, 1);

    // Emptying the slot must end the button's own skeleton too and detach the button from its
    // parent.
    skeleton->setAttachment("front");
    step();
    EXPECT_EQ(button->skeleton()->gameObject_state(), LifeState::dead);
    EXPECT_FALSE(button->gameObject_parent());
}

}  // namespace
}  // namespace qv
