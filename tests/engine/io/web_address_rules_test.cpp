/*
 * Checks which web addresses the rules let through and in what form they are handed on. One table
 * runs addresses through Check and compares both the verdict and the resulting address, and a
 * second test covers rules made without a root folder.
 */
#include "engine/io/web_address_rules.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct AddressCase {
    const char* url;
    // The address handed on; empty when refused.
    const char* expected;
};

TEST(WebAddressRulesTest, AllowsHttpsLoopbackHttpAndFilesInsideTheRoot) {
    // File addresses are resolved below this root, so /promo/./clip.mp4 comes out as the root
    // followed by /promo/clip.mp4.
    const WebAddressRules rules("/opt/beads/share");
    // Some refused rows only resemble allowed ones, such as a host that merely begins with the
    // loopback address, or a parent step spelled %2e%2e.
    const AddressCase cases[] = {
        {"https://games.example.org/cp/cp.json", "https://games.example.org/cp/cp.json"},
        {"HTTPS://games.example.org/a.mp4", "HTTPS://games.example.org/a.mp4"},
        {"http://127.0.0.1:8080/feed", "http://127.0.0.1:8080/feed"},
        {"http://localhost/feed", "http://localhost/feed"},
        {"http://[::1]:99/feed", "http://[::1]:99/feed"},
        {"file:///promo/feed.json", "file:///opt/beads/share/promo/feed.json"},
        {"file:///promo/./clip.mp4", "file:///opt/beads/share/promo/clip.mp4"},
        // Refused.
        {"http://games.example.org/feed", ""},
        {"http://127.0.0.1.evil.example/feed", ""},
        {"http://user@evil.example/feed", ""},
        {"ftp://127.0.0.1/feed", ""},
        {"gopher://games.example.org/", ""},
        {"market://details?id=x", ""},
        {"javascript:alert(1)", ""},
        {"https:///nohost", ""},
        {"https://games.example.org/a b", ""},
        {"https://games.example.org/a\nb", ""},
        {"file://promo/feed.json", ""},
        {"file:///../etc/passwd", ""},
        {"file:///promo/../../etc/passwd", ""},
        {"file:///promo/%2e%2e/x", ""},
        {"file:///promo/", ""},
        {"file:///promo\\..\\x", ""},
        {"", ""},
    };
    for (const AddressCase& c : cases) {
        const WebAddressRules::Checked checked = rules.Check(c.url);
        // An expected text that starts with its terminator is empty and means refused, so one
        // field serves both checks.
        EXPECT_EQ(checked.allowed(), *c.expected != '\0') << c.url << ": " << checked.refusal;
        EXPECT_EQ(checked.address, c.expected) << c.url;
    }
}

TEST(WebAddressRulesTest, RefusesFileAddressesWithoutARoot) {
    EXPECT_FALSE(WebAddressRules().Check("file:///promo/feed.json").allowed());
}

}  // namespace
}  // namespace engine
