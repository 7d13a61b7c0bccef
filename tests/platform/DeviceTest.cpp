/*
 * Hands addresses to the device and checks which ones are opened, unchanged, and which are refused
 * with one warning each.
 */
#include "platform/Device.h"
#include "platform/headless/Headless.h"
#include "support/DataTest.h"

namespace {

using DeviceTest = DataTest;

TEST_F(DeviceTest, OpensWebAddressesAsTheyAreAndNothingElse) {
    // The last entry gives its length of 10, since the text would otherwise end at the zero byte
    // and be a plain valid address.
    const std::vector<std::string> refused = {"",
                                              "file:///etc/passwd",
                                              "javascript:alert(1)",
                                              "--help",
                                              " http://a",
                                              "http://",
                                              "http:///etc",
                                              "httpx://a",
                                              "http://a --flag",
                                              "http://a\nb",
                                              {"http://a\0b", 10}};
    for (const std::string& url : refused) Device::OpenUrl(url);
    EXPECT_THAT(Headless::openedUrls, testing::IsEmpty());
    EXPECT_EQ(TakeWarnings().size(), refused.size());

    // Characters that mean something to a shell must arrive as they are, and the scheme may be in
    // capitals.
    const std::vector<std::string> opened = {"http://127.0.0.1:8470/?a=1&b=$(c);d", "HTTPS://localhost"};
    for (const std::string& url : opened) Device::OpenUrl(url);
    EXPECT_EQ(Headless::openedUrls, opened);
}

}  // namespace
