/*
 * Reads and writes the JSON file of current and completed clients, and repairs it when parts
 * cannot be read. Reading gathers what is usable and records whether anything would be lost by
 * writing it back. If so, read() stores the repaired table at once, after write() has put the
 * damaged file aside, and then renames the photos to suit the shortened list. awaitsCopy_ carries
 * the need for that copy from one write to the next until it succeeds.
 */
#include "game/model/CaseSaveFile.hpp"

#include <climits>
#include <cmath>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/model/CaseJson.hpp"
#include "game/model/CaseServices.hpp"
#include "game/model/CaseSlot.hpp"
#include "qvlibrary/core/QVErrorAnalytics.hpp"
#include "qvlibrary/persistence/QVTableToFile.hpp"
#include "qvlibrary/persistence/tables/TableGuard.hpp"

namespace game {
namespace {

/// Takes what it can from a saved table, and notes whether that was all of it.
struct Reading {
    CaseSaveFile::Contents contents;
    std::vector<int> photos;  ///< The photo that each completed client had in the file.
    bool whole = true;

    explicit Reading(const Json& table) {
        // Both lists come before the counts, because the last step needs the final state of whole
        // and photos. If the third of five completed clients is unreadable, photos is {1, 2, 4, 5}
        // and photoIndex becomes 4, whatever the file said.
        readCurrent(field(table, "currentCases"));
        readCompleted(field(table, "completedCases"));
        CaseHistory& history = contents.history;
        history.lastGoalIndex =
            readCount(field(table, "lastGoalIndex"), std::ssize(goalData().goals));
        history.photoIndex = readCount(field(table, "photoIndex"));
        if (!whole) history.photoIndex = static_cast<int>(photos.size());
    }

    /// A client that cannot be read takes no other with it.
    std::optional<CaseConfig> readClient(const Json& record) {
        CaseReading reading = readCase(record);
        if (!reading.whole) whole = false;
        return std::move(reading.config);
    }

    void readCurrent(const Json& slots) {
        for (int index = 1; index <= kMaxCases; ++index) {
            const Json& record = field(slots, std::to_string(index));
            if (record.is_null()) continue;
            auto config = readClient(record);
            if (!config) continue;
            // A list with fewer shakes than the slot has is replaced as a whole by the slot's own
            // names, not filled up.
            if (const CaseSlot slot = caseSlot(index);
                config->shakeCredits.size() < slot.shakeCredits.size()) {
                config->shakeCredits = slot.shakeCredits;
            }
            contents.currentCases[index] = std::move(*config);
        }
        // An empty array passes as having no clients; any other value that is not an object is
        // damage.
        if (!slots.is_object() && !(slots.is_array() && slots.empty())) whole = false;
        const auto isSlot = [](const std::string& key) {
            for (int index = 1; index <= kMaxCases; ++index) {
                if (key == std::to_string(index)) return true;
            }
            return false;
        };
        // A key outside the slots, such as "4" with three slots, is not read and would vanish with
        // the next write. Marking the table as not whole gets the file copied first.
        for (const auto& entry : asRecord(slots).items()) {
            if (!isSlot(entry.key())) whole = false;
        }
    }

    void readCompleted(const Json& list) {
        int photo = 0;
        for (const Json& record : asList(list)) {
            // Counted for unreadable clients too, since the number is the position in the file, by
            // which the photos are named.
            ++photo;
            auto config = readClient(record);
            if (!config) continue;
            contents.history.completedCases.push_back(std::move(*config));
            photos.push_back(photo);
        }
        // The sizes differ as soon as one client was left out, even if nothing else was wrong.
        if (!list.is_structured() || list.size() != photos.size()) whole = false;
    }

    int readCount(const Json& value, std::ptrdiff_t most = INT_MAX) {
        const auto number = asNumber(value);
        // A missing value, a fraction or one that does not fit an int becomes -1, which the test
        // below refuses together with numbers above the limit. The count is then 0 and the table
        // is not whole.
        const int count = number && *number == std::trunc(*number) ? asInt(value).value_or(-1) : -1;
        if (count < 0 || count > most) {
            whole = false;
            return 0;
        }
        return count;
    }
};

void reportPhoto(int position, const FileError& error) {
    QVErrorAnalytics::sendErrorMessage(
        fmt::format("CaseManager: Failed to give client {} its photo: {}", position, error.what()));
}

/// A photo belongs to a position in the list, so it moves up with its client. A client whose
/// photo is missing, or cannot be moved, is left with none rather than with another's.
void closeUpPhotos(const std::vector<int>& photos) {
    const auto& files = require<Files>();
    int position = 0;
    // The numbers rise, so a photo is never below its new position. For {1, 3, 4} the first stays,
    // 3 moves to 2, then 4 to 3; going from the back would put 4 onto 3 before 3 had moved.
    for (const int photo : photos) {
        if (photo == ++position) continue;
        const std::string from = characterPhotoName(photo);
        const std::string to = characterPhotoName(position);
        try {
            if (files.exists(from, Directory::documents)) {
                files.rename(from, to, Directory::documents);
                continue;
            }
        } catch (const FileError& error) {
            reportPhoto(position, error);
        }
        try {
            // Reached when there was no photo to move or the move failed. The file at this
            // position may still show another client, so it goes.
            files.remove(to, Directory::documents);
        } catch (const FileError& error) {
            reportPhoto(position, error);
        }
    }
}

}  // namespace

CaseSaveFile::Contents CaseSaveFile::read() {
    awaitsCopy_ = false;
    const auto table = QVTableToFile::read(kCaseSaveFileName);
    if (!table) return {};

    Reading reading(*table);
    if (!reading.whole) {
        QVErrorAnalytics::sendErrorMessage(
            fmt::format("CaseManager: File '{}' is damaged.", kCaseSaveFileName));
        awaitsCopy_ = true;
        const auto& [currentCases, history] = reading.contents;
        // The photos move only once the shortened list is stored. Otherwise the old list would
        // stay on disk, and its positions would no longer match the files.
        if (write(currentCases, history)) closeUpPhotos(reading.photos);
    }
    // A member of a local object is not moved on return by itself, hence the explicit move.
    return std::move(reading.contents);
}

bool CaseSaveFile::write(const CurrentCases& currentCases, const CaseHistory& history) {
    // If the copy fails, the flag stays set and nothing is written, so the next write tries the
    // copy again first.
    if (awaitsCopy_ && !keepFileAside(kCaseSaveFileName, Directory::documents)) return false;
    awaitsCopy_ = false;

    // The empty object and array are given outright, because a null in either place would make the
    // next read take the file for damaged.
    Json table{{"currentCases", Json::object()},
               {"completedCases", Json::array()},
               {"photoIndex", history.photoIndex},
               {"lastGoalIndex", history.lastGoalIndex}};
    for (const auto& [slot, config] : currentCases) {
        table["currentCases"][std::to_string(slot)] = toJson(config);
    }
    for (const CaseConfig& config : history.completedCases) {
        table["completedCases"].push_back(toJson(config));
    }
    return QVTableToFile::write(table, kCaseSaveFileName);
}

}  // namespace game
