#include "engine/audio/SoundFile.hpp"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sndfile.h>

#include "engine/storage/Files.hpp"

namespace engine {
namespace {

std::int16_t toSample(float value) {
    return static_cast<std::int16_t>(std::clamp(value, -1.0F, 1.0F) *
                                     std::numeric_limits<std::int16_t>::max());
}

}  // namespace

SoundFile::SoundFile(const std::filesystem::path& path) : file_(nullptr, sf_close) {
    const auto failure = [&](std::string_view problem) {
        return FileError(fmt::format("Cannot load the sound {}: {}", path.string(), problem));
    };
    // Opened here, so that the system's error is this open's own: the library keeps the error of
    // a failed open in one place for the whole process, which the sound loader's thread shares.
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) throw failure(std::generic_category().message(errno));
    SF_INFO info{};
    // The library closes the descriptor, also when it fails.
    file_.reset(sf_open_fd(descriptor, SFM_READ, &info, SF_TRUE));
    if (!file_) throw failure("it is not a sound file that can be decoded, or it is damaged");
    // A stream that was cut off reports the greatest possible length.
    if (info.frames <= 0 || info.frames > std::numeric_limits<std::int32_t>::max()) {
        throw failure("it is empty or cut off");
    }
    if (info.channels > 2) throw failure("it has more than two channels");
    sampleRate_ = info.samplerate;
    channels_ = info.channels;
    frames_ = info.frames;
}

void SoundFile::seek(Millis position) {
    const auto frame = static_cast<sf_count_t>(Seconds{position}.count() * sampleRate_);
    sf_seek(file_.get(), std::clamp<sf_count_t>(frame, 0, frames_), SEEK_SET);
}

std::vector<std::int16_t> SoundFile::read(std::int64_t frames) {
    const auto channels = static_cast<std::size_t>(channels_);
    std::vector<float> decoded(static_cast<std::size_t>(frames) * channels);
    const auto count =
        static_cast<std::size_t>(sf_readf_float(file_.get(), decoded.data(), frames));
    std::vector<std::int16_t> samples(2 * count);
    for (std::size_t i = 0; i < count; ++i) {
        samples[2 * i] = toSample(decoded[i * channels]);
        samples[2 * i + 1] = toSample(decoded[i * channels + channels - 1]);
    }
    return samples;
}

}  // namespace engine
