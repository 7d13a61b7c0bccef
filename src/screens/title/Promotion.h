// What a reply of the promotion server offers: a picture on that server, its caption and where a tap leads.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct Promotion {
    std::string imageName;
    std::string comment;
    std::string targetUrl;
    int fixId = 0;  // the same for every reply about one promotion

    // Nothing unless the reply is a small JSON object with all four.
    static std::optional<Promotion> Read(std::string_view reply);
};
