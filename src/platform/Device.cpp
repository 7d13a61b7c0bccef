/*
 * Holds the facts about the running build and passes only http and https addresses on to the
 * backend's LaunchBrowser; anything else is logged in percent-encoded form and dropped.
 */
#include "platform/Device.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Strings.h"

namespace Device {

PlatformKind kind = PlatformKind::Desktop;
#ifdef NDEBUG
bool isDebugBuild = false;
#else
bool isDebugBuild = true;
#endif

const char* const packageIdentifier = "app.dexhall.Dexhall";
const char* const version = DEXHALL_VERSION;

bool IsWebAddress(const std::string& url) {
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; }))
        return false;
    for (const std::string_view scheme : {"http://", "https://"}) {
        const bool hasScheme =
            url.size() > scheme.size() &&
            std::equal(scheme.begin(), scheme.end(), url.begin(),
                       [](char wanted, unsigned char c) { return wanted == std::tolower(c); });
        if (hasScheme) return url[scheme.size()] != '/';
    }
    return false;
}

void OpenUrl(const std::string& url) {
    if (IsWebAddress(url)) {
        LaunchBrowser(url);
    } else {
        Log::Warning("Device:「" + PercentEncode(url) + "」は http(s) のアドレスではないため開きません");
    }
}

}  // namespace Device
