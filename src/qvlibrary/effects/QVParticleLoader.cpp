#include "qvlibrary/effects/QVParticleLoader.hpp"

#include <nlohmann/json.hpp>

#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/persistence/QVTableToFile.hpp"

namespace qv::QVParticleLoader {
namespace {

Color overridden(const Color& color, const EmitterConfig::Channels& channels) {
    const auto& [red, green, blue, alpha] = channels;
    return {red.value_or(color.r), green.value_or(color.g), blue.value_or(color.b),
            alpha.value_or(color.a)};
}

/// The longest a particle lives, of which a missing part counts as nothing. The emitter itself
/// keeps its own default for particles whose description gives no lifespan.
Seconds lifespanOf(const Json& description) {
    const auto secondsAt = [&](std::string_view key) {
        return asNumber(field(description, key)).value_or(0);
    };
    return Seconds{secondsAt("particleLifespan") + secondsAt("particleLifespanVariance")};
}

}  // namespace

Ref<QVEmitter> newEmitter(const EmitterConfig& config) {
    const auto description = QVTableToFile::read(config.filePath, config.baseDir);
    ensure(description, "ERROR : QVParticleLoader : newEmitter - cannot read {}", config.filePath);

    auto params = EmitterParams::fromJson(*description);
    params.configName = config.assetsPath + params.configName;
    params.textureFileName =
        config.assetsPath + config.textureFileName.value_or(params.textureFileName);
    params.startColor = overridden(params.startColor, config.startColor);
    params.finishColor = overridden(params.finishColor, config.finishColor);
    return make<QVEmitter>(std::move(params), lifespanOf(*description));
}

}  // namespace qv::QVParticleLoader
