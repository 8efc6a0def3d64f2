/*
 * On Linux, loads the OpenGL libraries on a thread the constructor starts, so later loads find
 * them already in the process; Finish waits for it.
 */
#include "app/desktop/gl_preloader.h"

#include <string>

#if defined(__linux__)
#include <dlfcn.h>
#include <link.h>
#endif

namespace app {

GlPreloader::GlPreloader() : loader_(&GlPreloader::Load) {}

void GlPreloader::Finish() {
    if (loader_.joinable()) loader_.join();
}

void GlPreloader::Load() {
#if defined(__linux__)
    // The handle is never closed, so the library stays loaded.
    dlopen("libGL.so.1", RTLD_NOW | RTLD_LOCAL);
    void* mesa = dlopen("libGLX_mesa.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!mesa) return;
    // Mesa's drivers live in dri/ beside its GLX library.
    char folder[4096] = {};
    if (dlinfo(mesa, RTLD_DI_ORIGIN, folder) != 0) return;
    dlopen((std::string(folder) + "/dri/swrast_dri.so").c_str(), RTLD_NOW | RTLD_LOCAL);
#endif
}

}  // namespace app
