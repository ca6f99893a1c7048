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

}  // namespace

Ref<QVEmitter> newEmitter(const EmitterConfig& config) {
    const auto description = QVTableToFile::read(config.filePath, config.baseDir);
    ensure(description, "ERROR : QVParticleLoader : newEmitter - cannot read {}", config.filePath);

    auto params = EmitterParams::fromJson(*description);
    params.configName = config.assetsPath + params.configName;
    params.textureFileName =
        config.assetsPath + config.textureFileName.value_or(params.textureFileName);
    params.particleLifespan.value = asNumber(field(*description, "particleLifespan")).value_or(0);
    params.startColor = overridden(params.startColor, config.startColor);
    params.finishColor = overridden(params.finishColor, config.finishColor);
    return make<QVEmitter>(std::move(params));
}

}  // namespace qv::QVParticleLoader
