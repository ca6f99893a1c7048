#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Files.hpp"
#include "qvlibrary/core/Prelude.hpp"

/// Whole text files, with failures sent to the error front. A file that goes on failing is
/// reported once, and again only after it was read or written since.
namespace qv::QVIO {

/// Nothing for a file that is missing or does not open, and, with a report, after a failed read.
std::optional<std::string> readContentsOfFile(std::string_view name, Directory directory);

/// As `readContentsOfFile`, for a reader that must tell a file that fails from one that is
/// missing: a failure is reported in the same way, then thrown again. A file of more than `limit`
/// bytes fails as too large.
std::optional<std::string> readContentsOrThrow(std::string_view name, Directory directory,
                                               std::uint64_t limit);

/// False, with a report, unless the whole contents are on disk; the old file then stays as it was.
bool writeContentsToFile(std::string_view name, Directory directory, std::string_view contents);

/// The system's error text, or, where it was not the system that refused (a database, a name that
/// is not valid), what the storage said.
std::string reasonOf(const FileError& error);

/// "Code 28, Reason: No space left on device": the system's error number and `reasonOf`, or -1
/// where the system gave no number.
std::string describeCause(const FileError& error);

/// Why the last write of the file failed, while it has not been written since.
std::optional<FileError> writeFailureOf(std::string_view name, Directory directory);

/// Sends a report that writing the file failed, unless one was sent since it was last written.
void reportWriteFailure(std::string_view name, Directory directory, const std::string& report);

/// The file was written as a whole, so that its next failure is reported.
void noteWritten(std::string_view name, Directory directory);

/// The file was put in place by a rename, which the writer makes on the disk later, as
/// `noteWritten`: a failure of that rename there is reported as `failure` followed by its code and
/// reason, as the caller reports one that fails at once. A write of the file since ends that.
void noteRenamedInto(std::string_view name, Directory directory, std::string failure);

/// Reports the writes that failed on their way to the disk after the call had returned, in the
/// words of `noteRenamedInto` where it was their rename that failed. They are tried again.
void reportLateFailures();

}  // namespace qv::QVIO
