#pragma once
// The desktop front-end: an SDL2 window that feeds input to the scene and draws it.

#include <string>

namespace app {

class DesktopApp {
public:
    explicit DesktopApp(std::string dataDir) : dataDir_(std::move(dataDir)) {}
    int Run();

private:
    std::string dataDir_;
};

}  // namespace app
