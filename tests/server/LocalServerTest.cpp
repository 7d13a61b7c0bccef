#include <httplib.h>

#include "base/Json.h"
#include "base/Strings.h"
#include "platform/ServerAddresses.h"
#include "support/DataTest.h"
#include "support/TestServer.h"

using namespace testing;

namespace {

const std::string logFolder = "/test/Dexhall/LogDownLoader/";

class Server : public DataTest {
protected:
    Server() {
        std::filesystem::create_directories(dataFolder / "site");
        std::filesystem::create_directories(dataFolder / "promotion");
        Start();
    }

    void Start() {
        server.emplace(ServerOptions{
            .site = dataFolder / "site", .promotion = dataFolder / "promotion", .logs = dataFolder / "logs"});
    }

    // Sends the path as it stands, dots and all.
    httplib::Result Get(const std::string& path, const httplib::Headers& headers = {}) {
        httplib::Client client(server->Origin());
        client.set_url_encode(false);
        return client.Get(path, headers);
    }

    Http::Reply Post(const Http::Form& form) {
        return Fetch(Http::FormPost(server->Origin() + logFolder + "receiver.php", form));
    }

    LogStore::Ids Upload(const std::string& log) {
        const Json reply = ParseJson(Post({{"sessionId", "../escape"}, {"log", log}}).body).value();
        return {reply.at("fileId1"), reply.at("fileId2")};
    }

    httplib::Result View(const LogStore::Ids& ids) {
        return Get(logFolder + "?fileId1=" + ids.first + "&fileId2=" + ids.second);
    }

    std::optional<TestServer> server;
};

TEST_F(Server, ShowsALogAsTextToWhoeverHasBothIdsEvenAfterARestart) {
    const auto ids = Upload("Hero: folds\n<script>&");
    const auto other = Upload("another");
    Start();
    EXPECT_THAT(View(ids)->body, HasSubstr("Hero: folds\n&lt;script&gt;&amp;"));
    EXPECT_EQ(View({ids.first, other.second})->status, 404);
    EXPECT_EQ(View({ids.first, ""})->status, 404);
    EXPECT_EQ(View({"../logs/" + ids.first, ids.second})->status, 404);
    EXPECT_THAT(FileNames(), ElementsAre("logs", "promotion", "site"));
}

TEST_F(Server, BoundsWhatItKeeps) {
    EXPECT_THAT(Post({{"sessionId", "1"}}).error, HasSubstr("status 400"));
    EXPECT_THAT(Post({{"sessionId", "1"}, {"log", std::string(LocalServer::maxUploadBytes, 'x')}}).error,
                HasSubstr("status 413"));
    const httplib::Headers packed = {{"Content-Encoding", "gzip"}};
    EXPECT_EQ(
        httplib::Client(server->Origin()).Post(logFolder + "receiver.php", packed, "", "text/plain")->status,
        411);

    WriteFile("logs/notes.txt", "not a log");
    const auto oldest = Upload("oldest");
    for (const auto& file : std::filesystem::directory_iterator(dataFolder / "logs")) {
        std::filesystem::last_write_time(file, file.last_write_time() - std::chrono::hours(1));
    }
    for (std::size_t i = 1; i < LogStore::maxLogs; ++i) Upload("later");
    EXPECT_EQ(View(oldest)->status, 200);
    EXPECT_EQ(View(Upload("newest"))->status, 200);
    EXPECT_EQ(View(oldest)->status, 404);
    EXPECT_EQ(ReadFile("logs/notes.txt"), "not a log");
}

TEST_F(Server, ServesTheSiteCompressedAndNothingOutsideIt) {
    const std::string program(100'000, 'w');
    WriteFile("site/index.html", "<p>game");
    WriteFile("site/game.wasm", program);
    WriteFile("secret", "secret");

    EXPECT_EQ(Get("/", {{"Accept-Encoding", "gzip, br"}})->body, "<p>game");
    const auto packed = Get("/game.wasm", {{"Accept-Encoding", "gzip"}});
    EXPECT_EQ(packed->body, program);
    EXPECT_EQ(packed->get_header_value("Content-Type"), "application/wasm");
    EXPECT_LT(ParseInt(packed->get_header_value("Content-Length")).value(), 1000);
    EXPECT_FALSE(Get("/index.html", {{"Range", "bytes=2-5000"}}));

    const std::string paths[] = {"/../secret", "/%2e%2e/secret", "/PopupAd/../secret",
                                 "/" + (dataFolder / "secret").string()};
    for (const std::string& path : paths) EXPECT_EQ(Get(path)->status, 404) << path;
}

TEST_F(Server, PromotesOnlyWhatItsFolderHolds) {
    WriteFile("promotion/api.php", R"({"Image":"new game.png"})");
    WriteFile("promotion/new game.png", "picture");
    const auto reply = Get("/PopupAd/api.php?app=Dexhall&viewCount=1");
    EXPECT_EQ(reply->body, R"({"Image":"new game.png"})");
    EXPECT_EQ(reply->get_header_value("Access-Control-Allow-Origin"), "*");
    EXPECT_EQ(Get("/PopupAd/new%20game.png")->body, "picture");

    server.emplace();
    EXPECT_EQ(Get("/PopupAd/api.php")->status, 204);
    EXPECT_EQ(Get("/")->status, 404);
}

TEST_F(Server, StoreAndSponsorPagesNameTheirSetting) {
    const ServerAddresses& addresses = ServerAddresses::current;
    EXPECT_THAT(Fetch({.url = addresses.androidStore}).body, HasSubstr("DEXHALL_ANDROID_STORE"));
    EXPECT_THAT(Fetch({.url = addresses.iosStore}).body, HasSubstr("DEXHALL_IOS_STORE"));
    EXPECT_THAT(Fetch({.url = addresses.sponsor}).body, HasSubstr("DEXHALL_SPONSOR"));
}

TEST_F(Server, APortInUseIsRefusedWithAMessage) {
    const int port = ParseInt(Split(server->Origin(), ':').back()).value();
    EXPECT_THAT([&] { LocalServer({.port = port}); }, ThrowsMessage<std::runtime_error>(HasSubstr("in use")));
}

}  // namespace
