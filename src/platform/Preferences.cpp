#include "platform/Preferences.h"

#include "base/JsonObjectBuilder.h"
#include "platform/SavedJson.h"
#include "platform/Storage.h"

namespace {

constexpr const char* fileName = "Preferences.json";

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

Json& Values() {
    static Json values = Json::object();
    static int loadedAt = 0;
    if (std::exchange(loadedAt, Storage::OpenCount()) != Storage::OpenCount()) values = Load();
    return values;
}

bool Set(Json& values, const std::string& key, Json value) {
    values[key] = std::move(value);
    return Storage::Write(fileName, WriteJson(values));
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
    Json changed = Values();
    changed[key] = value;
    if (!Storage::WriteOrDrop(fileName, WriteJson(changed))) return false;
    Values() = std::move(changed);
    return true;
}

void Preferences::KeepDamaged(const std::string& key) {
    Storage::KeepDamagedPart(fileName, key, GetString(key));
}
