/*
 * Reads a locale's strings from its JSON file: folder "localization/" and locale "de" lead to
 * "localization/de/Strings.json".
 */
#include "qvlibrary/core/i18n/QVI18nJsonBackend.hpp"

#include <nlohmann/json.hpp>

#include "qvlibrary/core/util/JsonFile.hpp"

namespace qv {

Json QVI18nJsonBackend::getLocaleData(const std::string& folder, const std::string& locale) {
    return readJsonRecord(folder + locale + "/Strings.json", Directory::resource);
}

}  // namespace qv
