#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/audio/Sound.hpp"

namespace engine {

/// Opens and decodes sound files on a thread of its own, one after the other in the order asked, so
/// that a launch need not wait for them. A sound that is wanted before its turn is loaded at once,
/// on the caller's thread; one that is being loaded is waited for.
class SoundLoader {
public:
    class Pending;

    SoundLoader();
    ~SoundLoader();
    SoundLoader(const SoundLoader&) = delete;
    SoundLoader& operator=(const SoundLoader&) = delete;

    /// Loads a file of the resources, as `Audio::loadSound` or `Audio::loadStream` would.
    std::shared_ptr<Pending> load(std::string file, Sound::Kind kind);

    /// The sound, once only: at once when it is ready, else when it has been loaded. Throws the
    /// `FileError` of a file that is missing or damaged.
    Ref<Sound> take(Pending& pending);

    /// Whether `take` would not wait.
    static bool ready(const Pending& pending);

private:
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::shared_ptr<Pending>> queue_;
    std::jthread worker_;  ///< Last, so that it stops before what it uses goes.
};

}  // namespace engine
