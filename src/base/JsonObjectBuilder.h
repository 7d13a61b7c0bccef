// Gathers the members of a JSON object in time that grows with their count: Json's own insertion compares a
// new key with every key before it, so a saved file of many keys would take time with the square of their
// count. A key that comes again keeps its first place and takes the new value, as when text is parsed.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

#include "base/Json.h"

class JsonObjectBuilder {
public:
    void Set(std::string key, Json value);
    // The object; the builder is empty again.
    Json Take();

private:
    Json object = Json::object();
    std::unordered_map<std::string, std::size_t> places;  // of the keys, once there are many
};
