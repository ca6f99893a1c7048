#include "engine/storage/Files.hpp"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "engine/storage/Disk.hpp"
#include "engine/storage/Drafts.hpp"
#include "engine/storage/FileBytes.hpp"
#include "engine/storage/PendingSaves.hpp"
#include "engine/storage/SaveWriter.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

using Step = FileError::Step;

/// Makes the folder and those above it, and gives the folders whose names it changed.
std::vector<fs::path> makeFolder(const fs::path& folder) {
    std::vector<fs::path> changed;
    for (fs::path missing = folder; !missing.empty() && !fs::exists(missing);
         missing = missing.parent_path()) {
        changed.push_back(missing.parent_path());
    }
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw FileError::refused(folder, Step::open, "making the folder", error);
    return changed;
}

/// A draft left by an earlier run.
struct Left {
    drafts::Mark mark;
    fs::path draft;
};

/// The drafts in a folder and those it holds, by the file that each is for.
std::map<fs::path, std::vector<Left>> draftsIn(const fs::path& folder) {
    std::map<fs::path, std::vector<Left>> left;
    try {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            if (auto found = drafts::parse(entry.path())) {
                left[found->file].push_back({found->mark, entry.path()});
            }
        }
    } catch (const fs::filesystem_error& error) {
        const fs::path& where = error.path1().empty() ? folder : error.path1();
        throw FileError::refused(where, Step::read, "looking for drafts left in it", error.code());
    }
    return left;
}

/// The bytes of a draft left by an earlier run, if it holds what its name tells.
std::optional<std::string> wholeBytes(const Left& left) {
    try {
        auto bytes = fileBytes::read(left.draft);
        if (bytes && drafts::holds(left.mark, *bytes)) return bytes;
    } catch (const FileError&) {
        // Cut short where it cannot even be read.
    }
    return std::nullopt;
}

}  // namespace

Files::Files(fs::path resources, fs::path dataFolder, std::shared_ptr<Disk> disk)
    : resources_(std::move(resources)),
      dataFolder_(std::move(dataFolder)),
      disk_(disk ? std::move(disk) : std::make_shared<Disk>()),
      writer_(std::make_unique<SaveWriter>(disk_)) {
    for (const auto directory : {Directory::documents, Directory::caches, Directory::temporary}) {
        for (fs::path& folder : makeFolder(root(directory))) {
            writer_->flushFolder(std::move(folder));
        }
        takeUpDrafts(root(directory));
    }
}

void Files::takeUpDrafts(const fs::path& folder) const {
    for (auto& [file, drafts] : draftsIn(folder)) {
        std::ranges::sort(drafts, std::greater{},
                          [](const Left& draft) { return draft.mark.sequence; });
        for (const Left& draft : drafts) {
            saves().follow(draft.mark.sequence);
        }
        // The newest whole draft is what the writer would have renamed over the file. Its bytes
        // read back whole but may never have reached the disk, so they go to a fresh draft.
        for (const Left& draft : drafts) {
            if (auto bytes = wholeBytes(draft)) {
                saves().write(file, std::move(*bytes));
                writer_->saved(file);
                break;
            }
        }
        // A draft left here would be taken up by a later launch, over newer content.
        for (const Left& draft : drafts) {
            std::error_code error;
            fs::remove(draft.draft, error);
            if (error) {
                throw FileError::refused(draft.draft, Step::write,
                                         "removing a draft left by an earlier run", error);
            }
        }
        writer_->flushFolder(file.parent_path());
    }
}

Files::~Files() = default;
Files::Files(Files&&) noexcept = default;
Files& Files::operator=(Files&& other) noexcept {
    // The writer finishes with the disk that it was given before that disk goes.
    writer_.reset();
    resources_ = std::move(other.resources_);
    dataFolder_ = std::move(other.dataFolder_);
    disk_ = std::move(other.disk_);
    writer_ = std::move(other.writer_);
    return *this;
}

bool Files::isValidName(std::string_view name) {
    const fs::path path(name);
    return !name.empty() && name.find('\0') == std::string_view::npos && path.is_relative() &&
           path.lexically_normal() != "." &&
           std::find(path.begin(), path.end(), "..") == path.end();
}

fs::path Files::root(Directory directory) const {
    switch (directory) {
        case Directory::documents: return dataFolder_ / "documents";
        case Directory::caches: return dataFolder_ / "caches";
        case Directory::temporary: return dataFolder_ / "temporary";
        case Directory::resource: break;
    }
    return resources_;
}

fs::path Files::path(std::string_view name, Directory directory) const {
    fs::path file = nameInside(name, directory);
    // Whoever opens it by its path finds the newest content there, already on the disk, so that a
    // flush of its folder never makes its name point at bytes that are not.
    if (directory != Directory::resource && saves().settleNow(file)) {
        writer_->flushFolder(file.parent_path());
    }
    return file;
}

fs::path Files::nameInside(std::string_view name, Directory directory) const {
    if (!isValidName(name)) throw FileError(fmt::format("{}: not a valid file name", name));
    return root(directory) / name;
}

fs::path Files::writablePath(std::string_view name, Directory directory) const {
    if (directory == Directory::resource) {
        throw FileError(fmt::format("{}: resources cannot be changed", name));
    }
    return nameInside(name, directory);
}

bool Files::exists(std::string_view name, Directory directory) const {
    if (!isValidName(name)) return false;
    const fs::path file = nameInside(name, directory);
    std::error_code ignored;
    return saves().has(file) || fs::exists(file, ignored);
}

bool Files::opens(std::string_view name, Directory directory) const {
    if (!isValidName(name)) return false;
    const fs::path file = nameInside(name, directory);
    // A save on its way is read from the bytes that the game handed over.
    if (saves().has(file)) return true;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> opened(std::fopen(file.c_str(), "rb"),
                                                                 std::fclose);
    return opened != nullptr;
}

std::optional<std::string> Files::read(std::string_view name, Directory directory) const {
    const fs::path source = nameInside(name, directory);
    if (auto bytes = saves().newest(source)) return bytes;
    return fileBytes::read(source);
}

std::optional<std::string> Files::read(std::string_view name, Directory directory,
                                       std::uint64_t limit) const {
    const fs::path source = nameInside(name, directory);
    if (auto bytes = saves().newest(source)) return bytes;
    return fileBytes::read(source, limit);
}

void Files::write(std::string_view name, Directory directory, std::string_view bytes) const {
    const fs::path target = writablePath(name, directory);
    makeFolderFor(target);
    // The draft would never be renamed over it.
    if (std::error_code ignored; fs::is_directory(target, ignored)) {
        throw FileError::refused(target, Step::open, "opening it to write",
                                 std::make_error_code(std::errc::is_a_directory));
    }
    if (directory != Directory::temporary) {
        saves().write(target, std::string(bytes));
        writer_->saved(target);
        return;
    }
    // What is handed to others by its path is there at once, and need not outlast a cut.
    const fs::path draft = saves().nextName(target, bytes);
    fileBytes::handOver(draft, bytes, fileBytes::Writing::replacing);
    saves().drop(target);
    std::error_code error;
    fs::rename(draft, target, error);
    if (error) {
        fs::remove(draft, error);
        throw FileError::refused(target, Step::write, "renaming the draft over it", error);
    }
    writer_->flushFile(target);
}

void Files::append(std::string_view name, Directory directory, std::string_view bytes) const {
    const fs::path target = writablePath(name, directory);
    makeFolderFor(target);
    saves().append(target, bytes);
    writer_->saved(target);
}

void Files::writeLike(std::string_view name, std::string_view like, Directory directory,
                      std::string_view bytes) const {
    const fs::path target = writablePath(name, directory);
    std::error_code error;
    const fs::file_status model = fs::status(nameInside(like, directory), error);
    constexpr fs::perms kReadAndWrite = fs::perms::owner_read | fs::perms::owner_write |
                                        fs::perms::group_read | fs::perms::group_write |
                                        fs::perms::others_read | fs::perms::others_write;
    const fs::perms permissions = error ? fs::perms::owner_read | fs::perms::owner_write
                                        : model.permissions() & kReadAndWrite;
    makeFolderFor(target);
    const fs::path draft = saves().nextName(target, bytes);
    fileBytes::create(draft, bytes, permissions);
    saves().drop(target);
    fs::rename(draft, target, error);
    if (error) {
        fs::remove(draft, error);
        throw FileError::refused(target, Step::write, "renaming the draft over it", error);
    }
    writer_->flushFile(target);
}

void Files::rename(std::string_view from, std::string_view to, Directory directory) const {
    const fs::path source = writablePath(from, directory);
    const fs::path target = writablePath(to, directory);
    if (source == target && exists(from, directory)) return;
    std::error_code error;
    // The writer would never rename a draft over it.
    if (fs::is_directory(target, error)) {
        throw FileError::refused(target, Step::write, fmt::format("renaming {} over it", from),
                                 std::make_error_code(std::errc::is_a_directory));
    }
    if (saves().move(source, target)) {
        // What the old name still points at goes with it.
        const bool removed = fs::remove(source, error);
        if (error) {
            throw FileError::refused(source, Step::write,
                                     fmt::format("removing it, its newest content moved to {}", to),
                                     error);
        }
        writer_->saved(target);
        if (removed) writer_->flushFolder(source.parent_path());
        return;
    }

    fs::rename(source, target, error);
    if (error)
        throw FileError::refused(source, Step::write, fmt::format("renaming it to {}", to), error);
    // Only now: a draft of the new name would be renamed over what is there now.
    saves().renamed(source, target);
    if (saves().has(target)) {
        writer_->saved(target);
    } else {
        // What others wrote by its path may not be on the disk yet.
        writer_->flushFile(target);
    }
    if (source.parent_path() != target.parent_path()) writer_->flushFolder(source.parent_path());
}

bool Files::remove(std::string_view name, Directory directory) const {
    const fs::path target = writablePath(name, directory);
    const bool drafted = saves().drop(target);
    std::error_code error;
    const bool removed = fs::remove(target, error);
    if (error) throw FileError::refused(target, Step::write, "removing it", error);
    if (removed || drafted) writer_->flushFolder(target.parent_path());
    return removed || drafted;
}

PendingSaves& Files::saves() const {
    return writer_->saves();
}

void Files::makeFolderFor(const fs::path& file) const {
    for (fs::path& folder : makeFolder(file.parent_path())) {
        writer_->flushFolder(std::move(folder));
    }
}

fs::path shippedResources() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "resources";
}

}  // namespace engine
