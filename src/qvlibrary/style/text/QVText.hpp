#pragma once

#include "qvlibrary/style/text/ShadowText.hpp"
#include "qvlibrary/style/text/UpdatableText.hpp"

/// The text objects, made from fonts and sizes in place of styles.
namespace qv::QVText {

/// What an updatable text shows at first, in place of its parameters' text.
struct Number {
    double value = 0;
    std::string stringFormat = "%d";
};

inline Ref<TextObject> newText(const TextObject::Params& params) {
    return makeText(params);
}

inline Ref<TextObject> newAutoAlignText(const TextObject::Params& params) {
    return newText(params);
}

inline Ref<ShadowText> newShadowText(const TextObject::Params& params,
                                     const ShadowText::Shadow& shadow) {
    return make<ShadowText>(params, shadow);
}

inline Ref<UpdatableText> newUpdatableText(const TextObject::Params& params,
                                           const Number& number = {}) {
    return make<UpdatableText>(newAutoAlignText(params), number.value, number.stringFormat);
}

inline Ref<UpdatableText> newUpdatableShadowText(const TextObject::Params& params,
                                                 const ShadowText::Shadow& shadow,
                                                 const Number& number = {}) {
    return make<UpdatableText>(newShadowText(params, shadow), number.value, number.stringFormat);
}

}  // namespace qv::QVText
