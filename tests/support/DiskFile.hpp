#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Random.hpp"

namespace support {

/// One file's bytes as a disk holds them, and as the system holds them until they get there, in
/// the 512-byte sectors that a disk writes whole. A power cut may leave, of each sector written
/// since the last flush, the old bytes or those of any moment since, with the last sector of a
/// run torn halfway; and of the sizes that the file had since, any one, with zeros where no bytes
/// came. A flush that fails writes some of the sectors and takes the rest for written, as Linux
/// does: they are lost at a cut, and the next flush does not bring them.
///
/// The writes that the system passes on are seen one by one, with what each sector held after
/// each. Those that it does not pass on are told by the bytes: a sector that differs from what it
/// held at the last flush was written since, and its bytes now are one version of it.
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
    std::uint64_t writesSeen() const { return writes_; }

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
    struct Version {
        std::uint64_t write = 0;
        std::string bytes;
    };

    /// The disk after the writes before `before`, and those that the bytes tell, reached it: all,
    /// or at random when there is a `random`.
    std::string reached(const std::string& now, std::uint64_t before, engine::Random* random) const;

    /// Of each sector written, its versions in the order of the writes.
    std::map<std::size_t, std::vector<std::string>> written(const std::string& now,
                                                            std::uint64_t before) const;

    void forget(std::uint64_t before);

    std::string disk_;
    std::string clean_;
    std::map<std::size_t, std::vector<Version>> sectors_;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> sizes_;  ///< A write and the size after.
    std::uint64_t writes_ = 0;
    std::uint64_t flushedBefore_ = 0;
};

}  // namespace support
