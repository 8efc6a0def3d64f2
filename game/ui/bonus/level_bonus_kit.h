#pragma once
// The level bonus as one kit: its screen piece (the bonus card with the zoned bar, the swinging
// cursor, the star amount and the claim control, built on the panel the site gives, the
// stage-complete panel), its controller on the site's host, and its install step, which wires
// it to the flow and the wallet.

namespace game {

struct FeatureSite;
struct ScreenSite;
class LevelBonus;

class LevelBonusKit {
public:
    // The cursor swings this far beyond the last paying zone's edge, into the outer zone.
    static constexpr float kOuterZone = 64;
    static constexpr double kSwingTime = 2.4;
    static constexpr const char* kSwingState = "Swing";
    static constexpr int kFlyingStars = 6;
    // The coin beside the star amount.
    static constexpr const char* kCoinName = "BonusCoin";

    static LevelBonus& BuildScreen(ScreenSite& site);
    static void Install(FeatureSite& site);
};

}  // namespace game
