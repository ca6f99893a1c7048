#include "qvlibrary/widgets/mapscroll/MapScrollGlide.hpp"

#include "engine/time/Frames.hpp"

namespace qv {
namespace {

constexpr double kGlideFriction = 0.9;
constexpr double kGlideStopSpeed = 0.25;

}  // namespace

void MapScrollGlide::start(Vec2 speed, Move move) {
    speed_ = speed;
    move_ = std::move(move);
    lastTime_.reset();
    frames_ =
        require<Frames>().enterFrame.listen([this](const FrameEvent& frame) { step(frame.time); });
}

void MapScrollGlide::step(Millis time) {
    // The first frame only notes its time, so that even a slow glide makes one move.
    const auto before = std::exchange(lastTime_, time);
    if (!before) return;
    if (!move_(speed_ * (time - *before).count())) return stop();
    speed_ = speed_ * kGlideFriction;
    if (std::max(std::abs(speed_.x), std::abs(speed_.y)) < kGlideStopSpeed) stop();
}

}  // namespace qv
