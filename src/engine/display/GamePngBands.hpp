#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <zlib.h>

#include "engine/display/PictureBands.hpp"
#include "engine/display/PngChunks.hpp"

namespace engine {

/// A PNG file in the game's own form (`kGamePngChunk`), read in bands: its IDAT chunks, a band
/// each, are checked and inflated by several threads at once, a few bands ahead of the one that
/// is asked for, while the caller sends the bands before it on.
class GamePngBands final : public PictureBands {
public:
    /// Throws a `FileError` that names the file when it is not in that form.
    GamePngBands(std::string bytes, const std::string& file);
    ~GamePngBands() override;
    GamePngBands(const GamePngBands&) = delete;
    GamePngBands& operator=(const GamePngBands&) = delete;

    PixelSize size() const { return size_; }

    /// Premultiplied, or opaque.
    Pixels next() override;

private:
    struct Band {
        bool done = false;
        Pixels pixels;        ///< Made by the caller's thread, filled by another.
        std::string problem;  ///< Why it could not be read; empty when it was.
    };

    void work(z_stream& stream);
    void stop();
    /// Room for the band, which is then the next that a thread may take.
    void makeRoom(std::size_t index);
    /// Checks and inflates a band into `band`. Throws a `std::runtime_error` that says what is
    /// wrong with it.
    void readBand(std::size_t index, z_stream& stream, Pixels& band) const;
    [[noreturn]] void fail(const std::string& problem) const;

    std::string bytes_;
    std::string file_;
    PixelSize size_;
    int bandRows_ = 0;
    std::vector<PngChunk> chunks_;  ///< The IDAT chunks, a band each.

    // Everything is allocated on the caller's thread, so that memory freed there goes back to
    // the heap that it came from rather than to one kept for each thread.
    std::vector<z_stream> streams_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Band> bands_;
    std::size_t taken_ = 0;  ///< The next band for a thread.
    std::size_t given_ = 0;  ///< The next band for the caller.
    std::size_t roomy_ = 0;  ///< The bands before this one have room for their pixels.
    std::size_t ahead_ = 0;  ///< How many bands may have room at once.
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

/// The PNG file read in bands: on several cores when it is in the game's own form, else through
/// libpng. Throws a `FileError` that names the file when it cannot be read so.
std::unique_ptr<PictureBands> readPngInBands(std::string bytes, const std::string& file);

}  // namespace engine
