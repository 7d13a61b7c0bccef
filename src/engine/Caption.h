// A text in both languages.
#pragma once

#include <string>

struct Caption {
    std::string english;
    std::string japanese;

    const std::string& Current() const { return IsEnglish() ? english : japanese; }

    // Tells the language in force. The application points it at the player's setting.
    static inline bool (*IsEnglish)() = [] { return false; };

    bool operator==(const Caption&) const = default;
};
