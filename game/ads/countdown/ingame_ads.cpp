#include "game/ads/countdown/ingame_ads.h"

namespace game {}  // namespace game
