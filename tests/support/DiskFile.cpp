/*
 * Works out what a disk may hold of a file when the power goes between flushes. Writes and size
 * changes are kept under numbers from one shared counter, and reached() lays those below a given
 * number over the last known disk contents: without a random source they land in full, with one
 * some are lost or cut short. flushed() and failed() keep the result as the new starting point and
 * forget what it covered, while left() answers without changing the record.
 */
#include "support/DiskFile.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace support {
namespace {

constexpr std::size_t kSector = DiskFile::kSector;

std::size_t sectorsIn(std::size_t size) {
    return (size + kSector - 1) / kSector;
}

/// A sector of the bytes, with zeros past their end.
std::string sectorOf(const std::string& bytes, std::size_t sector) {
    const std::size_t start = sector * kSector;
    std::string part = start < bytes.size() ? bytes.substr(start, kSector) : std::string();
    part.resize(kSector, '\0');
    return part;
}

}  // namespace

// disk_ copies the bytes before clean_ takes them over, so it has to be declared first.
DiskFile::DiskFile(std::string bytes) : disk_(bytes), clean_(std::move(bytes)) {}

void DiskFile::wrote(std::size_t firstSector, std::string_view sectors, std::uint64_t size) {
    writes_.push_back({count_, firstSector, std::string(sectors)});
    sizes_.emplace_back(count_, size);
    ++count_;
}

void DiskFile::truncated(std::uint64_t size) {
    sizes_.emplace_back(count_, size);
    ++count_;
}

void DiskFile::flushed(const Flush& flush) {
    // One that started before another that ended first brings nothing newer.
    if (flush.before >= flushedBefore_) {
        disk_ = reached(flush.bytes, flush.before, nullptr);
        clean_ = flush.bytes;
        flushedBefore_ = flush.before;
    }
    forget(flush.before);
}

void DiskFile::failed(const Flush& flush, engine::Random& random) {
    if (flush.before >= flushedBefore_) {
        disk_ = reached(flush.bytes, flush.before, &random);
        // The bytes count as clean although parts of them may be lost, so a later flush does not
        // write those parts again unless they are written anew or change.
        clean_ = flush.bytes;
        flushedBefore_ = flush.before;
    }
    forget(flush.before);
}

std::string DiskFile::left(const std::string& now, engine::Random& random) const {
    return reached(now, count_, &random);
}

std::vector<DiskFile::Write> DiskFile::written(const std::string& now, std::uint64_t before) const {
    std::vector<Write> writes;
    std::map<std::size_t, std::string> seen;
    for (const Write& write : writes_) {
        // The writes stand in the order of their numbers, so the rest are too late as well.
        if (write.number >= before) break;
        writes.push_back(write);
        for (std::size_t start = 0; start < write.sectors.size(); start += kSector) {
            seen[write.firstSector + start / kSector] = sectorOf(write.sectors.substr(start), 0);
        }
    }
    // What was written unseen since the last flush, a page at a time.
    constexpr std::size_t kPage = 4096 / kSector;
    std::optional<Write> page;
    for (std::size_t sector = 0; sector < sectorsIn(now.size()); ++sector) {
        if (page && sector / kPage != page->firstSector / kPage) {
            writes.push_back(*std::exchange(page, std::nullopt));
        }
        const auto last = seen.find(sector);
        std::string mine = sectorOf(now, sector);
        if (mine == (last == seen.end() ? sectorOf(clean_, sector) : last->second)) continue;
        // The page is written whole, up to this sector.
        if (!page) page = Write{before, sector, {}};
        // If sectors 1 and 3 of a page changed, this adds sector 2 before 3, unchanged as it is,
        // since a write is one unbroken run.
        while (page->firstSector + page->sectors.size() / kSector <= sector) {
            page->sectors += sectorOf(now, page->firstSector + page->sectors.size() / kSector);
        }
    }
    if (page) writes.push_back(*page);
    return writes;
}

std::string DiskFile::reached(const std::string& now, std::uint64_t before,
                              engine::Random* random) const {
    std::vector<std::uint64_t> sizes;
    for (const auto& [write, size] : sizes_) {
        if (write < before) sizes.push_back(size);
    }
    if (now.size() != clean_.size()) sizes.push_back(now.size());
    std::size_t size = disk_.size();
    if (!sizes.empty() && !random) {
        size = now.size();
    } else if (!sizes.empty() && random->uniform() < 0.5) {
        // Half the time the size the disk had stays, and otherwise one of the sizes recorded since
        // is taken, not necessarily the newest.
        size = random->pick(sizes);
    }

    std::string left = disk_;
    left.resize(size, '\0');
    for (Write& write : written(now, before)) {
        if (random) {
            if (random->uniform() < 0.5) continue;
            // The power went while the disk wrote it: the rest keeps what it held.
            if (write.sectors.size() > 1 && random->uniform() < 0.25) {
                // At least one byte lands and at least one is missing, which is why a write of one
                // byte is left out.
                write.sectors.resize(static_cast<std::size_t>(
                    random->between(1, static_cast<int>(write.sectors.size()) - 1)));
            }
        }
        const std::size_t start = write.firstSector * kSector;
        if (start >= size) continue;
        // Cuts the write at the file's end: with a size of 5000, one that starts at 4096 brings
        // 904 bytes at most.
        const std::size_t count = std::min(write.sectors.size(), size - start);
        left.replace(start, count, write.sectors, 0, count);
    }
    return left;
}

void DiskFile::forget(std::uint64_t before) {
    // Later numbers stay, for what was written after the flush began.
    std::erase_if(writes_, [&](const Write& write) { return write.number < before; });
    std::erase_if(sizes_, [&](const auto& size) { return size.first < before; });
}

}  // namespace support
