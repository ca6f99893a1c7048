#include <fstream>
#include <thread>

#include <httplib.h>
#include <openssl/x509.h>

#include "engine/net/Http.hpp"
#include "engine/time/Frames.hpp"
#include "support/EngineTest.hpp"
#include "support/Serving.hpp"

namespace engine {
namespace {

using support::Serving;
using testing::ElementsAre;
using testing::HasSubstr;

HttpResponse fetch(HttpRequest request) {
    std::optional<HttpResponse> answer;
    require<Http>().send(std::move(request), [&](const HttpResponse& given) { answer = given; });
    EXPECT_FALSE(answer);
    while (!answer) {
        std::this_thread::sleep_for(1ms);
        require<Frames>().step();
    }
    return *answer;
}

class HttpTest : public support::EngineTest {
protected:
    HttpTest() {
        const auto echo = [](const httplib::Request& request, httplib::Response& response) {
            response.body = request.method + request.get_header_value("X-Note") + request.body;
        };
        server.Get("/echo", echo).Post("/echo", echo).Put("/echo", echo);
        server.Get("/moved", [](const auto&, auto& response) { response.set_redirect("/echo"); });
        server.Get("/slow", [](const auto&, auto&) { std::this_thread::sleep_for(300ms); });
        serving.emplace(server);
    }

    httplib::Server server;
    std::optional<Serving> serving;
};

TEST_F(HttpTest, SendsMethodHeadersAndBody) {
    const std::string body("a\0b", 3);
    for (const auto method : {HttpMethod::post, HttpMethod::put}) {
        const auto response = fetch({serving->url("/echo"), method, {{"X-Note", "-"}}, body});
        EXPECT_EQ(response.text, std::string(toText(method)) + "-" + body);
    }
    EXPECT_EQ(fetch({serving->url("/moved")}).text, "GET");
    EXPECT_THAT(takeCalls(), ElementsAre("http.POST", "http.PUT", "http.GET"));
}

TEST_F(HttpTest, AStatusIsAnAnswerAndNoAnswerIsAnError) {
    const auto missing = fetch({serving->url("/missing")});
    EXPECT_FALSE(missing.isError);
    EXPECT_EQ(missing.status, 404);

    EXPECT_TRUE(fetch({.url = serving->url("/slow"), .timeout = 30ms}).isError);
    EXPECT_TRUE(fetch({"http://127.0.0.1:1/"}).isError);
    EXPECT_TRUE(fetch({"file://localhost/etc/hostname"}).isError);
    EXPECT_TRUE(fetch({.url = serving->url("/echo"), .headers = {{"A", "b\r\nC: d"}}}).isError);
}

TEST_F(HttpTest, OnlyASuccessfulDownloadReplacesTheFile) {
    EXPECT_TRUE(fetch({.url = serving->url("/echo"), .saveTo = {{"page"}}}).ok());
    EXPECT_FALSE(fetch({.url = serving->url("/missing"), .saveTo = {{"page"}}}).ok());
    EXPECT_EQ(require<Files>().read("page", Directory::documents), "GET");
    EXPECT_TRUE(fetch({.url = serving->url("/echo"), .saveTo = {{"../page"}}}).isError);
}

TEST_F(HttpTest, ADroppedHandleCancelsAndMayOutliveTheClient) {
    const auto unwanted = [](const HttpResponse&) { ADD_FAILURE(); };
    require<Http>().request({serving->url("/echo")}, unwanted).disconnect();
    require<Http>().request({"https://pages.trimtide.invalid/"}, unwanted).disconnect();
    fetch({serving->url("/echo")});
    EXPECT_EQ(require<Http>().pending(), 0);

    const Connection late = require<Http>().request({serving->url("/slow")}, unwanted);
    relaunch();
}

TEST_F(HttpTest, RefusesACertificateThatNobodyVouchesFor) {
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    httplib::SSLServer impostor(certificate.get(), key.get());
    const Serving secure(impostor);

    const auto response = fetch({secure.url("/", "https")});
    EXPECT_TRUE(response.isError);
    EXPECT_THAT(response.text, HasSubstr("certificate"));
}

TEST(LocalWeb, ReservedHostsAreAnsweredFromTheResources) {
    const support::TemporaryFolder folder;
    create_directories(folder.path() / "web/pages/terms");
    std::ofstream(folder.path() / "web/pages/terms/index.html") << "Terms";
    std::ofstream(folder.path() / "secret") << "Secret";
    Runtime runtime;
    runtime.provide<Files>(folder.path(), folder.path());

    EXPECT_EQ(fetch({"https://pages.trimtide.invalid/terms/index.html?app=1"}).text, "Terms");
    EXPECT_EQ(require<Frames>().count(), 1);
    EXPECT_EQ(fetch({"https://pages.trimtide.invalid/terms", HttpMethod::post}).text, "Terms");
    for (const std::string path : {"/none", "/", "/../../secret", "/%2E%2E/%2E%2E/secret"}) {
        EXPECT_EQ(fetch({"https://pages.trimtide.invalid" + path}).status, 404) << path;
    }
    EXPECT_TRUE(fetch({"https://other.invalid/"}).isError);
    EXPECT_TRUE(fetch({"/no/host"}).isError);
}

}  // namespace
}  // namespace engine
