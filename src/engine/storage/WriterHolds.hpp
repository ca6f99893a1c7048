#pragma once

#include <filesystem>

namespace engine {

/// The moments in which the save writer holds a database's locks: while its connection recovers
/// the log, writes it again, starts it again, or copies it in as it closes. The game's connections
/// wait for those, which are short, and for no other program's.
namespace WriterHolds {

/// While it lives, the writer holds the database.
class Holding {
public:
    explicit Holding(std::filesystem::path database);
    ~Holding();
    Holding(const Holding&) = delete;
    Holding& operator=(const Holding&) = delete;

private:
    std::filesystem::path database_;
};

bool holds(const std::filesystem::path& database);

}  // namespace WriterHolds
}  // namespace engine
