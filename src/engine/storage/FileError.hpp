#pragma once

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// A file operation that failed; the text names the file.
class FileError : public std::runtime_error {
public:
    /// A rename is the one that puts a file's new content in place under its name.
    enum class Step { open, read, write, close, flush, rename };

    explicit FileError(const std::string& text, Step step = Step::open, std::error_code cause = {})
        : std::runtime_error(text), step_(step), cause_(cause) {}

    /// What the system refused, as "<file>: <doing>: <the system's reason>", such as
    /// "documents/save: flushing the draft: No space left on device".
    static FileError refused(const std::filesystem::path& file, Step step, std::string_view doing,
                             std::error_code cause = lastError());

    /// The same of a step that failed inside this one: its reason, or its text when it has none.
    static FileError refused(const std::filesystem::path& file, Step step, std::string_view doing,
                             const FileError& inside);

    /// The system's error of the call that has just failed.
    static std::error_code lastError() { return {errno, std::generic_category()}; }

    Step step() const { return step_; }

    /// The system's error, when it was the system that refused.
    std::error_code cause() const { return cause_; }

private:
    Step step_;
    std::error_code cause_;
};

}  // namespace engine
