#pragma once

#include <nlohmann/json.hpp>

#include "engine/base/Journal.hpp"
#include "engine/base/NamedEvents.hpp"
#include "engine/base/Runtime.hpp"

namespace desktop {

/// The native host of the Windows phone build, which the program reaches through named events
/// alone. Each of its services adds its own events in `installStandIns`. Every event that it
/// serves is in the journal, under the service "windowsPhoneHost".
class WindowsPhoneHost {
public:
    /// Serves an event whose dispatch gives nothing back.
    void on(const std::string& name, std::function<void(const engine::Json& event)> handler) {
        answer(name, [handler = std::move(handler)](const engine::Json& event) {
            handler(event);
            return engine::Json();
        });
    }

    /// Serves an event whose dispatch gives the listener's answer back.
    void answer(const std::string& name, engine::NamedEvents::Listener listener) {
        connections_ += engine::require<engine::NamedEvents>().listen(
            name, [name, listener = std::move(listener)](const engine::Json& event) {
                engine::require<engine::Journal>().note("windowsPhoneHost", name, event);
                return listener(event);
            });
    }

    /// Tells the program at once; an answer to a request belongs in a later step.
    static void send(const std::string& name, const engine::Json& event) {
        engine::require<engine::NamedEvents>().dispatch(name, event);
    }

private:
    engine::Connections connections_;
};

}  // namespace desktop
