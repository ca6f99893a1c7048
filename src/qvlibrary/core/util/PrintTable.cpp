/*
 * Renders a value as indented text by walking it depth first. Pieces collect in one chunk, which
 * goes to the console when it holds its full count of pieces and once more at the end. A table of
 * the other kind is first copied into a plain value and then takes the same path.
 */
#include "qvlibrary/core/util/PrintTable.hpp"

#include <nlohmann/json.hpp>

#include "engine/base/Console.hpp"
#include "engine/base/Numbers.hpp"

namespace qv {
namespace {

/// Consoles cut very long writes short.
constexpr int kFragmentsPerWrite = 7000;

class Dump {
public:
    explicit Dump(const PrintTableOptions& options)
        : options_(options),
          step_(options.customIndent.value_or(std::string(std::max(options.indentSize, 0), ' '))) {}

    void print(const Json& value) {
        if (value.is_structured()) {
            add(step_ + injectiveToString(value) + " {\n");
            // With an indent of 4 the heading stands at 4 spaces, its fields at 8 and the fields
            // of a nested record at 12.
            addContents(value, 1, step_ + step_);
            add(step_ + "}");
        } else {
            add(step_ + injectiveToString(value));
        }
        printText(chunk_);
    }

private:
    void add(const std::string& fragment) {
        // The piece that finds the chunk full opens the next one, so no piece is split between
        // writes.
        if (fragments_ == kFragmentsPerWrite) {
            printText(std::exchange(chunk_, "printTable call (cont.) :\n"));
            fragments_ = 0;
        }
        chunk_ += fragment;
        ++fragments_;
    }

    void addContents(const Json& table, int depth, const std::string& indent) {
        // With a limit of 1 the outermost fields are shown, and each record among them holds only
        // this line.
        if (depth > options_.maxDepth) return add(indent + "(max depth limit reached)\n");
        generalPairs(table, [&](const TableKey& key, const Json& value) {
            const auto* name = std::get_if<std::string>(&key);
            const auto head =
                fmt::format("{}[{}] = ", indent, name ? injectiveToString(*name) : toText(key));
            // Only text keys can be skipped; a numeric key never matches.
            if (name && options_.skipKeys.contains(*name)) {
                add(head + "(skipped),\n");
            } else if (!value.is_structured()) {
                // Matched by address, not by content: an equal record elsewhere in the value is
                // still opened.
                add(head + injectiveToString(value) + ",\n");
            } else if (options_.skipValues.contains(&value)) {
                add(head + injectiveToString(value) + " { (skipped) },\n");
            } else {
                add(head + injectiveToString(value) + " {\n");
                addContents(value, depth + 1, indent + step_);
                add(indent + "},\n");
            }
        });
    }

    const PrintTableOptions& options_;
    std::string step_;
    std::string chunk_ = "printTable call :\n";
    int fragments_ = 0;
};

}  // namespace

std::string injectiveToString(const Json& value) {
    if (const auto text = asText(value)) return '"' + *text + '"';
    if (const auto number = asNumber(value)) return formatNumber(*number);
    if (value.is_structured()) return value.is_array() ? "list" : "record";
    return toJsonText(value);
}

void printTable(const Json& value, const PrintTableOptions& options) {
    Dump(options).print(value);
}

void printTable(IterableTable& table, const PrintTableOptions& options) {
    printTable(generalTableCopy(table), options);
}

}  // namespace qv
