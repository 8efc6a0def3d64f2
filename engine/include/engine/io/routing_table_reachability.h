#pragma once
// The platform's reachability on Linux, read from the kernel without sending anything: the
// internet counts as reachable while the routing table has a default route (IPv4 0.0.0.0/0 or
// IPv6 ::/0) that is up, not a reject route, through an interface that is up and not the
// loopback. The tables are /proc/net/route and /proc/net/ipv6_route; an interface's flags are
// /sys/class/net/<name>/flags. A table that cannot be read counts as having no route.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/io/reachability_probe.h"

namespace engine {

// One reading of the kernel's tables, as text, with the interface flags looked up by name.
struct RoutingSnapshot {
    std::string ipv4Routes;
    std::string ipv6Routes;
    // The interface's flags (IFF_UP, IFF_LOOPBACK, ...), or nothing for an unknown interface.
    std::function<std::optional<unsigned>(const std::string& interface)> interfaceFlags;
};

class RoutingTableReachability : public ReachabilityProbe {
public:
    using Reader = std::function<RoutingSnapshot()>;

    // The kernel's own files; a test hands in a folder laid out the same way.
    static Reader FilesUnder(std::filesystem::path proc = "/proc",
                             std::filesystem::path sys = "/sys");

    explicit RoutingTableReachability(Reader reader = FilesUnder()) : reader_(std::move(reader)) {}

    bool InternetReachable() override { return HasDefaultRouteUp(reader_()); }

    static bool HasDefaultRouteUp(const RoutingSnapshot& snapshot);

private:
    Reader reader_;
};

}  // namespace engine
