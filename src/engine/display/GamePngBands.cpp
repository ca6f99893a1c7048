/*
 * Decodes a PNG whose rows are split into bands, one IDAT chunk to a band, on several threads, and
 * hands the bands out in order. The constructor checks the layout and starts the workers; each
 * takes the next band that has room, inflates it outside the lock and marks it done. next() waits
 * for its band and makes room for a later one, which bounds the memory in use. mutex_ guards the
 * bands and the counters shared with the workers. next() is for one caller at a time, as it reads
 * given_ outside the lock.
 */
#include "engine/display/GamePngBands.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <zlib.h>

#include "engine/display/PngBands.hpp"
#include "engine/storage/Files.hpp"

namespace engine {
namespace {

/// The same limit as a whole picture's, against a forged header.
constexpr std::uint32_t kLongestSide = 8192;

/// More would only wait for the graphics card.
constexpr unsigned kMostThreads = 8;

constexpr int kChannels = 4;

/// What the header gives, when it is 8-bit RGBA, not interlaced, and of a size that may be.
std::optional<PixelSize> rgbaSize(const PngChunk& header) {
    if (header.type != "IHDR" || header.data.size() != 13 || !header.intact()) return std::nullopt;
    const std::uint32_t width = readBigEndian(header.data);
    const std::uint32_t height = readBigEndian(header.data.substr(4));
    // The explicit length keeps the zero bytes, at which a plain literal would end.
    constexpr std::string_view kRgba8{"\x08\x06\x00\x00\x00", 5};
    if (width < 1 || height < 1 || width > kLongestSide || height > kLongestSide ||
        header.data.substr(8) != kRgba8) {
        return std::nullopt;
    }
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

/// Fills the bytes from the stream. Throws when the stream is damaged or ends before them.
void inflateInto(z_stream& stream, std::uint8_t* bytes, std::size_t count) {
    stream.next_out = bytes;
    stream.avail_out = static_cast<uInt>(count);
    while (stream.avail_out > 0) {
        // When the input runs out, a call without progress returns Z_BUF_ERROR and ends in the
        // throw, so the loop cannot hang. The end of the stream is accepted only together with the
        // last byte wanted.
        const int result = ::inflate(&stream, Z_NO_FLUSH);
        if (result == Z_STREAM_END && stream.avail_out == 0) break;
        if (result != Z_OK) throw std::runtime_error("its pixels are damaged");
    }
}

bool opaque(const Pixels& band) {
    for (std::size_t alpha = 3; alpha < band.rgba.size(); alpha += kChannels) {
        if (band.rgba[alpha] != 255) return false;
    }
    return true;
}

}  // namespace

GamePngBands::GamePngBands(std::string bytes, const std::string& file)
    : bytes_(std::move(bytes)), file_(file) {
    const auto chunks = readPngChunks(bytes_);
    if (!chunks || chunks->empty()) fail("it is no PNG, or is cut off");
    const auto size = rgbaSize(chunks->front());
    if (!size) fail("it is not RGBA of 8 bits, or its header is damaged");
    size_ = *size;
    for (const PngChunk& chunk : *chunks) {
        if (chunk.type == kGamePngChunk && chunk.data.size() == 4 && chunk.intact()) {
            // The cap keeps the value within an int and the rounding up below from overflowing. A
            // 0 stays 0 and is refused after the loop.
            bandRows_ = static_cast<int>(std::min(readBigEndian(chunk.data), kLongestSide));
        } else if (chunk.type == "IDAT") {
            chunks_.push_back(chunk);
        }
    }
    if (bandRows_ < 1) fail("it does not say how its rows are banded");
    // Rounds up: 100 rows in bands of 32 make 4 bands, the last with 4 rows.
    const std::size_t bands = (size_.height + bandRows_ - 1) / bandRows_;
    if (chunks_.size() != bands) fail("it does not have a chunk for each band");

    bands_.resize(bands);
    const unsigned cores = std::max(std::thread::hardware_concurrency(), 1U);
    const auto threads = std::min<std::size_t>({std::min(cores, kMostThreads), bands});
    // With 4 threads and 10 bands, bands 0 to 5 get room now, and the first next() adds band 6.
    // The two extra let workers go on while finished bands wait to be fetched.
    ahead_ = threads + 2;
    for (std::size_t index = 0; index < std::min(ahead_, bands); ++index) {
        makeRoom(index);
    }
    // Sized before any thread starts, because each worker keeps a reference to its stream and
    // zlib's state points back at it.
    streams_.resize(threads);
    threads_.reserve(threads);
    try {
        for (z_stream& stream : streams_) {
            // Negative window bits mean raw deflate, as a band has no zlib header or checksum of
            // its own.
            if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) throw std::bad_alloc();
            threads_.emplace_back([this, &stream] { work(stream); });
        }
    } catch (...) {
        // The destructor does not run when the constructor throws, and a joinable thread must not
        // be destroyed.
        stop();
        fail("there is no memory or no thread to read it");
    }
}

GamePngBands::~GamePngBands() {
    stop();
}

void GamePngBands::stop() {
    {
        // Under the lock, so that a worker about to wait cannot miss the change. Workers finish
        // the band in hand, and only after the joins may their streams be freed.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& thread : threads_) {
        thread.join();
    }
    for (z_stream& stream : streams_) {
        if (stream.state) inflateEnd(&stream);
    }
}

void GamePngBands::makeRoom(std::size_t index) {
    Pixels room(
        {size_.width, std::min(bandRows_, size_.height - static_cast<int>(index) * bandRows_)});
    {
        const std::lock_guard lock(mutex_);
        bands_[index].pixels = std::move(room);
        // Everything below roomy_ counts as ready to take, so room must be made in the order of
        // the bands.
        roomy_ = index + 1;
    }
    changed_.notify_all();
}

Pixels GamePngBands::next() {
    if (given_ == bands_.size()) return {};
    Band band;
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return bands_[given_].done; });
        band = std::move(bands_[given_++]);
    }
    // Comes after given_ has moved on, so the window stays ahead_ bands long.
    if (given_ + ahead_ - 1 < bands_.size()) makeRoom(given_ + ahead_ - 1);
    if (!band.problem.empty()) fail(band.problem);
    return std::move(band.pixels);
}

void GamePngBands::work(z_stream& stream) {
    for (;;) {
        std::size_t index = 0;
        Pixels pixels;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [&] { return stopping_ || taken_ < roomy_; });
            if (stopping_) break;
            index = taken_++;
            pixels = std::move(bands_[index].pixels);
        }
        std::string problem;
        try {
            readBand(index, stream, pixels);
        } catch (const std::exception& error) {
            // An exception must not leave the thread, so its text travels with the band and next()
            // throws it in the caller.
            problem = error.what();
        }
        {
            const std::lock_guard lock(mutex_);
            bands_[index] = {
                .done = true, .pixels = std::move(pixels), .problem = std::move(problem)};
        }
        changed_.notify_all();
    }
}

void GamePngBands::readBand(std::size_t index, z_stream& stream, Pixels& band) const {
    const PngChunk& chunk = chunks_[index];
    if (!chunk.intact()) throw std::runtime_error("a chunk of its pixels is damaged");
    std::string_view data = chunk.data;
    if (index == 0) {
        // The stream's header: deflate, and no dictionary.
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(data[at]); };
        // The two bytes, read as one number, must be a multiple of 31: 0x78 0x9C is 30876, or 996
        // times 31.
        if (data.size() < 2 || (byte(0) & 0x0F) != Z_DEFLATED || (byte(0) << 8 | byte(1)) % 31 ||
            (byte(1) & 0x20)) {
            throw std::runtime_error("its pixels are not deflated");
        }
        data.remove_prefix(2);
    }
    // Forgets the worker's previous band, so each chunk must inflate without looking back into the
    // one before it.
    if (inflateReset(&stream) != Z_OK) throw std::runtime_error("it cannot be inflated");
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());

    for (int row = 0; row < band.size.height; ++row) {
        std::uint8_t filter = 0;
        inflateInto(stream, &filter, 1);
        // An unfiltered row holds its pixels as they are, so no band needs the last row of
        // another, which may not be decoded yet.
        if (filter != 0) throw std::runtime_error("its rows are filtered");
        inflateInto(stream, band.at(0, row), std::size_t{kChannels} * size_.width);
    }
    band.alpha = opaque(band) ? Alpha::opaque : Alpha::premultiplied;
}

void GamePngBands::fail(const std::string& problem) const {
    throw FileError(fmt::format("Cannot read the picture {} in bands: {}", file_, problem));
}

std::unique_ptr<PictureBands> readPngInBands(std::string bytes, const std::string& file) {
    // A picture marked as banded but malformed throws; it does not fall back to the other reader.
    if (isGamePng(bytes)) return std::make_unique<GamePngBands>(std::move(bytes), file);
    return std::make_unique<PngBands>(std::move(bytes), file);
}

}  // namespace engine
