// The sessions of one drill, oldest first, together with the text of their file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "training/HandLogBase.h"

// A log only ever grows at its end, and so does its text: one more answer costs the same in a log of any
// length.
class DrillLog {
public:
    // What the totals need of a line; the text holds the rest.
    struct Answer {
        int playerCount;
        int position;
        int opener;
        bool isCorrect;
    };
    using Answers = std::vector<Answer>;

    // Keeps the sound sessions and lines of `content`. A damaged file is copied aside.
    static DrillLog Read(const std::string& fileName, std::string_view content);

    const OrderedMap<std::string, Answers>& Sessions() const { return sessions; }
    // {"<id>":["<line>","<line>"],"<id>":[]}
    const std::string& Text() const { return text; }

    // False, and nothing changes, when the id is taken.
    bool AddSession(const std::string& id);
    // To the newest session; throws when there is none.
    void AddAnswer(const HandLogBase& answer);

private:
    // False, and nothing changes, when `line` is no answer.
    bool AddLine(const std::string& line);
    void Append(const std::string& line, const HandLogBase& answer);

    OrderedMap<std::string, Answers> sessions;
    std::string text = "{}";
};
