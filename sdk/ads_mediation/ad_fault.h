#pragma once
// How the local ad-mediation stand-in misbehaves when a full-screen ad is shown, so tests and
// scripts can check that no flow of the game waits for ever or pays twice:
// - never: a show is taken and nothing follows (no ad, no event at all);
// - twice: every answer to a show (displayed, reward, hidden, display failure) comes twice;
// - late: every answer to a show comes lateBy seconds after its time, from a thread of its own
//   (not the stand-in's delivery thread).
// Loads, paid impressions, banners and MRECs are answered as usual whatever the fault.

#include <optional>
#include <string>
#include <string_view>

namespace sdk {

enum class AdFault { none, never, twice, late };

// "none", "never", "twice", "late".
std::string AdFaultName(AdFault fault);
std::optional<AdFault> AdFaultFromName(std::string_view name);

}  // namespace sdk
