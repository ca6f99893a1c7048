#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Audio.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/physics/Body.hpp"
#include "qvlibrary/core/display/ImageSheets.hpp"

namespace qv {

/// Where round the emission point a particle is born.
enum class BirthPlace { point, line, ring, disc };

enum class RandomMotion { none, jumping, smooth };

/// How particles look, move and die. Rates are a second; a "variation" adds from 0 up to its value.
struct ParticleProperties {
    // The look is the first of these that is given: a sheet, a text, a sprite set, picture files.
    Ref<const engine::ImageSheet> ImageSheet;
    std::vector<FrameId> frames;
    std::vector<SpriteSequence> AnimationInfo;
    std::optional<std::string> text;
    std::string font;
    double fontSize = 12;
    /// A text's own when it is made; the start colour then replaces it.
    Color textColor{255, 255, 255};
    std::optional<std::string> SpriteSet;
    std::string animSequence;
    std::vector<std::string> imagePath;
    double imageWidth = 16;
    double imageHeight = 16;
    double xReference = 0.5;
    double yReference = 0.5;
    BlendMode blendMode = BlendMode::normal;

    // Channels are kept from 0 to 255 and shown as they stand, so anything above 1 is full.
    Color colorStart{255, 255, 255};
    std::optional<Color> colorChange;

    double weight = 0;
    double weightVariation = 0;
    double velocityStart = 0;
    double velocityVariation = 0;
    double velocityChange = 0;  ///< Relative.
    double directionStart = 0;
    double directionVariation = 0;  ///< Centred on the start.

    double rotationStart = 0;
    double rotationVariation = 0;
    double rotationChange = 0;
    bool autoOrientation = false;
    bool useEmitterRotation = true;
    std::optional<bool> faceEmitter;  ///< Point and fly at the emission point, or away from it.

    double alphaStart = 1;
    double alphaVariation = 0;
    double fadeInSpeed = 0;
    double alphaMax = 1;
    double alphaMaxVariation = 0;
    double alphaMin = 0;
    double alphaMinVariation = 0;
    double fadeOutSpeed = 0;
    Millis fadeOutDelay{};
    std::optional<bool> fadeLoop;

    double scaleStart = 1;
    double scaleVariation = 0;
    double scaleInSpeed = 0;
    double scaleMax = 0;  ///< 0 for no bound.
    double scaleOutSpeed = 0;
    Millis scaleOutDelay{};
    std::optional<bool> scaleLoop;

    bool bounceX = false;
    bool bounceY = false;
    double bounciness = 1;
    bool killOutsideScreen = true;
    std::optional<Bounds> drawArea;  ///< The content area unless given.

    BirthPlace emissionShape = BirthPlace::point;
    double emissionRadius = 0;
    std::optional<double> emissionStep;  ///< Between births, which else are at random places.
    double lastEmissionStep = 0;
    double xOffset = 0;
    double yOffset = 0;

    Millis lifeTime = 1000ms;
    int fxID = 0;

    std::optional<BodyPart> PhysicsMaterial;
    std::function<void(Body&)> PhysicsProperties;

    RandomMotion randomMotionMode = RandomMotion::none;
    Millis randomMotionInterval{};
    double randomMotionAmount = 0;

    std::vector<Ref<Sound>> sounds;  ///< One of them plays at each birth.
    PlayOptions soundProps;

    std::optional<std::weak_ptr<Group>> DrawParent;  ///< The emitter's parent unless given.
    std::function<bool(const TapEvent&)> TapListener;
    std::function<bool(const TouchEvent&)> TouchListener;
};

struct ParticleType : ParticleProperties {
    std::string name;
};

}  // namespace qv
