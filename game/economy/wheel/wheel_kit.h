#pragma once
// The fortune wheel as one kit: its screen piece (the fortune panel the flow opens: the wheel
// with its eight prizes in their sectors under the pointer, the prize line, the ticket and ad
// spin controls, the daily spin count and the close control), its controllers on the wheel and
// on the site's host, and its install step, which wires them to the reward granting and the
// wallet.

namespace game {

struct FeatureSite;
struct ScreenSite;
class FortuneWheelButton;

class WheelKit {
public:
    static FortuneWheelButton& BuildScreen(ScreenSite& site);
    static void Install(FeatureSite& site);
};

}  // namespace game
