#include "app/headless/headless_runner.h"

#include <iostream>

#include "app/common/game_session.h"

namespace app {

int HeadlessRunner::Run() {
    GameSession session({options_.dataDir, "", true}, std::make_unique<engine::ManualTimeSource>());
    engine::Scene& scene = session.scene();
    for (int i = 0; i < options_.frames; ++i) scene.Frame(options_.frameSeconds);
    std::cout << "headless: ran " << scene.clock().frameCount() << " frames, "
              << scene.clock().time() << " s of game time, " << scene.objects().size()
              << " scene objects\n";
    session.Quit();
    return 0;
}

}  // namespace app
