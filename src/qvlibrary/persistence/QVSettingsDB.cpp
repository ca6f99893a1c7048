/*
 * Keeps text settings in an SQL table, one row per configured key. The constructor connects first,
 * then `init` creates the table and its rows, on which `save` and `load` depend.
 */
#include "qvlibrary/persistence/QVSettingsDB.hpp"

#include "engine/base/Application.hpp"
#include "engine/base/Console.hpp"
#include "qvlibrary/core/QVConfig.hpp"
#include "qvlibrary/persistence/QVDB.hpp"
#include "qvlibrary/persistence/mapper/Columns.hpp"

namespace qv {

QVSettingsDB::QVSettingsDB() {
    table_.establish_connection(QVDB::path());
    init();
    onExit_ =
        require<Application>().on(SystemEvent::Type::exit, [this] { table_.close_connection(); });
}

void QVSettingsDB::init() {
    table_.execute(
        sql::raw("CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value TEXT)"));
    for (const auto& [key, defaultValue] : require<ConfigQVSettings>().entries) {
        // `name` is the primary key, so a row that exists is left alone. A changed default
        // therefore reaches only keys that have no row yet.
        table_.execute(
            sql::raw("INSERT OR IGNORE INTO settings VALUES (?, ?)", {key, defaultValue}));
    }
}

void QVSettingsDB::save(const std::string& key, const std::string& value) {
    // An update that matches no row changes nothing and raises no error. In debug mode the `load`
    // that follows prints a message for such a key.
    table_.execute(sql::update("settings", {{"value", value}}, sql::AND({{"name", key}})));
    if (configQV().debug) load(key);
}

std::optional<std::string> QVSettingsDB::load(const std::string& key) const {
    const auto rows =
        table_.nrows(sql::select(sql::raw("value"), "settings", sql::AND({{"name", key}})));
    std::optional<std::string> value;
    if (rows.empty()) {
        printLine("ERROR: [QVSettings DB] Key: {} not found. Verify config file.", key);
    } else {
        sql::fromColumn(rows.front().at("value"), value);
    }
    return value;
}

}  // namespace qv
