#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/FileError.hpp"

namespace engine {

class Disk;
class PendingSaves;
class SaveWriter;

enum class Directory { resource, documents, caches, temporary };

/// The four base directories. A name is relative to one of them and cannot leave it, and the
/// resources are never written. Whatever fails throws a `FileError`. A name that the player made a
/// link is a save kept where the link leads, and the link stays: a write, an append and a rename
/// onto the name change the file that it leads to. A removal and a rename away take the name
/// itself, the link, and leave what it leads to as it is, as the system's own tools do. A link to
/// a folder, to what is not a regular file or round in a circle is refused as a save.
///
/// What is written is with the system when a call returns, so that a crash of the game loses
/// nothing, and a save writer of its own brings it to the disk soon after. A file written is
/// first a draft beside it, which the writer renames over it once the draft is on the disk; until
/// then every call here sees the newest content (`PendingSaves`), and a launch takes up the drafts
/// that a crash left.
class Files {
public:
    /// Makes "documents", "caches" and "temporary" in the data folder, and takes up the drafts
    /// that an earlier run left in them.
    Files(std::filesystem::path resources, std::filesystem::path dataFolder,
          std::shared_ptr<Disk> disk = nullptr);

    /// Finishes the writes.
    ~Files();
    Files(Files&&) noexcept;
    Files& operator=(Files&&) noexcept;

    /// Whether the name stays inside its directory, and is not one that a draft's name could be.
    static bool isValidName(std::string_view name);

    /// A save not yet on the disk is flushed and renamed over the file first, on the caller's
    /// thread, so that what opens the path finds the newest content.
    /// A name that is a link gives where it leads, as `placeOf`, unless that is no place for a
    /// save: then the link itself.
    std::filesystem::path path(std::string_view name, Directory directory) const;

    /// Where the saves of the name go, at once and without settling them: the file of that name,
    /// or, when the player made the name a link, the file that it leads to, as `saveLinks` tells.
    /// The writer's failures name this place.
    std::filesystem::path placeOf(std::string_view name, Directory directory) const;
    const std::filesystem::path& dataFolder() const { return dataFolder_; }

    /// False for a name that is not valid, too.
    bool exists(std::string_view name, Directory directory) const;

    /// Whether the file opens for reading at once, as a regular file or a folder does; it is closed
    /// again at once. False for a name that is not valid, too.
    bool opens(std::string_view name, Directory directory) const;

    /// Nothing when there is no such file. One that is there and cannot be read throws.
    std::optional<std::string> read(std::string_view name, Directory directory) const;

    /// As `read`, but a file of more than `limit` bytes throws, as too large, without being read
    /// whole.
    std::optional<std::string> read(std::string_view name, Directory directory,
                                    std::uint64_t limit) const;

    /// Replaces the file in one stroke: after a crash or a power cut it is whole, old or new.
    void write(std::string_view name, Directory directory, std::string_view bytes) const;

    void append(std::string_view name, Directory directory, std::string_view bytes) const;

    /// Keeps the bytes of a save of the name that failed, for that failure: the writer writes them
    /// afresh on its own clock, a second later and again a second after each failure, also while
    /// the game rests, until they land or a newer save of the name replaces them. Meanwhile they
    /// are what the name reads. Throws only where the name is no place for a save.
    void writeLater(std::string_view name, Directory directory, std::string bytes,
                    const FileError& failure) const;

    /// Whether the newest bytes of the name wait for the writer to write them afresh.
    bool writesLater(std::string_view name, Directory directory) const;

    /// Writes a new file that only those may read who may read the file `like`: with its
    /// permissions, or the owner's alone when it has none. For a copy of a file kept aside.
    void writeLike(std::string_view name, std::string_view like, Directory directory,
                   std::string_view bytes) const;

    /// Replaces a file of the new name, but not a folder. The error names the file that fails:
    /// the source when it is missing, the target when it is a folder.
    void rename(std::string_view from, std::string_view to, Directory directory) const;

    /// Whether there was such a file.
    bool remove(std::string_view name, Directory directory) const;

    /// Brings the writes to the disk, and the checkpoints of the databases in the data folder.
    SaveWriter& writer() const { return *writer_; }

private:
    std::filesystem::path root(Directory directory) const;
    std::filesystem::path nameInside(std::string_view name, Directory directory) const;
    /// The file of that name, a link or not, as `saveLinks::nameOf` tells.
    std::filesystem::path nameOf(std::string_view name, Directory directory) const;
    std::filesystem::path writablePath(std::string_view name, Directory directory) const;
    /// Where a change of the name goes, refused where its links lead to no place for a save.
    std::filesystem::path writablePlace(std::string_view name, Directory directory) const;
    void makeFolderFor(const std::filesystem::path& file) const;
    PendingSaves& saves() const;

    /// Saves afresh what an earlier run left in whole drafts in a folder, the newest of each file,
    /// and removes the drafts. Only drafts of names that could be saved are taken up.
    void takeUpDrafts(const std::filesystem::path& folder) const;

    std::filesystem::path resources_;
    std::filesystem::path dataFolder_;
    std::shared_ptr<Disk> disk_;
    std::unique_ptr<SaveWriter> writer_;
};

/// The "resources" folder beside the running program.
std::filesystem::path shippedResources();

}  // namespace engine
