// HTTP requests: http and https only, certificates checked, the size of a reply bounded.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Pending.h"

namespace Http {

struct Request {
    std::string url;
    int timeoutMilliseconds = 10'000;  // for the whole transfer; 0 sets no limit
    std::size_t maxReplyBytes = 4 << 20;
    std::string userAgent;    // a browser sends its own
    std::string contentType;  // when it is set, the request is a POST of `body`
    std::string body;
};

struct Reply {
    std::string body;
    std::string error;  // empty on success; a status from 400 up is a failure

    bool Failed() const { return !error.empty(); }
};

using Form = std::vector<std::pair<std::string, std::string>>;
using OnReply = std::function<void(Reply)>;

// A POST of multipart form data, one part for each entry, in order and byte for byte.
Request FormPost(std::string url, const Form& form);

// Runs the request in the background.
Pending<Reply> Start(Request request);

// Runs the request from a job of Workers. `onReply` is called once, outside the frame loop.
void Perform(const Request& request, OnReply onReply);

// The backend's half of Perform. The address has been checked; the status is 0 when no reply came.
void Transfer(const Request& request, std::function<void(int status, Reply)> onEnd);

}  // namespace Http
