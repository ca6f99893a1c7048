/*
 * Holds the current and fallback locale, and finds texts, images and sheets along the chain these
 * two form. `setup` rebuilds everything from the stored choice, the configuration and the device;
 * the constructor and both setters run it. Image and sheet lookups fill caches that live until the
 * next `reset`.
 */
#include "qvlibrary/core/i18n/QVI18n.hpp"

#include <algorithm>

#include "engine/display/Textures.hpp"
#include "engine/native/DeviceInfo.hpp"
#include "qvlibrary/core/AnalyticsHook.hpp"
#include "qvlibrary/core/QVConfig.hpp"
#include "qvlibrary/core/QVRequire.hpp"
#include "qvlibrary/core/display/ImageSheets.hpp"
#include "qvlibrary/core/i18n/Locale.hpp"
#include "qvlibrary/core/i18n/QVI18nJsonBackend.hpp"
#include "qvlibrary/core/i18n/Translations.hpp"
#include "qvlibrary/core/util/JsonFile.hpp"
#include "qvlibrary/core/util/QVIO.hpp"

namespace qv {
namespace {

constexpr const char* kDefaultLocale = "en";
constexpr const char* kChoiceFile = "QVI18n.json";

Json readChoice() {
    return readJsonRecord(kChoiceFile, Directory::documents);
}

// Reads the record first, so that storing one of the two locales keeps the other.
void storeChoice(const std::string& key, const std::string& locale) {
    Json choice = readChoice();
    choice[key] = locale;
    QVIO::writeContentsToFile(kChoiceFile, Directory::documents, toJsonText(choice));
}

// The folder must end in its separator, since "localization/" is added directly; a library path
// ending in a dot gets its slash by the replacement.
std::string libraryStringsFolder() {
    std::string folder = configQV().libPath;
    std::ranges::replace(folder, '.', '/');
    return configQV().libFolder.value_or(folder) + "localization/";
}

// A configured backend that doesn't load is replaced by the JSON one, so the result is never null.
Ref<QVI18nBackend> openBackend(const QVI18nConfig& config) {
    auto backend =
        config.backend ? require<QVRequire>().load<QVI18nBackend>(*config.backend) : nullptr;
    return backend ? backend : std::make_shared<QVI18nJsonBackend>();
}

}  // namespace

QVI18n::QVI18n() : config_(require<QVI18nConfig>()) {
    setup();
}

// Defined here, where `Translations` is a complete type, which `std::unique_ptr` needs to delete
// it.
QVI18n::~QVI18n() = default;

void QVI18n::reset() {
    // The cache keys hold a locale but no fallback, so entries kept over a change of fallback
    // would give outdated paths.
    images_.clear();
    sheets_.clear();
    translations_ = std::make_unique<Translations>();
    locale_ = fallback_ = kDefaultLocale;
}

void QVI18n::setup() {
    reset();
    const Json choice = readChoice();
    // A stored choice beats the configuration, which beats the device. `setLocale` relies on this
    // to take effect.
    const std::string wanted =
        asText(field(choice, "locale")).value_or(config_.currentLocale.value_or(getSystemLocale()));
    fallback_ = asText(field(choice, "fallbackLocale"))
                    .value_or(config_.fallbackLocale.value_or(kDefaultLocale));
    // With "pt-BR" wanted, "en" as fallback, and "en" and "pt" supported, the chain "pt-BR", "pt",
    // "en" yields "pt".
    locale_ = getNearestSupportedLocale(wanted, fallback_).value_or(kDefaultLocale);

    const auto backend = openBackend(config_);
    // Needs both locales set, because the chain is built from them. Only locales on it are loaded,
    // which is why a change of locale runs `setup` again.
    for (const auto& locale : fallbackIterator()) {
        translations_->load(locale, backend->getLocaleData(config_.localesFolder, locale));
        translations_->load(locale, backend->getLocaleData(libraryStringsFolder(), locale));
    }
}

std::string QVI18n::translate(const std::string& key, const TextOptions& options) const {
    return translations_->translate(key, fallbackIterator(options.locale), options);
}

const Json* QVI18n::getNode(const std::string& key, const TextOptions& options) const {
    return translations_->node(key, fallbackIterator(options.locale));
}

void QVI18n::setLocale(const std::string& locale) {
    require<AnalyticsHook>().logEvent("qv_change_locale", {{"qv_locale", locale}});
    // Stored as asked for, even if unsupported; `setup` reads it back and settles on the nearest
    // supported one, so the order matters.
    storeChoice("locale", locale);
    setup();
}

void QVI18n::setFallbackLocale(const std::string& locale) {
    storeChoice("fallbackLocale", locale);
    setup();
}

// The device's language is used only if its first part has two letters, as in "pt-BR"; a value
// such as "English" gives way to the locale identifier.
std::string QVI18n::getSystemLocale() const {
    const auto& device = require<DeviceInfo>();
    return localeRoot(device.language).size() == 2 ? device.language : device.localeIdentifier;
}

std::optional<std::string> QVI18n::getNearestSupportedLocale(const std::string& locale,
                                                             const std::string& fallback) const {
    for (const auto& candidate : localeChain(locale, fallback)) {
        if (config_.supportedLocales.contains(candidate)) return candidate;
    }
    return std::nullopt;
}

std::vector<std::string> QVI18n::fallbackIterator(
    const std::optional<std::string>& locale, const std::optional<std::string>& fallback) const {
    return localeChain(locale.value_or(locale_), fallback.value_or(fallback_));
}

std::string QVI18n::localizeImagePath(const std::string& path, const TextOptions& options) {
    // The plain path goes in at once, so a search that finds nothing is remembered too and the
    // textures aren't probed again.
    const auto [entry, isNew] = images_.try_emplace({options.locale.value_or(locale_), path}, path);
    if (!isNew) return entry->second;
    for (const auto& locale : fallbackIterator(options.locale, options.fallbackLocale)) {
        const std::string own = localizedFilePath(locale, path);
        if (require<Textures>().exists(own)) return entry->second = own;
    }
    return path;
}

SheetPaths QVI18n::localizeImageSheet(const std::vector<std::string>& imageNames,
                                      const SheetPaths& sheet, const TextOptions& options) {
    // The frame names belong to the key, since a locale's sheet may have the frames for one caller
    // and lack those for another.
    const auto [entry, isNew] =
        sheets_.try_emplace({options.locale.value_or(locale_), imageNames, sheet.sheetInfo}, sheet);
    if (!isNew) return entry->second;
    for (const auto& locale : fallbackIterator(options.locale, options.fallbackLocale)) {
        const std::string ownInfo = localizedModulePath(locale, sheet.sheetInfo);
        const auto info = scaledImageSheet(ownInfo);
        const auto hasFrame = [&](const auto& name) { return info->findFrame(name) != nullptr; };
        // The null check must come first, as `hasFrame` dereferences `info`. One missing frame
        // rules the locale's sheet out; with no names asked for, a description that loads is
        // enough.
        if (info && std::ranges::all_of(imageNames, hasFrame)) {
            // Picture and description change together, so the frames keep matching the picture.
            return entry->second = {localizedFilePath(locale, sheet.imageSheet), ownInfo};
        }
    }
    return sheet;
}

std::string QVI18n::localizedModulePath(const std::string& locale, const std::string& path) const {
    // Joined by dots, as `scaledImageSheet` turns dots into slashes, while `localizedFilePath`
    // uses slashes from the start. Both configured prefixes must bring their own final separator.
    return config_.localesPath + locale + "." + path;
}

std::string QVI18n::localizedFilePath(const std::string& locale, const std::string& path) const {
    return config_.localesFolder + locale + "/" + path;
}

}  // namespace qv
