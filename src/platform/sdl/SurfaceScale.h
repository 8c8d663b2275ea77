// High-quality resizing of 32-bit ARGB surfaces for the software renderer,
// whose own scaling is nearest-neighbour: an area average when shrinking
// (every source pixel counts by how much of it a target pixel covers) and
// a bilinear blend when growing, on premultiplied alpha so that edges keep
// no dark fringes.
#pragma once

struct SDL_Surface;
struct SDL_Rect;

namespace qipan::platform {

// `src` (ARGB8888) cut to `area`, resized to w x h; null on failure.
// The caller frees the result.
SDL_Surface* ScaleSurface(SDL_Surface* src, const SDL_Rect& area, int w, int h);

// True when every pixel of the ARGB8888 surface is fully opaque.
bool SurfaceIsOpaque(SDL_Surface* surface);

}  // namespace qipan::platform
