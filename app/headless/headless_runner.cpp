#include "app/headless/headless_runner.h"

#include <iostream>

#include "engine/scene/scene.h"

namespace app {

int HeadlessRunner::Run() {
    engine::Scene scene;
    scene.Load();
    for (int i = 0; i < options_.frames; ++i) scene.Frame(options_.frameSeconds);
    std::cout << "headless: ran " << scene.clock().frameCount() << " frames, "
              << scene.clock().time() << " s of game time, " << scene.objects().size()
              << " scene objects\n";
    scene.SendAppQuit();
    return 0;
}

}  // namespace app
