/*
 * Builds multipart form bodies and runs requests on a worker. Start queues a job that calls
 * Perform, which checks the address, hands the request to the backend's Transfer and shapes the
 * outcome into a Reply. That reply lands in the Pending that the caller polls.
 */
#include "platform/Http.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Strings.h"
#include "platform/Device.h"
#include "platform/Workers.h"

namespace Http {
namespace {

constexpr int firstErrorStatus = 400;

std::string BoundaryOutside(const Form& form) {
    // A value that held the boundary could end its part early, so the number rises until no value
    // does. Names need no search: EscapeName removes their line breaks, so none can begin a
    // delimiter line.
    for (int attempt = 0;; ++attempt) {
        const std::string boundary = fmt::format("dexhall-form-{:08x}", attempt);
        const auto holdsBoundary = [&](const auto& entry) {
            return entry.second.find(boundary) != std::string::npos;
        };
        if (std::none_of(form.begin(), form.end(), holdsBoundary)) return boundary;
    }
}

// As browsers write a field's name.
std::string EscapeName(const std::string& name) {
    return ReplaceAll(ReplaceAll(ReplaceAll(name, "\"", "%22"), "\r", "%0D"), "\n", "%0A");
}

}  // namespace

Request FormPost(std::string url, const Form& form) {
    const std::string boundary = BoundaryOutside(form);
    Request request{.url = std::move(url), .contentType = "multipart/form-data; boundary=" + boundary};
    for (const auto& [name, value] : form) {
        request.body += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"\r\n\r\n{}\r\n",
                                    boundary, EscapeName(name), value);
    }
    request.body += fmt::format("--{}--\r\n", boundary);
    return request;
}

Pending<Reply> Start(Request request) {
    Pending<Reply> pending;
    Workers::Queue([pending, request = std::move(request)] {
        Perform(request, [pending](Reply reply) { pending.Put(std::move(reply)); });
    });
    return pending;
}

void Perform(const Request& request, OnReply onReply) {
    // Copies the address, so that onEnd does not depend on `request` outliving Perform.
    const auto onEnd = [onReply = std::move(onReply), url = request.url](int status, Reply reply) {
        if (status >= firstErrorStatus) reply.error = fmt::format("status {}", status);
        // Replaces the whole reply, so a failed request never hands on the body of an error page.
        if (reply.Failed()) reply = {.error = fmt::format("HTTP request failed: {} ({})", reply.error, url)};
        onReply(std::move(reply));
    };
    if (Device::IsWebAddress(request.url)) {
        Transfer(request, onEnd);
    } else {
        onEnd(0, {.error = "not an http or https address"});
    }
}

}  // namespace Http
