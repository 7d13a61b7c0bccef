#include "platform/Preferences.h"

#include <fmt/core.h>

#include <deque>
#include <map>
#include <optional>

#include "base/JsonObjectBuilder.h"
#include "base/Log.h"
#include "platform/Pending.h"
#include "platform/SavedJson.h"
#include "platform/Storage.h"

namespace {

constexpr const char* fileName = "Preferences.json";

// A key of SetStringOrKeepOld whose saves the backend has not all answered for. Its answers come in the
// order of the saves.
struct Unanswered {
    // The value that the backend last kept; nothing when the key was missing.
    std::optional<Json> kept;
    struct Save {
        Json value;
        Pending<SaveProblem> outcome;
    };
    std::deque<Save> saves;
};

struct Loaded {
    Json values = Json::object();
    std::map<std::string, Unanswered> unanswered;
};

Json Load() {
    JsonObjectBuilder values;
    SavedJson::ReadMembers(fileName, Storage::Read(fileName).value_or("{}"),
                           [&](const std::string& key, const Json& value) {
                               const bool isSound = value.is_string() || SavedJson::AsInt(value);
                               if (isSound) values.Set(key, value);
                               return isSound;
                           });
    return values.Take();
}

// A folder opened anew holds only what its backend kept, and answers for none of the saves before.
Loaded& Current() {
    static Loaded loaded;
    static int loadedAt = 0;
    if (std::exchange(loadedAt, Storage::OpenCount()) != Storage::OpenCount()) loaded = {Load(), {}};
    return loaded;
}

Json& Values() {
    return Current().values;
}

std::optional<Json> ValueOf(const Json& values, const std::string& key) {
    const auto value = values.find(key);
    return value == values.end() ? std::nullopt : std::optional<Json>(*value);
}

bool Set(Json& values, const std::string& key, Json value) {
    values[key] = std::move(value);
    return Storage::Write(fileName, WriteJson(values));
}

// Takes the answers that have come, in order. A save that was kept makes its value the kept one; one that
// failed leaves the decision to the next save, or else puts the kept value back, and then `isPutBack` is set.
// False while a save waits.
bool Settle(Json& values, const std::string& key, Unanswered& unanswered, bool& isPutBack) {
    auto& saves = unanswered.saves;
    while (!saves.empty()) {
        const std::optional<SaveProblem> problem = saves.front().outcome.Take();
        if (!problem) return false;
        if (*problem == SaveProblem::None) unanswered.kept = std::move(saves.front().value);
        saves.pop_front();
    }
    if (ValueOf(values, key) == unanswered.kept) return true;
    if (unanswered.kept) {
        values[key] = *unanswered.kept;
    } else {
        values.erase(key);
    }
    isPutBack = true;
    Log::Info(fmt::format("Preferences:「{}」を最後に保存できた値に戻します", key));
    return true;
}

}  // namespace

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    const auto value = Values().find(key);
    return value != Values().end() && value->is_string() ? value->get<std::string>() : fallback;
}

int Preferences::GetInt(const std::string& key, int fallback) {
    const auto value = Values().find(key);
    return value != Values().end() && value->is_number() ? value->get<int>() : fallback;
}

bool Preferences::SetString(const std::string& key, const std::string& value) {
    return Set(Values(), key, value);
}

bool Preferences::SetInt(const std::string& key, int value) {
    return Set(Values(), key, value);
}

bool Preferences::SetStringOrKeepOld(const std::string& key, const std::string& value) {
    Loaded& loaded = Current();
    Json changed = loaded.values;
    changed[key] = value;
    if (!Storage::WriteOrDrop(fileName, WriteJson(changed))) return false;
    // Asked at once, for the outcome of this very write.
    Pending<SaveProblem> outcome = Storage::Kept();
    const auto unanswered =
        loaded.unanswered.try_emplace(key, Unanswered{ValueOf(loaded.values, key), {}}).first;
    unanswered->second.saves.push_back({value, std::move(outcome)});
    loaded.values = std::move(changed);
    // Where the file is on the disk at once, as on the desktop, nothing is left to wait for. A write that did
    // not fail at once is not refused at once either, so nothing is put back here.
    bool isPutBack = false;
    if (Settle(loaded.values, key, unanswered->second, isPutBack)) loaded.unanswered.erase(unanswered);
    return true;
}

void Preferences::TakeAnswers() {
    Loaded& loaded = Current();
    if (loaded.unanswered.empty()) return;
    bool isPutBack = false;
    for (auto key = loaded.unanswered.begin(); key != loaded.unanswered.end();) {
        const bool isSettled = Settle(loaded.values, key->first, key->second, isPutBack);
        key = isSettled ? loaded.unanswered.erase(key) : std::next(key);
    }
    // The file is written again, so that the backend's next copy holds the kept value, never the refused one.
    if (isPutBack) Storage::Write(fileName, WriteJson(loaded.values));
}

void Preferences::KeepDamaged(const std::string& key) {
    Storage::KeepDamagedPart(fileName, key, GetString(key));
}
