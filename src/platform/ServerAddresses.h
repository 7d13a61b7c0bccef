// Where the servers and store pages are. They are settings; by default all point at the local server.
#pragma once

#include <span>
#include <string>

struct ServerAddresses {
    // Scheme and host, without a closing slash.
    std::string logServer;
    std::string promotionServer;
    // Whole addresses.
    std::string androidStore;
    std::string iosStore;
    std::string sponsor;

    // Everything on the one server at `origin`, as "http://127.0.0.1:8470".
    static ServerAddresses At(const std::string& origin);

    // The addresses in use; the backend fills them in before start-up.
    static ServerAddresses current;
};

inline constexpr int localServerPort = 8470;

// One way to change ServerAddresses::current. The desktop's options and the site's settings share the names.
struct AddressSetting {
    const char* name;
    const char* description;
    void (*assign)(const std::string& url);

    // False, and nothing changes, when `url` is no http or https address.
    bool Apply(const std::string& url) const;

    // In the order in which to apply them: the general one first.
    static std::span<const AddressSetting> All();
};
