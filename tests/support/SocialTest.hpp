#pragma once

#include <fmt/ranges.h>

#include "engine/base/Journal.hpp"
#include "engine/native/SocialPlugins.hpp"
#include "qvlibrary/services/social/FBEventNames.hpp"
#include "support/AnalyticsLog.hpp"
#include "support/FakeNative.hpp"
#include "support/LibraryTest.hpp"

namespace support {

/// Both generations of the social network's library, which answer only when the test says so.
class FakeSocial : public engine::SocialPlugin, public engine::OldSocialPlugin {
public:
    using Event = engine::FBResponseEvent;

    std::optional<engine::FBAccessToken> getCurrentAccessToken() override { return token; }
    void setFBConnectListener(engine::FBCallback listener) override { send = std::move(listener); }

    void login(const engine::FBPermissions& permissions) override {
        calls_.push_back(fmt::format("login {}", fmt::join(permissions, ",")));
    }

    void login(const std::string&, engine::FBCallback listener,
               const engine::FBPermissions& permissions) override {
        send = std::move(listener);
        login(permissions);
    }

    void logout() override { calls_.emplace_back("logout"); }

    void request(const std::string& path, std::optional<engine::HttpMethod> method,
                 const engine::Json& given) override {
        calls_.push_back(method ? fmt::format("{} {}", toText(*method), path) : path);
        params = given;
    }

    void showDialog(const std::string& action, const engine::Json& given) override {
        calls_.push_back("dialog " + action);
        params = given;
    }

    void grant(engine::FBPermissions permissions) {
        token = {.token = "T0KEN", .grantedPermissions = std::move(permissions)};
        send({.type = Event::Type::session, .phase = Event::Phase::login, .token = "T0KEN"});
    }

    void endSession(Event::Phase phase = Event::Phase::logout) {
        token.reset();
        send(Event::session(phase));
    }

    void reply(const std::string& text) { send({.type = Event::Type::request, .response = text}); }
    void refuse() { send({.type = Event::Type::request, .isError = true, .response = "no"}); }
    void closeDialog(const std::string& text) {
        send({.type = Event::Type::dialog, .response = text});
    }

    /// The calls since the last time, as in "login a,b", "GET me" or "dialog feed".
    std::vector<std::string> takeCalls() { return std::exchange(calls_, {}); }

    std::optional<engine::FBAccessToken> token;
    engine::Json params;  ///< Of the last request or dialog.
    engine::FBCallback send;

private:
    std::vector<std::string> calls_;
};

/// A library test over `FakeSocial`, which writes down what callbacks are told.
class SocialTest : public LibraryTest {
protected:
    void onLaunch() override {
        LibraryTest::onLaunch();
        native = &engine::require<FakeNative>();
        log = &engine::require<AnalyticsLog>();
        network = std::make_shared<FakeSocial>();
        auto& plugins = engine::require<engine::Plugins>();
        plugins.add(engine::SocialPlugin::kName, engine::Ref<engine::SocialPlugin>(network));
        plugins.add(engine::OldSocialPlugin::kName, engine::Ref<engine::OldSocialPlugin>(network));
    }

    /// Writes down "name response", or "name failed".
    engine::FBCallback event(std::string name) {
        return [this, name](const engine::FBResponseEvent& given) {
            answers_.push_back(name + " " + (given.isError ? "failed" : qv::responseText(given)));
        };
    }

    /// Writes down "name JSON", or "name failed".
    auto data(std::string name) {
        return [this, name](const std::optional<engine::Json>& given) {
            answers_.push_back(name + " " + (given ? engine::toJsonText(*given) : "failed"));
        };
    }

    std::vector<std::string> takeAnswers() { return std::exchange(answers_, {}); }

    /// The addresses asked for since the last call.
    static std::vector<std::string> takeUrls() {
        std::vector<std::string> urls;
        for (const auto& entry : engine::require<engine::Journal>().take()) {
            if (entry.service == "http") urls.push_back(entry.args.at("url"));
        }
        return urls;
    }

    /// The text of a page of a list, with a link to the next one if a path is given.
    static std::string page(std::string_view entries, std::string_view next = "") {
        const std::string paging =
            fmt::format(R"(,"paging":{{"next":"https://graph.trimtide.invalid/{}"}})", next);
        return fmt::format(R"({{"data":[{}]{}}})", entries, next.empty() ? "" : paging);
    }

    engine::Ref<FakeSocial> network;
    FakeNative* native = nullptr;
    AnalyticsLog* log = nullptr;

private:
    std::vector<std::string> answers_;
};

}  // namespace support
