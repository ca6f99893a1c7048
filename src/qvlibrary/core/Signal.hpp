#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace qv {

/// The crumbs of a signal. A listener on a path hears every signal whose path begins with it.
using SignalPath = std::vector<std::string>;

/// The name of something that is announced on a bus, with the types of what comes along.
template <class Result, class... Args>
class BasicSignal {
public:
    explicit BasicSignal(std::initializer_list<const char*> crumbs)
        : path_(crumbs.begin(), crumbs.end()) {}
    explicit BasicSignal(std::string crumb) : path_{std::move(crumb)} {}
    explicit BasicSignal(int crumb) : path_{std::to_string(crumb)} {}
    explicit BasicSignal(SignalPath path) : path_(std::move(path)) {}

    const SignalPath& path() const { return path_; }

    /// One member of this signal's family, such as `kCreditsChanged / creditName`.
    BasicSignal operator/(std::string crumb) const {
        BasicSignal longer = *this;
        longer.path_.push_back(std::move(crumb));
        return longer;
    }

    BasicSignal operator/(int crumb) const { return *this / std::to_string(crumb); }

private:
    SignalPath path_;
};

/// Declared once, in a header of the lowest folder that uses it:
///
///     inline const Signal<Seconds> kDeadlineUpdate{"kDeadlineUpdate"};
///     inline const Signal<CreditChange> kCreditsChanged{"QVCredits", "creditsChanged"};
template <class... Args>
using Signal = BasicSignal<void, Args...>;

/// A signal whose listeners may answer; posting it gives their answers.
template <class Answer, class... Args>
using Query = BasicSignal<Answer, Args...>;

}  // namespace qv
