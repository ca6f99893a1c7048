#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "qvlibrary/core/Prelude.hpp"
#include "qvlibrary/core/i18n/TextOptions.hpp"

namespace qv {

class Translations;

struct QVI18nConfig {
    std::optional<std::string> backend;  ///< The module path of a `QVI18nBackend`.
    std::string localesFolder = "localization/";
    std::string localesPath = "localization.";
    std::set<std::string> supportedLocales;     ///< With none, every text is in "en".
    std::optional<std::string> currentLocale;   ///< Until the player has chosen one.
    std::optional<std::string> fallbackLocale;  ///< Likewise.
};

/// The two halves of a sprite sheet: its image file and the module path of its data.
struct SheetPaths {
    std::string imageSheet;
    std::string sheetInfo;

    bool operator==(const SheetPaths&) const = default;
};

/// Gives texts in the player's language and finds the localised variants of pictures. Whole records
/// and style sheets are localised through "Formats.hpp" and "LocalizedStylesheet.hpp".
class QVI18n {
public:
    QVI18n();
    ~QVI18n();

    /// Loads the stored choice and the strings of its locale chain afresh.
    void setup();

    /// Drops the strings and the image cache, and returns to "en".
    void reset();

    /// The key's text; the key itself when no locale has one.
    std::string translate(const std::string& key, const TextOptions& options = {}) const;
    std::string t(const std::string& key, const TextOptions& options = {}) const {
        return translate(key, options);
    }

    /// What is stored under the key, or null. It lasts until the next set-up.
    const Json* getNode(const std::string& key, const TextOptions& options = {}) const;

    const std::string& getLocale() const { return locale_; }
    void setLocale(const std::string& locale);
    void setFallbackLocale(const std::string& locale);

    std::string getSystemLocale() const;
    const std::set<std::string>& getAvailableLocales() const { return config_.supportedLocales; }
    std::optional<std::string> getNearestSupportedLocale(const std::string& locale,
                                                         const std::string& fallback) const;

    /// The locale chain; what is not given is the current one.
    std::vector<std::string> fallbackIterator(
        const std::optional<std::string>& locale = {},
        const std::optional<std::string>& fallback = {}) const;

    /// The image of the first locale that has its own, else the path itself.
    std::string localizeImagePath(const std::string& path, const TextOptions& options = {});
    std::string li(const std::string& path, const TextOptions& options = {}) {
        return localizeImagePath(path, options);
    }

    /// The sheet of the first locale whose own holds all the frames, else the given one.
    SheetPaths localizeImageSheet(const std::vector<std::string>& imageNames,
                                  const SheetPaths& sheet, const TextOptions& options = {});
    SheetPaths ls(const std::vector<std::string>& imageNames, const SheetPaths& sheet,
                  const TextOptions& options = {}) {
        return localizeImageSheet(imageNames, sheet, options);
    }

    /// Where a locale keeps its own variant of a module.
    std::string localizedModulePath(const std::string& locale, const std::string& path) const;

private:
    std::string localizedFilePath(const std::string& locale, const std::string& path) const;

    QVI18nConfig config_;
    std::string locale_;
    std::string fallback_;
    std::unique_ptr<Translations> translations_;

    // Both are keyed by the requested locale first.
    std::map<std::pair<std::string, std::string>, std::string> images_;
    std::map<std::tuple<std::string, std::vector<std::string>, std::string>, SheetPaths> sheets_;
};

inline QVI18n& i18n() {
    return require<QVI18n>();
}

}  // namespace qv
