#pragma once

#include <string>

#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// A reader of strings. One other than the default is registered with the resolver by this type.
class QVI18nBackend {
public:
    virtual ~QVI18nBackend() = default;

    /// The strings of one locale in a folder, whose name ends in "/"; empty when there are none.
    virtual Json getLocaleData(const std::string& folder, const std::string& locale) = 0;
};

/// Reads "Strings.json" in the locale's subfolder of the resources.
class QVI18nJsonBackend : public QVI18nBackend {
public:
    Json getLocaleData(const std::string& folder, const std::string& locale) override;
};

}  // namespace qv
