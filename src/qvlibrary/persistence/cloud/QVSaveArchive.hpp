#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// The game must provide it to use archives.
struct QVSaveArchiveConfig {
    /// The files of the documents directory that are archived besides the table store's.
    std::function<std::vector<std::string>()> extraFiles;
};

/// Packs the saved files into one archive, a JSON header followed by their bytes, and unpacks it.
class QVSaveArchive {
public:
    /// The contents of files, by name.
    using FileSet = std::map<std::string, std::string>;

    struct Decoded {
        FileSet files;
        std::optional<int> contentsVersion;
    };

    QVSaveArchive();

    static std::string createEncodedArchiveWithFiles(const FileSet& files,
                                                     std::optional<int> contentsVersion);

    /// Nothing when the archive is damaged or of a newer format.
    static std::optional<Decoded> decodeArchive(std::string_view archive);

    /// Nothing when the header is of a newer format.
    static std::optional<Json> adjustHeaderToCurrentVersion(const Json& header);

    std::set<std::string> getTrackedFileNames() const;
    std::string createEncodedArchiveFromDisk() const;

    /// No saved file is replaced unless all the new ones could be written; a name that leaves the
    /// documents directory is passed over. No table is stored afterwards.
    void writeDecodedArchiveToDiskAndExit(const FileSet& files) const;

private:
    QVSaveArchiveConfig config_;
};

}  // namespace qv
