/*
 * Tests the simulated disk itself: what it may leave behind when the power goes before a flush, or
 * when a flush fails. The first three tests work on the bytes of a single DiskFile, sector by
 * sector. The others use PowerCut on real files in a temporary folder, and two of them read the
 * folder that cut leaves. What is left depends on a seed, so most tests try many draws, checking
 * that each result is allowed and that the different results do occur.
 */
#include <algorithm>
#include <cerrno>
#include <fstream>
#include <set>
#include <sstream>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/storage/Files.hpp"
#include "support/DiskFile.hpp"
#include "support/PowerCut.hpp"
#include "support/TemporaryFolder.hpp"

namespace support {
namespace {

namespace fs = std::filesystem;
using engine::Random;

constexpr std::size_t kSector = DiskFile::kSector;

// A sector beyond the end is all zeros, and a short last one is filled up with them, so that the
// old and new versions can be compared at full length.
std::string sectorOf(const std::string& bytes, std::size_t sector) {
    std::string part =
        sector * kSector < bytes.size() ? bytes.substr(sector * kSector, kSector) : std::string();
    part.resize(kSector, '\0');
    return part;
}

/// The new bytes up to some point, and the old ones after it.
bool isOldNewOrTorn(const std::string& part, const std::string& old, const std::string& now) {
    // With part "bba", old "aaa" and now "bbb", the first difference is at 2, and the rest, "a",
    // must be the old bytes. A part that is wholly new leaves nothing to compare and passes. The
    // old sector must be at least as long as the part.
    const auto point = std::ranges::mismatch(part, now).in1 - part.begin();
    return std::equal(part.begin() + point, part.end(), old.begin() + point);
}

TEST(PowerCutDiskTest, ACutLeavesEachSectorWrittenSinceTheFlushOldNewOrTorn) {
    const std::string old(1024, 'a');
    // Two changed pieces and 100 more bytes, 1124 against 1024, each with its own letter so that
    // bytes from a wrong place would show.
    const std::string now = std::string(512, 'b') + std::string(512, 'c') + std::string(100, 'd');
    const DiskFile file(old);
    Random random(7);
    std::set<std::string> left;
    for (int cut = 0; cut < 300; ++cut) {
        const std::string bytes = file.left(now, random);
        ASSERT_TRUE(bytes.size() == old.size() || bytes.size() == now.size()) << bytes.size();
        for (std::size_t sector = 0; sector * kSector < bytes.size(); ++sector) {
            const std::string part = bytes.substr(sector * kSector, kSector);
            ASSERT_TRUE(isOldNewOrTorn(part, sectorOf(old, sector), sectorOf(now, sector)))
                << "sector " << sector << " of cut " << cut;
        }
        left.insert(bytes);
    }
    // The checks in the loop would also pass if each cut left the same bytes, so the extremes must
    // turn up among the 300.
    EXPECT_TRUE(left.contains(old));
    EXPECT_TRUE(left.contains(now));
    // Grown, with the new sector not there.
    EXPECT_TRUE(left.contains(old + std::string(100, '\0')));
}

TEST(PowerCutDiskTest, ASectorWrittenTwiceSinceTheFlushMayBeLeftWithEitherVersion) {
    DiskFile file;
    file.wrote(0, std::string(kSector, 'x'), kSector);
    file.wrote(0, std::string(kSector, 'y'), kSector);
    Random random(3);
    std::set<std::string> left;
    for (int cut = 0; cut < 100; ++cut) {
        left.insert(file.left(std::string(kSector, 'y'), random));
    }
    EXPECT_TRUE(left.contains(std::string(kSector, 'x')));
    EXPECT_TRUE(left.contains(std::string(kSector, 'y')));
    // The file starts out empty and was never flushed, so a cut may also leave nothing of it.
    EXPECT_TRUE(left.contains(""));
}

TEST(PowerCutDiskTest, WhatAFailedFlushDidNotWriteIsLostAndTheNextFlushDoesNotBringIt) {
    const std::string old(2048, 'a');
    const std::string now(2048, 'b');
    // One in which the failed flush did not write all.
    DiskFile file(old);
    // Tries seeds until the disk holds a mixture, neither all old nor all new. The file is made
    // afresh for each try, so that failures do not add up.
    for (std::uint64_t seed = 1; file.onDisk() == old || file.onDisk() == now; ++seed) {
        file = DiskFile(old);
        Random random(seed);
        file.failed({now, file.writesSeen()}, random);
    }
    const std::string afterFailure = file.onDisk();

    // Nothing was written since the failure, so this flush has nothing to bring, just as Linux may
    // count pages as written after a failed fsync.
    file.flushed({now, file.writesSeen()});
    EXPECT_EQ(file.onDisk(), afterFailure);
    // Written again, a sector gets there.
    const std::string later = std::string(kSector, 'c') + now.substr(kSector);
    // Only the first sector differs from the bytes flushed before, so it alone reaches the disk;
    // the others stay as the failure left them.
    file.flushed({later, file.writesSeen()});
    EXPECT_EQ(file.onDisk().substr(0, kSector), later.substr(0, kSector));
    EXPECT_EQ(file.onDisk().substr(kSector), afterFailure.substr(kSector));
}

void put(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Nothing is returned for a file that cannot be opened, which keeps a missing file apart from an
// empty one.
std::optional<std::string> contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(PowerCutDiskTest, ARenameNotFlushedStaysWholeOrNotAtAll) {
    std::set<std::string> kept;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        const TemporaryFolder folder;
        put(folder.path() / "save", "old");
        // Starts once the old save is in place, which therefore counts as being on the disk
        // already.
        PowerCut disk(folder.path(), {.seed = seed});
        put(folder.path() / "draft", "new");
        const int descriptor = open((folder.path() / "draft").c_str(), O_RDONLY | O_CLOEXEC);
        // The draft's bytes are flushed but the folder is not, so the cut may undo the rename but
        // may not leave a save with half its content.
        disk.flush(descriptor, folder.path() / "draft");
        close(descriptor);
        fs::rename(folder.path() / "draft", folder.path() / "save");

        const TemporaryFolder left;
        disk.cut(left.path() / "cut");
        EXPECT_FALSE(fs::exists(left.path() / "cut" / "draft"));
        const auto save = contentOf(left.path() / "cut" / "save");
        ASSERT_TRUE(save == "old" || save == "new") << save.value_or("missing");
        kept.insert(*save);
    }
    // Both the old and the new save must have turned up among the 20 seeds.
    EXPECT_EQ(kept.size(), 2U);
}

TEST(PowerCutDiskTest, BytesWrittenAgainAfterAFailedFlushReachTheDiskWithTheNextFlush) {
    const std::string now(4096, 'n');
    int lostAndBrought = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        const TemporaryFolder folder;
        const fs::path file = folder.path() / "log";
        put(file, std::string(4096, 'o'));
        PowerCut disk(folder.path(), {.failingPercent = 50, .seed = seed});
        put(file, now);
        const int descriptor = open(file.c_str(), O_RDWR | O_CLOEXEC);
        const auto flushes = [&] {
            try {
                disk.flush(descriptor, file);
                return true;
            } catch (const engine::FileError&) {
                return false;
            }
        };
        // A flush that failed, then one of the same bytes written again that did not.
        const bool failedThenFlushed = !flushes() && (disk.writeAgain(descriptor, file), flushes());
        close(descriptor);
        // Seeds whose first flush succeeded, or whose second failed too, say nothing about this
        // case.
        if (!failedThenFlushed) continue;
        const TemporaryFolder left;
        disk.cut(left.path() / "cut");
        EXPECT_EQ(contentOf(left.path() / "cut" / "log"), now) << "seed " << seed;
        ++lostAndBrought;
    }
    // With flushes failing half of the time, about a quarter of the 40 seeds should fit. The limit
    // keeps the test from passing with hardly any of them checked.
    EXPECT_GT(lostAndBrought, 3);
}

TEST(PowerCutDiskTest, AFailingFlushThrowsAsTheSystemWould) {
    const TemporaryFolder folder;
    put(folder.path() / "save", "old");
    PowerCut disk(folder.path(), {.failingPercent = 100});
    const fs::path file = folder.path() / "save";
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    try {
        disk.flush(descriptor, file);
        ADD_FAILURE() << "the flush did not fail";
    } catch (const engine::FileError& error) {
        EXPECT_TRUE(error.cause().value() == EIO || error.cause().value() == ENOSPC);
        // The message must name the file, so that a failure can be traced to it.
        EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos);
    }
    close(descriptor);
    EXPECT_EQ(disk.failures(), 1);
}

}  // namespace
}  // namespace support
