#include "platform/ServerAddresses.h"

ServerAddresses ServerAddresses::At(const std::string& origin) {
    return {.logServer = origin,
            .promotionServer = origin,
            .androidStore = origin + "/store/android",
            .iosStore = origin + "/store/ios",
            .sponsor = origin + "/sponsor"};
}

ServerAddresses ServerAddresses::current = At("http://127.0.0.1:" + std::to_string(localServerPort));
