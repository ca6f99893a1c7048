/*
 * Builds the display objects that a skeleton's attachments name, and lets its keyed events work
 * emitters and sounds. The type before the slash picks the table and the name after it picks the
 * entry. Emitters are remembered when built, so that later events can find them by name, while
 * sounds need only their configuration. A missing attachment entry throws, whereas an event for an
 * unknown emitter or sound only prints a warning.
 */
#include "qvlibrary/effects/CustomAttachments.hpp"

#include "engine/base/Console.hpp"
#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/effects/QVSkeleton.hpp"
#include "qvlibrary/style/Images.hpp"

namespace qv {
namespace {

template <class Value>
const Value& configOf(const CustomAttachmentConfigs::ByName<Value>& category,
                      std::string_view categoryName, const std::string& name) {
    const auto found = category.find(name);
    ensure(found != category.end(),
           R"(QVSkeleton : ERROR : Missing {} customAttachment "{}" config)", categoryName, name);
    return found->second;
}

Ref<DisplayObject> newButton(const CustomAttachmentConfigs::Button& params, QVSkeleton& skeleton) {
    if (const auto* old = std::get_if<ButtonOld::Params>(&params)) return make<ButtonOld>(*old);

    // A skeleton button shows nothing until started, so it is started here and then inserted to
    // follow the skeleton's life. The old kind needs neither step.
    auto button = make<ButtonSkeleton>(std::get<ButtonSkeleton::Params>(params));
    button->gameObject_start();
    skeleton.gameObject_insert(*button);
    return button;
}

}  // namespace

CustomAttachments::CustomAttachments(Ref<const CustomAttachmentConfigs> configs)
    : configs_(configs ? std::move(configs) : std::make_shared<CustomAttachmentConfigs>()) {}

Ref<DisplayObject> CustomAttachments::build(const CustomName& name, QVSkeleton& skeleton) {
    auto built = buildByType(name, skeleton);
    // A configured group function may return null, which is caught here rather than in the display
    // code.
    ensure(built, "QVSkeleton : ERROR : Error creating CustomAttachment - cannot be nil");
    return built;
}

Ref<DisplayObject> CustomAttachments::buildByType(const CustomName& custom, QVSkeleton& skeleton) {
    const auto& [type, name] = custom;
    if (type == "_txt") return newText(configOf(configs_->text, "Text", name));
    if (type == "_box") return newBox(configOf(configs_->box, "Box", name));
    if (type == "_group") return configOf(configs_->group, "Group", name)(skeleton);
    if (type == "_em") return buildEmitter(name);
    if (type == "_bt") return newButton(configOf(configs_->button, "Button", name), skeleton);
    if (type == "_img") {
        const auto& style = configOf(configs_->image, "Image", name);
        // An empty group stands in for an absent style, so the attachment still has an object.
        return style ? newImage(*style) : make<Group>();
    }
    fail("QVSkeleton : ERROR : Unknown customAttachment type");
}

Ref<DisplayObject> CustomAttachments::buildEmitter(const std::string& name) {
    // Emitters already released are dropped at each build, so the map doesn't grow as attachments
    // are rebuilt.
    std::erase_if(emitters_, [](const auto& entry) { return entry.second->isReleased(); });
    auto emitter = QVParticleLoader::newEmitter(configOf(configs_->emitter, "Emitter", name));
    // An emitter emits from the moment it is made, so it is silenced until a "startEmitter" event.
    // As it was never started by hand, this stop announces nothing.
    emitter->stop();
    emitters_.emplace(name, emitter);
    return emitter;
}

void CustomAttachments::handleEvent(const CustomName& custom,
                                    const std::optional<std::string>& action) {
    const auto& [type, name] = custom;
    // An event without a string becomes the action "nil", which matches no action and ends in a
    // warning.
    if (type == "_em") return emitterEvent(name, action.value_or("nil"));
    if (type == "_snd") return soundEvent(name, action.value_or("nil"));
    fail("QVSkeleton : ERROR : Unknown CustomEvent type {}", type);
}

void CustomAttachments::emitterEvent(const std::string& name, const std::string& action) {
    if (!emitters_.contains(name)) {
        return printLine(
            "QVSkeleton : WARNING : emitter {} is not instanced. Failed on event string {}.", name,
            action);
    }
    if (action != "startEmitter" && action != "stopEmitter") {
        return printLine("QVSkeleton : WARNING : unknown action {} for emitter {}.", action, name);
    }
    // One name may have several emitters, as each build adds another; the action goes to all of
    // them.
    for (auto [entry, end] = emitters_.equal_range(name); entry != end; ++entry) {
        action == "startEmitter" ? entry->second->start() : entry->second->stop();
    }
}

void CustomAttachments::soundEvent(const std::string& name, const std::string& action) {
    const auto configured = configs_->sound.find(name);
    if (configured == configs_->sound.end()) {
        return printLine(
            "QVSkeleton : WARNING : sound {} is not configured. Failed on event string {}.", name,
            action);
    }
    const SoundRef& sound = configured->second;
    if (action == "startSound") {
        require<QVAudio>().playSound(sound);
    } else if (action == "startOnceSound") {
        // `emplace` succeeds only when the name is not there yet, so repeated events in a looping
        // animation play the sound once. "stopSound" or `stop` forgets the name and lets it play
        // again.
        if (startedOnceSounds_.emplace(name, sound).second) require<QVAudio>().playSound(sound);
    } else if (action == "stopSound") {
        require<QVAudio>().stopSound(sound);
        startedOnceSounds_.erase(name);
    } else {
        printLine("QVSkeleton : WARNING : unknown action {} for sound {}.", action, name);
    }
}

void CustomAttachments::stop() {
    for (const auto& [name, emitter] : emitters_) {
        emitter->stop();
    }
    // The map is emptied as it is walked, so a restarted skeleton can play these sounds again.
    // Sounds begun with "startSound" are not remembered and play on.
    for (const auto& [name, sound] : std::exchange(startedOnceSounds_, {})) {
        require<QVAudio>().stopSound(sound);
    }
}

}  // namespace qv
