#include "desktop/standins/CloudStoreStandIn.hpp"

#include "engine/base/Faults.hpp"
#include "engine/base/Journal.hpp"
#include "engine/base/Runtime.hpp"
#include "engine/storage/Files.hpp"
#include "engine/time/Frames.hpp"

namespace desktop {

using namespace engine;

namespace {

constexpr const char* kService = "cloudStore";
constexpr const char* kFile = "CloudStore.sav";

}  // namespace

void CloudStoreStandIn::save(const std::string& data) {
    require<Journal>().note(kService, "save", {{"bytes", data.size()}});
    try {
        require<Files>().write(kFile, Directory::caches, data);
    } catch (const FileError& error) {
        require<Faults>().record(error.what());
    }
}

void CloudStoreStandIn::load(Callback callback) {
    require<Journal>().note(kService, "load");
    Answer answer;
    try {
        answer.data = require<Files>().read(kFile, Directory::caches);
        answer.success = answer.data.has_value();
    } catch (const FileError& error) {
        require<Faults>().record(error.what());
    }
    require<Frames>().post(
        [callback = std::move(callback), answer] { callIfSet(callback, answer); });
}

}  // namespace desktop
