#include "server/HttpListener.h"

#include <fmt/core.h>
#include <microhttpd.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <charconv>
#include <optional>
#include <stdexcept>

namespace {

using Clock = std::chrono::steady_clock;

enum Status {
    BadRequest = 400,
    MethodNotAllowed = 405,
    LengthRequired = 411,
    ContentTooLarge = 413,
    InternalError = 500,
    Unavailable = 503,
};

// How often the clocks of the connections are read, and so how late a slow client may be dropped.
constexpr auto watchInterval = std::chrono::milliseconds(100);
// Enough that a large reply being packed keeps few others waiting.
constexpr unsigned threadCount = 4;
// The form's parser buffers only names and the headers of its parts here.
constexpr std::size_t formBufferBytes = 4 << 10;
// Beyond the connections of an address that it serves, the library holds those that have been dropped until
// it closes them, and refuses more.
constexpr unsigned droppedConnectionsPerAddress = 64;
// A streamed body is sent in pieces of this size, each made when the last has gone.
constexpr std::size_t streamBlockBytes = 16 << 10;

// A listening socket on the address, with no other server sharing its port. Gives the port that was bound.
std::pair<MHD_socket, int> Listen(const std::string& host, int port) {
    const addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) == 0) {
        const std::unique_ptr<addrinfo, void (*)(addrinfo*)> addresses(found, freeaddrinfo);
        const int socket = ::socket(found->ai_family, found->ai_socktype | SOCK_CLOEXEC, found->ai_protocol);
        const int yes = 1;
        sockaddr_storage bound{};
        socklen_t boundSize = sizeof bound;
        if (socket >= 0 && setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) == 0 &&
            bind(socket, found->ai_addr, found->ai_addrlen) == 0 && listen(socket, SOMAXCONN) == 0 &&
            getsockname(socket, reinterpret_cast<sockaddr*>(&bound), &boundSize) == 0) {
            const bool isIpv6 = bound.ss_family == AF_INET6;
            const auto boundPort = isIpv6 ? reinterpret_cast<const sockaddr_in6&>(bound).sin6_port
                                          : reinterpret_cast<const sockaddr_in&>(bound).sin_port;
            return {socket, ntohs(boundPort)};
        }
        if (socket >= 0) close(socket);
    }
    throw std::runtime_error(
        fmt::format("cannot listen on {} port {}: the port is in use, or that is no address of this machine",
                    host, port));
}

// The bytes of the address alone, the same for each port that the client connects from.
std::string AddressOf(const sockaddr& address) {
    if (address.sa_family == AF_INET6) {
        const in6_addr& bytes = reinterpret_cast<const sockaddr_in6&>(address).sin6_addr;
        return {reinterpret_cast<const char*>(&bytes), sizeof bytes};
    }
    const in_addr& bytes = reinterpret_cast<const sockaddr_in&>(address).sin_addr;
    return {reinterpret_cast<const char*>(&bytes), sizeof bytes};
}

bool HasPlainLength(const HttpRequest& request) {
    return request.HasHeader(MHD_HTTP_HEADER_CONTENT_LENGTH) &&
           !request.HasHeader(MHD_HTTP_HEADER_TRANSFER_ENCODING) &&
           !request.HasHeader(MHD_HTTP_HEADER_CONTENT_ENCODING);
}

std::optional<std::size_t> ParseSize(const std::string& text) {
    std::size_t size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return size;
}

void FreeBody(void* body) {
    std::unique_ptr<std::string>(static_cast<std::string*>(body));
}

void FreeSharedBody(void* body) {
    std::unique_ptr<std::shared_ptr<const std::string>>(
        static_cast<std::shared_ptr<const std::string>*>(body));
}

void FreeStream(void* stream) {
    std::unique_ptr<std::shared_ptr<HttpBodyStream>>(static_cast<std::shared_ptr<HttpBodyStream>*>(stream));
}

ssize_t ReadStream(void* stream, std::uint64_t, char* bytes, std::size_t space) {
    try {
        const std::size_t read =
            (*static_cast<std::shared_ptr<HttpBodyStream>*>(stream))->Read({bytes, space});
        return read > 0 ? static_cast<ssize_t>(read) : MHD_CONTENT_READER_END_OF_STREAM;
    } catch (...) {
        // Nothing may leave a function that the library calls; the client sees the connection end early.
        return MHD_CONTENT_READER_END_WITH_ERROR;
    }
}

MHD_Response* MakeResponse(HttpReply& reply) {
    if (reply.stream) {
        auto stream = std::make_unique<std::shared_ptr<HttpBodyStream>>(reply.stream);
        MHD_Response* response = MHD_create_response_from_callback(reply.stream->Size(), streamBlockBytes,
                                                                   ReadStream, stream.get(), FreeStream);
        if (response) stream.release();
        return response;
    }
    if (reply.sharedBody) {
        auto body = std::make_unique<std::shared_ptr<const std::string>>(reply.sharedBody);
        // The library only reads the bytes, though its signature does not say so.
        MHD_Response* response = MHD_create_response_from_buffer_with_free_callback_cls(
            reply.sharedBody->size(), const_cast<char*>(reply.sharedBody->data()), FreeSharedBody,
            body.get());
        if (response) body.release();
        return response;
    }
    auto body = std::make_unique<std::string>(std::move(reply.body));
    MHD_Response* response = MHD_create_response_from_buffer_with_free_callback_cls(
        body->size(), body->data(), FreeBody, body.get());
    if (response) body.release();
    return response;
}

}  // namespace

std::string HttpRequest::Header(const char* name) const {
    const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value ? value : "";
}

bool HttpRequest::HasHeader(const char* name) const {
    return MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name) != nullptr;
}

std::string HttpRequest::Argument(const char* name) const {
    const char* value = MHD_lookup_connection_value(connection, MHD_GET_ARGUMENT_KIND, name);
    return value ? value : "";
}

struct HttpListener::Connection {
    MHD_socket socket;
    std::string address;         // the client's, without its port
    Clock::time_point deadline;  // for the request that is to arrive; none while one is answered
    bool isBusy = false;         // from the first line of a request to the end of its reply
    bool isDropped = false;

    // The library sees the end of the stream, and closes the connection as if the client had.
    void Drop() {
        shutdown(socket, SHUT_RDWR);
        isDropped = true;
    }
};

// A request whose headers have come, while its body comes.
struct HttpListener::Arrival {
    HttpListener* listener;
    HttpRequest request;
    MHD_PostProcessor* form = nullptr;
    bool isFormBroken = false;
    std::size_t heldBodyBytes = 0;  // of the listener's, and of its address's
    std::string address;

    ~Arrival() {
        if (form) MHD_destroy_post_processor(form);
        if (heldBodyBytes == 0) return;
        const std::lock_guard lock(listener->mutex);
        listener->heldBodyBytes -= heldBodyBytes;
        const auto own = listener->heldBodyBytesByAddress.find(address);
        if ((own->second -= heldBodyBytes) == 0) listener->heldBodyBytesByAddress.erase(own);
    }

    bool EndForm() {
        if (form && MHD_destroy_post_processor(std::exchange(form, nullptr)) != MHD_YES) isFormBroken = true;
        return !isFormBroken;
    }
};

// The library calls these with the listener as their closure.
struct HttpListener::Callbacks {
    static void Notify(void* self, MHD_Connection* connection, void** context,
                       MHD_ConnectionNotificationCode code) {
        auto& listener = *static_cast<HttpListener*>(self);
        const std::lock_guard lock(listener.mutex);
        if (code == MHD_CONNECTION_NOTIFY_STARTED) {
            const MHD_socket socket =
                MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
            const sockaddr* client =
                MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr;
            auto state = std::make_unique<Connection>(
                Connection{socket, AddressOf(*client), Clock::now() + requestTime});
            MakeRoom(listener, *state);
            listener.connections.insert(state.get());
            *context = state.release();
        } else {
            // The library tells of the end before it closes the socket, so the watcher never touches a
            // socket that has been closed, nor one that reuses its number.
            const std::unique_ptr<Connection> state(static_cast<Connection*>(*context));
            listener.connections.erase(state.get());
        }
    }

    // An address that holds all the connections that it may gives up the one that has waited longest for a
    // request, as a browser that keeps many open would itself, or, when all of them are busy, the new one.
    static void MakeRoom(HttpListener& listener, Connection& arriving) {
        unsigned held = 0;
        Connection* longestIdle = nullptr;
        for (Connection* other : listener.connections) {
            if (other->isDropped || other->address != arriving.address) continue;
            ++held;
            if (!other->isBusy && (!longestIdle || other->deadline < longestIdle->deadline))
                longestIdle = other;
        }
        if (held < connectionsPerAddress) return;
        (longestIdle ? *longestIdle : arriving).Drop();
    }

    // Called when the first line of a request has come, with the connection's state for the request.
    static void* Begin(void* self, const char*, MHD_Connection* connection) {
        auto& listener = *static_cast<HttpListener*>(self);
        Connection& state = StateOf(connection);
        const std::lock_guard lock(listener.mutex);
        state.isBusy = true;
        return nullptr;
    }

    static MHD_Result Answer(void* self, MHD_Connection* connection, const char* path, const char* method,
                             const char*, const char* data, std::size_t* size, void** state) {
        auto& listener = *static_cast<HttpListener*>(self);
        if (!*state) {
            auto arrival = std::make_unique<Arrival>(
                Arrival{.listener = &listener, .request = {connection, method, path}});
            *state = arrival.get();  // Completed frees it, whatever happens next
            return Admit(listener, *arrival.release());
        }
        auto& arrival = *static_cast<Arrival*>(*state);
        if (*size > 0) {
            if (arrival.form && !arrival.isFormBroken &&
                MHD_post_process(arrival.form, data, *size) != MHD_YES) {
                arrival.isFormBroken = true;
            }
            *size = 0;
            return MHD_YES;
        }
        SetDeadline(listener, connection, Clock::time_point::max());
        if (!arrival.EndForm()) return Queue(listener, connection, {.status = BadRequest});
        HttpReply reply;
        try {
            reply = listener.handler(arrival.request);
        } catch (...) {
            // Nothing may leave a function that the library calls.
            reply = {.status = InternalError};
        }
        return Queue(listener, connection, std::move(reply));
    }

    static void Completed(void* self, MHD_Connection* connection, void** state, MHD_RequestTerminationCode) {
        std::unique_ptr<Arrival>(static_cast<Arrival*>(*state));
        // The connection now waits for its next request, and an idle one is closed when its time is up.
        auto& listener = *static_cast<HttpListener*>(self);
        Connection& idle = StateOf(connection);
        const std::lock_guard lock(listener.mutex);
        idle.deadline = Clock::now() + requestTime;
        idle.isBusy = false;
    }

    static MHD_Result Field(void* state, MHD_ValueKind, const char* name, const char*, const char*,
                            const char*, const char* data, uint64_t, std::size_t size) {
        auto& form = static_cast<Arrival*>(state)->request.form;
        // A part of a form may come without a name, which no reader asks for.
        if (!name) return MHD_NO;
        if (form.size() >= maxFormFields && !form.contains(name)) return MHD_NO;
        form[name].append(data, size);
        return MHD_YES;
    }

    static MHD_Result Admit(HttpListener& listener, Arrival& arrival) {
        const HttpRequest& request = arrival.request;
        if (request.method == MHD_HTTP_METHOD_GET || request.method == MHD_HTTP_METHOD_HEAD) return MHD_YES;
        if (request.method != MHD_HTTP_METHOD_POST) {
            return Queue(
                listener, request.connection,
                {.status = MethodNotAllowed, .headers = {{MHD_HTTP_HEADER_ALLOW, "GET, HEAD, POST"}}});
        }
        // A reply queued now ends the connection after it, unread.
        if (!HasPlainLength(request)) return Queue(listener, request.connection, {.status = LengthRequired});
        const auto length = ParseSize(request.Header(MHD_HTTP_HEADER_CONTENT_LENGTH));
        if (!length) return Queue(listener, request.connection, {.status = BadRequest});
        if (*length > listener.options.maxBodyBytes) {
            return Queue(listener, request.connection, {.status = ContentTooLarge});
        }
        if (*length > 0) {
            const std::string& address = StateOf(request.connection).address;
            const std::lock_guard lock(listener.mutex);
            const auto own = listener.heldBodyBytesByAddress.find(address);
            const std::size_t ownHeld = own == listener.heldBodyBytesByAddress.end() ? 0 : own->second;
            if (listener.heldBodyBytes + *length > listener.options.maxHeldBodyBytes ||
                ownHeld + *length > listener.options.maxBodyBytes) {
                return Queue(listener, request.connection,
                             {.status = Unavailable, .headers = {{MHD_HTTP_HEADER_RETRY_AFTER, "1"}}});
            }
            listener.heldBodyBytes += *length;
            listener.heldBodyBytesByAddress[address] += *length;
            arrival.heldBodyBytes = *length;
            arrival.address = address;
        }
        arrival.form =
            MHD_create_post_processor(request.connection, formBufferBytes, Callbacks::Field, &arrival);
        return MHD_YES;
    }

    static MHD_Result Queue(HttpListener& listener, MHD_Connection* connection, HttpReply reply) {
        MHD_Response* response = MakeResponse(reply);
        if (!response) return MHD_NO;
        for (const auto& [name, value] : reply.headers) {
            MHD_add_response_header(response, name.c_str(), value.c_str());
        }
        for (const auto& [name, value] : listener.options.headers) {
            if (!MHD_get_response_header(response, name.c_str())) {
                MHD_add_response_header(response, name.c_str(), value.c_str());
            }
        }
        const MHD_Result queued = MHD_queue_response(connection, reply.status, response);
        MHD_destroy_response(response);
        return queued;
    }

    static Connection& StateOf(MHD_Connection* connection) {
        return *static_cast<Connection*>(
            MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT)->socket_context);
    }

    static void SetDeadline(HttpListener& listener, MHD_Connection* connection, Clock::time_point deadline) {
        Connection& state = StateOf(connection);
        const std::lock_guard lock(listener.mutex);
        state.deadline = deadline;
    }
};

HttpListener::HttpListener(const std::string& host, int port, Options givenOptions, Handler givenHandler)
    : options(std::move(givenOptions)), handler(std::move(givenHandler)), daemon(nullptr, MHD_stop_daemon) {
    const auto [socket, boundPort] = Listen(host, port);
    const bool isIpv6 = host.find(':') != std::string::npos;
    origin = fmt::format("http://{}:{}", isIpv6 ? "[" + host + "]" : host, boundPort);

    // One option to a line.
    daemon.reset(MHD_start_daemon(
        MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_USE_ITC | (isIpv6 ? MHD_USE_IPv6 : 0), 0,
        nullptr, nullptr, Callbacks::Answer, this,            //
        MHD_OPTION_LISTEN_SOCKET, socket,                     //
        MHD_OPTION_THREAD_POOL_SIZE, threadCount,             //
        MHD_OPTION_CONNECTION_MEMORY_LIMIT, connectionBytes,  //
        MHD_OPTION_CONNECTION_LIMIT, maxConnections,          //
        MHD_OPTION_PER_IP_CONNECTION_LIMIT, connectionsPerAddress + droppedConnectionsPerAddress,
        MHD_OPTION_CONNECTION_TIMEOUT, static_cast<unsigned>(stallTime.count()),  //
        MHD_OPTION_NOTIFY_CONNECTION, Callbacks::Notify, this,                    //
        MHD_OPTION_URI_LOG_CALLBACK, Callbacks::Begin, this,                      //
        MHD_OPTION_NOTIFY_COMPLETED, Callbacks::Completed, this,                  //
        MHD_OPTION_END));
    if (!daemon) {
        close(socket);
        throw std::runtime_error("cannot start serving on " + origin);
    }
    watcher = std::jthread([this](std::stop_token stop) { Watch(stop); });
}

HttpListener::~HttpListener() = default;

void HttpListener::Watch(std::stop_token stop) {
    std::unique_lock lock(mutex);
    while (!watchTimer.wait_for(lock, stop, watchInterval, [&] { return stop.stop_requested(); })) {
        const auto now = Clock::now();
        for (Connection* connection : connections) {
            if (!connection->isDropped && connection->deadline <= now) connection->Drop();
        }
    }
}
