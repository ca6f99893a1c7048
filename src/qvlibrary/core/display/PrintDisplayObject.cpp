/*
 * Converts a display object, and on request its descendants, to a JSON record and passes that to
 * the general table printer.
 */
#include "qvlibrary/core/display/PrintDisplayObject.hpp"

#include <nlohmann/json.hpp>

#include "engine/display/Group.hpp"

namespace qv {
namespace {

Json toRecord(const DisplayObject& object, const PrintTableOptions& options) {
    Json record = Json::object();
    if (!options.dontPrintNonChildren) {
        record = {{"x", object.x()},         {"y", object.y()},
                  {"width", object.width()}, {"height", object.height()},
                  {"alpha", object.alpha()}, {"isVisible", object.visible()}};
    }
    // The "children" key appears with the first child, so an empty group looks like a plain
    // object. The same options apply at every depth.
    if (options.printChildren && object.asGroup()) {
        for (const auto& child : object.asGroup()->children()) {
            record["children"].push_back(toRecord(*child, options));
        }
    }
    return record;
}

}  // namespace

void printTable(const DisplayObject& object, const PrintTableOptions& options) {
    printTable(toRecord(object, options), options);
}

}  // namespace qv
