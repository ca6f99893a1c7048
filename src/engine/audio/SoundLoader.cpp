/*
 * Loads sounds on a worker thread that takes jobs from a queue guarded by `mutex_`. `load` queues
 * a job, and `take` either waits for it or runs it on the caller's thread. A job's future carries
 * the decoded data, or the exception, to whoever takes it.
 */
#include "engine/audio/SoundLoader.hpp"

#include <algorithm>

#include "engine/audio/AudioDevice.hpp"
#include "engine/base/Runtime.hpp"
#include "engine/storage/Files.hpp"

namespace engine {

/// What the thread makes of a file; the sound itself is made on the thread that takes it, which
/// owns the device.
class SoundLoader::Pending {
public:
    Pending(std::string file, Sound::Kind kind, std::filesystem::path path, bool decode)
        : file_(std::move(file)),
          decoding_([path = std::move(path), kind, decode] {
              return Sound::Decoded(path, kind, decode);
          }),
          decoded_(decoding_.get_future()) {}

    void run() { decoding_(); }

    bool ready() const {
        return decoded_.wait_for(std::chrono::seconds::zero()) == std::future_status::ready;
    }

    // `get` rethrows what decoding threw and empties the future, hence one call per job.
    Ref<Sound> sound() { return std::make_shared<Sound>(file_, decoded_.get()); }

private:
    std::string file_;
    std::packaged_task<Sound::Decoded()> decoding_;
    std::future<Sound::Decoded> decoded_;
};

SoundLoader::SoundLoader() : worker_([this](const std::stop_token& stop) { work(stop); }) {}

// The stop request also wakes a worker that waits on `wake_`. A file being decoded is finished
// first, so the join may take that long.
SoundLoader::~SoundLoader() {
    worker_.request_stop();
    worker_.join();
}

std::shared_ptr<SoundLoader::Pending> SoundLoader::load(std::string file, Sound::Kind kind) {
    auto path = require<Files>().path(file, Directory::resource);
    // The device is looked up here, on the caller's thread, and the worker gets only the answer.
    const bool decode = kind == Sound::Kind::whole && findModule<AudioDevice>() != nullptr;
    auto pending = std::make_shared<Pending>(std::move(file), kind, std::move(path), decode);
    {
        const std::scoped_lock lock(mutex_);
        queue_.push_back(pending);
    }
    wake_.notify_one();
    return pending;
}

Ref<Sound> SoundLoader::take(Pending& pending) {
    bool queued = false;
    {
        const std::scoped_lock lock(mutex_);
        // Removal under the lock decides who runs the job: the worker pops under the same lock, so
        // just one side gets it. A packaged task throws if run twice.
        queued = std::erase_if(queue_, [&](const auto& job) { return job.get() == &pending; }) > 0;
    }
    if (queued) pending.run();
    return pending.sound();
}

bool SoundLoader::ready(const Pending& pending) {
    return pending.ready();
}

void SoundLoader::work(const std::stop_token& stop) {
    while (true) {
        std::shared_ptr<Pending> next;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, stop, [this] { return !queue_.empty(); });
            // What is still waiting is given up: nobody is left to take it.
            if (stop.stop_requested()) return;
            next = std::move(queue_.front());
            queue_.pop_front();
        }
        // Runs unlocked, so that `load` and `take` are not held up by decoding. A `FileError`
        // lands in the future and does not end the thread.
        next->run();
    }
}

}  // namespace engine
