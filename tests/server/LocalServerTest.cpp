/*
 * Runs the local server inside the test program and checks the logs, the site, the promotion
 * folder and the limits on what clients may take up. The fixture starts it on folders below
 * dataFolder, and Start replaces it on the same folders, which shows what lasts through a restart.
 * Ordinary requests use httplib or the app's own Fetch. RawClient writes to a socket directly
 * where half-sent requests, unread replies, timing or the sender's address matter.
 */
#include <fmt/core.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "base/Json.h"
#include "base/Strings.h"
#include "platform/ServerAddresses.h"
#include "support/DataTest.h"
#include "support/TestServer.h"

using namespace testing;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Perms = std::filesystem::perms;

// The heap in use, as the sanitizer counts it; GCC has no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

namespace {

const std::string logFolder = "/test/Dexhall/LogDownLoader/";
constexpr auto requestTime = HttpListener::requestTime;

// Speaks to the server byte by byte, as a slow or hostile client would. Another device is another address
// of the loopback network, as 127.0.0.2.
class RawClient {
public:
    // Binding before connecting fixes the address that the server sees as the sender; the source
    // port stays 0, so the system picks one. This relies on the whole loopback network being
    // usable without setup, as on Linux.
    explicit RawClient(const std::string& origin, std::uint32_t device = INADDR_LOOPBACK)
        : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        const auto port = static_cast<std::uint16_t>(ParseInt(Split(origin, ':').back()).value());
        const sockaddr_in source{.sin_family = AF_INET, .sin_addr = {htonl(device)}};
        EXPECT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&source), sizeof source), 0);
        const sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        // Without a limit, a send to a server that has stopped reading would block forever once
        // the buffers are full.
        const timeval sendPatience{.tv_sec = 1};
        setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &sendPatience, sizeof sendPatience);
        EXPECT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    // The object owns its socket, and a copy would close it a second time.
    RawClient(const RawClient&) = delete;
    ~RawClient() { close(socket); }

    // False when the bytes could not all be sent within a second.
    bool Send(std::string_view bytes) {
        while (!bytes.empty()) {
            // MSG_NOSIGNAL turns a send on a closed connection into an error. Otherwise SIGPIPE
            // would end the whole test program.
            const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return false;
            // A send may take only part of the bytes, so the loop goes on with the rest.
            bytes.remove_prefix(sent);
        }
        return true;
    }

    // Takes in what has come, and tells whether the server has ended the connection.
    bool IsEnded() {
        char bytes[4096];
        while (true) {
            const ssize_t got = recv(socket, bytes, sizeof bytes, MSG_DONTWAIT);
            // Zero bytes mean an orderly end. An error also counts as an end, for instance a
            // reset, except for the two codes that only say that nothing is waiting at the moment.
            if (got <= 0) return got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
            received.append(bytes, got);
        }
    }

    bool AwaitEnd(Clock::duration patience) {
        return Await(patience, [&] { return IsEnded(); });
    }

    bool AwaitReceived(std::string_view text, Clock::duration patience) {
        // The wait also stops when the connection ends, so the text is looked for once more;
        // without that, an early end would pass as a success.
        return Await(patience, [&] { return IsEnded() || received.find(text) != std::string::npos; }) &&
               received.find(text) != std::string::npos;
    }

    // Waits until the server has begun to answer, and takes in nothing, as a client that reads no reply.
    bool AwaitAnswer(Clock::duration patience) {
        return Await(patience, [&] {
            pollfd readable{.fd = socket, .events = POLLIN};
            // Asks without waiting and leaves the bytes in the socket. A connection closed by the
            // server is readable as well, so this tells that something happened, not that a good
            // reply came.
            return poll(&readable, 1, 0) == 1;
        });
    }

    std::string received;

private:
    // Tries the condition at least once, then waits in slices of up to 50 ms. Arriving bytes end a
    // slice early, so a reply is noticed soon, and a condition that depends on time alone is still
    // looked at regularly.
    bool Await(Clock::duration patience, const std::function<bool()>& isDone) const {
        const auto giveUp = Clock::now() + patience;
        while (!isDone()) {
            if (Clock::now() > giveUp) return false;
            pollfd readable{.fd = socket, .events = POLLIN};
            poll(&readable, 1, 50);
        }
        return true;
    }

    const int socket;
};

// The loopback address of one of many other devices.
std::uint32_t AnotherDevice(int device) {
    // Starting 0x100 above the usual loopback address keeps these devices apart from it and from
    // the next one, which AnotherDeviceIsServed uses. The limits for each address then count them
    // separately.
    constexpr std::uint32_t firstDevice = INADDR_LOOPBACK + 0x100;
    return firstDevice + device;
}

std::string Repeat(const std::string& text, int count) {
    std::string repeated;
    for (int i = 0; i < count; ++i) repeated += text;
    return repeated;
}

class Server : public DataTest {
protected:
    Server() {
        std::filesystem::create_directories(dataFolder / "site");
        std::filesystem::create_directories(dataFolder / "promotion");
        Start();
    }

    void Start() {
        // Emplacing destroys the running server before the new one is made, so the two never share
        // the folders, and only what is on disk carries over.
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
        // The session id looks like a path on purpose: it must not decide where a log is stored,
        // which the list of files in the first test confirms.
        const Json reply = ParseJson(Post({{"sessionId", "../escape"}, {"log", log}}).body).value();
        return {reply.at("fileId1"), reply.at("fileId2")};
    }

    httplib::Result View(const LogStore::Ids& ids) {
        return Get(logFolder + "?fileId1=" + ids.first + "&fileId2=" + ids.second);
    }

    // Another device asks for the game's page, and has it within a second.
    bool AnotherDeviceIsServed() {
        // The calling test must have written site/index.html with "<p>game" before, or this
        // reports a failure whatever the server does.
        RawClient other(server->Origin(), INADDR_LOOPBACK + 1);
        other.Send("GET /index.html HTTP/1.1\r\nHost: localhost\r\n\r\n");
        return other.AwaitReceived("<p>game", 1s);
    }

    std::optional<TestServer> server;
};

TEST_F(Server, ShowsALogAsTextToWhoeverHasBothIdsEvenAfterARestart) {
    const auto ids = Upload("Hero: folds\n<script>&");
    const auto other = Upload("another");
    // From here on the logs can only come from disk, since the server that took them is gone.
    Start();
    EXPECT_THAT(View(ids)->body, HasSubstr("Hero: folds\n&lt;script&gt;&amp;"));
    // Both ids must belong to the same log. One id from each of two existing logs finds as little
    // as an empty id or one with a path in it.
    EXPECT_EQ(View({ids.first, other.second})->status, 404);
    EXPECT_EQ(View({ids.first, ""})->status, 404);
    EXPECT_EQ(View({"../logs/" + ids.first, ids.second})->status, 404);
    EXPECT_THAT(FileNames(), ElementsAre("logs", "promotion", "site"));
    for (const auto& file : std::filesystem::directory_iterator(dataFolder / "logs")) {
        // Log files are for the owner alone, with no rights for the group or others.
        EXPECT_EQ(file.status().permissions(), Perms::owner_read | Perms::owner_write) << file.path();
    }
}

// A log never changes once uploaded, so its page is measured at the first view only, and not again at each
// view, HEAD or GET: a log rewritten behind the server's back shows that.
TEST_F(Server, MeasuresALogForItsPageOnlyOnce) {
    const std::string log = "<&>";
    const auto ids = Upload(log);
    const std::string path = logFolder + "?fileId1=" + ids.first + "&fileId2=" + ids.second;
    httplib::Client client(server->Origin());
    const auto first = client.Head(path);
    ASSERT_TRUE(first);
    const std::string length = first->get_header_value("Content-Length");
    EXPECT_EQ(View(ids)->body.size(), ParseInt(length));

    for (const auto& file : std::filesystem::directory_iterator(dataFolder / "logs")) {
        // The length stays at three bytes but nothing needs escaping any more: "<&>" takes 13
        // bytes in the page, as &lt;&amp;&gt;, and "xxx" takes 3. A second measurement would
        // therefore change Content-Length.
        std::ofstream(file.path(), std::ios::binary) << std::string(log.size(), 'x');
    }
    for (int view = 0; view < 2; ++view) {
        const auto again = client.Head(path);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->get_header_value("Content-Length"), length) << view;
    }
    // A new server has no remembered length and measures the log as it now stands, so its page is
    // whole.
    Start();
    EXPECT_THAT(View(ids)->body, HasSubstr(">xxx</pre>"));
}

// Escaped, each of millions of marks grows to several bytes: the page is made while it is sent, so clients
// that read nothing of it hold neither its memory nor the server, which ends at once.
TEST_F(Server, ShowsAHugeLogOfMarkupWhileOthersAreServed) {
    // Percent-encoded, a mark takes three bytes in a form, so these marks come to about a third of
    // the largest upload, with a kilobyte set aside for the rest of the form.
    constexpr std::size_t markCount = (LocalServer::maxUploadBytes - (1 << 10)) / 9;
    WriteFile("site/index.html", "<p>game");
    const auto ids = Upload(Repeat("<&>", markCount / 3));
    const auto page = View(ids);
    ASSERT_TRUE(page);
    // The length is announced before the page is made, so it must match to the byte what is then
    // produced.
    EXPECT_EQ(ParseInt(page->get_header_value("Content-Length")), page->body.size());
    EXPECT_THAT(page->body, HasSubstr("\">&lt;&amp;&gt;&lt;"));
    EXPECT_THAT(page->body, EndsWith("&lt;&amp;&gt;</pre>\n"));
    EXPECT_THAT(View(Upload(""))->body, EndsWith("pre-wrap\"></pre>\n"));

    std::vector<std::unique_ptr<RawClient>> readers;
    for (int i = 0; i < 4; ++i) {
        readers.push_back(std::make_unique<RawClient>(server->Origin(), AnotherDevice(i)));
        readers.back()->Send(fmt::format("GET {}?fileId1={}&fileId2={} HTTP/1.1\r\nHost: localhost\r\n\r\n",
                                         logFolder, ids.first, ids.second));
    }
    // All four replies have begun and none is read, so the server is held in the middle of sending
    // each of them.
    for (const auto& reader : readers) EXPECT_TRUE(reader->AwaitAnswer(5s));
    EXPECT_TRUE(AnotherDeviceIsServed());
    // This must return although four replies are unfinished. A server that waited for its readers
    // would hang the test here.
    server.reset();
}

// Many clients that ask for large replies and read nothing share the bytes of a file, and are sent the rest
// of a log only as they read it.
TEST_F(Server, HoldsNoCopyOfAReplyForEachClient) {
    constexpr int clientCount = 100;
    constexpr std::size_t replyBytes = 4 << 20;
    // One copy for each client would take 100 × 4 MiB = 400 MiB. The bound of 32 MiB leaves room
    // for connection buffers and a few shared copies, but for nothing near that.
    constexpr std::size_t heldBytes = 32 << 20;
    WriteFile("site/index.html", "<p>game");
    WriteFile("site/game.wasm", std::string(replyBytes, 'w'));
    const auto ids = Upload(std::string(replyBytes, 'x'));
    const std::string asked[] = {
        fmt::format("GET {}?fileId1={}&fileId2={} HTTP/1.1\r\nHost: localhost\r\n\r\n", logFolder, ids.first,
                    ids.second),
        "GET /game.wasm HTTP/1.1\r\nHost: localhost\r\n\r\n",
        "GET /game.wasm HTTP/1.1\r\nHost: localhost\r\nAccept-Encoding: gzip\r\n\r\n",
    };
    for (const std::string& request : asked) {
        // Measured anew for each kind of reply, so that what an earlier round left in memory is
        // not counted again.
        const std::size_t heldBefore = __sanitizer_get_current_allocated_bytes();
        std::vector<std::unique_ptr<RawClient>> clients;
        for (int i = 0; i < clientCount; ++i) {
            // Each client needs an address of its own, because one address is given only a few
            // connections.
            clients.push_back(std::make_unique<RawClient>(server->Origin(), AnotherDevice(i)));
            clients.back()->Send(request);
        }
        // The heap is compared only after every reply has begun; before that, some of the memory
        // might not have been taken yet.
        for (const auto& client : clients) ASSERT_TRUE(client->AwaitAnswer(5s)) << request;
        EXPECT_LT(__sanitizer_get_current_allocated_bytes(), heldBefore + heldBytes) << request;
        EXPECT_TRUE(AnotherDeviceIsServed()) << request;
    }
}

TEST_F(Server, BoundsWhatItKeeps) {
    EXPECT_THAT(Post({{"sessionId", "1"}}).error, HasSubstr("status 400"));
    // The log alone is as long as the whole upload may be, so the form around it goes over the
    // limit.
    EXPECT_THAT(Post({{"sessionId", "1"}, {"log", std::string(LocalServer::maxUploadBytes, 'x')}}).error,
                HasSubstr("status 413"));
    const httplib::Headers packed = {{"Content-Encoding", "gzip"}};
    EXPECT_EQ(
        httplib::Client(server->Origin()).Post(logFolder + "receiver.php", packed, "", "text/plain")->status,
        411);

    // A file that is no log must neither count towards the limit nor be removed to make room.
    WriteFile("logs/notes.txt", "not a log");
    const auto oldest = Upload("oldest");
    for (const auto& file : std::filesystem::directory_iterator(dataFolder / "logs")) {
        // An hour's difference makes the order certain even where file times are coarse. The notes
        // are moved back as well, so they would be among the first to go if they counted.
        std::filesystem::last_write_time(file, file.last_write_time() - std::chrono::hours(1));
    }
    // Counting from 1 makes room for the oldest: together there are exactly maxLogs logs and all
    // are kept. The next upload pushes the oldest out, even though it has just been viewed.
    for (std::size_t i = 1; i < LogStore::maxLogs; ++i) Upload("later");
    EXPECT_EQ(View(oldest)->status, 200);
    EXPECT_EQ(View(Upload("newest"))->status, 200);
    EXPECT_EQ(View(oldest)->status, 404);
    EXPECT_EQ(ReadFile("logs/notes.txt"), "not a log");
}

TEST_F(Server, RefusesFormsOfManyFieldsOrWithoutNames) {
    WriteFile("site/index.html", "<p>game");
    Http::Form form = {{"sessionId", "1"}, {"log", "a log"}};
    // Fills the form up to exactly the number of fields allowed, which must pass, so that the
    // single field added afterwards is what gets it refused.
    for (std::size_t field = form.size(); field < HttpListener::maxFormFields; ++field) {
        form.emplace_back(fmt::format("a{}", field), "");
    }
    EXPECT_FALSE(Post(form).Failed());
    form.emplace_back("onceTooMany", "");
    EXPECT_THAT(Post(form).error, HasSubstr("status 400"));
    // Thousands of fields without values fill half of the largest upload. The size is allowed, so
    // the refusal has to come from the number of fields.
    std::string empties;
    for (int field = 0; empties.size() < LocalServer::maxUploadBytes / 2; ++field)
        empties += fmt::format("a{}=&", field);
    const auto emptyFields = httplib::Client(server->Origin())
                                 .Post(logFolder + "receiver.php", "sessionId=1&log=a&" + empties,
                                       "application/x-www-form-urlencoded");
    ASSERT_TRUE(emptyFields);
    EXPECT_EQ(emptyFields->status, 400);
    // The part has a Content-Disposition but no name in it, so there is no field to put it in. It
    // must be answered with 400 like any other bad form.
    const auto namelessPart = httplib::Client(server->Origin())
                                  .Post(logFolder + "receiver.php",
                                        "--XX\r\nContent-Disposition: form-data\r\n\r\nhello\r\n--XX--\r\n",
                                        "multipart/form-data; boundary=XX");
    ASSERT_TRUE(namelessPart) << "the server is still there";
    EXPECT_EQ(namelessPart->status, 400);
}

// Uploads of the largest size that send nothing fill what the server reads at once only when they come from
// two devices: one device holds one of them at a time, and meanwhile the uploads of others are taken.
TEST_F(Server, HoldsAFewLargeUploadsAtOnceAndOnlyOneFromEachAddress) {
    constexpr int smallUploadCount = 20;
    WriteFile("site/index.html", "<p>game");
    // The server answers "100 Continue" once it has taken the upload on, and refuses it with 503.
    const std::string largeUpload = fmt::format(
        "POST {}receiver.php HTTP/1.1\r\nHost: localhost\r\nExpect: 100-continue\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n",
        logFolder, LocalServer::maxUploadBytes);
    const auto smallUpload = [&] { return Post({{"sessionId", "1"}, {"log", "small"}}); };
    // Answers are in the order of the devices. In the second case device 0 gets one upload in and
    // is refused a second, device 1 takes the remaining room, and device 2 is refused although it
    // holds nothing. In the first case room is left, so small uploads pass.
    const struct {
        std::vector<std::uint32_t> devices;
        std::vector<std::string> answers;
        bool isFull;
    } cases[] = {
        {{AnotherDevice(0), AnotherDevice(0)}, {" 100 ", " 503 "}, false},
        {{AnotherDevice(0), AnotherDevice(0), AnotherDevice(1), AnotherDevice(2)},
         {" 100 ", " 503 ", " 100 ", " 503 "},
         true},
    };
    for (const auto& [devices, answers, isFull] : cases) {
        std::vector<std::unique_ptr<RawClient>> uploaders;
        for (std::size_t i = 0; i < devices.size(); ++i) {
            uploaders.push_back(std::make_unique<RawClient>(server->Origin(), devices[i]));
            uploaders.back()->Send(largeUpload);
            // Each answer is awaited before the next upload begins, since the order of arrival
            // decides which of them is refused.
            EXPECT_TRUE(uploaders.back()->AwaitReceived(answers[i], 1s)) << i << uploaders.back()->received;
        }
        for (int i = 0; i < smallUploadCount; ++i) {
            const auto reply = smallUpload();
            if (isFull) {
                // With the room used up, even a small upload from an uninvolved address is turned
                // away, while pages are still served.
                EXPECT_THAT(reply.error, HasSubstr("status 503"));
            } else {
                EXPECT_FALSE(reply.Failed()) << reply.error;
            }
        }
        EXPECT_TRUE(AnotherDeviceIsServed());
        uploaders.clear();
        // Closing the connections must give the room back. The server notices that in its own
        // time, so small uploads are tried for up to two seconds.
        const auto giveUp = Clock::now() + 2s;
        while (smallUpload().Failed() && Clock::now() < giveUp) std::this_thread::sleep_for(50ms);
        EXPECT_FALSE(smallUpload().Failed());
    }
}

TEST_F(Server, RefusesMethodsThatItDoesNotServe) {
    httplib::Client client(server->Origin());
    const httplib::Result replies[] = {client.Put("/", "", "text/plain"), client.Delete("/"),
                                       client.Options("/"),
                                       client.Patch(logFolder + "receiver.php", "", "text/plain")};
    for (const auto& reply : replies) {
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 405);
        // A 405 reply has to name the methods that are allowed.
        EXPECT_EQ(reply->get_header_value("Allow"), "GET, HEAD, POST");
    }
}

// One device that opens ever more connections holds only a few, so that another finds room. A new one takes
// the place of the one of the same device that has waited longest for a request, as browsers that keep their
// connections open would have it, and is refused only while all of them are busy.
TEST_F(Server, GivesEachAddressOnlyAFewConnections) {
    constexpr int connectionCount = 100;
    constexpr auto settle = 200ms;
    const std::string visit = "GET /index.html HTTP/1.1\r\nHost: localhost\r\n\r\n";
    // The blank line that ends the headers is missing, so the server has begun a request that
    // never completes, and the connection counts as busy.
    const std::string busy = "GET /index.html HTTP/1.1\r\n";
    WriteFile("site/index.html", "<p>game");
    std::vector<std::unique_ptr<RawClient>> clients;
    for (int i = 0; i < connectionCount; ++i)
        clients.push_back(std::make_unique<RawClient>(server->Origin()));
    // The server may be slow to drop the others on a busy machine; it then drops no more.
    const auto open = [&] {
        // Counting also removes the clients that were dropped, so afterwards the list holds
        // exactly the connections that the server kept.
        std::erase_if(clients, [](const auto& client) { return client->IsEnded(); });
        return clients.size();
    };
    for (const auto deadline = std::chrono::steady_clock::now() + 5s;
         open() > HttpListener::connectionsPerAddress && std::chrono::steady_clock::now() < deadline;)
        std::this_thread::sleep_for(settle / 10);
    // One more pause before the count, so that a server that goes on dropping connections below
    // the limit is caught.
    std::this_thread::sleep_for(settle);
    ASSERT_EQ(open(), HttpListener::connectionsPerAddress);

    // Each is used in turn, so that the first has waited longest when another comes.
    for (const auto& client : clients) {
        client->Send(visit);
        EXPECT_TRUE(client->AwaitReceived("<p>game", 1s));
    }
    RawClient newest(server->Origin());
    newest.Send(visit);
    EXPECT_TRUE(newest.AwaitReceived("<p>game", 1s));
    EXPECT_TRUE(clients.front()->AwaitEnd(1s));
    // The dropped one is taken out of the list, so the count below covers only those that had to
    // stay.
    clients.erase(clients.begin());
    EXPECT_EQ(
        std::count_if(clients.begin(), clients.end(), [](const auto& client) { return client->IsEnded(); }),
        0);

    for (const auto& client : clients) client->Send(busy);
    // The clients left and this one together fill the limit, and now all of them are in the middle
    // of a request.
    newest.Send(busy);
    // Long enough for the server to have read every request line, also on a busy machine.
    std::this_thread::sleep_for(5 * settle);
    RawClient refused(server->Origin());
    EXPECT_TRUE(refused.AwaitEnd(1s));
    EXPECT_FALSE(newest.IsEnded());
    EXPECT_EQ(
        std::count_if(clients.begin(), clients.end(), [](const auto& client) { return client->IsEnded(); }),
        0);
    EXPECT_TRUE(AnotherDeviceIsServed());
}

TEST_F(Server, ServesTheSiteCompressedAndNothingOutsideIt) {
    const std::string program(100'000, 'w');
    WriteFile("site/index.html", "<p>game");
    WriteFile("site/game.wasm", program);
    // The file exists, so a 404 for it below is a refusal and not merely a wrong path.
    WriteFile("secret", "secret");

    EXPECT_EQ(Get("/", {{"Accept-Encoding", "gzip, br"}})->body, "<p>game");
    // httplib unpacks the body, so it equals the file, while Content-Length still tells the packed
    // size: 100,000 equal bytes shrink to less than 1,000.
    const auto packed = Get("/game.wasm", {{"Accept-Encoding", "gzip"}});
    EXPECT_EQ(packed->body, program);
    EXPECT_EQ(packed->get_header_value("Content-Type"), "application/wasm");
    EXPECT_LT(ParseInt(packed->get_header_value("Content-Length")).value(), 1000);
    // A range is ignored and the whole file is sent with 200, not a part with 206.
    const auto whole = Get("/index.html", {{"Range", "bytes=2-5000"}});
    EXPECT_EQ(whole->status, 200);
    EXPECT_EQ(whole->body, "<p>game");

    // The dots come plain, percent-encoded and behind the promotion prefix. The last path puts the
    // file's full path after the slash; joining folders with std::filesystem drops the first one
    // when the second is absolute.
    const std::string paths[] = {"/../secret", "/%2e%2e/secret", "/PopupAd/../secret",
                                 "/" + (dataFolder / "secret").string()};
    for (const std::string& path : paths) EXPECT_EQ(Get(path)->status, 404) << path;
}

TEST_F(Server, LetsBrowsersKeepVersionedFilesForGoodAndAskAfterTheRest) {
    // The age is a year in seconds: 365 × 24 × 3600 = 31536000.
    const std::string forGood = "public, max-age=31536000, immutable";
    // A file counts as versioned when exactly 12 lowercase hex digits stand between a name and an
    // extension. Capital letters, 11 digits, an empty name or no name in front each lead back to
    // no-cache.
    const std::pair<std::string, std::string> files[] = {
        {"dexhall.0123456789ab.wasm", forGood},    {"assets.0123456789ab.bin", forGood},
        {"icons/app.0123456789ab.png", forGood},   {"index.html", "no-cache"},
        {"dexhall.0123456789AB.wasm", "no-cache"}, {"dexhall.0123456789a.wasm", "no-cache"},
        {".0123456789ab.js", "no-cache"},          {"0123456789ab.js", "no-cache"},
    };
    std::filesystem::create_directories(dataFolder / "site/icons");
    for (const auto& [name, caching] : files) {
        WriteFile("site/" + name, "bytes of " + name);
        const auto reply = Get("/" + name);
        EXPECT_EQ(reply->get_header_value("Cache-Control"), caching) << name;
        EXPECT_THAT(reply->get_header_value("ETag"), MatchesRegex(R"("[0-9a-f]+")")) << name;
    }

    WriteFile("site/index.html", std::string(1000, 'p'));
    const httplib::Headers plain = {{"Accept-Encoding", "identity"}}, packed = {{"Accept-Encoding", "gzip"}};
    const std::string plainTag = Get("/index.html", plain)->get_header_value("ETag");
    const auto packedReply = Get("/index.html", packed);
    const std::string packedTag = packedReply->get_header_value("ETag");
    // The packed and the plain form are different bytes and need different tags. With a shared
    // tag, a cache holding one form could be told that it is still good for the other.
    EXPECT_NE(plainTag, packedTag);
    EXPECT_EQ(packedReply->get_header_value("Vary"), "Accept-Encoding");
    // A tag answers 304 only for the form it was made for. It may stand in a list and carry the
    // weak mark W/, because If-None-Match compares weakly, and "*" fits any file that exists.
    const struct {
        httplib::Headers accepted;
        std::string condition;
        int status;
    } asked[] = {
        {plain, plainTag, 304},
        {packed, packedTag, 304},
        {plain, packedTag, 200},
        {packed, plainTag, 200},
        {plain, R"("other", W/)" + plainTag, 304},
        {plain, "*", 304},
        {plain, R"("other")", 200},
    };
    for (const auto& [accepted, condition, status] : asked) {
        httplib::Headers headers = accepted;
        headers.emplace("If-None-Match", condition);
        const auto reply = Get("/index.html", headers);
        EXPECT_EQ(reply->status, status) << condition;
        // A 304 has no body, but it repeats the caching rule and the tag so that the stored copy
        // can be renewed.
        EXPECT_EQ(reply->body, status == 304 ? "" : std::string(1000, 'p')) << condition;
        EXPECT_EQ(reply->get_header_value("Cache-Control"), "no-cache");
        EXPECT_EQ(reply->get_header_value("ETag"), accepted == plain ? plainTag : packedTag);
    }
    // The new text is as long as the old one, so a tag made from the size alone would not change.
    WriteFile("site/index.html", std::string(1000, 'q'));
    const auto changed = Get("/index.html", {{"If-None-Match", plainTag}, *plain.begin()});
    EXPECT_EQ(changed->status, 200);
    EXPECT_NE(changed->get_header_value("ETag"), plainTag);

    WriteFile("promotion/api.php", "{}");
    // None of these replies has a tag, not even the promotion's api.php, although that one comes
    // from a file.
    const std::string generated[] = {"/nothing", "/sponsor", logFolder + "?fileId1=1&fileId2=2",
                                     "/PopupAd/api.php"};
    for (const std::string& path : generated) {
        const auto reply = Get(path);
        EXPECT_FALSE(reply->has_header("ETag")) << path;
        EXPECT_EQ(reply->get_header_value("Cache-Control"), "no-cache") << path;
        EXPECT_EQ(reply->get_header_value("X-Content-Type-Options"), "nosniff") << path;
    }
}

TEST_F(Server, DropsClientsThatTrickleOrFloodAndServesOthersMeanwhile) {
    constexpr int tricklerCount = 64;
    constexpr std::size_t floodBound = 64 << 20;
    WriteFile("site/index.html", "<p>game");
    const auto start = Clock::now();
    std::vector<std::unique_ptr<RawClient>> tricklers;
    for (int i = 0; i < tricklerCount; ++i) {
        tricklers.push_back(std::make_unique<RawClient>(server->Origin(), AnotherDevice(i)));
        // The headers are not ended, so each of the 64 connections stays in the middle of its
        // request.
        tricklers.back()->Send("GET / HTTP/1.1\r\nHost: localhost\r\n");
    }

    RawClient flooder(server->Origin());
    // A line has 9 + 1000 + 2 = 1011 bytes, so a block of 64 lines has 64,704. A server that read
    // on without a limit would reach the bound of 64 MiB after about a thousand blocks.
    const std::string lines = Repeat("X-Flood: " + std::string(1000, 'f') + "\r\n", 64);
    std::size_t flooded = 0;
    flooder.Send("GET / HTTP/1.1\r\nHost: localhost\r\n");
    while (flooded < floodBound && flooder.Send(lines)) flooded += lines.size();
    EXPECT_TRUE(flooder.AwaitEnd(1s));
    EXPECT_LT(flooded, floodBound);

    // The tricklers have not been given up yet, so this visit shows that they do not take up the
    // room of others.
    const auto visit = Get("/");
    ASSERT_TRUE(visit) << visit.error();
    EXPECT_EQ(visit->body, "<p>game");

    // A line a second, so that none of them is ever idle.
    for (int line = 0; !tricklers.empty() && Clock::now() < start + requestTime + 3s; ++line) {
        // A client also counts as dropped when its line can no longer be sent. Since each one
        // keeps sending, only a limit on the request as a whole can end it; the loop allows three
        // seconds beyond that limit.
        std::erase_if(tricklers, [&](const auto& trickler) {
            return trickler->IsEnded() || !trickler->Send(fmt::format("X-Line: {}\r\n", line));
        });
        std::this_thread::sleep_for(1s);
    }
    EXPECT_EQ(tricklers.size(), 0);
}

TEST_F(Server, RefusesHeadersBeyondTensOfKilobytes) {
    WriteFile("site/index.html", "<p>game");
    EXPECT_EQ(Get("/", {{"X-Large", std::string(16 << 10, 'l')}})->body, "<p>game");
    // The first is one line of 64 KiB, the second 4000 lines of 11 bytes, 44,000 in all. The limit
    // must hold for the sum of the headers and not just for a single line.
    const std::string tooMuch[] = {"X-Large: " + std::string(64 << 10, 'l') + "\r\n",
                                   Repeat("X-Many: m\r\n", 4000)};
    for (const std::string& headers : tooMuch) {
        RawClient client(server->Origin());
        // The request is complete, so a server without the limit would answer with the page.
        client.Send("GET / HTTP/1.1\r\nHost: localhost\r\n" + headers + "\r\n");
        EXPECT_TRUE(client.AwaitEnd(1s));
        EXPECT_THAT(client.received, Not(HasSubstr("<p>game")));
    }
}

TEST_F(Server, KeepsAConnectionForFurtherRequestsOnlyForAWhile) {
    WriteFile("site/index.html", "<p>game");
    RawClient client(server->Origin());
    for (int visit = 0; visit < 2; ++visit) {
        // Cleared so that the text found in the second round can only come from the second reply.
        client.received.clear();
        client.Send("GET / HTTP/1.1\r\nHost: localhost\r\n\r\n");
        EXPECT_TRUE(client.AwaitReceived("<p>game", 1s)) << visit;
    }
    // No further request follows, so the connection must end once the server's patience is over,
    // with two seconds to spare.
    EXPECT_TRUE(client.AwaitEnd(requestTime + 2s));
}

TEST_F(Server, PromotesOnlyWhatItsFolderHolds) {
    WriteFile("promotion/api.php", R"({"Image":"new game.png"})");
    WriteFile("promotion/new game.png", "picture");
    const auto reply = Get("/PopupAd/api.php?app=Dexhall&viewCount=1");
    // Despite its name, api.php is sent as the text it holds, and the query makes no difference to
    // it.
    EXPECT_EQ(reply->body, R"({"Image":"new game.png"})");
    // Lets a page from any other origin read the reply in a browser.
    EXPECT_EQ(reply->get_header_value("Access-Control-Allow-Origin"), "*");
    EXPECT_EQ(Get("/PopupAd/new%20game.png")->body, "picture");

    // Without folders there is nothing to serve: the promotion answers 204, which the popup takes
    // as having nothing to show, and the site answers 404.
    server.emplace();
    EXPECT_EQ(Get("/PopupAd/api.php")->status, 204);
    EXPECT_EQ(Get("/")->status, 404);
}

TEST_F(Server, StoreAndSponsorPagesNameTheirSetting) {
    // Uses the addresses that the app itself goes to, so the test also fails if one of them does
    // not lead to such a page.
    const ServerAddresses& addresses = ServerAddresses::current;
    EXPECT_THAT(Fetch({.url = addresses.androidStore}).body, HasSubstr("DEXHALL_ANDROID_STORE"));
    EXPECT_THAT(Fetch({.url = addresses.iosStore}).body, HasSubstr("DEXHALL_IOS_STORE"));
    EXPECT_THAT(Fetch({.url = addresses.sponsor}).body, HasSubstr("DEXHALL_SPONSOR"));
}

TEST_F(Server, APortInUseIsRefusedWithAMessage) {
    // The fixture's server still holds this port, so a second server cannot take it, and its
    // constructor has to throw instead of leaving an object that serves nobody.
    const int port = ParseInt(Split(server->Origin(), ':').back()).value();
    EXPECT_THAT([&] { LocalServer({.port = port}); }, ThrowsMessage<std::runtime_error>(HasSubstr("in use")));
}

}  // namespace
