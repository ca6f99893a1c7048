#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/time/Duration.hpp"

struct sf_private_tag;

namespace engine {

/// Decodes a mono or stereo sound file to 16-bit stereo.
class SoundFile {
public:
    /// Throws a `FileError` when the file is missing, damaged or empty.
    explicit SoundFile(const std::filesystem::path& path);

    int sampleRate() const { return sampleRate_; }
    std::int64_t frames() const { return frames_; }
    Millis length() const { return Seconds{static_cast<double>(frames_) / sampleRate_}; }

    void seek(Millis position);

    /// The next frames, left and right interleaved: fewer at the end of the file, then none.
    std::vector<std::int16_t> read(std::int64_t frames);

private:
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> file_;
    int sampleRate_ = 0;
    int channels_ = 0;
    std::int64_t frames_ = 0;
};

}  // namespace engine
