#pragma once

#include <ranges>

#include "qvlibrary/core/i18n/QVI18n.hpp"

namespace qv {

/// Localises the fields of one record in place. A field may be a plain value or an optional one.
class FieldLocalizer {
public:
    explicit FieldLocalizer(const TextOptions& options) : options_(options) {}

    template <class Text>
    void text(Text& field, const std::optional<TextOptions>& own = {}) const {
        if (std::string* key = valueOf(field)) {
            *key = i18n().t(*key, own ? own->filledFrom(options_) : options_);
        }
    }

    /// Translates a text with its own options, which are used up.
    template <class Text, class Options>
    void textWithOptions(Text& field, Options& own) const {
        text(field, std::exchange(own, {}));
    }

    /// Moves a record that names both halves of its sheet to the locale's own sheet. Frames without
    /// a name are not looked for.
    template <class Record>
    void sheet(Record& record, const std::vector<std::optional<std::string>>& frames) const {
        std::string* image = valueOf(record.imageSheet);
        std::string* info = valueOf(record.sheetInfo);
        if (!image || !info) return;
        std::vector<std::string> names;
        for (const auto& frame : frames) {
            if (frame && !frame->empty()) names.push_back(*frame);
        }
        SheetPaths localized = i18n().ls(names, {*image, *info}, options_);
        *image = std::move(localized.imageSheet);
        *info = std::move(localized.sheetInfo);
    }

    /// A style keeps the two halves together in its `sheet`.
    template <class Record>
    requires requires(Record style) { style.sheet.sheetInfo; }
    void sheet(Record& style, const std::vector<std::optional<std::string>>& frames) const {
        sheet(style.sheet, frames);
    }

private:
    static std::string* valueOf(std::string& field) { return field.empty() ? nullptr : &field; }
    static std::string* valueOf(std::optional<std::string>& field) {
        return field ? &*field : nullptr;
    }

    const TextOptions& options_;
};

/// Each format names the fields to localise, and fits any struct that has them.
namespace formats {

inline constexpr auto ButtonStyle = [](auto& style, const FieldLocalizer& localize) {
    localize.sheet(style, {style.defaultImage, style.overImage});
};

inline constexpr auto Image = [](auto& image, const FieldLocalizer& localize) {
    localize.sheet(image, {image.name});
};

inline constexpr auto StateImage = [](auto& image, const FieldLocalizer& localize) {
    const auto frames = std::views::values(image.states);
    localize.sheet(image, {frames.begin(), frames.end()});
};

inline constexpr auto FacebookShare = [](auto& share, const FieldLocalizer& localize) {
    localize.text(share.name);
    localize.textWithOptions(share.caption, share.captionOptions);
    localize.textWithOptions(share.description, share.descriptionOptions);
};

inline constexpr auto QVShare = [](auto& share, const FieldLocalizer& localize) {
    localize.textWithOptions(share.message, share.messageOptions);
};

inline constexpr auto LocalNotifications = [](auto& notification, const FieldLocalizer& localize) {
    localize.textWithOptions(notification.alert, notification.alertOptions);
};

inline constexpr auto TwitterShare = [](auto& tweet, const FieldLocalizer& localize) {
    localize.textWithOptions(tweet.message, tweet.descriptionOptions);
    localize.text(tweet.url);
};

inline constexpr auto Text = [](auto& text, const FieldLocalizer& localize) {
    localize.textWithOptions(text.label, text.labelOptions);
};

}  // namespace formats

/// A localised copy of a record, such as `localizeTable(formats::Text, params)`.
template <class Format, class Record>
Record localizeTable(const Format& format, Record data, const TextOptions& options = {}) {
    format(data, FieldLocalizer(options));
    return data;
}

template <class Format, class Record>
Record lt(const Format& format, Record data, const TextOptions& options = {}) {
    return localizeTable(format, std::move(data), options);
}

}  // namespace qv
