/*
 * Turns a resource path into parsed skeleton data, answering from weak references while an earlier
 * result is still in use.
 */
#include "qvlibrary/effects/SkeletonFiles.hpp"

#include "engine/skeleton/SkeletonReader.hpp"
#include "qvlibrary/core/util/QVIO.hpp"

namespace qv {

Ref<const SkeletonData> SkeletonFiles::load(const std::string& path) {
    constexpr double kLoadScale = 0.25;
    // A path that is new, expired or failed before yields null here and is read afresh.
    if (auto data = cache_[path].lock()) return data;

    const auto text = QVIO::readContentsOfFile(path, Directory::resource);
    if (!text) throw SkeletonError("cannot read the skeleton file " + path);
    auto data = readSkeleton(*text, path, kLoadScale);
    cache_[path] = data;
    return data;
}

}  // namespace qv
