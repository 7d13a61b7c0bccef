// The local server: it serves the browser edition, and stands in for the log server, the promotion server
// and the store and sponsor pages.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>

#include "server/FileReplies.h"
#include "server/HttpListener.h"
#include "server/LogStore.h"
#include "server/TextPage.h"

struct ServerOptions {
    std::string host = "127.0.0.1";
    int port = 0;                     // 0 takes any free port
    std::filesystem::path site;       // the browser edition
    std::filesystem::path promotion;  // the reply, as the file "api.php", and the picture that it names
    std::filesystem::path logs;       // without it, uploads last as long as the server
};

class LocalServer {
public:
    static constexpr std::size_t maxUploadBytes = 16 << 20;
    // Uploads being read at once may declare this much together.
    static constexpr std::size_t heldUploadBytes = 2 * maxUploadBytes;

    // Listens from here on. Throws when it cannot.
    explicit LocalServer(const ServerOptions& options);

    const std::string& Origin() const { return listener.Origin(); }

private:
    HttpReply Answer(const HttpRequest& request);
    HttpReply Get(const HttpRequest& request);
    HttpReply GetPromotion(const HttpRequest& request);
    HttpReply ViewLog(const HttpRequest& request) const;
    HttpReply ReceiveLog(const HttpRequest& request);
    TextPage::Sizes MeasureLog(const std::filesystem::path& file) const;

    FileReplies site;
    FileReplies promotion;
    LogStore logs;
    // A log never changes, so each is measured for its page once, and not again at every view.
    mutable std::mutex logSizesMutex;
    mutable std::map<std::filesystem::path, TextPage::Sizes> logSizes;
    HttpListener listener;  // last, because its threads use the rest
};
