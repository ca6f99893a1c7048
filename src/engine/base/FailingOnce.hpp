#pragma once

#include <set>
#include <string>

namespace engine {

/// Keeps what is failing, so that a fault that goes on is told of once, and told of again only
/// after what failed has worked since: a full disk gives one report, not one a save.
class FailingOnce {
public:
    /// Whether this failure is news: the first since the thing last worked.
    bool failed(const std::string& what) { return failing_.insert(what).second; }

    /// The thing works again, so that its next failure is told of.
    void worked(const std::string& what) { failing_.erase(what); }

private:
    std::set<std::string> failing_;
};

}  // namespace engine
