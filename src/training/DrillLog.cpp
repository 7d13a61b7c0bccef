/*
 * Holds a drill's sessions in two forms, the answers for the totals and the JSON text for the
 * file, and changes both together. Read replays a saved file through AddSession and AddLine, while
 * new answers enter by AddAnswer; both kinds of line end in Append. The text closes with "}", or
 * with "]}" once there is a session, and each addition cuts these closers off and puts them back.
 */
#include "training/DrillLog.h"

#include <algorithm>
#include <stdexcept>

#include "platform/SavedJson.h"

namespace {

void AppendQuoted(std::string& json, const std::string& value) {
    // This range leaves out quotes, control characters and non-ASCII bytes, so "6:As:Kd" needs no
    // escaping. A minus or a space lies outside it and takes the slower way.
    const auto isPlain = [](char c) { return c >= '0' && c <= 'z' && c != '\\'; };
    if (std::all_of(value.begin(), value.end(), isPlain)) {
        json.append("\"").append(value).append("\"");
    } else {
        json += WriteJson(value);
    }
}

}  // namespace

DrillLog DrillLog::Read(const std::string& fileName, std::string_view content) {
    DrillLog log;
    log.text.reserve(content.size());
    SavedJson::ReadMembers(fileName, content, [&](const std::string& id, const Json& lines) {
        if (!lines.is_array() || !log.AddSession(id)) return false;
        // A bad line clears this flag but doesn't end the loop, so the sound lines after it are
        // still kept.
        bool isSound = true;
        for (const Json& line : lines)
            isSound &= line.is_string() && log.AddLine(line.get_ref<const std::string&>());
        return isSound;
    });
    return log;
}

bool DrillLog::AddSession(const std::string& id) {
    if (!sessions.try_emplace(id).second) return false;
    text.pop_back();  // the closing }
    if (sessions.size() > 1) text += ',';
    AppendQuoted(text, id);
    text += ":[]}";
    return true;
}

void DrillLog::AddAnswer(const HandLogBase& answer) {
    Append(answer.ToString(), answer);
}

bool DrillLog::AddLine(const std::string& line) {
    try {
        // Parsing comes before Append touches anything, so a bad line leaves both forms as they
        // were.
        Append(line, HandLogBase::StringToObject(line));
        return true;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

void DrillLog::Append(const std::string& line, const HandLogBase& answer) {
    if (sessions.empty()) throw std::logic_error("DrillLog: セッションが開始されていません");
    Answers& answers = std::prev(sessions.end()).value();
    text.resize(text.size() - 2);  // the closing ]}
    if (!answers.empty()) text += ',';
    AppendQuoted(text, line);
    text += "]}";
    answers.push_back({answer.playerCount, answer.position, answer.extraInt1, answer.isCorrect});
}
