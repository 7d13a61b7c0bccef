// The ways in which a saved file goes bad.
#pragma once

#include <ostream>
#include <string>
#include <vector>

struct Damage {
    const char* name;
    std::string (*apply)(const std::string& sound);

    static const std::vector<Damage>& All();

    friend std::ostream& operator<<(std::ostream& out, const Damage& damage) { return out << damage.name; }
};
