#pragma once
// The bead store as one kit: its screen piece (a covering panel with its card, the six bead
// shapes as entries, the message line, the +400 stars control and the close control), its
// controllers on the site's host, and its install step, which wires them to the flow.

#include <array>

#include "game/shared/pools.h"

namespace game {

struct FeatureSite;
struct ScreenSite;
class StorePanel;

class StoreKit {
public:
    // One entry of the store as it is built: the shape it sells, its name and its price in stars.
    struct Entry {
        int productId;
        Pools pool;
        const char* name;
        int price;
    };
    // Product 1 is the round bead laid on a fresh install, owned from the start.
    static constexpr std::array<Entry, 6> kEntries{{
        {1, Pools::Pin, "Round", 0},
        {2, Pools::BoxPin, "Square", 150},
        {3, Pools::StarPin, "Star", 250},
        {4, Pools::HearthPin, "Heart", 300},
        {5, Pools::DiamondPin, "Diamond", 450},
        {6, Pools::ConePin, "Cone", 600},
    }};

    static StorePanel& BuildScreen(ScreenSite& site);
    static void Install(FeatureSite& site);
};

}  // namespace game
