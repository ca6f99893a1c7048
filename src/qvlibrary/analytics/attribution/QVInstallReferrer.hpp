#pragma once

#include <map>
#include <string>
#include <string_view>

#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// Keeps the campaign that led to the install in the tags' data layer.
class QVInstallReferrer {
public:
    /// Listens for referrers and, on Android, asks for the store's.
    void init();

    /// A referrer comes escaped as a whole, so it is unescaped before it is split.
    static std::map<std::string, std::string> parseQuery(std::string_view query);

private:
    Connection listener_;
};

}  // namespace qv
