#pragma once
// Loads the system's OpenGL libraries, and Mesa's software rasteriser where it is installed, on
// a thread of its own while SDL connects to the display. Loading them (the rasteriser brings
// LLVM with it) is much of the GL set-up's time; the renderer made next finds them loaded. The
// libraries stay loaded for the process's life; a library that is not there is passed over.

#include <thread>

namespace app {

class GlPreloader {
public:
    GlPreloader();
    ~GlPreloader() { Finish(); }
    GlPreloader(const GlPreloader&) = delete;
    GlPreloader& operator=(const GlPreloader&) = delete;

    // Waits for the loading to end.
    void Finish();

private:
    static void Load();

    std::thread loader_;
};

}  // namespace app
