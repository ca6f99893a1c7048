/*
 * Turns a resource file into a playable sound in two steps: `Decoded` reads the file without
 * touching the device, then the second constructor uploads a whole sound's samples. A stream keeps
 * its open file instead.
 */
#include "engine/audio/Sound.hpp"

#include "engine/audio/AudioBuffer.hpp"
#include "engine/base/Runtime.hpp"
#include "engine/storage/Files.hpp"

namespace engine {

Sound::Decoded::Decoded(const std::filesystem::path& path, Kind kind, bool decode) {
    SoundFile file(path);
    length = file.length();
    sampleRate = file.sampleRate();
    if (kind == Kind::stream) {
        stream = std::move(file);
    } else if (decode) {
        samples = file.read(file.frames());
    }
}

// `file` is copied rather than moved because the other argument reads it too, and their order of
// evaluation is unspecified.
Sound::Sound(std::string file, Kind kind)
    : Sound(file, Decoded(require<Files>().path(file, Directory::resource), kind,
                          kind == Kind::whole && findModule<AudioDevice>() != nullptr)) {}

Sound::Sound(std::string file, Decoded decoded)
    : file_(std::move(file)), length_(decoded.length), stream_(std::move(decoded.stream)) {
    if (const auto* device = findModule<AudioDevice>(); device && !decoded.samples.empty()) {
        buffer_ =
            std::make_shared<AudioBuffer>(device->context(), decoded.samples, decoded.sampleRate);
    }
}

}  // namespace engine
