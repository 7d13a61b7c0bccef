// One judged answer of a drill, as the session log keeps it: fifteen fields on one line, joined by colons.
#pragma once

#include <string>
#include <string_view>

struct HandLogBase {
    int playerCount = 0;
    std::string hand1Name;
    std::string hand2Name;
    bool isCorrect = false;
    int position = 0;   // as chosen on the title: 0 when it rotates
    int extraInt1 = 0;  // the three-bet drill's opener, in the same way

    // Spare fields of the format. They are carried along unchanged.
    std::string extraString1;
    int extraInt2 = 0;
    std::string extraString2;
    int extraInt3 = 0;
    std::string extraString3;
    int extraInt4 = 0;
    std::string extraString4;
    int extraInt5 = 0;
    std::string extraString5;

    // "6:As:Kd:1:3:0::0::0::0::0:"
    std::string ToString() const;
    // Throws std::invalid_argument when a field is missing or a number is none. Further fields are ignored.
    static HandLogBase StringToObject(std::string_view data);

    bool operator==(const HandLogBase&) const = default;
};
