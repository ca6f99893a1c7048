#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qv::QVTwitter {

struct Tweet {
    std::optional<std::string> message;
    std::optional<std::string> url;
    std::vector<std::string> hashtags;
};

struct Answer {
    bool isError = false;
    bool traceable = false;  ///< The answer tells what the player did.
};

/// Opens the social sheet on iOS. Elsewhere it opens the compose page, and answers at once.
void tweet(const Tweet& requestParams, std::function<void(Answer)> callback = {});

bool canTraceTweet();

}  // namespace qv::QVTwitter
