/*
 * Builds the addresses in use and changes them by named settings. Apply checks an address, then
 * hands it to the setting's function. That function writes into ServerAddresses::current, the one
 * state shared here.
 */
#include "platform/ServerAddresses.h"

#include "platform/Device.h"

namespace {

// Every closing slash goes, since At appends paths that begin with one. Text of slashes alone
// gives an empty string: find_last_not_of returns npos, and npos + 1 wraps to 0.
std::string Origin(const std::string& url) {
    return url.substr(0, url.find_last_not_of('/') + 1);
}

// "server" replaces the whole of current, so it must stand first: applied after "sponsor", it
// would wipe out that address.
constexpr AddressSetting settings[] = {
    {"server", "One server for all of the addresses below",
     [](const std::string& url) { ServerAddresses::current = ServerAddresses::At(Origin(url)); }},
    {"log-server", "The server that receives and shows hand histories",
     [](const std::string& url) { ServerAddresses::current.logServer = Origin(url); }},
    {"promotion-server", "The server that offers promotions",
     [](const std::string& url) { ServerAddresses::current.promotionServer = Origin(url); }},
    {"android-store", "The store page of the Android edition",
     [](const std::string& url) { ServerAddresses::current.androidStore = url; }},
    {"ios-store", "The store page of the iOS edition",
     [](const std::string& url) { ServerAddresses::current.iosStore = url; }},
    {"sponsor", "The sponsor's page", [](const std::string& url) { ServerAddresses::current.sponsor = url; }},
};

}  // namespace

ServerAddresses ServerAddresses::At(const std::string& origin) {
    return {.logServer = origin,
            .promotionServer = origin,
            .androidStore = origin + "/store/apps/details?id=" + Device::packageIdentifier,
            .iosStore = origin + "/jp/app/id0",
            .sponsor = origin + "/sponsor"};
}

ServerAddresses ServerAddresses::current = At("http://127.0.0.1:" + std::to_string(localServerPort));

bool AddressSetting::Apply(const std::string& url) const {
    if (!Device::IsWebAddress(url)) return false;
    assign(url);
    return true;
}

std::span<const AddressSetting> AddressSetting::All() {
    return settings;
}
