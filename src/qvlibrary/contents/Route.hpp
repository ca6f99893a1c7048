#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/display/Construction.hpp"
#include "qvlibrary/core/QVRequire.hpp"

namespace qv {

class QVContent;
class QVContentStack;

/// What a push is to open: a content's module, with the parameters for it.
struct ContentConfig {
    std::optional<std::string> path;

    /// Gives null when the module does not load. That, or no builder, opens the default content.
    std::function<Ref<QVContent>(QVContentStack&)> build;
};

/// The parameters of a content that takes none.
struct NoParams {};

/// What the resolver holds under the path of a content.
template <class Params>
using ContentModule = std::function<Ref<QVContent>(QVContentStack&, const Params&)>;

/// The way to a content for those who do not know its class: its module path, and the type of its
/// parameters. The content is registered under it once, with `defineContent`.
///
///     inline constexpr Route<FadeParams> fadeToBlack{"Screens.ContentFade.ContentFadeToBlack"};
///     stack.pushContentAndStart(routes::fadeToBlack, {.fadeInTime = 300ms});
template <class Params = NoParams>
struct Route {
    std::string_view path;

    /// The route and its parameters as one value, which can be kept and pushed later.
    ContentConfig with(Params params) const {
        const auto build = [path = std::string(path),
                            params = std::move(params)](QVContentStack& stack) {
            const auto module = require<QVRequire>().load<ContentModule<Params>>(path);
            return module ? (*module)(stack, params) : nullptr;
        };
        return {std::string(path), build};
    }

    /// Wherever a configuration is wanted, a route stands for itself with default parameters.
    operator ContentConfig() const { return with({}); }

    bool operator==(const Route&) const = default;
};

/// Registers the content of a route. It is built as `Content(stack, params, extra...)`, or as
/// `Content(stack, extra...)` when the route has no parameters.
template <class Content, class Params, class... Extra>
void defineContent(const Route<Params>& route, Extra... extra) {
    const auto build = [extra...](QVContentStack& stack, const Params& params) -> Ref<QVContent> {
        if constexpr (std::is_same_v<Params, NoParams>) {
            return make<Content>(stack, extra...);
        } else {
            return make<Content>(stack, params, extra...);
        }
    };
    require<QVRequire>().defineValue<ContentModule<Params>>(std::string(route.path), build);
}

/// A content that is given by its class, and built as `Content(stack, args...)`. It has no path.
template <class Content, class... Args>
ContentConfig contentOf(Args... args) {
    return {.build = [args...](QVContentStack& stack) -> Ref<QVContent> {
        return make<Content>(stack, args...);
    }};
}

}  // namespace qv
