#include "engine/storage/Files.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "engine/storage/Disk.hpp"
#include "engine/storage/Drafts.hpp"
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

struct Opened {
    OpenFile file{nullptr, std::fclose};
    int error = 0;
};

/// The file is named for what fails.
std::optional<std::string> readAll(const fs::path& source, Opened opened) {
    if (!opened.file && opened.error == ENOENT) return std::nullopt;
    if (!opened.file) fail(source, Step::open, {opened.error, std::generic_category()});

    std::string bytes;
    std::array<char, 65536> block;
    while (const auto count = std::fread(block.data(), 1, block.size(), opened.file.get())) {
        bytes.append(block.data(), count);
    }
    if (std::ferror(opened.file.get())) fail(source, Step::read);
    return bytes;
}

Opened openToRead(const fs::path& source) {
    Opened opened;
    opened.file.reset(std::fopen(source.c_str(), "rb"));
    if (!opened.file) opened.error = errno;
    return opened;
}

/// Whether a draft left by an earlier run holds what its name tells.
bool isWhole(const fs::path& draft, const Drafts::Mark& mark) {
    try {
        const auto bytes = readAll(draft, openToRead(draft));
        return bytes && Drafts::holds(mark, *bytes);
    } catch (const FileError&) {
        return false;
    }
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
        takeUpDrafts(root(directory));
    }
}

void Files::takeUpDrafts(const fs::path& folder) const {
    struct Left {
        Drafts::Mark mark;
        fs::path draft;
    };
    std::map<fs::path, std::vector<Left>> left;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error)) continue;
        if (auto found = Drafts::parse(entry.path())) {
            left[found->file].push_back({found->mark, entry.path()});
        }
    }

    // Of a file's drafts the newest whole one is promoted, as the writer would have; the others
    // are older or were cut short.
    for (auto& [file, drafts] : left) {
        std::ranges::sort(drafts, std::greater{},
                          [](const Left& draft) { return draft.mark.sequence; });
        bool promoted = false;
        bool removed = false;
        for (const Left& draft : drafts) {
            writer_->drafts().follow(draft.mark.sequence);
            if (!promoted && isWhole(draft.draft, draft.mark)) {
                writer_->promote(file, draft.draft);
                promoted = true;
            } else if (fs::remove(draft.draft, error)) {
                removed = true;
            }
        }
        if (removed) writer_->flushFolder(file.parent_path());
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
    // Whoever opens it by its path finds the newest content there, as before the draft was
    // written; the writer flushes the bytes before the folder.
    if (writer_->drafts().settle(file)) writer_->flushFile(file);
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
    return writer_->drafts().withNewest(nameInside(name, directory), [](const fs::path& newest) {
        std::error_code ignored;
        return fs::exists(newest, ignored);
    });
}

bool Files::opens(std::string_view name, Directory directory) const {
    if (!isValidName(name)) return false;
    return writer_->drafts().withNewest(nameInside(name, directory), [](const fs::path& newest) {
        return openToRead(newest).file != nullptr;
    });
}

std::optional<std::string> Files::read(std::string_view name, Directory directory) const {
    const fs::path source = nameInside(name, directory);
    return readAll(source, writer_->drafts().withNewest(source, openToRead));
}

void Files::write(std::string_view name, Directory directory, std::string_view bytes) const {
    const fs::path target = writablePath(name, directory);
    makeFolderFor(target);
    // The draft would never be renamed over it.
    if (std::error_code ignored; fs::is_directory(target, ignored)) {
        fail(target, Step::write, std::make_error_code(std::errc::is_a_directory));
    }
    auto& drafts = writer_->drafts();
    const fs::path draft = drafts.name(target, bytes);
    try {
        put(draft, bytes, Writing::replacing);
        if (directory == Directory::temporary) {
            // What is handed to others by its path is there at once, and need not outlast a cut.
            drafts.drop(target);
            std::error_code error;
            fs::rename(draft, target, error);
            if (error) fail(target, Step::write, error);
            writer_->flushFile(target);
            return;
        }
    } catch (const FileError&) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
    writer_->promote(target, draft);
}

void Files::append(std::string_view name, Directory directory, std::string_view bytes) const {
    const fs::path target = writablePath(name, directory);
    if (writer_->drafts().has(target)) {
        // Its newest content is a draft, which has to stay what its name tells.
        write(name, directory, read(name, directory).value_or("") + std::string(bytes));
        return;
    }
    makeFolderFor(target);
    put(target, bytes, Writing::appending);
    writer_->flushFile(target);
}

void Files::rename(std::string_view from, std::string_view to, Directory directory) const {
    const fs::path source = writablePath(from, directory);
    const fs::path target = writablePath(to, directory);
    auto& drafts = writer_->drafts();
    std::error_code error;
    if (source == target && exists(from, directory)) return;
    if (const auto draft = drafts.move(source, target)) {
        // What the old name still points at goes with it.
        if (fs::remove(source, error) && source.parent_path() != target.parent_path()) {
            writer_->flushFolder(source.parent_path());
        }
        if (error) fail(source, Step::write, error);
        writer_->promote(target, *draft);
        return;
    }

    // A draft of the new name would be renamed over what is renamed there now.
    drafts.drop(target);
    fs::rename(source, target, error);
    if (error) fail(target, Step::write, error);
    // What is renamed may not be on the disk yet.
    writer_->flushFile(target);
    if (source.parent_path() != target.parent_path()) writer_->flushFolder(source.parent_path());
}

bool Files::remove(std::string_view name, Directory directory) const {
    const fs::path target = writablePath(name, directory);
    const bool drafted = writer_->drafts().drop(target);
    std::error_code error;
    const bool removed = fs::remove(target, error);
    if (error) fail(target, Step::write, error);
    if (removed || drafted) writer_->flushFolder(target.parent_path());
    return removed || drafted;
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
