#include "platform/ServerAddresses.h"

#include "platform/Device.h"

ServerAddresses ServerAddresses::At(const std::string& origin) {
    return {.logServer = origin,
            .promotionServer = origin,
            .androidStore = origin + "/store/apps/details?id=" + Device::packageIdentifier,
            .iosStore = origin + "/jp/app/id0",
            .sponsor = origin + "/sponsor"};
}

ServerAddresses ServerAddresses::current = At("http://127.0.0.1:" + std::to_string(localServerPort));
