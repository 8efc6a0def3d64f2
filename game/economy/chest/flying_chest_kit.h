#pragma once
// The flying chest as one kit: its screen piece (the chest, its reward burst and the stars that
// fly to the counter, over the main screen) with its controller on the chest's root, and its
// install step, which wires it to the wallet.

namespace game {

struct FeatureSite;
struct ScreenSite;
class FlyingChest;

class FlyingChestKit {
public:
    static FlyingChest& BuildScreen(ScreenSite& site);
    static void Install(FeatureSite& site);
};

}  // namespace game
