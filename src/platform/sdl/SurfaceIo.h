// PNG encoding and decoding of SDL surfaces, shared by the off-screen
// renderer and the image helpers.
#pragma once

#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace qipan::platform {

// PNG bytes of the surface; empty on failure.
std::vector<std::uint8_t> SurfaceToPng(SDL_Surface* surface);

}  // namespace qipan::platform
