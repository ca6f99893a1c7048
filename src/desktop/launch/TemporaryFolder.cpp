/*
 * Makes a uniquely named folder under the system's temporary path.
 */
#include "desktop/launch/TemporaryFolder.hpp"

#include <cstdlib>
#include <stdexcept>

namespace desktop {

TemporaryFolder::TemporaryFolder() {
    auto pattern = (std::filesystem::temp_directory_path() / "trimtide-XXXXXX").string();
    // mkdtemp writes the chosen name into the pattern's own buffer, so path_ is taken afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace desktop
