#pragma once
// The connectivity watch as one kit: the retry control it puts on the main screen's no-network
// panel, and its install step, which makes the ConnectionChecker with that control bound.

#include "engine/scene/object_ref.h"

namespace engine {
class UiButton;
}

namespace game {

struct FeatureSite;
struct ScreenSite;
class ConnectionChecker;

class ConnectivityKit {
public:
    // The site's canvas is the no-network panel.
    static engine::UiButton& BuildScreen(ScreenSite& site);
    static ConnectionChecker& Install(FeatureSite& site,
                                      engine::ComponentRef<engine::UiButton> retry);
};

}  // namespace game
