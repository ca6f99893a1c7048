#pragma once

#include "engine/display/Sprite.hpp"
#include "qvlibrary/style/ImageStyle.hpp"
#include "qvlibrary/style/StyleKey.hpp"

namespace qv {

/// Shows one frame for each state.
class StateImage : public Sprite {
public:
    struct Params {
        SpriteSheet sheet;
        std::map<StyleKey, std::string> states;  ///< The frame name of each.
        std::optional<StyleKey> initialState;    ///< Without one, any of the frames shows.
    };

    explicit StateImage(const Params& params);

    /// A state that the image does not have changes nothing.
    void setImageState(const StyleKey& state);
    const std::optional<StyleKey>& imageState() const { return imageState_; }

    /// The name of the sequence that shows a state.
    static const std::string& stateToSequenceKey(const StyleKey& state) { return state.text(); }

private:
    std::optional<StyleKey> imageState_;
};

inline namespace QVStyle {

Ref<StateImage> newStateImage(const StateImage::Params& params);

}  // namespace QVStyle
}  // namespace qv
