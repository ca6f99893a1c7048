/*
 * Maps states onto a sprite by giving each state a sequence of a single frame, named after the
 * state. Switching state is then a change of sequence, and imageState_ records the last one that
 * took effect.
 */
#include "qvlibrary/style/StateImage.hpp"

namespace qv {
namespace {

std::vector<SpriteSequence> sequencesOf(const StateImage::Params& params) {
    const auto sheet = params.sheet.load();
    std::vector<SpriteSequence> sequences;
    for (const auto& [state, frame] : params.states) {
        sequences.push_back({.name = StateImage::stateToSequenceKey(state),
                             .frames = {sheet->indexOf(frame)},
                             .loopCount = 1});
    }
    return sequences;
}

}  // namespace

StateImage::StateImage(const Params& params) : Sprite(params.sheet.load(), sequencesOf(params)) {
    if (params.initialState) setImageState(*params.initialState);
}

void StateImage::setImageState(const StyleKey& state) {
    // Checked before anything changes, so an unknown state leaves both the picture and imageState_
    // as they were. That holds for an unknown initial state too, which leaves imageState_ empty.
    if (!hasSequence(stateToSequenceKey(state))) return;
    setSequence(stateToSequenceKey(state));
    imageState_ = state;
}

Ref<StateImage> QVStyle::newStateImage(const StateImage::Params& params) {
    return make<StateImage>(params);
}

}  // namespace qv
