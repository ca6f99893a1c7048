#pragma once

#include "engine/display/Image.hpp"

namespace engine {

struct SpriteSequence {
    enum class Direction { forward, bounce };

    std::string name;
    std::vector<int> frames;  ///< Indexes into the sheet; one may come several times.
    Millis time{};            ///< For all the frames once; 0 shows each for a step.
    int loopCount = Repeat::forever;
    Direction loopDirection = Direction::forward;
};

struct SpriteEvent {
    enum class Phase { began, next, bounce, loop, ended };

    Phase phase = Phase::began;
};

/// An image that plays named sequences of a sheet's frames. It starts paused on the first frame of
/// the first sequence.
class Sprite : public Image {
public:
    Sprite(const Ref<const ImageSheet>& sheet, std::vector<SpriteSequence> sequences);

    Event<const SpriteEvent&> sprite;

    /// Goes to the first frame of that sequence, paused. Throws when there is none of that name.
    void setSequence(std::string_view name);
    const std::string& sequence() const { return current().name; }
    bool hasSequence(std::string_view name) const;

    /// Goes on from where it is; after the end, from the start.
    void play();
    void pause() { stepping_.disconnect(); }
    bool isPlaying() const { return static_cast<bool>(stepping_); }

    /// The place in the sequence, from 0.
    int frame() const { return frameAt(progress_.beat); }
    int numFrames() const { return static_cast<int>(current().frames.size()); }

    double timeScale() const { return timeScale_; }
    void setTimeScale(double scale) { timeScale_ = std::max(scale, 0.0); }

protected:
    void onFinalize() override;

private:
    struct Progress {
        int beat = 0;  ///< Frames shown in this loop, the way back of a bounce included.
        int loops = 0;
        Millis shown{};  ///< For how long the frame has been up.
        bool began = false;
        bool ended = false;
    };

    const SpriteSequence& current() const { return sequences_[sequence_]; }
    bool bounces() const;
    int frameAt(int beat) const;
    void showBeat(int beat);
    void advance();
    SpriteEvent::Phase nextBeat();

    std::vector<SpriteSequence> sequences_;
    std::size_t sequence_ = 0;
    Progress progress_;
    double timeScale_ = 1;
    Connection stepping_;
};

}  // namespace engine
