#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>

namespace engine {

/// The drafts that hold the newest content of files whose names still point at the old one. A
/// draft lies beside its file, and its name tells its place in the order of drafts, its size and
/// the CRC-32 of its bytes, "<name>.<sequence>-<size>-<crc>.part", so that a launch can tell a
/// whole one from what a power cut left of it. The game's thread writes the drafts, and the save
/// writer renames each over its file once the draft's bytes are on the disk; both go through this.
class Drafts {
public:
    /// What a draft's name tells.
    struct Mark {
        std::uint64_t sequence = 0;
        std::uint64_t size = 0;
        std::uint32_t crc = 0;
    };

    struct Found {
        std::filesystem::path file;
        Mark mark;
    };

    /// The file that a draft is for; nothing for a name that is not a draft's.
    static std::optional<Found> parse(const std::filesystem::path& draft);

    /// Whether the bytes are those the draft was written with.
    static bool holds(const Mark& mark, std::string_view bytes);

    /// The name that the next draft of these bytes takes.
    std::filesystem::path nextName(const std::filesystem::path& file, std::string_view bytes) const;

    /// Takes the next draft's name.
    std::filesystem::path name(const std::filesystem::path& file, std::string_view bytes);

    /// Later drafts come after one of that sequence, left by an earlier run.
    void follow(std::uint64_t sequence);

    /// Makes the draft the newest content of its file, and removes the draft that it replaces.
    void add(const std::filesystem::path& file, const std::filesystem::path& draft);

    /// Calls `use` with what holds the newest content of the file, its draft or the file itself,
    /// while no draft can be renamed over it.
    template <typename Use>
    auto withNewest(const std::filesystem::path& file, Use&& use) const {
        const std::lock_guard lock(mutex_);
        const auto draft = newest_.find(file);
        return use(draft == newest_.end() ? file : draft->second);
    }

    /// Removes the file's draft, and tells whether it had one.
    bool drop(const std::filesystem::path& file);

    /// Makes the draft of one file, renamed, that of another, whose own draft is removed. Gives
    /// its new name, or nothing when the first has no draft.
    std::optional<std::filesystem::path> move(const std::filesystem::path& from,
                                              const std::filesystem::path& to);

    /// Renames the draft over its file if it is still the newest content of it, and removes it if
    /// not. Tells whether it was renamed.
    bool promote(const std::filesystem::path& file, const std::filesystem::path& draft);

    bool has(const std::filesystem::path& file) const;

    /// Renames the file's draft over it at once, before its bytes are on the disk. Tells whether
    /// it had one.
    bool settle(const std::filesystem::path& file);

    bool isNewest(const std::filesystem::path& file, const std::filesystem::path& draft) const;

private:
    static std::filesystem::path nameOf(const std::filesystem::path& file, const Mark& mark);

    mutable std::mutex mutex_;
    std::map<std::filesystem::path, std::filesystem::path> newest_;
    std::uint64_t next_ = 1;
};

}  // namespace engine
