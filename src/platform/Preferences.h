// Texts and integers by key, kept in one file of the data folder that is saved at every change.
#pragma once

#include <string>

namespace Preferences {

// `fallback` when the key is missing or holds the other kind of value.
std::string GetString(const std::string& key, const std::string& fallback = "");
int GetInt(const std::string& key, int fallback = 0);

// False when the file could not be written. The value then still holds, and waits to be saved.
bool SetString(const std::string& key, const std::string& value);
bool SetInt(const std::string& key, int value);

// As SetString, but the key keeps its old value when the file could not be written. Where the backend
// answers later, as the browser does, the key goes back to the value that it last kept once it says that
// its copy failed, unless a later save of the key is still unanswered: that one decides. The file is one, so
// a copy of another key's change that was made before that answer holds the refused value too. Should the
// backend keep such a copy but not the one that puts the kept value back, it holds the refused value until
// one of the copies that follow, which it is asked for every few seconds, is kept.
bool SetStringOrKeepOld(const std::string& key, const std::string& value);
// Takes the backend's answers for the saves of SetStringOrKeepOld, once a frame. Costs nothing while none
// is unanswered.
void TakeAnswers();

// For a text that its reader cannot make sense of: warns, and copies it to a file of its own.
void KeepDamaged(const std::string& key);

}  // namespace Preferences
