// What kind of device and build the game runs on, and its way out to the system's browser.
#pragma once

#include <string>

enum class PlatformKind { Desktop, Browser, Android, iOS };

namespace Device {

// Set by the backend before start-up.
extern PlatformKind kind;
extern bool isDebugBuild;

extern const char* const packageIdentifier;
extern const char* const version;

// True for a well-formed http or https address.
bool IsWebAddress(const std::string& url);

// Opens a web address in the system's browser. Any other address is refused with a warning.
void OpenUrl(const std::string& url);

// The backend's half of OpenUrl; `url` has been checked.
void LaunchBrowser(const std::string& url);

}  // namespace Device
