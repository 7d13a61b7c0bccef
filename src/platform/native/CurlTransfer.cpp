// HTTP through libcurl. A transfer blocks the worker that runs it.
#include <curl/curl.h>

#include <algorithm>
#include <string_view>

#include "platform/Http.h"
#include "platform/native/WorkerPool.h"

namespace {

constexpr long maxRedirects = 5;
// The longest wait, while the server is silent, before RunUntilOver looks again whether the
// program is ending.
constexpr int endCheckMilliseconds = 50;

// Made before the pool, so that the TLS library's own clean-up at exit comes after the workers have ended.
const CURLcode startUp = curl_global_init(CURL_GLOBAL_DEFAULT);

// A unique_ptr that carries its release function in its type, so the handle needs no deleter
// passed at run time.
template <class Handle, auto release>
using Owned = std::unique_ptr<Handle, std::integral_constant<decltype(release), release>>;

// The colon is part of each prefix, so a longer host name that merely begins with "localhost" does
// not match, and neither does an address without a port.
bool IsLoopback(std::string_view url) {
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

class CurlTransfer {
public:
    explicit CurlTransfer(const Http::Request& request) : maxReplyBytes(request.maxReplyBytes) {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, maxRedirects);
        // A negative limit becomes 0, which libcurl takes as no limit.
        Set(CURLOPT_TIMEOUT_MS, std::max<long>(request.timeoutMilliseconds, 0));
        // Transfers run on worker threads, where libcurl must not use signals for its timeouts.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_ERRORBUFFER, errorText);
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        // libcurl keeps this pointer and the one to errorText, so the object must stay where it is
        // until the transfer is over.
        Set(CURLOPT_WRITEDATA, this);
        // A proxy from the environment could not reach the local server.
        if (IsLoopback(request.url)) Set(CURLOPT_NOPROXY, "*");
        if (!request.userAgent.empty()) Set(CURLOPT_USERAGENT, request.userAgent.c_str());
        // Without a content type the request stays a GET, and its body is not sent.
        if (!request.contentType.empty()) SetBody(request);
    }

    Http::Reply Run() {
        const CURLcode result = RunUntilOver();
        // An error that Receive has set stands, as libcurl would report only a failed write.
        if (result != CURLE_OK && !reply.Failed())
            reply.error = *errorText ? errorText : curl_easy_strerror(result);
        return std::move(reply);
    }

    int Status() const {
        // Stays 0 when no response came, for example when the connection failed.
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return static_cast<int>(status);
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(easy.get(), option, value);
    }

    void SetBody(const Http::Request& request) {
        headers.reset(curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str()));
        Set(CURLOPT_HTTPHEADER, headers.get());
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        // libcurl does not copy the body, so the request must outlive Run. The size is given apart
        // because a body may hold zero bytes.
        Set(CURLOPT_POSTFIELDS, request.body.data());
    }

    // The plain blocking call would keep a closed window waiting for a slow server.
    CURLcode RunUntilOver() {
        const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
        if (startUp != CURLE_OK || curl_multi_add_handle(multi.get(), easy.get()) != CURLM_OK)
            return CURLE_FAILED_INIT;
        int count = 0;
        while (curl_multi_perform(multi.get(), &count) == CURLM_OK && count > 0 &&
               !WorkerPool::Shared().IsEnding()) {
            curl_multi_poll(multi.get(), nullptr, 0, endCheckMilliseconds, nullptr);
        }
        const CURLMsg* end = curl_multi_info_read(multi.get(), &count);
        // No message means that the loop stopped before the transfer ended, as when the pool is
        // ending.
        const CURLcode result = end ? end->data.result : CURLE_ABORTED_BY_CALLBACK;
        // Comes after the result is read, since removing the handle invalidates the message.
        curl_multi_remove_handle(multi.get(), easy.get());
        return result;
    }

    static std::size_t Receive(const char* bytes, std::size_t, std::size_t size, void* self) {
        auto& transfer = *static_cast<CurlTransfer*>(self);
        // Taking fewer bytes than offered makes libcurl abort. With a limit of 1000 and 900 bytes
        // held, a piece of 200 is refused whole.
        if (transfer.reply.body.size() + size > transfer.maxReplyBytes) {
            transfer.reply.error = "the reply is too large";
            return 0;
        }
        transfer.reply.body.append(bytes, size);
        return size;
    }

    const std::size_t maxReplyBytes;
    Http::Reply reply;
    char errorText[CURL_ERROR_SIZE] = {};
    // Declared before the handle that uses the list, so that it is freed after it.
    Owned<curl_slist, curl_slist_free_all> headers;
    Owned<CURL, curl_easy_cleanup> easy{curl_easy_init()};
};

}  // namespace

void Http::Transfer(const Request& request, std::function<void(int status, Reply)> onEnd) {
    CurlTransfer transfer(request);
    Reply reply = transfer.Run();
    onEnd(transfer.Status(), std::move(reply));
}
