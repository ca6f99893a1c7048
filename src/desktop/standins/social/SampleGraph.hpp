#pragma once

#include "desktop/Prelude.hpp"
#include "engine/native/SocialPlugins.hpp"

namespace desktop {

/// The one account of the pretend social network, and what the graph API would tell of it. Its
/// session and its score are kept in a file among the caches.
class SampleGraph {
public:
    static constexpr const char* kPlayerName = "Sunny Sample";

    /// The two libraries list granted permissions differently.
    enum class Generation { current, older };

    explicit SampleGraph(Generation generation) : generation_(generation) {}

    /// Nothing while the player is logged out.
    std::optional<FBPermissions> grantedPermissions() const;

    void login(const FBPermissions& permissions) const;
    void logout() const;

    /// Nothing for what the network does not have.
    std::optional<Json> read(const std::string& path) const;
    std::optional<Json> post(const std::string& path, const Json& params) const;

private:
    Json permissionList() const;

    Generation generation_;
};

}  // namespace desktop
