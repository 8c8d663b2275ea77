// sdl-leak-probe: a small program for the leak check's own test. It makes
// SDL surfaces and, with the argument "leak", drops them without freeing
// them (else it frees them); a sanitized build's leak check, with the
// project's suppressions, must report those and nothing else.
#include <SDL.h>

#include <string_view>

namespace {

// Kept out of line, so that no copy of a surface's address stays in main's
// frame for the leak check to take as a live pointer.
[[gnu::noinline]] void MakeSurface(bool leak) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    if (!leak) {
        SDL_FreeSurface(surface);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const bool leak = argc > 1 && std::string_view(argv[1]) == "leak";
    for (int i = 0; i < 8; ++i) {
        MakeSurface(leak);
    }
    return 0;
}
