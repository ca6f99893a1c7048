#include "engine/audio/Sound.hpp"

#include "engine/audio/AudioBuffer.hpp"
#include "engine/base/Runtime.hpp"
#include "engine/storage/Files.hpp"

namespace engine {

Sound::Decoded::Decoded(const std::filesystem::path& path, bool decode) : file(path) {
    if (decode) samples = file.read(file.frames());
}

Sound::Sound(std::string file, Kind kind)
    : Sound(file, kind,
            Decoded(require<Files>().path(file, Directory::resource),
                    kind == Kind::whole && findModule<AudioDevice>() != nullptr)) {}

Sound::Sound(std::string file, Kind kind, Decoded decoded) : file_(std::move(file)) {
    length_ = decoded.file.length();
    if (kind == Kind::stream) {
        stream_ = std::move(decoded.file);
    } else if (const auto* device = findModule<AudioDevice>(); device && !decoded.samples.empty()) {
        buffer_ = std::make_shared<AudioBuffer>(device->context(), decoded.samples,
                                                decoded.file.sampleRate());
    }
}

}  // namespace engine
