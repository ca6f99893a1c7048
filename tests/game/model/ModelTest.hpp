/*
 * Gives the model tests a launched game without screens, plus short ways to take on, complete and
 * inspect clients. onLaunch() sets up the configuration and then puts in the fixture's own tag
 * provider and services, whose calls end up in reminders and photos. Those lists and the remote
 * values belong to the fixture, not to the running game.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "desktop/standins/StandIns.hpp"
#include "engine/base/Application.hpp"
#include "engine/time/Clocks.hpp"
#include "game/model/CaseManager.hpp"
#include "game/model/CaseServices.hpp"
#include "game/startup/Configuration.hpp"
#include "qvlibrary/analytics/tags/QVTagsManager.hpp"
#include "qvlibrary/economy/QVCredits.hpp"
#include "qvlibrary/persistence/QVTableToFile.hpp"
#include "support/EngineTest.hpp"

namespace game {

/// The game's configuration with no screens. Reminders and photos are only noted.
class ModelTest : public support::EngineTest {
protected:
    void onLaunch() override {
        desktop::installStandIns();
        configure(shippedBuild());
        // Comes after configure(), so that the tests work with this provider and the two noting
        // services below.
        Runtime::current().provide<QVTagsManager>(std::vector<TagProvider*>{&remote});
        require<CaseServices>() = {
            .remind = [this](const Reminder& reminder) { reminders.push_back(reminder); },
            .takePhoto = [this](const CaseConfig&,
                                const std::string& file) { photos.push_back(file); }};
    }

    static CaseManager& manager() { return require<CaseManager>(); }
    static QVCredits& credits() { return require<QVCredits>(); }

    /// A new client in that slot, who is the current one.
    static Ref<Case> takeOnClient(int slot = 1) {
        // The slot has to be made current first, since removeCurrentCase() later acts on the
        // current one.
        manager().setCurrentCaseByIndex(slot);
        return manager().addNewCase(caseSlot(slot));
    }

    // Uses slot 1 for each client in turn and leaves it empty, with every case completed as a
    // success.
    static void completeClients(int count) {
        for (int done = 0; done < count; ++done) {
            takeOnClient();
            manager().removeCurrentCase(true);
        }
    }

    static Json savedTable() { return QVTableToFile::read(kCaseSaveFileName).value(); }

    static std::optional<std::string> document(const std::string& name) {
        return require<Files>().read(name, Directory::documents);
    }

    static void writeDocument(const std::string& name, std::string_view text) {
        require<Files>().write(name, Directory::documents, text);
    }

    /// Relaunches without the suspend and the exit that would save.
    void crash() {
        require<Application>().exitAtOnce();
        relaunch();
    }

    // Answers from values, which a test fills before the code under test asks. Numbers and
    // booleans are not offered one by one, so a number has to sit inside a table, as
    // kDeadlineMultiplier does in kCaseConstants.
    struct RemoteTags : TagProvider {
        Json values;

        std::string_view name() const override { return "remote"; }
        void initGTM() override {}
        bool hasLoadedData() const override { return true; }
        std::optional<std::string> getString(const std::string& key) override {
            return asText(field(values, key));
        }
        std::optional<double> getNumber(const std::string&) override { return std::nullopt; }
        std::optional<bool> getBoolean(const std::string&) override { return std::nullopt; }
        Ref<const Json> getTable(const std::string& key) override {
            // Goes through text, so a table is decoded from JSON text and not handed over as it
            // is.
            return decodeTable(toJsonText(field(values, key)));
        }
        void fetch(FetchCallback callback) override { callback(true); }
        std::optional<ApplyResult> apply() override { return std::nullopt; }
    } remote;

    std::vector<Reminder> reminders;
    std::vector<std::string> photos;
};

}  // namespace game
