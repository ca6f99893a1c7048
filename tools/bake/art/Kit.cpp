/*
 * Turns drawing files into complete SVG documents with the help of shared kit files. The
 * constructor expands the kit once and keeps its styles, definitions, values and pieces. draw then
 * makes one document for each frame name, and cutOut one for each group with an id. Both put in
 * just the definitions that their content needs, directly or through other definitions. Drawing
 * does not change the kit, so one Kit can serve many files.
 */
#include "bake/art/Kit.hpp"

#include <fmt/format.h>

#include "bake/art/Functions.hpp"

namespace bake {
namespace {

std::vector<std::string> frameNames(const XmlNode& root, const std::string& stem) {
    // These names are used whole, while those from states and numbers start with the file's stem.
    if (const auto frames = root.attribute("frames")) return splitList(*frames);

    std::vector<std::string> names;
    if (const auto states = root.attribute("states")) {
        for (const std::string& state : splitList(*states)) {
            names.push_back(fmt::format("{}_{}", stem, state));
        }
    } else if (const auto last = root.attribute("numbered")) {
        for (int number = 1; number <= toNumber(*last); ++number) {
            // The width follows the text of the last number, so numbered="10" on tile.svg gives
            // tile01 to tile10.
            names.push_back(fmt::format("{}{:0{}}", stem, number, last->size()));
        }
    } else {
        names.push_back(stem);
    }
    return names;
}

/// A view of the drawing's size whose origin is in the middle, unless it gives its own.
std::string openingTag(const XmlNode& root, const Scope& scope) {
    const auto side = [&](const char* key) {
        const auto value = root.attribute(key);
        if (!value) throw std::runtime_error(fmt::format("the drawing has no {}", key));
        return toNumber(fillIn(*value, scope));
    };
    const double width = side("width");
    const double height = side("height");
    // A drawing 64 wide and 32 high gets the view "-32 -16 64 32".
    const std::string view = root.attribute("viewBox").value_or(
        fmt::format("{} {} {} {}", -width / 2, -height / 2, width, height));
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{}" )"
        R"(stroke-linejoin="round" stroke-linecap="round">)",
        width, height, fillIn(view, scope));
}

}  // namespace

Kit::Kit(const std::vector<Path>& files, Scope values) : values_(std::move(values)) {
    // Kit files are expanded outside of any frame, so formulas that name these two need a value
    // here. insert leaves values that the caller gave as they are.
    values_.values.insert({{"pressed", "0"}, {"disabled", "0"}});
    for (const Path& file : files) {
        for (Fragment& fragment : expander_.expand(readXml(file), values_)) {
            // Styles are kept apart because no reference leads to them; they go into each
            // document, whereas definitions have to be asked for.
            if (fragment.svg.starts_with("<style")) {
                styles_ += fragment.svg;
                continue;
            }
            for (const std::string& id : fragment.ids) {
                // Ids map to positions in the list, not to pointers, so they stay right when the
                // list grows and when cutOut copies the kit.
                if (!definitionOf_.emplace(id, definitions_.size()).second) {
                    throw SourceError(file, fmt::format("the id \"{}\" is taken already", id));
                }
            }
            definitions_.push_back(std::move(fragment));
        }
    }
}

std::vector<Frame> Kit::draw(const Path& file) const {
    return blaming(file, [&] {
        const XmlNode root = readXml(file);
        const std::vector<std::string> names = frameNames(root, file.stem().string());
        std::vector<Frame> frames;
        for (int i = 0; i < std::ssize(names); ++i) {
            frames.push_back(drawFrame(root, names[i], i, static_cast<int>(names.size())));
            frames.back().drawing.source = file;
        }
        return frames;
    });
}

std::vector<Cutout> Kit::cutOut(const Path& file) const {
    constexpr std::string_view kGroup = "<g id=\"";
    const XmlNode root = readXml(file);
    // The file's own values, pieces and definitions go into a copy, so they do not reach the next
    // file.
    Kit local = *this;
    std::vector<Cutout> cutouts;
    for (Fragment& fragment : local.expander_.expand(root, local.values_)) {
        // A group that opens with its id is a cutout. Any other fragment becomes a definition, and
        // has to come before the groups that refer to it.
        if (fragment.svg.starts_with(kGroup)) {
            const std::size_t length = fragment.svg.find('"', kGroup.size()) - kGroup.size();
            cutouts.push_back({fragment.svg.substr(kGroup.size(), length),
                               styles_ + local.definitionsFor({fragment}) + fragment.svg,
                               root.attribute("viewBox").value_or("")});
            continue;
        }
        for (const std::string& id : fragment.ids) {
            // An id in this file replaces the same one from the kit. The position is taken before
            // the fragment is added, so it points at the new entry.
            local.definitionOf_[id] = local.definitions_.size();
        }
        local.definitions_.push_back(std::move(fragment));
    }
    return cutouts;
}

Frame Kit::drawFrame(const XmlNode& root, const std::string& name, int index, int count) const {
    // These names hide the kit's own, including its zeros for pressed and disabled. Four frames
    // give t the values 0, 0.25, 0.5 and 0.75; it stays below 1, so a cycle does not show its
    // first frame twice.
    Scope scope{&values_,
                {{"frame", name},
                 {"n", toText(index + 1)},
                 {"t", toText(static_cast<double>(index) / count)},
                 {"pressed", toText(name.ends_with("_pressed"))},
                 {"disabled", toText(name.ends_with("_disabled"))}}};
    // Each frame expands with its own copy. With a shared one, a <piece> in the drawing would be
    // learnt again for the second frame and be refused as a duplicate.
    const std::vector<Fragment> body = Expander(expander_).expand(root, scope);

    // The tag is made after the body is expanded, so the drawing's size can use names that its top
    // <let> elements added to the scope.
    std::string svg = openingTag(root, scope) + styles_ + definitionsFor(body);
    for (const Fragment& fragment : body) {
        svg += fragment.svg;
    }
    Frame frame{{.name = name, .svg = svg + "</svg>", .trim = root.attribute("trim") == "true"}};
    if (const auto scale = root.attribute("scale")) {
        frame.scale = static_cast<int>(calculate(*scale, scope));
    }
    return frame;
}

std::string Kit::definitionsFor(const std::vector<Fragment>& fragments) const {
    std::set<std::string> defined;
    std::vector<const Fragment*> unread;
    const auto include = [&](const Fragment& fragment) {
        // All ids of a fragment are marked as soon as it is queued. So a fragment with two ids is
        // written once, and definitions that refer to each other do not loop for ever.
        defined.insert(fragment.ids.begin(), fragment.ids.end());
        unread.push_back(&fragment);
    };
    for (const Fragment& fragment : fragments) {
        include(fragment);
    }

    std::string svg;
    while (!unread.empty()) {
        const Fragment& fragment = *unread.back();
        unread.pop_back();
        // Follows references through the definitions: if the body names a gradient that names
        // another one, both are written. Ids that the body defines itself are not fetched from the
        // kit.
        for (const auto& [id, place] : fragment.references) {
            if (defined.contains(id)) continue;
            const auto found = definitionOf_.find(id);
            if (found == definitionOf_.end()) {
                // The error points to the place that uses the id, since there is no definition to
                // point to.
                throw SourceError(place, fmt::format("nothing has the id \"{}\"", id));
            }
            include(definitions_[found->second]);
            svg += definitions_[found->second].svg;
        }
    }
    return "<defs>" + svg + "</defs>";
}

}  // namespace bake
