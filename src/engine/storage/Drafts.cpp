#include "engine/storage/Drafts.hpp"

#include <algorithm>
#include <regex>
#include <string>
#include <system_error>

#include <fmt/format.h>
#include <zlib.h>

#include "engine/storage/Files.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::uint32_t crcOf(std::string_view bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    while (!bytes.empty()) {
        const auto block = static_cast<uInt>(std::min<std::size_t>(bytes.size(), 1U << 30));
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), block);
        bytes.remove_prefix(block);
    }
    return static_cast<std::uint32_t>(crc);
}

std::uint64_t numberIn(const std::ssub_match& match, int base = 10) {
    return std::stoull(match.str(), nullptr, base);
}

[[noreturn]] void failWithDraft(const fs::path& draft, const std::error_code& error) {
    throw FileError(fmt::format("{}: {}", draft.string(), error.message()), FileError::Step::write,
                    error);
}

}  // namespace

std::optional<Drafts::Found> Drafts::parse(const fs::path& draft) {
    static const std::regex kDraft(R"((.+)\.([0-9]{1,19})-([0-9]{1,19})-([0-9a-f]{8})\.part)");
    const std::string name = draft.filename().string();
    std::smatch match;
    if (!std::regex_match(name, match, kDraft)) return std::nullopt;
    return Found{draft.parent_path() / match[1].str(),
                 {numberIn(match[2]), numberIn(match[3]),
                  static_cast<std::uint32_t>(numberIn(match[4], 16))}};
}

bool Drafts::holds(const Mark& mark, std::string_view bytes) {
    return bytes.size() == mark.size && crcOf(bytes) == mark.crc;
}

fs::path Drafts::nameOf(const fs::path& file, const Mark& mark) {
    return fs::path(file) += fmt::format(".{}-{}-{:08x}.part", mark.sequence, mark.size, mark.crc);
}

fs::path Drafts::nextName(const fs::path& file, std::string_view bytes) const {
    const std::lock_guard lock(mutex_);
    return nameOf(file, {next_, bytes.size(), crcOf(bytes)});
}

fs::path Drafts::name(const fs::path& file, std::string_view bytes) {
    const std::uint32_t crc = crcOf(bytes);
    const std::lock_guard lock(mutex_);
    return nameOf(file, {next_++, bytes.size(), crc});
}

void Drafts::follow(std::uint64_t sequence) {
    const std::lock_guard lock(mutex_);
    next_ = std::max(next_, sequence + 1);
}

void Drafts::add(const fs::path& file, const fs::path& draft) {
    const std::lock_guard lock(mutex_);
    auto& newest = newest_[file];
    // Its own promotion finds that it is no longer the newest. A draft left over is older than
    // this one, which a launch tells.
    std::error_code ignored;
    if (!newest.empty() && newest != draft) fs::remove(newest, ignored);
    newest = draft;
}

bool Drafts::drop(const fs::path& file) {
    const std::lock_guard lock(mutex_);
    const auto draft = newest_.find(file);
    if (draft == newest_.end()) return false;
    // A draft left behind would be promoted at the next launch.
    std::error_code error;
    fs::remove(draft->second, error);
    if (error) failWithDraft(draft->second, error);
    newest_.erase(draft);
    return true;
}

std::optional<fs::path> Drafts::move(const fs::path& from, const fs::path& to) {
    const std::lock_guard lock(mutex_);
    const auto moved = newest_.find(from);
    if (moved == newest_.end()) return std::nullopt;
    // The moved draft takes a new place in the order, after any older draft of the new name that
    // its promotion has not removed yet.
    auto mark = parse(moved->second).value().mark;
    mark.sequence = next_++;
    const fs::path draft = nameOf(to, mark);
    std::error_code error;
    fs::rename(moved->second, draft, error);
    if (error) failWithDraft(draft, error);
    newest_.erase(moved);

    auto& newest = newest_[to];
    if (!newest.empty()) fs::remove(newest, error);
    newest = draft;
    return draft;
}

bool Drafts::promote(const fs::path& file, const fs::path& draft) {
    const std::lock_guard lock(mutex_);
    std::error_code error;
    const auto newest = newest_.find(file);
    if (newest == newest_.end() || newest->second != draft) {
        fs::remove(draft, error);
        return false;
    }
    fs::rename(draft, file, error);
    if (error) failWithDraft(file, error);
    newest_.erase(newest);
    return true;
}

bool Drafts::settle(const fs::path& file) {
    const std::lock_guard lock(mutex_);
    const auto draft = newest_.find(file);
    if (draft == newest_.end()) return false;
    std::error_code error;
    fs::rename(draft->second, file, error);
    if (error) failWithDraft(file, error);
    newest_.erase(draft);
    return true;
}

bool Drafts::has(const fs::path& file) const {
    const std::lock_guard lock(mutex_);
    return newest_.contains(file);
}

bool Drafts::isNewest(const fs::path& file, const fs::path& draft) const {
    const std::lock_guard lock(mutex_);
    const auto newest = newest_.find(file);
    return newest != newest_.end() && newest->second == draft;
}

}  // namespace engine
