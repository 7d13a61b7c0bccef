// Answers HTTP requests for as long as it lives, from a few threads that wait on every connection at once.
// A client has a few seconds to send each request whole, headers and body, and headers of bounded size; one
// that takes longer, or sends more, is dropped, so that it holds neither a thread nor much memory.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <span>
#include <stop_token>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct MHD_Connection;
struct MHD_Daemon;

// A request that has arrived whole.
struct HttpRequest {
    MHD_Connection* connection;
    std::string method;
    std::string path;                         // decoded, without the query
    std::map<std::string, std::string> form;  // the fields of a posted form

    // Empty when the request lacks it.
    std::string Header(const char* name) const;
    bool HasHeader(const char* name) const;
    // A decoded value of the query.
    std::string Argument(const char* name) const;
};

// A body made while it is sent, for one too large to hold whole for every client that asks for it.
class HttpBodyStream {
public:
    virtual ~HttpBodyStream() = default;

    // Known before the first byte is sent.
    virtual std::uint64_t Size() const = 0;
    // Fills `bytes` with what comes next, short of it only at the end. Throws when the bytes cannot be had.
    virtual std::size_t Read(std::span<char> bytes) = 0;
};

struct HttpReply {
    using Headers = std::vector<std::pair<std::string, std::string>>;

    int status = 200;
    std::string body;
    Headers headers;  // added to the listener's own, and in place of those of the same name
    // In place of `body`: bytes that the replies to many clients share.
    std::shared_ptr<const std::string> sharedBody;
    // In place of either: a body made while it is sent.
    std::shared_ptr<HttpBodyStream> stream;
};

class HttpListener {
public:
    using Handler = std::function<HttpReply(const HttpRequest&)>;

    struct Options {
        // Beyond this, a declared body is refused unread. A body is read only when its plain length is
        // declared.
        std::size_t maxBodyBytes = 0;
        // The bodies being read at once may declare this much together; another is turned away until some
        // of them end, so that many large forms cannot exhaust memory. Those of one address may declare
        // only `maxBodyBytes` together, so that one device never holds the rest.
        std::size_t maxHeldBodyBytes = 0;
        HttpReply::Headers headers;  // on every reply
    };

    // From the moment that a connection is ready for a request, whether it is new or has just had a reply.
    static constexpr std::chrono::seconds requestTime{5};
    // While a reply is sent, a client may read nothing for this long.
    static constexpr std::chrono::seconds stallTime{15};
    // The request line and headers live in this much memory of the connection's own.
    static constexpr std::size_t connectionBytes = 32 << 10;
    // One address may hold this many connections: enough for ten browsers on one computer, each busy with
    // its own six, and a small share of what the server holds in all, so that one device never fills it.
    // Beyond them, a new connection takes the place of the one of that address that has waited longest for
    // a request, and is refused only while all of them are busy.
    static constexpr unsigned connectionsPerAddress = 64;
    // What the server holds in all, the library's own bound.
    static constexpr unsigned maxConnections = 1020;
    // A form of more fields is refused: each costs memory of its own, far beyond its few bytes.
    static constexpr std::size_t maxFormFields = 32;

    // Port 0 takes any free port. Throws when the address cannot be had.
    HttpListener(const std::string& host, int port, Options options, Handler handler);
    ~HttpListener();

    // As "http://127.0.0.1:8470".
    const std::string& Origin() const { return origin; }

private:
    struct Connection;
    struct Arrival;
    struct Callbacks;

    void Watch(std::stop_token stop);

    const Options options;
    const Handler handler;
    std::string origin;

    std::mutex mutex;  // guards the connections and their clocks, and the bodies held
    std::set<Connection*> connections;
    std::size_t heldBodyBytes = 0;
    std::map<std::string, std::size_t> heldBodyBytesByAddress;  // only of those that hold some
    std::condition_variable_any watchTimer;

    std::unique_ptr<MHD_Daemon, void (*)(MHD_Daemon*)> daemon;
    std::jthread watcher;  // last, so that it ends first
};
