#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "qvlibrary/audio/SoundInfo.hpp"
#include "qvlibrary/effects/AttachmentNames.hpp"
#include "qvlibrary/effects/ButtonSkeleton.hpp"
#include "qvlibrary/effects/QVParticleLoader.hpp"
#include "qvlibrary/style/Box.hpp"
#include "qvlibrary/style/ImageStyle.hpp"
#include "qvlibrary/style/Texts.hpp"
#include "qvlibrary/widgets/kit/ButtonOld.hpp"

namespace qv {

/// What a skeleton shows for attachments such as "_txt/title", and plays for events such as
/// "_snd/whoosh", each under the name after the "/".
struct CustomAttachmentConfigs {
    template <class Value>
    using ByName = std::map<std::string, Value>;
    using Button = std::variant<ButtonOld::Params, ButtonSkeleton::Params>;

    ByName<TextParams> text;                  ///< "_txt"
    ByName<std::optional<ImageStyle>> image;  ///< "_img"; absent shows nothing.
    ByName<Box::Params> box;                  ///< "_box"
    ByName<std::function<Ref<DisplayObject>(QVSkeleton&)>> group;  ///< "_group"
    ByName<EmitterConfig> emitter;                                 ///< "_em"
    ByName<Button> button;                                         ///< "_bt"
    ByName<SoundRef> sound;                                        ///< "_snd"
};

/// The custom attachments of one skeleton, and the emitters and sounds that its events control.
class CustomAttachments {
public:
    /// Null is as good as no configuration at all.
    explicit CustomAttachments(Ref<const CustomAttachmentConfigs> configs);

    /// Throws for an unknown type, and for a name that is not configured.
    Ref<DisplayObject> build(const CustomName& name, QVSkeleton& skeleton);

    /// An event for an emitter reaches every one of that name that is still shown.
    void handleEvent(const CustomName& name, const std::optional<std::string>& action);

    /// Stops the emitters, and the sounds that were started once.
    void stop();

private:
    Ref<DisplayObject> buildByType(const CustomName& name, QVSkeleton& skeleton);
    Ref<DisplayObject> buildEmitter(const std::string& name);
    void emitterEvent(const std::string& name, const std::string& action);
    void soundEvent(const std::string& name, const std::string& action);

    Ref<const CustomAttachmentConfigs> configs_;
    std::multimap<std::string, Ref<QVEmitter>> emitters_;
    std::map<std::string, SoundRef> startedOnceSounds_;
};

}  // namespace qv
