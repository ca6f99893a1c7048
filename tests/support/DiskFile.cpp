#include "support/DiskFile.hpp"

#include <algorithm>
#include <iterator>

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

DiskFile::DiskFile(std::string bytes) : disk_(bytes), clean_(std::move(bytes)) {}

void DiskFile::wrote(std::size_t firstSector, std::string_view sectors, std::uint64_t size) {
    for (std::size_t start = 0; start < sectors.size(); start += kSector) {
        sectors_[firstSector + start / kSector].push_back(
            {writes_, std::string(sectors.substr(start, kSector))});
    }
    sizes_.emplace_back(writes_, size);
    ++writes_;
}

void DiskFile::truncated(std::uint64_t size) {
    sizes_.emplace_back(writes_, size);
    ++writes_;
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
        clean_ = flush.bytes;
        flushedBefore_ = flush.before;
    }
    forget(flush.before);
}

std::string DiskFile::left(const std::string& now, engine::Random& random) const {
    return reached(now, writes_, &random);
}

std::map<std::size_t, std::vector<std::string>> DiskFile::written(const std::string& now,
                                                                  std::uint64_t before) const {
    std::map<std::size_t, std::vector<std::string>> versions;
    for (const auto& [sector, seen] : sectors_) {
        for (const Version& version : seen) {
            if (version.write >= before) break;
            versions[sector].push_back(sectorOf(version.bytes, 0));
        }
    }
    // What was written unseen since the last flush.
    for (std::size_t sector = 0; sector < sectorsIn(now.size()); ++sector) {
        std::string mine = sectorOf(now, sector);
        if (mine == sectorOf(clean_, sector)) continue;
        auto& seen = versions[sector];
        if (seen.empty() || seen.back() != mine) seen.push_back(std::move(mine));
    }
    return versions;
}

std::string DiskFile::reached(const std::string& now, std::uint64_t before,
                              engine::Random* random) const {
    const auto versions = written(now, before);
    std::vector<std::uint64_t> sizes;
    for (const auto& [write, size] : sizes_) {
        if (write < before) sizes.push_back(size);
    }
    if (now.size() != clean_.size()) sizes.push_back(now.size());
    std::size_t size = disk_.size();
    if (!sizes.empty() && !random) {
        size = now.size();
    } else if (!sizes.empty() && random->uniform() < 0.5) {
        size = random->pick(sizes);
    }

    std::string left = disk_;
    left.resize(size, '\0');
    for (const auto& [sector, seen] : versions) {
        const std::size_t start = sector * kSector;
        if (start >= size) continue;
        std::string bytes = sectorOf(now, sector);
        if (random) {
            if (random->uniform() < 0.5) continue;
            bytes = random->pick(seen);
            // The power went while the disk wrote it.
            if (!versions.contains(sector + 1) && random->uniform() < 0.25) {
                const auto kept =
                    static_cast<std::size_t>(random->between(1, static_cast<int>(kSector) - 1));
                bytes = bytes.substr(0, kept) + sectorOf(left, sector).substr(kept);
            }
        }
        const std::size_t count = std::min(kSector, size - start);
        left.replace(start, count, bytes, 0, count);
    }
    return left;
}

void DiskFile::forget(std::uint64_t before) {
    for (auto sector = sectors_.begin(); sector != sectors_.end();) {
        std::erase_if(sector->second,
                      [&](const Version& version) { return version.write < before; });
        sector = sector->second.empty() ? sectors_.erase(sector) : std::next(sector);
    }
    std::erase_if(sizes_, [&](const auto& size) { return size.first < before; });
}

}  // namespace support
