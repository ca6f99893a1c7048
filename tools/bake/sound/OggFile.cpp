/*
 * Encodes and decodes through libsndfile, which works with interleaved frames, while the rest of
 * the code keeps left and right apart. After encoding, the finished file is read back as raw
 * bytes, and each Ogg page gets a fixed serial number and a matching checksum, so that equal
 * sounds give equal files.
 */
#include "bake/sound/OggFile.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <memory>
#include <numeric>
#include <span>
#include <stdexcept>

#include <fmt/format.h>
#include <sndfile.h>

namespace bake::sound {
namespace {

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

// Where the fields of a page's header lie (RFC 3533).
constexpr std::size_t kSerialAt = 14;
constexpr std::size_t kChecksumAt = 22;
constexpr std::size_t kSegmentCountAt = 26;
// One byte for each segment, right after the count, so a header is 27 bytes plus the number of
// segments.
constexpr std::size_t kSegmentSizesAt = 27;

SoundFile open(const std::filesystem::path& file, int mode, SF_INFO& info) {
    SoundFile opened(sf_open(file.c_str(), mode, &info), sf_close);
    if (!opened) throw std::runtime_error(fmt::format("cannot open {}", file.string()));
    return opened;
}

void encode(const std::filesystem::path& file, const Stereo& sound) {
    SF_INFO info{
        .samplerate = kSampleRate, .channels = 2, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    const SoundFile out = open(file, SFM_WRITE, info);
    double quality = 0.5;
    // Has to come before the first write, when the encoder is already set up.
    sf_command(out.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

    // The encoder copies the whole of its first write to the stack, so it is fed in blocks.
    constexpr std::size_t kBlock = 4096;
    std::array<float, 2 * kBlock> block{};
    for (std::size_t start = 0; start < sound.size(); start += kBlock) {
        const std::size_t frames = std::min(kBlock, sound.size() - start);
        for (std::size_t i = 0; i < frames; ++i) {
            block[2 * i] = sound.left[start + i];
            block[2 * i + 1] = sound.right[start + i];
        }
        // The call counts frames, not floats: 10000 frames go out as 4096, 4096 and 1808.
        const auto count = static_cast<sf_count_t>(frames);
        if (sf_writef_float(out.get(), block.data(), count) != count) {
            throw std::runtime_error(fmt::format("cannot write {}", file.string()));
        }
    }
}

// The CRC that Ogg prescribes: highest bit first, starting from 0 and without a final inversion,
// so the common CRC-32 of zip files would not match.
std::uint32_t checksumOf(std::span<const unsigned char> page) {
    std::uint32_t sum = 0;
    for (const std::uint32_t byte : page) {
        sum ^= byte << 24;
        for (int bit = 0; bit < 8; ++bit) {
            // The bit about to be shifted out is 0 or 1, and so switches the polynomial off or on.
            sum = (sum << 1) ^ ((sum >> 31) * 0x04C11DB7);
        }
    }
    return sum;
}

void setField(std::span<unsigned char> page, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < sizeof value; ++i) {
        // Lowest byte first, as Ogg stores numbers, whatever the byte order of the machine.
        page[at + i] = static_cast<unsigned char>(value >> (8 * i));
    }
}

/// libsndfile draws the stream's serial number from the clock.
void fixSerialNumber(const std::filesystem::path& file) {
    std::vector<unsigned char> bytes(std::filesystem::file_size(file));
    const auto size = static_cast<std::streamsize>(bytes.size());
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    stream.read(reinterpret_cast<char*>(bytes.data()), size);
    for (std::span rest(bytes); stream && !rest.empty();) {
        const auto sizes = rest.subspan(kSegmentSizesAt, rest[kSegmentCountAt]);
        // A page is its header plus the segments' contents: with segments of 255 and 10 bytes, 27
        // + 2 + 265 = 294. Starting the sum from a std::size_t keeps it from overflowing a byte.
        const auto page =
            rest.first(std::accumulate(sizes.begin(), sizes.end(), kSegmentSizesAt + sizes.size()));
        setField(page, kSerialAt, 1);
        // The checksum is defined over a page whose checksum field is 0, and it covers the serial
        // number, so the three steps must stay in this order.
        setField(page, kChecksumAt, 0);
        setField(page, kChecksumAt, checksumOf(page));
        rest = rest.subspan(page.size());
    }
    // The size has not changed, so the bytes overwrite the file in place.
    stream.seekp(0).write(reinterpret_cast<const char*>(bytes.data()), size).flush();
    if (!stream) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

}  // namespace

void writeOgg(const std::filesystem::path& file, const Stereo& sound) {
    encode(file, sound);
    // Must follow encode(), whose sound file is closed on return; until then the last pages may
    // not be on disk.
    fixSerialNumber(file);
}

Stereo readOgg(const std::filesystem::path& file) {
    SF_INFO info{};
    const SoundFile in = open(file, SFM_READ, info);
    Mono interleaved(static_cast<std::size_t>(info.frames * info.channels));
    sf_readf_float(in.get(), interleaved.data(), info.frames);
    Stereo sound;
    // Takes the samples in pairs, which fits the two channels that encode() writes.
    for (std::size_t i = 0; i + 1 < interleaved.size(); i += 2) {
        sound.left.push_back(interleaved[i]);
        sound.right.push_back(interleaved[i + 1]);
    }
    return sound;
}

}  // namespace bake::sound
