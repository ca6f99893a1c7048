/*
 * Turns easing names into curves and chooses the curves that tweens run. A curve pairs a shape
 * function with a form, so these functions swap one half or the other and compute no eased values
 * themselves. The two local shapes replace library ones in the `inOut` form only.
 */
#include "qvlibrary/motion/Equations.hpp"

#include <cmath>
#include <numbers>
#include <utility>

namespace qv {
namespace {

using easing::Curve;
using Form = Curve::Form;
namespace shapes = easing::shapes;

constexpr std::pair<std::string_view, Form> kForms[]{
    {"in", Form::in},
    {"out", Form::out},
    {"inOut", Form::inOut},
};

constexpr std::pair<std::string_view, double (*)(double)> kFamilies[]{
    {"Quad", shapes::quad},     {"Cubic", shapes::cubic},     {"Quart", shapes::quart},
    {"Quint", shapes::quint},   {"Expo", shapes::expo},       {"Sine", shapes::sine},
    {"Circ", shapes::circ},     {"Elastic", shapes::elastic}, {"Back", shapes::back},
    {"Bounce", shapes::bounce},
};

double deepBack(double progress) {
    constexpr double kOvershoot = 1.70158 * 1.525;
    return progress * progress * ((kOvershoot + 1) * progress - kOvershoot);
}

double slowElastic(double progress) {
    constexpr double kPeriod = 0.3 * 1.5;
    return shapes::expo(progress) * std::cos((progress - 1) * 2 * std::numbers::pi / kPeriod);
}

}  // namespace

Curve easingNamed(std::string_view name) {
    for (const auto& [prefix, form] : kForms) {
        if (!name.starts_with(prefix)) continue;
        // For "inOutQuad" the prefix "in" fits first, but the rest, "OutQuad", is no family, so
        // the search goes on to "inOut" and finds "Quad".
        for (const auto& [family, shape] : kFamilies) {
            if (name.substr(prefix.size()) == family) return {shape, form};
        }
    }
    return easing::linear;
}

Curve bounceCounterpart(Curve curve) {
    if (curve.form == Form::in) return {curve.shape, Form::out};
    if (curve.form == Form::out) return {curve.shape, Form::in};
    return curve;
}

Curve equationOf(Curve curve) {
    if (curve.form != Form::inOut) return curve;
    // Shapes are compared as function pointers. The replacements match neither test, so a second
    // pass changes nothing.
    if (curve.shape == shapes::back) return {deepBack, Form::inOut};
    if (curve.shape == shapes::elastic) return {slowElastic, Form::inOut};
    return curve;
}

}  // namespace qv
