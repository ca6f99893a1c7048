/*
 * Parses XML with libxml2 and copies it into a tree of `XmlNode` values that no longer depends on
 * the parser's document. `readXml` owns that document and reports parse errors with file and line,
 * while `convert` walks the elements recursively.
 */
#include "bake/art/Xml.hpp"

#include <memory>

#include <fmt/format.h>
#include <libxml/parser.h>

namespace bake {
namespace {

std::string toString(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

XmlNode convert(const xmlNode& element, const Path& file) {
    XmlNode node{.name = toString(element.name),
                 .place = fmt::format("{}:{}", file.string(), element.line)};
    // libxml2 keeps the prefix apart from the name, so `xlink:href` is stored as `href`.
    for (const xmlAttr* attribute = element.properties; attribute; attribute = attribute->next) {
        node.attributes.emplace_back(
            toString(attribute->name),
            attribute->children ? toString(attribute->children->content) : "");
    }
    // Comments and processing instructions match neither branch and drop out; text and elements
    // keep their order.
    for (const xmlNode* child = element.children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) {
            node.children.push_back(convert(*child, file));
        } else if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
            node.children.push_back({.text = toString(child->content), .place = node.place});
        }
    }
    return node;
}

}  // namespace

std::optional<std::string> XmlNode::attribute(std::string_view key) const {
    for (const auto& [name, value] : attributes) {
        if (name == key) return value;
    }
    return std::nullopt;
}

XmlNode readXml(const Path& file) {
    // libxml2 wants its global set-up done before several threads parse. A static local is
    // initialised once, even if threads arrive together.
    [[maybe_unused]] static const bool kReadyForThreads = (xmlInitParser(), true);

    const std::string text = readFile(file);
    // The pointer frees the document even when `convert` throws. The flags forbid network access
    // and silence libxml2's own printing, as the error is fetched below.
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, "UTF-8",
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
        xmlFreeDoc);
    if (!document) {
        const xmlError* error = xmlGetLastError();
        if (!error) throw SourceError(file, "is empty");
        const std::string_view message = error->message;
        // The parser's message ends in a line break, so just its first line is kept.
        throw SourceError(fmt::format("{}:{}", file.string(), error->line),
                          message.substr(0, message.find('\n')));
    }
    return convert(*xmlDocGetRootElement(document.get()), file);
}

std::string escapeXml(std::string_view text) {
    std::string escaped;
    // A single pass, so the `&` of an entity just added is not escaped again.
    for (const char letter : text) {
        switch (letter) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += letter;
        }
    }
    return escaped;
}

}  // namespace bake
