#pragma once

#include <optional>
#include <string>

#include "engine/base/Journal.hpp"
#include "engine/base/Runtime.hpp"

namespace desktop {

/// The base of a stand-in that notes its calls in the journal.
template <class Interface>
class Noting : public Interface {
public:
    explicit Noting(std::string service) : service_(std::move(service)) {}

protected:
    void note(std::string call, engine::Json args = engine::Json::object()) const {
        engine::require<engine::Journal>().note(service_, std::move(call), std::move(args));
    }

private:
    std::string service_;
};

// Keeps a field present when its value is absent: nullopt gives null, and 5 gives 5.
template <class Value>
engine::Json orNull(const std::optional<Value>& value) {
    return value ? engine::Json(*value) : engine::Json();
}

inline engine::Json purchaseArgs(const std::string& productId, double price,
                                 const std::string& currencyCode) {
    return {{"productId", productId}, {"price", price}, {"currencyCode", currencyCode}};
}

}  // namespace desktop
