/*
 * Keeps the saved data in one cache file and notes each call in the journal.
 */
#include "desktop/standins/CloudStoreStandIn.hpp"

#include "engine/base/Journal.hpp"
#include "engine/base/Runtime.hpp"
#include "engine/time/Frames.hpp"

namespace desktop {

using namespace engine;

void CloudStoreStandIn::save(const std::string& data) {
    require<Journal>().note(service_, "save", {{"bytes", data.size()}});
    file_.write(data);
}

void CloudStoreStandIn::load(Callback callback) {
    require<Journal>().note(service_, "load");
    const auto data = file_.read();
    // The file is read before posting, so a later save() does not change this answer. Without a
    // readable file the answer holds false and no data.
    require<Frames>().post([callback = std::move(callback), data] {
        callIfSet(callback, Answer{data.has_value(), data});
    });
}

}  // namespace desktop
