/*
 * Gives the emitter and skeleton tests their resources and a way to build small skeletons. A test
 * describes a skeleton with rig, may add custom attachments to it through with, and brings it on
 * screen with shown. The files are written at launch or by rig itself, so they exist before
 * anything loads them.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "qvlibrary/core/OwnResourcesTest.hpp"
#include "qvlibrary/effects/CustomAttachments.hpp"
#include "qvlibrary/effects/QVSkeleton.hpp"

namespace qv {

class EffectsTest : public OwnResourcesTest {
protected:
    // The base launch comes first, as the files are put on top of what it sets up.
    void onLaunch() override {
        OwnResourcesTest::onLaunch();
        putSheet("Kit-sheet");
        putPicture("assets/Particles/spark.png");
        putEmitter(1);
    }

    /// "sparks.json", whose particles live for two seconds at most.
    void putEmitter(double duration) const {
        putResource("sparks.json", toJsonText({{"configName", "sparks"},
                                               {"textureFileName", "spark.png"},
                                               {"duration", duration},
                                               {"particleLifespan", 1.5},
                                               {"particleLifespanVariance", 0.5},
                                               {"startColorBlue", 0.25}}));
    }

    /// A skeleton with the slots "back" and "front" on the bone "arm", which lies at (10, 20). Its
    /// one state, "general", has all the animations.
    SkeletonConfig rig(const std::string& frontShows, std::string_view animations = "{}") {
        // The bone's 40 and 80 come out as 10 and 20 on screen, a quarter of the file's units.
        // Only "back" has the second attachment "b".
        Json file = *parseJson(R"({
            "skeleton": {"width": 400, "height": 200},
            "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 40, "y": 80}],
            "slots": [{"name": "back", "bone": "arm", "attachment": "a"},
                      {"name": "front", "bone": "arm", "attachment": "a"}],
            "drawOrders": {"swapped": ["front", "back"]},
            "skins": {"default": {"slots": {
                "back": {"a": {"name": "kit/plain"}, "b": {"name": "kit/trimmed", "rotation": 90}}}}}})");
        file["skins"]["default"]["slots"]["front"]["a"]["name"] = frontShows;
        file["animations"] = parseJson(animations).value();

        // The counter gives each rig a file name of its own, so a second rig in one test does not
        // replace the first one's data.
        SkeletonConfig config{.json = "rig" + std::to_string(++rigs_) + ".json",
                              .gameObject = SkeletonGameObject{}};
        // An animation has to belong to a state before it can be set by name, so each one is
        // listed here.
        for (const auto& [name, animation] : file["animations"].items()) {
            config.animationStates["general"].animations.push_back(name);
        }
        putResource(config.json, toJsonText(file));
        return config;
    }

    static SkeletonConfig with(SkeletonConfig config, CustomAttachmentConfigs customs) {
        config.customAttachmentConfigs =
            std::make_shared<CustomAttachmentConfigs>(std::move(customs));
        return config;
    }

    /// Started, and past its first frame.
    Ref<QVSkeleton> shown(SkeletonConfig config) {
        // Starting alone creates no images; they come with the step.
        auto skeleton = make<QVSkeleton>(std::move(config));
        skeleton->gameObject_start();
        step();
        return skeleton;
    }

private:
    int rigs_ = 0;
};

}  // namespace qv
