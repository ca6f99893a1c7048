#pragma once

#include <limits>
#include <optional>
#include <set>
#include <string>

#include "qvlibrary/core/tables/QVNonStandardTableUtil.hpp"

namespace qv {

struct PrintTableOptions {
    int maxDepth = std::numeric_limits<int>::max();
    std::set<std::string> skipKeys;    ///< Fields whose values are not shown.
    std::set<const Json*> skipValues;  ///< Records inside the value that are not opened.
    int indentSize = 4;
    std::optional<std::string> customIndent;

    // These two concern display groups only.
    bool printChildren = false;
    bool dontPrintNonChildren = false;
};

/// A text in double quotes; any other value bare, a record or list by its kind alone.
std::string injectiveToString(const Json& value);

/// Writes a readable dump to the console, in release builds too.
void printTable(const Json& value, const PrintTableOptions& options = {});
void printTable(IterableTable& table, const PrintTableOptions& options = {});

}  // namespace qv
