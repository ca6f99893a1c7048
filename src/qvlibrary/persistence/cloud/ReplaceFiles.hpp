#pragma once

#include <map>
#include <string>

namespace qv {

/// Puts files into the documents directory together: each is written under a temporary name, and
/// none is renamed into place until all are on disk. A name that leaves the directory is passed
/// over. Failures are reported.
void replaceFiles(const std::map<std::string, std::string>& contentsByName);

}  // namespace qv
