#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Random.hpp"

namespace support {

/// One file's bytes as a disk holds them, and as the system holds them until they get there. A
/// power cut may leave any of the writes since the last flush, each in 512-byte sectors as the
/// system held them after it, of which the disk may have written only the first, the last of those
/// torn; and of the sizes that the file had since, any one, with zeros where no bytes came. A flush
/// that fails writes some of them and takes the rest for written, as Linux does: they are lost at a
/// cut, and the next flush does not bring them.
///
/// The writes that the system passes on are seen one by one. Those that it does not pass on are
/// told by the bytes: each 4096-byte page in which a sector differs from what the file held at the
/// last flush was written since, from its first sector that differs to its last, with the bytes
/// that it holds now.
class DiskFile {
public:
    static constexpr std::size_t kSector = 512;

    /// What a flush covers: the bytes at its start, and the writes seen before it.
    struct Flush {
        std::string bytes;
        std::uint64_t before = 0;
    };

    /// On the disk already, as in the system.
    explicit DiskFile(std::string bytes = {});

    /// A write seen as it happened: the sectors that it touched, from the first, as they were
    /// after it, and the file's size then.
    void wrote(std::size_t firstSector, std::string_view sectors, std::uint64_t size);
    void truncated(std::uint64_t size);

    /// The writes seen so far, which a flush that starts now covers.
    std::uint64_t writesSeen() const { return count_; }

    /// Brings what the flush covers to the disk.
    void flushed(const Flush& flush);

    /// Brings some of it there, and takes the rest for written.
    void failed(const Flush& flush, engine::Random& random);

    /// What a cut leaves of the file, whose bytes the system holds now.
    std::string left(const std::string& now, engine::Random& random) const;

    const std::string& onDisk() const { return disk_; }

    /// The bytes that the system took for written at the last flush.
    const std::string& clean() const { return clean_; }

private:
    struct Write {
        std::uint64_t number = 0;
        std::size_t firstSector = 0;
        std::string sectors;  ///< As they were after it.
    };

    /// The disk after the writes before `before`, and those that the bytes tell, reached it: all,
    /// or at random when there is a `random`.
    std::string reached(const std::string& now, std::uint64_t before, engine::Random* random) const;

    /// The writes before `before`, and then those that the bytes tell.
    std::vector<Write> written(const std::string& now, std::uint64_t before) const;

    void forget(std::uint64_t before);

    std::string disk_;
    std::string clean_;
    std::vector<Write> writes_;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> sizes_;  ///< A write and the size after.
    std::uint64_t count_ = 0;
    std::uint64_t flushedBefore_ = 0;
};

}  // namespace support
