#pragma once

#include <functional>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "qvlibrary/economy/levels/SavePlace.hpp"

namespace qv {

/// Numbers, or records for a category that has a comparison of its own.
using Scores = std::vector<Json>;

// The two orders of numbers.
bool kSortAscending(const Json& a, const Json& b);
bool kSortDescending(const Json& a, const Json& b);

struct HighScoreCategory {
    struct Leaderboard {
        std::string id;                  ///< Nothing is posted without one.
        std::optional<std::string> key;  ///< The field to post, of a score that is a record.
    };

    std::size_t size = 10;  ///< Of each of its two lists.
    std::function<bool(const Json& a, const Json& b)> sort = kSortDescending;
    Scores initialScores;
    std::optional<Leaderboard> leaderboard;
};

struct HighScoreCategoryInfo {
    Scores scores;      ///< Newest first.
    Scores highScores;  ///< Best first.
};

struct QVHighScoresManagerConfig {
    std::map<std::string, HighScoreCategory> categories;
    std::optional<std::string> filename;  ///< A table of its own, in place of the key.
    std::string settingsKey = "kHighScoresSettingsKey";
};

/// The recent and the best scores of each category. Every operation reads the store afresh, so
/// managers with one storage place share their scores.
class QVHighScoresManager {
public:
    explicit QVHighScoresManager(QVHighScoresManagerConfig config);

    /// The defaults, for a category that is not configured.
    HighScoreCategory getConfigForCategory(const std::string& category) const;

    /// A category that has no record yet is given one.
    HighScoreCategoryInfo getInfoForCategory(const std::string& category) const;
    Scores getScoresForCategory(const std::string& category) const {
        return getInfoForCategory(category).scores;
    }
    Scores getHighScoresForCategory(const std::string& category) const {
        return getInfoForCategory(category).highScores;
    }

    /// Also posts it to the category's leaderboard, however good it is.
    void addScoreToCategory(const std::string& category, const Json& score) const;
    void resetCategory(const std::string& category) const;

private:
    HighScoreCategoryInfo freshInfo(const std::string& category) const;
    void store(const std::string& category, const HighScoreCategoryInfo& info) const;

    std::map<std::string, HighScoreCategory> categories_;
    SavePlace place_;
};

}  // namespace qv
