// The desktop executable `pomelix`: reads the command line and plays in a window or headless.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "launch/desktop_options.h"
#include "launch/desktop_run.h"

namespace {

std::filesystem::path executableDir(const char* argv0) {
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path dir(base);
        SDL_free(base);
        return dir;
    }
    return std::filesystem::absolute(argv0).parent_path();
}

bool hasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

} // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Decoded pictures are large and short-lived. glibc raises its mmap threshold to the size of each such
    // block freed, so later ones come from heaps it keeps after they are freed: a fixed threshold gives
    // their memory back to the system (7 MiB at the board).
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    const std::string program = argc > 0 ? argv[0] : "pomelix";
    const launch::ParsedOptions parsed =
        launch::parseDesktopOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::fprintf(stderr, "%s: %s (see --help)\n", program.c_str(), parsed.error.c_str());
        return 2;
    }
    const launch::DesktopOptions& options = *parsed.options;
    if (options.help) {
        std::fputs(launch::desktopUsage(program).c_str(), stdout);
        return 0;
    }
    const launch::ContentChoice content = launch::chooseContentDir(options, executableDir(argv[0]));
    if (!content.dir) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), content.error.c_str());
        return 1;
    }
    if (options.headless) return launch::runHeadless(options, *content.dir);
    if (!hasDisplay()) {
        std::fputs(launch::noDisplayMessage(program).c_str(), stderr);
        return 1;
    }
    return launch::runInWindow(options, *content.dir);
}
