#include "engine/audio/Sound.hpp"

#include "engine/audio/AudioBuffer.hpp"
#include "engine/base/Runtime.hpp"
#include "engine/storage/Files.hpp"

namespace engine {

Sound::Sound(std::string file, Kind kind) : file_(std::move(file)) {
    SoundFile decoder(require<Files>().path(file_, Directory::resource));
    length_ = decoder.length();
    if (kind == Kind::stream) {
        stream_ = std::move(decoder);
    } else if (const auto* device = findModule<AudioDevice>()) {
        buffer_ = std::make_shared<AudioBuffer>(device->context(), decoder.read(decoder.frames()),
                                                decoder.sampleRate());
    }
}

}  // namespace engine
