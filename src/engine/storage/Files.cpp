#include "engine/storage/Files.hpp"

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "engine/storage/Disk.hpp"
#include "engine/storage/Drafts.hpp"
#include "engine/storage/FileBytes.hpp"
#include "engine/storage/MappedIndex.hpp"
#include "engine/storage/PendingSaves.hpp"
#include "engine/storage/SaveLinks.hpp"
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

/// Queues the writer's jobs that a change left, then throws what failed of it.
void apply(SaveWriter& writer, PendingSaves::Change change) {
    for (WriterJob& job : change.jobs) {
        writer.queue(std::move(job));
    }
    if (!change.failure) return;
    if (change.retry) writer.retryLater({WriterJob::Kind::save, *change.retry}, *change.failure);
    throw *change.failure;
}

}  // namespace

Files::Files(fs::path resources, fs::path dataFolder, std::shared_ptr<Disk> disk)
    : resources_(std::move(resources)),
      dataFolder_(std::move(dataFolder)),
      disk_(disk ? std::move(disk) : std::make_shared<Disk>()),
      writer_(std::make_unique<SaveWriter>(disk_)) {
    // SQLite's index of each log is readied for its writes through the same disk.
    MappedIndex::useDisk(disk_);
    for (const auto directory : {Directory::documents, Directory::caches, Directory::temporary}) {
        for (fs::path& folder : makeFolder(root(directory))) {
            writer_->flushFolder(std::move(folder));
        }
        takeUpDrafts(root(directory));
    }
}

void Files::takeUpDrafts(const fs::path& folder) const {
    // A draft left beside a link, of the link's own name, is taken up where the link leads.
    std::map<fs::path, std::vector<drafts::Left>> byPlace;
    for (auto& [file, left] : drafts::leftIn(folder, isValidName)) {
        fs::path place = file;
        try {
            place = saveLinks::checkedPlaceOf(file);
        } catch (const FileError&) {
            // Saved where it lies, as the link leads nowhere a save can be kept.
        }
        std::ranges::move(left, std::back_inserter(byPlace[place]));
    }
    for (auto& [place, left] : byPlace) {
        apply(*writer_, saves().takeUp(place, std::move(left)));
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
    const fs::path last = path.filename();
    // A name like a draft's would be taken for one by a launch.
    return !name.empty() && name.find('\0') == std::string_view::npos && path.is_relative() &&
           path.lexically_normal() != "." && last != "." &&
           std::find(path.begin(), path.end(), "..") == path.end() && !drafts::parse(path);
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
    if (directory == Directory::resource) return file;
    try {
        // What opens it, such as a database with its log beside it, opens where a link leads.
        file = saveLinks::checkedPlaceOf(file);
    } catch (const FileError&) {
        // It leads to no save: whoever opens it finds what is there.
    }
    // Whoever opens it by its path finds the newest content there, already on the disk, so that a
    // flush of its folder never makes its name point at bytes that are not.
    apply(*writer_, saves().settleNow(file));
    return file;
}

fs::path Files::placeOf(std::string_view name, Directory directory) const {
    const fs::path file = nameInside(name, directory);
    return directory == Directory::resource ? file : saveLinks::placeOf(file);
}

fs::path Files::nameOf(std::string_view name, Directory directory) const {
    const fs::path file = nameInside(name, directory);
    return directory == Directory::resource ? file : saveLinks::nameOf(file);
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

fs::path Files::writablePlace(std::string_view name, Directory directory) const {
    return saveLinks::checkedPlaceOf(writablePath(name, directory));
}

bool Files::exists(std::string_view name, Directory directory) const {
    if (!isValidName(name)) return false;
    const fs::path file = placeOf(name, directory);
    std::error_code ignored;
    return saves().has(file) || fs::exists(file, ignored);
}

bool Files::opens(std::string_view name, Directory directory) const {
    if (!isValidName(name)) return false;
    const fs::path file = placeOf(name, directory);
    // A save on its way is read from the bytes that the game handed over.
    return saves().has(file) || fileBytes::opens(file);
}

std::optional<std::string> Files::read(std::string_view name, Directory directory) const {
    if (auto bytes = saves().newest(placeOf(name, directory))) return bytes;
    // Read by its own name, which the system follows, so that a failure names the save.
    return fileBytes::read(nameOf(name, directory));
}

std::optional<std::string> Files::read(std::string_view name, Directory directory,
                                       std::uint64_t limit) const {
    if (auto bytes = saves().newest(placeOf(name, directory))) return bytes;
    return fileBytes::read(nameOf(name, directory), limit);
}

void Files::write(std::string_view name, Directory directory, std::string_view bytes) const {
    makeFolderFor(writablePath(name, directory));
    const fs::path target = writablePlace(name, directory);
    // The draft would never be renamed over it.
    if (std::error_code ignored; fs::is_directory(target, ignored)) {
        throw FileError::refused(target, Step::open, "opening it to write",
                                 std::make_error_code(std::errc::is_a_directory));
    }
    // What is handed to others by its path is there at once, and need not outlast a cut.
    if (directory == Directory::temporary)
        return apply(*writer_, saves().writeInPlace(target, bytes));
    apply(*writer_, saves().write(target, std::string(bytes)));
}

void Files::writeLater(std::string_view name, Directory directory, std::string bytes,
                       const FileError& failure) const {
    const fs::path target = writablePlace(name, directory);
    PendingSaves::Change change = saves().refuse(target, std::move(bytes), failure);
    // The caller told of the failure.
    change.failure.reset();
    apply(*writer_, std::move(change));
    writer_->retryLater({WriterJob::Kind::save, target}, failure);
}

bool Files::writesLater(std::string_view name, Directory directory) const {
    return isValidName(name) && saves().isRefused(placeOf(name, directory));
}

void Files::append(std::string_view name, Directory directory, std::string_view bytes) const {
    makeFolderFor(writablePath(name, directory));
    const fs::path target = writablePlace(name, directory);
    apply(*writer_, saves().append(target, bytes));
}

void Files::writeLike(std::string_view name, std::string_view like, Directory directory,
                      std::string_view bytes) const {
    makeFolderFor(writablePath(name, directory));
    const fs::path target = writablePlace(name, directory);
    std::error_code error;
    const fs::file_status model = fs::status(nameInside(like, directory), error);
    constexpr fs::perms kReadAndWrite = fs::perms::owner_read | fs::perms::owner_write |
                                        fs::perms::group_read | fs::perms::group_write |
                                        fs::perms::others_read | fs::perms::others_write;
    const fs::perms permissions = error ? fs::perms::owner_read | fs::perms::owner_write
                                        : model.permissions() & kReadAndWrite;
    apply(*writer_, saves().writeInPlace(target, bytes, permissions));
}

void Files::rename(std::string_view from, std::string_view to, Directory directory) const {
    // A link renamed away goes itself, as with the system's own tools; renamed onto, it leads.
    const fs::path source = saveLinks::nameOf(writablePath(from, directory));
    const fs::path target = writablePlace(to, directory);
    if (source == target && exists(from, directory)) return;
    // The writer would never rename a draft over it.
    if (std::error_code ignored; fs::is_directory(target, ignored)) {
        throw FileError::refused(target, Step::write, fmt::format("renaming {} over it", from),
                                 std::make_error_code(std::errc::is_a_directory));
    }
    apply(*writer_, saves().rename(source, target));
}

bool Files::remove(std::string_view name, Directory directory) const {
    // A link removed goes itself, and leaves what it leads to as it is.
    const fs::path target = saveLinks::nameOf(writablePath(name, directory));
    std::error_code ignored;
    const bool existed = saves().has(target) || fs::exists(fs::symlink_status(target, ignored));
    apply(*writer_, saves().remove(target));
    return existed;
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
