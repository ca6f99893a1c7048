#pragma once

#include <map>

#include "engine/base/Lifetime.hpp"
#include "qvlibrary/core/TimerControls.hpp"
#include "qvlibrary/services/social/FBRequest.hpp"

namespace qv {

struct FBPictureFile {
    std::string filename;
    Directory baseDirectory = Directory::temporary;

    bool operator==(const FBPictureFile&) const = default;
};

/// Which of a user's pictures is wanted: one of the network's named types, or a size.
struct FBPictureRequest {
    std::optional<std::string> type;
    std::optional<double> width;  ///< In content units, like the height.
    std::optional<double> height;
    std::map<std::string, std::string> others;
};

struct FBPictureParams {
    std::string userId = kFBMe;
    FBPictureRequest requestParams;
    bool invalidateCache = false;
    std::function<void(const std::optional<FBPictureFile>&)> callback;
};

struct FBUserPicture {
    Json user;
    std::optional<FBPictureFile> picture;
};

struct FBUserListParams {
    Json userList = Json::array();  ///< Records with an `id`.
    FBPictureRequest requestParams;
    std::function<void(const std::vector<FBUserPicture>&)> callback;
};

/// Finds profile pictures and downloads them into the temporary directory. Addresses and files are
/// remembered for the run; failures are not.
class FBPictures {
public:
    /// Reads a graph path and answers the `data` of the reply.
    using LookUp = std::function<void(const std::string& path, FBDataCallback answer)>;

    explicit FBPictures(LookUp lookUp) : lookUp_(std::move(lookUp)) {}

    void getPicture(FBPictureParams params);

    /// One user at a time, in the order of the list.
    void getUserListPictures(FBUserListParams params);

    /// Drops the addresses of "me", who may be someone else after the next login.
    void forgetMe();

private:
    struct ListJob;

    void download(const Json& data, const FBPictureParams& params);
    void fetchNext(const Ref<ListJob>& job);

    LookUp lookUp_;
    std::map<std::string, std::map<std::string, Json>> addresses_;  ///< By user, then by size.
    std::map<std::string, FBPictureFile> files_;                    ///< By address.
    int session_ = 0;
    TimerControls timers_;
    Lifetime lifetime_;
};

}  // namespace qv
