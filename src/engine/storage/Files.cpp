#include "engine/storage/Files.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>

#include <fmt/format.h>

#include "engine/storage/Disk.hpp"
#include "engine/storage/SaveWriter.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

using OpenFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

using Step = FileError::Step;

[[noreturn]] void fail(const fs::path& path, Step step,
                       std::error_code error = {errno, std::generic_category()}) {
    throw FileError(fmt::format("{}: {}", path.string(), error.message()), step, error);
}

/// Makes the folder and those above it, and gives the folders whose names it changed.
std::vector<fs::path> makeFolder(const fs::path& folder) {
    std::vector<fs::path> changed;
    for (fs::path missing = folder; !missing.empty() && !fs::exists(missing);
         missing = missing.parent_path()) {
        changed.push_back(missing.parent_path());
    }
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) fail(folder, Step::open, error);
    return changed;
}

enum class Writing { replacing, appending };

/// Hands the bytes to the system.
void put(const fs::path& path, std::string_view bytes, Writing how) {
    OpenFile file(std::fopen(path.c_str(), how == Writing::replacing ? "wb" : "ab"), std::fclose);
    if (!file) fail(path, Step::open);
    if (!bytes.empty() && std::fwrite(bytes.data(), bytes.size(), 1, file.get()) != 1) {
        fail(path, Step::write);
    }
    if (std::fflush(file.get()) != 0) fail(path, Step::write);
    if (std::fclose(file.release()) != 0) fail(path, Step::close);
}

}  // namespace

Files::Files(fs::path resources, fs::path dataFolder, std::shared_ptr<Disk> disk)
    : resources_(std::move(resources)),
      dataFolder_(std::move(dataFolder)),
      disk_(disk ? std::move(disk) : std::make_shared<Disk>()),
      writer_(std::make_unique<SaveWriter>(*disk_)) {
    for (const auto directory : {Directory::documents, Directory::caches, Directory::temporary}) {
        for (fs::path& folder : makeFolder(root(directory))) {
            writer_->flushFolder(std::move(folder));
        }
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
    if (!isValidName(name)) throw FileError(fmt::format("{}: not a valid file name", name));
    return root(directory) / name;
}

fs::path Files::writablePath(std::string_view name, Directory directory) const {
    if (directory == Directory::resource) {
        throw FileError(fmt::format("{}: resources cannot be changed", name));
    }
    return path(name, directory);
}

bool Files::exists(std::string_view name, Directory directory) const {
    std::error_code ignored;
    return isValidName(name) && fs::exists(path(name, directory), ignored);
}

std::optional<std::string> Files::read(std::string_view name, Directory directory) const {
    const fs::path source = path(name, directory);
    const OpenFile file(std::fopen(source.c_str(), "rb"), std::fclose);
    if (!file && errno == ENOENT) return std::nullopt;
    if (!file) fail(source, Step::open);

    std::string bytes;
    std::array<char, 65536> block;
    while (const auto count = std::fread(block.data(), 1, block.size(), file.get())) {
        bytes.append(block.data(), count);
    }
    if (std::ferror(file.get())) fail(source, Step::read);
    return bytes;
}

void Files::write(std::string_view name, Directory directory, std::string_view bytes) const {
    const std::string draft = fmt::format("{}.part", name);
    const fs::path target = writablePath(name, directory);
    try {
        makeFolderFor(target);
        put(path(draft, directory), bytes, Writing::replacing);
        rename(draft, name, directory);
    } catch (const FileError&) {
        std::error_code ignored;
        fs::remove(fs::path(target) += ".part", ignored);
        throw;
    }
}

void Files::append(std::string_view name, Directory directory, std::string_view bytes) const {
    const fs::path target = writablePath(name, directory);
    makeFolderFor(target);
    put(target, bytes, Writing::appending);
    writer_->flushFile(target);
}

void Files::rename(std::string_view from, std::string_view to, Directory directory) const {
    const fs::path source = writablePath(from, directory);
    const fs::path target = writablePath(to, directory);
    std::error_code error;
    fs::rename(source, target, error);
    if (error) fail(target, Step::write, error);
    // What is renamed may not be on the disk yet.
    writer_->flushFile(target);
    if (source.parent_path() != target.parent_path()) writer_->flushFolder(source.parent_path());
}

bool Files::remove(std::string_view name, Directory directory) const {
    const fs::path target = writablePath(name, directory);
    std::error_code error;
    const bool removed = fs::remove(target, error);
    if (error) fail(target, Step::write, error);
    if (removed) writer_->flushFolder(target.parent_path());
    return removed;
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
