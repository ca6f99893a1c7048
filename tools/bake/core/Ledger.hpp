#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/core/Files.hpp"

namespace bake {

/// What one job has put into the resource folder.
struct Receipt {
    std::string key;  ///< The fingerprint of what the files were made from.
    std::vector<std::string> files;

    bool operator==(const Receipt&) const = default;
};

/// The receipts of a resource folder, by job name.
using Ledger = std::map<std::string, Receipt>;

/// Empty if the file is missing or broken, which only means that everything is put in afresh.
Ledger readLedger(const Path& file);

void writeLedger(const Path& file, const Ledger& ledger);

}  // namespace bake
