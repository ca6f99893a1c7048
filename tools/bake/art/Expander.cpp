/*
 * Expands a tree of XML nodes into SVG text by walking it once, depth first. Each child passes
 * through forEachCopy, which settles conditions and repeats, and then through writeNode, which
 * picks the treatment by the node's name. Pieces and elements lead back to writeChildren for what
 * they hold. A Context carries the scope, the globals and the current use of a piece down the
 * walk, while the Fragment gathers text, ids and references. Pieces stay known between calls of
 * expand, and must be read before their first use.
 */
#include "bake/art/Expander.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include <fmt/format.h>

namespace bake {
namespace {

// The deepest level at which a piece may still be used, counted from 0 outside of pieces. It ends
// the recursion of a piece that contains itself.
constexpr int kDeepestPiece = 32;
constexpr std::array<std::string_view, 4> kControls{"if", "repeat", "each", "as"};
constexpr std::array<std::string_view, 4> kPlacement{"x", "y", "rotate", "scale"};

bool isAmong(std::string_view key, const auto& keys) {
    return std::ranges::find(keys, key) != keys.end();
}

// Joins the placement shorthand to the node's own transform, which comes first: x="5" rotate="90"
// gives " translate(5 0) rotate(90)". Formulas are still in the result, so the caller has to fill
// them in.
std::string transformOf(const XmlNode& node) {
    const auto x = node.attribute("x");
    const auto y = node.attribute("y");
    std::string transform = node.attribute("transform").value_or("");
    if (x || y) transform += fmt::format(" translate({} {})", x.value_or("0"), y.value_or("0"));
    for (const std::string_view step : {"rotate", "scale"}) {
        if (const auto value = node.attribute(step)) {
            transform += fmt::format(" {}({})", step, *value);
        }
    }
    return transform;
}

// Expects a value whose formulas are filled in, because the ids and references noted here must
// match the final text. A value "url(#glow)" and a href "#glow" both note "glow".
void writeAttribute(const XmlNode& node, const std::string& key, const std::string& value,
                    Fragment& out) {
    constexpr std::string_view kUrl = "url(#";
    if (key == "id") out.ids.insert(value);
    if (key == "href" && value.starts_with('#')) out.references[value.substr(1)] = node.place;
    if (value.starts_with(kUrl)) {
        out.references[value.substr(kUrl.size(), value.find(')') - kUrl.size())] = node.place;
    }
    out.svg += fmt::format(R"( {}="{}")", key, escapeXml(value));
}

}  // namespace

// Spaces around an item are dropped, so "a, b" gives "a" and "b". An empty list gives no items,
// and a comma at the end adds none, but "a,,b" has an empty item in the middle.
std::vector<std::string> splitList(std::string_view list) {
    std::vector<std::string> items;
    for (std::size_t start = 0; start < list.size();) {
        const std::size_t end = std::min(list.find(',', start), list.size());
        std::string item(list.substr(start, end - start));
        item.erase(0, item.find_first_not_of(' '));
        item.erase(item.find_last_not_of(' ') + 1);
        items.push_back(std::move(item));
        start = end + 1;
    }
    return items;
}

template <class Write>
void Expander::forEachCopy(const XmlNode& node, const Context& context, Write write) {
    const auto writeIfWanted = [&](const Context& copy) {
        // The condition is worked out in the scope of the copy, so it can use the copy's number:
        // repeat="3" if="i" leaves out copy 0.
        const auto condition = node.attribute("if");
        if (!condition || calculate(*condition, copy.scope) != 0) write(copy);
    };
    blaming(node.place, [&] {
        const auto repeat = node.attribute("repeat");
        const auto each = node.attribute("each");
        // A node without copies keeps the surrounding scope itself. This lets a plain <let> add
        // names that its later siblings see, while one with repeat or each writes into a scope
        // that ends with the copy.
        if (!repeat && !each) return writeIfWanted(context);

        const auto items = splitList(fillIn(each.value_or(""), context.scope));
        // A given repeat decides the count even beside a list. With repeat="3" each="a,b", the
        // third copy sets no "it" of its own.
        const double count = repeat ? calculate(*repeat, context.scope) : std::ssize(items);
        for (int i = 0; i < count; ++i) {
            Scope scope{&context.scope, {{node.attribute("as").value_or("i"), std::to_string(i)}}};
            if (i < std::ssize(items)) scope.values["it"] = items[i];
            writeIfWanted({scope, context.globals, context.call, context.depth});
        }
    });
}

std::vector<Fragment> Expander::expand(const XmlNode& root, Scope& scope) {
    std::vector<Fragment> fragments;
    for (const XmlNode& child : root.children) {
        if (child.name.empty()) continue;
        // Scope and globals are the same object here, so what a <let> at the top names is also
        // visible inside pieces.
        forEachCopy(child, {scope, scope, nullptr, 0}, [&](const Context& copy) {
            Fragment fragment;
            writeNode(child, copy, fragment);
            // <let> and <piece> write no text, so they leave no fragment behind.
            if (!fragment.svg.empty()) fragments.push_back(std::move(fragment));
        });
    }
    return fragments;
}

void Expander::writeChildren(const XmlNode& parent, const Context& context, Fragment& out) {
    for (const XmlNode& child : parent.children) {
        forEachCopy(child, context, [&](const Context& copy) { writeNode(child, copy, out); });
    }
}

void Expander::writeNode(const XmlNode& node, const Context& context, Fragment& out) {
    if (node.name.empty()) {
        out.svg += escapeXml(fillIn(node.text, context.scope));
    } else if (node.name == "let") {
        for (const auto& [key, value] : node.attributes) {
            // The values are stored one by one, so a later attribute of the same <let> can use an
            // earlier one.
            if (!isAmong(key, kControls)) context.scope.values[key] = fillIn(value, context.scope);
        }
    } else if (node.name == "piece") {
        // The node is copied into the map, so the piece outlives the tree it was read from.
        if (!pieces_.emplace(node.attribute("name").value_or(""), node).second) {
            throw std::runtime_error("there is a piece of this name already");
        }
    } else if (node.name == "content") {
        if (!context.call) throw std::runtime_error("<content/> belongs in a piece");
        // The caller's children see the caller's names, not the piece's parameters. The new scope
        // keeps their <let> names from leaking out, and passing the outer call makes a <content/>
        // among them mean the enclosing piece's content.
        Scope scope{&context.call->scope};
        writeChildren(context.call->node,
                      {scope, context.globals, context.call->outer, context.depth}, out);
    } else if (std::isupper(static_cast<unsigned char>(node.name.front()))) {
        writePiece(node, context, out);
    } else {
        writeElement(node, context, out);
    }
}

void Expander::writePiece(const XmlNode& node, const Context& context, Fragment& out) {
    const auto found = pieces_.find(node.name);
    if (found == pieces_.end()) throw std::runtime_error("there is no piece " + node.name);
    if (context.depth > kDeepestPiece) throw std::runtime_error(node.name + " uses itself");
    const XmlNode& piece = found->second;

    // The scope hangs from the globals instead of the caller's scope, so a piece depends on its
    // parameters and not on where it is used. The counter gives each use a different uid, from
    // which the piece can build ids of its own.
    Scope scope{&context.globals, {{"uid", fmt::format("piece{}", ++calls_)}}};
    for (const auto& [key, fallback] : piece.attributes) {
        if (key == "name") continue;
        const auto given = node.attribute(key);
        // A given value is worked out with the caller's names. A fallback is worked out in the new
        // scope, so it can build on the uid and on parameters set before it.
        scope.values[key] = given ? fillIn(*given, context.scope) : fillIn(fallback, scope);
    }

    out.svg += "<g";
    for (const auto& [key, value] : node.attributes) {
        if (key == "opacity" || key == "id") {
            writeAttribute(node, key, fillIn(value, context.scope), out);
        } else if (!piece.attribute(key) && !isAmong(key, kControls) && !isAmong(key, kPlacement)) {
            // Refusing unknown attributes catches a misspelt parameter, which would otherwise
            // silently leave the fallback in place.
            throw std::runtime_error(fmt::format("{} has no parameter \"{}\"", node.name, key));
        }
    }
    if (const std::string transform = transformOf(node); !transform.empty()) {
        writeAttribute(node, "transform", fillIn(transform, context.scope), out);
    }
    out.svg += ">";
    // The call refers to the node and scopes without owning them, which holds because it is used
    // just while the body is written below.
    const Call call{node, context.scope, context.call};
    writeChildren(piece, {scope, context.globals, &call, context.depth + 1}, out);
    out.svg += "</g>";
}

void Expander::writeElement(const XmlNode& node, const Context& context, Fragment& out) {
    // These elements take the placement shorthand. On others, such as a rect, x and y are ordinary
    // SVG attributes and are written as they stand.
    const bool isPlaced = node.name == "g" || node.name == "use" || node.name == "path";
    out.svg += "<" + node.name;
    for (const auto& [key, value] : node.attributes) {
        if (isAmong(key, kControls)) continue;
        if (isPlaced && (isAmong(key, kPlacement) || key == "transform")) continue;
        writeAttribute(node, key, fillIn(value, context.scope), out);
    }
    if (const std::string transform = transformOf(node); isPlaced && !transform.empty()) {
        writeAttribute(node, "transform", fillIn(transform, context.scope), out);
    }
    out.svg += ">";
    // Names that a <let> sets inside an element end with that element.
    Scope scope{&context.scope};
    writeChildren(node, {scope, context.globals, context.call, context.depth}, out);
    out.svg += "</" + node.name + ">";
}

}  // namespace bake
