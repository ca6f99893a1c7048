#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "bake/art/Formula.hpp"
#include "bake/art/Xml.hpp"

namespace bake {

/// Plain SVG text, with the ids that it defines and those that it refers to.
struct Fragment {
    std::string svg;
    std::set<std::string> ids;
    std::map<std::string, std::string> references;  ///< From an id to a place that names it.
};

/// Turns the shorthand of the drawings (formulas, conditions, repeats and pieces, as art/README.md
/// describes them) into plain SVG.
class Expander {
public:
    /// One fragment for each element that the root's children give. What `<let>` names among them
    /// is added to `scope`, and each `<piece>` is learnt.
    std::vector<Fragment> expand(const XmlNode& root, Scope& scope);

private:
    /// The use of a piece that is being expanded; its children stand in for `<content/>`.
    struct Call {
        const XmlNode& node;
        const Scope& scope;
        const Call* outer;
    };

    struct Context {
        Scope& scope;
        const Scope& globals;  ///< What the body of a piece sees, besides its parameters.
        const Call* call;
        int depth;
    };

    /// Calls `write` once for each copy of the node that `if`, `repeat` and `each` ask for.
    template <class Write>
    void forEachCopy(const XmlNode& node, const Context& context, Write write);

    void writeChildren(const XmlNode& parent, const Context& context, Fragment& out);
    void writeNode(const XmlNode& node, const Context& context, Fragment& out);
    void writePiece(const XmlNode& node, const Context& context, Fragment& out);
    void writeElement(const XmlNode& node, const Context& context, Fragment& out);

    std::map<std::string, XmlNode> pieces_;
    int calls_ = 0;
};

/// The items of a list with commas between them.
std::vector<std::string> splitList(std::string_view list);

}  // namespace bake
