#pragma once
// The daily reward as one kit: its screen piece (a card over the start screen's lower half,
// clear of the start control and of the rate-us card, with its two choices, the countdown to
// local midnight and a close control; and the daily control in the start screen's bottom row),
// its controller on the site's host, and its install step, which wires it to the flow and to
// the reward granting.

namespace game {

struct FeatureSite;
struct ScreenSite;
class DailyRewardUI;

class DailyRewardKit {
public:
    static DailyRewardUI& BuildScreen(ScreenSite& site);
    static void Install(FeatureSite& site);
};

}  // namespace game
