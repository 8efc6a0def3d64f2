#pragma once
// The virtual joystick as one kit: its screen piece (the joystick's area over the board, its
// base resting at the area's lower left and the handle on it), its controller on the site's
// host, and its install step. Nothing in the game reads the stick yet, so the piece is shown only
// while the developer setting "dev.showJoystick" is on (off for players).

namespace game {

struct FeatureSite;
struct ScreenSite;
class JoystickMove;

class JoystickKit {
public:
    static constexpr const char* kShowSetting = "dev.showJoystick";

    static JoystickMove& BuildScreen(ScreenSite& site);
    static void Install(FeatureSite& site);
};

}  // namespace game
