#include "game/ads/audio/odeo_ads.h"

namespace game {}  // namespace game
