#pragma once

#include <optional>
#include <vector>

#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// Finds out, once for the whole run, whether the internet can be reached. On the simulator it also
/// makes the web popup a plain rectangle.
class QVInternet {
public:
    QVInternet();

    /// Nothing until the probe has answered.
    std::optional<bool> internet() const { return internet_; }

    /// Runs one of the actions and gives the answer. Until that is known the pair waits, and the
    /// pair that came last then runs first.
    std::optional<bool> executeIfInternet(Action yes, Action no);

private:
    struct Choice {
        Action yes;
        Action no;
    };

    void settle(bool reachable);

    std::optional<bool> internet_;
    std::vector<Choice> waiting_;
    Connection probe_;
};

}  // namespace qv
