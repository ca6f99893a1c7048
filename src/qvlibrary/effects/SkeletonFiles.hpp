#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/skeleton/SkeletonData.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// The skeleton files of the resources, at a quarter of their size. A file is read once for as long
/// as somebody holds its data.
class SkeletonFiles {
public:
    /// Throws when the file is missing or damaged.
    Ref<const SkeletonData> load(const std::string& path);

private:
    std::map<std::string, std::weak_ptr<const SkeletonData>> cache_;
};

}  // namespace qv
