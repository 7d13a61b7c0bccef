/*
 * Offers a table of named functions, each of which takes the bytes of a sound file and returns bad
 * ones, so that a test can go through all the kinds of damage.
 */
#include "support/Damage.h"

#include "base/Random.h"

namespace {

std::string DeeplyNested(const std::string&) {
    // The brackets balance, so it is the depth alone that strains a parser which recurses once per
    // bracket.
    constexpr int depth = 20'000;
    return R"({"1":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

std::string RandomBytes(const std::string& sound) {
    std::string bytes = sound;
    // Only the contents change; the length stays that of the sound file.
    for (char& byte : bytes) byte = static_cast<char>(Random::Range(0, 256));
    return bytes;
}

}  // namespace

const std::vector<Damage>& Damage::All() {
    static const std::vector<Damage> all = {
        {"Empty", [](const std::string&) { return std::string(); }},
        {"CutOff", [](const std::string& sound) { return sound.substr(0, sound.size() / 2); }},
        {"WrongShape", [](const std::string&) { return std::string(R"({"1": [{}], "BootCount": null})"); }},
        {"DeeplyNested", DeeplyNested},
        {"RandomBytes", RandomBytes},
    };
    return all;
}
