/*
 * Checks how the kernel's routing tables and the interface flags become a yes or no on
 * reachability. The first test passes table texts and a flag lookup straight to HasDefaultRouteUp,
 * so its many cases need no files. The other two lay out proc and sys folders in a temporary
 * directory and ask a probe built with FilesUnder, which covers the reading as well.
 */
#include "engine/io/routing_table_reachability.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "support/test_support.h"

namespace engine {
namespace {

const char* kIpv4Header =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
// The default route of a machine on a local network, and the network's own route.
const char* kIpv4Default = "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n";
// The mask is written lowest byte first, so 00FFFFFF covers 24 bits. A destination and mask that
// are not zero keep this from being a default route.
const char* kIpv4Link = "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
// An all-zero destination with prefix length 00 is what makes this a default route.
const char* kIpv6Default =
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
    "fe800000000000000000000000000001 00000400 00000001 00000000 00000003     wlan0\n";
// The kernel's own "unreachable" default on the loopback.
const char* kIpv6Unreachable =
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
    "00000000000000000000000000000000 ffffffff 00000001 00000000 00200200       lo\n";

// The lowest bit says that the interface is up and 0x8 that it is the loopback. kUp and kDown
// differ only in that lowest bit.
constexpr unsigned kUp = 0x1003, kDown = 0x1002, kLoopbackUp = 0x9;

RoutingSnapshot Snapshot(std::string ipv4, std::string ipv6,
                         std::map<std::string, unsigned> interfaces) {
    // The lookup holds its own copy of the map, because the snapshot outlives this function's
    // parameters.
    return {std::move(ipv4), std::move(ipv6),
            [interfaces](const std::string& name) -> std::optional<unsigned> {
                auto it = interfaces.find(name);
                // No flags at all stands for an interface that does not exist, as opposed to one
                // that is down.
                if (it == interfaces.end()) return std::nullopt;
                return it->second;
            }};
}

// The IPv4 table: its header, then the rows.
std::string Ipv4(std::initializer_list<const char*> rows) {
    // With no rows the result is the header alone, a table that is present but empty.
    std::string table = kIpv4Header;
    for (const char* row : rows) table.append(row);
    return table;
}

struct RouteCase {
    const char* name;
    std::string ipv4;
    std::string ipv6;
    std::map<std::string, unsigned> interfaces;
    bool reachable;
};

TEST(RoutingTableReachability, CountsADefaultRouteThroughAnInterfaceThatIsUp) {
    // In the flags column, 0002 lacks the up bit 0001, and 0201 has it but also carries the reject
    // bit 0200. The last case puts two damaged rows before a good one, so reading must go on past
    // a bad row.
    const RouteCase cases[] = {
        {"ipv4 default, eth0 up", Ipv4({kIpv4Default, kIpv4Link}), "",
         {{"eth0", kUp}}, true},
        {"ipv4 default, eth0 down", Ipv4({kIpv4Default}), "", {{"eth0", kDown}}, false},
        {"ipv4 default through an interface that is gone", Ipv4({kIpv4Default}), "", {}, false},
        {"only the local network's route", Ipv4({kIpv4Link}), "", {{"eth0", kUp}}, false},
        {"a default route not marked up",
         Ipv4({"eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n"}), "",
         {{"eth0", kUp}}, false},
        {"a reject default route",
         Ipv4({"eth0\t00000000\t00000000\t0201\t0\t0\t0\t00000000\t0\t0\t0\n"}), "",
         {{"eth0", kUp}}, false},
        {"a default through the loopback",
         Ipv4({"lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n"}), "",
         {{"lo", kLoopbackUp}}, false},
        {"a route to 0.0.0.0 with a mask is no default",
         Ipv4({"eth0\t00000000\t010200C0\t0003\t0\t0\t0\t000000FF\t0\t0\t0\n"}), "",
         {{"eth0", kUp}}, false},
        {"ipv6 default, wlan0 up", Ipv4({}), kIpv6Default, {{"wlan0", kUp}}, true},
        {"ipv6 default, wlan0 down", Ipv4({}), kIpv6Default, {{"wlan0", kDown}}, false},
        {"only the kernel's unreachable ipv6 default", Ipv4({}), kIpv6Unreachable,
         {{"lo", kLoopbackUp}}, false},
        {"no tables at all", "", "", {}, false},
        {"damaged rows are skipped", Ipv4({"eth0 zz 00 0003 0 0 0 00000000\n", "short row\n",
                                          kIpv4Default}),
         "", {{"eth0", kUp}}, true},
    };
    for (const RouteCase& c : cases)
        EXPECT_EQ(RoutingTableReachability::HasDefaultRouteUp(
                      Snapshot(c.ipv4, c.ipv6, c.interfaces)),
                  c.reachable)
            << c.name;
}

void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    // Opening the file this way empties it first, so a second call replaces the old text.
    std::ofstream(path) << text;
}

// The probe reads the kernel's files afresh at every question.
TEST(RoutingTableReachability, ReadsTheTablesAndTheInterfaceFlagsAtEachQuestion) {
    testing_support::TempDir root;
    const auto proc = root / "proc", sys = root / "sys";
    Write(proc / "net" / "route", Ipv4({kIpv4Default}));
    Write(sys / "class" / "net" / "eth0" / "flags", "0x1003\n");
    RoutingTableReachability probe(RoutingTableReachability::FilesUnder(proc, sys));
    EXPECT_TRUE(probe.InternetReachable());

    Write(sys / "class" / "net" / "eth0" / "flags", "0x1002\n");
    EXPECT_FALSE(probe.InternetReachable()) << "the link went down";

    // The interface is brought up again first, so that the removed route is the only reason left
    // for a no.
    Write(sys / "class" / "net" / "eth0" / "flags", "0x1003\n");
    Write(proc / "net" / "route", Ipv4({kIpv4Link}));
    EXPECT_FALSE(probe.InternetReachable()) << "the default route was removed";
}

TEST(RoutingTableReachability, AMissingTableCountsAsNoRoute) {
    testing_support::TempDir root;
    RoutingTableReachability probe(
        RoutingTableReachability::FilesUnder(root / "proc", root / "sys"));
    EXPECT_FALSE(probe.InternetReachable());
}

}  // namespace
}  // namespace engine
