/*
 * Applies a set of given addresses to the settings and checks what the current addresses become. A
 * general server supplies those that were not given one of their own.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/ServerAddresses.h"

TEST(ServerAddresses, OneAddressHoldsOverTheGeneralServerAndOnlyWebAddressesAreTaken) {
    const std::map<std::string, std::string> given = {{"server", "https://all.example/"},
                                                      {"log-server", "https://logs.example/poker/"},
                                                      {"ios-store", "https://store.example/app/"},
                                                      {"sponsor", "javascript:alert(1)"}};
    for (const AddressSetting& setting : AddressSetting::All()) {
        if (const auto url = given.find(setting.name); url != given.end()) {
            // The sponsor's address is no web address and is refused, so the one made from the
            // general server stays.
            EXPECT_EQ(setting.Apply(url->second), url->first != "sponsor") << url->first;
        }
    }

    const ServerAddresses& addresses = ServerAddresses::current;
    EXPECT_EQ(addresses.logServer, "https://logs.example/poker");
    EXPECT_EQ(addresses.promotionServer, "https://all.example");
    // A store address keeps its closing slash, while the servers above lose theirs.
    EXPECT_EQ(addresses.iosStore, "https://store.example/app/");
    EXPECT_EQ(addresses.sponsor, "https://all.example/sponsor");
}
