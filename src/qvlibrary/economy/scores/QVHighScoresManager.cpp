/*
 * Keeps a recent and a best list of scores for each category in one stored table. Reads and
 * additions go through `getInfoForCategory`, which creates a missing record from the configured
 * initial scores, and changes are written by `store`. No scores are cached in the object, so even
 * the methods that write are const.
 */
#include "qvlibrary/economy/scores/QVHighScoresManager.hpp"

#include <algorithm>

#include "engine/base/Lifetime.hpp"
#include "engine/base/Runtime.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/economy/scores/Leaderboards.hpp"

namespace qv {
namespace {

Scores scoresIn(const Json& record, std::string_view key) {
    const Json& list = asList(field(record, key));
    return Scores(list.begin(), list.end());
}

/// Best first, by the category's own order; one that has no order is a programming error.
void sortScores(Scores& scores, const HighScoreCategory& config) {
    ensure(static_cast<bool>(config.sort),
           "ERROR : QVHighScoresManager : sortScore - function expected got nil instead");
    // Stability settles ties: a new score is appended before sorting, so it ranks below an equal
    // older one. In a full list of 90, 80, 70, another 70 comes fourth and is cut.
    std::stable_sort(scores.begin(), scores.end(), config.sort);
}

}  // namespace

bool kSortAscending(const Json& a, const Json& b) {
    // These are optionals, and an empty one compares less than any number, so a score that is not
    // a number comes first here and last in descending order.
    return asNumber(a) < asNumber(b);
}

bool kSortDescending(const Json& a, const Json& b) {
    return kSortAscending(b, a);
}

QVHighScoresManager::QVHighScoresManager(QVHighScoresManagerConfig config)
    : categories_(std::move(config.categories)), place_{config.filename, config.settingsKey} {}

HighScoreCategory QVHighScoresManager::getConfigForCategory(const std::string& category) const {
    return categories_.contains(category) ? categories_.at(category) : HighScoreCategory{};
}

HighScoreCategoryInfo QVHighScoresManager::getInfoForCategory(const std::string& category) const {
    const Json record = field(place_.read(), category);
    if (record.is_object()) return {scoresIn(record, "scores"), scoresIn(record, "highScores")};

    // Reached when the category has no entry or one that is not a record; the fresh lists then
    // take its place in the store.
    auto info = freshInfo(category);
    store(category, info);
    return info;
}

void QVHighScoresManager::addScoreToCategory(const std::string& category, const Json& score) const {
    const auto config = getConfigForCategory(category);
    auto info = getInfoForCategory(category);
    if (const auto& board = config.leaderboard; board && !board->id.empty()) {
        callIfSet(require<Leaderboards>().postHighScore, board->id,
                  asNumber(board->key ? field(score, *board->key) : score));
    }

    info.scores.insert(info.scores.begin(), score);
    info.highScores.push_back(score);
    sortScores(info.highScores, config);
    for (Scores* list : {&info.scores, &info.highScores}) {
        // `min` keeps `resize` from padding a short list with nulls. At size 10, an eleventh score
        // pushes out the oldest of one list and the worst of the other.
        list->resize(std::min(list->size(), config.size));
    }
    store(category, info);
}

void QVHighScoresManager::resetCategory(const std::string& category) const {
    store(category, freshInfo(category));
}

HighScoreCategoryInfo QVHighScoresManager::freshInfo(const std::string& category) const {
    const auto config = getConfigForCategory(category);
    // Both lists begin with the initial scores, but only the best list is sorted; neither is cut
    // to `size` until a score is added.
    HighScoreCategoryInfo info{config.initialScores, config.initialScores};
    sortScores(info.highScores, config);
    return info;
}

void QVHighScoresManager::store(const std::string& category,
                                const HighScoreCategoryInfo& info) const {
    // Reads the whole table again so that the other categories' records survive the write.
    Json table = place_.read();
    table[category] = {{"scores", info.scores}, {"highScores", info.highScores}};
    place_.write(table);
}

}  // namespace qv
