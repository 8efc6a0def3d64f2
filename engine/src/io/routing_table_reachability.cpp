/*
 * Judges from the Linux routing tables whether the machine has a way out, without sending
 * anything. FilesUnder builds a reader that takes a snapshot of both tables and a function for
 * looking up interface flags. HasDefaultRouteUp then searches the snapshot for an IPv4 or IPv6
 * default route that is usable and leaves through an interface that is up and not loopback. Rows
 * that do not parse are passed over.
 */
#include "engine/io/routing_table_reachability.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <vector>

namespace engine {

namespace {

// The kernel's route and interface flags (linux/route.h, linux/if.h).
constexpr unsigned kRouteUp = 0x0001;
// The kernel can list a default route that only rejects traffic, so being up is not enough.
constexpr unsigned kRouteReject = 0x0200;
constexpr unsigned kInterfaceUp = 0x1;
constexpr unsigned kInterfaceLoopback = 0x8;

std::vector<std::string> Fields(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> fields;
    for (std::string field; in >> field;) fields.push_back(field);
    return fields;
}

// The whole text must be hexadecimal: "0x1003" gives 4099, while the heading "Destination" stops
// at the "s" and gives empty. The prefix is removed by hand because from_chars does not accept it.
std::optional<unsigned long long> Hex(const std::string& text) {
    std::string_view digits = text;
    if (digits.starts_with("0x") || digits.starts_with("0X")) digits.remove_prefix(2);
    unsigned long long value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty())
        return std::nullopt;
    return value;
}

// Works on the text because an IPv6 address has 32 hex digits, and Hex holds at most 16
// significant ones.
bool AllZeroHex(const std::string& text) {
    return !text.empty() && text.find_first_not_of('0') == std::string::npos;
}

// Flags 0003 pass; 0201 is up but rejects, so it fails.
bool UsableRoute(unsigned long long flags) {
    return (flags & kRouteUp) && !(flags & kRouteReject);
}

// An interface whose flags cannot be read counts as down.
bool InterfaceUp(const RoutingSnapshot& snapshot, const std::string& name) {
    if (!snapshot.interfaceFlags) return false;
    std::optional<unsigned> flags = snapshot.interfaceFlags(name);
    return flags && (*flags & kInterfaceUp) && !(*flags & kInterfaceLoopback);
}

// Iface Destination Gateway Flags RefCnt Use Metric Mask ...; a header line first.
bool HasIpv4Default(const RoutingSnapshot& snapshot) {
    std::istringstream in(snapshot.ipv4Routes);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> f = Fields(line);
        if (f.size() < 8) continue;
        auto destination = Hex(f[1]), flags = Hex(f[3]), mask = Hex(f[7]);
        if (!destination || !flags || !mask) continue;  // the header, or a damaged row
        // A default route has both destination and mask zero; a zero destination with another mask
        // covers only part of the address space. The interface comes last, so its flags are looked
        // up only for a row that already fits.
        if (*destination == 0 && *mask == 0 && UsableRoute(*flags) && InterfaceUp(snapshot, f[0]))
            return true;
    }
    return false;
}

// Destination PrefixLength Source SourcePrefix NextHop Metric RefCnt Use Flags Interface.
bool HasIpv6Default(const RoutingSnapshot& snapshot) {
    std::istringstream in(snapshot.ipv6Routes);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> f = Fields(line);
        if (f.size() < 10) continue;
        auto prefix = Hex(f[1]), flags = Hex(f[8]);
        if (!prefix || !flags || f[0].size() != 32) continue;
        if (AllZeroHex(f[0]) && *prefix == 0 && UsableRoute(*flags) && InterfaceUp(snapshot, f[9]))
            return true;
    }
    return false;
}

// A file that cannot be opened reads as empty text, so a system without an IPv6 table simply has
// no IPv6 route.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A name from the table names a folder under /sys/class/net and nothing else.
bool PlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
}

}  // namespace

bool RoutingTableReachability::HasDefaultRouteUp(const RoutingSnapshot& snapshot) {
    return HasIpv4Default(snapshot) || HasIpv6Default(snapshot);
}

RoutingTableReachability::Reader RoutingTableReachability::FilesUnder(std::filesystem::path proc,
                                                                      std::filesystem::path sys) {
    // Each call of the reader reads the tables afresh. The inner function holds its own copy of
    // sys, so a snapshot may outlive the reader.
    return [proc = std::move(proc), sys = std::move(sys)] {
        RoutingSnapshot snapshot;
        snapshot.ipv4Routes = ReadAll(proc / "net" / "route");
        snapshot.ipv6Routes = ReadAll(proc / "net" / "ipv6_route");
        snapshot.interfaceFlags = [sys](const std::string& name) -> std::optional<unsigned> {
            if (!PlainName(name)) return std::nullopt;
            // The file ends in a newline, which Hex would refuse, so trailing newlines and spaces
            // are cut first.
            std::string text = ReadAll(sys / "class" / "net" / name / "flags");
            while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
            auto flags = Hex(text);
            if (!flags) return std::nullopt;
            return static_cast<unsigned>(*flags);
        };
        return snapshot;
    };
}

}  // namespace engine
