#pragma once

#include <map>
#include <utility>

namespace engine {

struct Animation;

/// How many seconds it takes to blend from one animation into another; 0 for a pair not entered.
class MixTable {
public:
    void set(const Animation& from, const Animation& to, double seconds) {
        durations_[{&from, &to}] = seconds;
    }

    double duration(const Animation& from, const Animation& to) const {
        const auto found = durations_.find({&from, &to});
        return found == durations_.end() ? 0 : found->second;
    }

private:
    std::map<std::pair<const Animation*, const Animation*>, double> durations_;
};

}  // namespace engine
