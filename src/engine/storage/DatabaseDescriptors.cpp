#include "engine/storage/DatabaseDescriptors.hpp"

#include <cerrno>
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::DatabaseDescriptors {
namespace {

struct Open {
    std::mutex mutex;
    std::map<std::string, std::pair<int, ino_t>, std::less<>> databases;
};

Open& open() {
    // Never destroyed: a save writer left running at exit still uses it.
    static auto* const instance = new Open;
    return *instance;
}

}  // namespace

int of(const std::filesystem::path& database) {
    Open& all = open();
    const std::lock_guard lock(all.mutex);
    struct stat status {};
    if (const auto found = all.databases.find(database.string()); found != all.databases.end()) {
        if (stat(database.c_str(), &status) == 0 && status.st_ino == found->second.second) {
            return found->second.first;
        }
        // Another file took the name: what was held on the one before goes with it.
        close(found->second.first);
        all.databases.erase(found);
    }
    const int descriptor = ::open(database.c_str(), O_RDWR | O_CLOEXEC);
    if (descriptor < 0) return -1;
    if (fstat(descriptor, &status) != 0) {
        const int error = errno;
        close(descriptor);
        errno = error;
        return -1;
    }
    all.databases.emplace(database.string(), std::pair{descriptor, status.st_ino});
    return descriptor;
}

}  // namespace engine::DatabaseDescriptors
