// The files of a folder as the bodies of replies. The clients that ask for one file share one copy of it,
// and its packed form is made once for all of them, so that many requests cost neither memory nor time.
// A file is read again at each request, so a change shows at once.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "server/ServedFolder.h"

class FileReplies {
public:
    struct Body {
        std::shared_ptr<const std::string> bytes;
        bool isPacked = false;  // with gzip
        std::string tag;        // strong, from the bytes; the packed form has a tag of its own
    };

    // An empty path is a folder without files.
    explicit FileReplies(std::filesystem::path root) : folder(std::move(root)) {}

    // Nothing when there is no such file. Packed when the client takes that and the file is not empty.
    std::optional<Body> Get(const std::string& name, bool takesPacked);

private:
    struct Versions {
        std::string version;  // of the plain bytes
        std::shared_ptr<const std::string> plain, packed;
    };

    ServedFolder folder;
    std::mutex mutex;                       // guards the files
    std::map<std::string, Versions> files;  // the latest of those that were asked for, by name
};
