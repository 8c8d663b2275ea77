#include "platform/sdl/SurfaceScale.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace qipan::platform {
namespace {

// Alpha is 0..1, while the colours are 0..255 already multiplied by it, so dividing a colour by
// alpha gives back a byte-range value.
struct Premul {
    float a, r, g, b;
};

// One axis of a resize: for each target index, the source indices and
// weights that make it, kept in one array (target i's taps are
// list[first[i]] .. list[first[i + 1]]).
struct Tap {
    int index;
    float weight;
};

struct Axis {
    std::vector<Tap> list;
    std::vector<std::size_t> first;

    std::span<const Tap> Of(int i) const {
        const auto at = static_cast<std::size_t>(i);
        return std::span<const Tap>(list).subspan(first[at], first[at + 1] - first[at]);
    }
};

Axis Taps(int from, int to) {
    Axis axis;
    axis.first.reserve(static_cast<std::size_t>(to) + 1);
    const float scale = static_cast<float>(from) / static_cast<float>(to);
    for (int i = 0; i < to; ++i) {
        axis.first.push_back(axis.list.size());
        if (scale > 1.0F) {
            // Shrinking: the source span this pixel covers, edges weighted
            // by the part inside.
            const float start = static_cast<float>(i) * scale;
            const float end = start + scale;
            for (int s = static_cast<int>(std::floor(start)); s < static_cast<int>(std::ceil(end));
                 ++s) {
                const float w = std::min(end, static_cast<float>(s + 1)) -
                                std::max(start, static_cast<float>(s));
                if (w > 0.0F && s >= 0 && s < from) {
                    axis.list.push_back({s, w / scale});
                }
            }
        } else {
            const float centre = (static_cast<float>(i) + 0.5F) * scale - 0.5F;
            const int s0 = static_cast<int>(std::floor(centre));
            const float t = centre - static_cast<float>(s0);
            axis.list.push_back({std::clamp(s0, 0, from - 1), 1.0F - t});
            axis.list.push_back({std::clamp(s0 + 1, 0, from - 1), t});
        }
    }
    axis.first.push_back(axis.list.size());
    return axis;
}

// std::lround of a value in 0..255, without the library call: the float
// plus one half is exact in double precision, so truncating it rounds
// halves up as lround does.
std::uint32_t RoundByte(float v) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    return static_cast<std::uint32_t>(static_cast<double>(v) + 0.5);
}

}  // namespace

SDL_Surface* ScaleSurface(SDL_Surface* src, const SDL_Rect& wanted, int w, int h) {
    if (src == nullptr || w <= 0 || h <= 0 || src->format->format != SDL_PIXELFORMAT_ARGB8888) {
        return nullptr;
    }
    // Only pixels of the surface are read, whatever rectangle a sprite names.
    const SDL_Rect bounds{0, 0, src->w, src->h};
    SDL_Rect area;
    if (SDL_IntersectRect(&wanted, &bounds, &area) == SDL_FALSE || area.w <= 0 || area.h <= 0) {
        return nullptr;
    }
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out == nullptr) {
        return nullptr;
    }
    // Surfaces that need no lock are only read: several threads may resize
    // from the same one.
    const bool lock = SDL_MUSTLOCK(src);
    if (lock) {
        SDL_LockSurface(src);
    }
    const auto* pixels = static_cast<const std::uint8_t*>(src->pixels);
    const Axis across = Taps(area.w, w);
    const Axis down = Taps(area.h, h);
    const auto width = static_cast<std::size_t>(w);
    // Rows first, into a premultiplied buffer of area.h x w. Each source row
    // is premultiplied once, as neighbouring taps share its pixels. Every
    // element is written before it is read: no need to clear the buffers.
    const auto rows =
        std::make_unique_for_overwrite<Premul[]>(static_cast<std::size_t>(area.h) * width);
    const auto source = std::make_unique_for_overwrite<Premul[]>(static_cast<std::size_t>(area.w));
    for (int y = 0; y < area.h; ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(
            pixels + static_cast<std::ptrdiff_t>(area.y + y) * src->pitch +
            static_cast<std::ptrdiff_t>(area.x) * 4);
        for (int x = 0; x < area.w; ++x) {
            const std::uint32_t p = line[x];
            const float a = static_cast<float>((p >> 24U) & 0xFFU) / 255.0F;
            source[static_cast<std::size_t>(x)] = Premul{
                a, static_cast<float>((p >> 16U) & 0xFFU) * a,
                static_cast<float>((p >> 8U) & 0xFFU) * a, static_cast<float>(p & 0xFFU) * a};
        }
        Premul* row = &rows[static_cast<std::size_t>(y) * width];
        for (int x = 0; x < w; ++x) {
            Premul sum{0, 0, 0, 0};
            for (const Tap& t : across.Of(x)) {
                const Premul& p = source[static_cast<std::size_t>(t.index)];
                sum.a += p.a * t.weight;
                sum.r += p.r * t.weight;
                sum.g += p.g * t.weight;
                sum.b += p.b * t.weight;
            }
            row[x] = sum;
        }
    }
    if (lock) {
        SDL_UnlockSurface(src);
    }
    SDL_LockSurface(out);
    auto* target = static_cast<std::uint8_t*>(out->pixels);
    // Then down the columns, one target row at a time: the sums of a row
    // take its taps' source rows in turn (each pixel adds the same terms in
    // the same order as tap by tap per pixel).
    const auto sums = std::make_unique_for_overwrite<Premul[]>(width);
    for (int y = 0; y < h; ++y) {
        std::fill(sums.get(), sums.get() + width, Premul{0, 0, 0, 0});
        for (const Tap& t : down.Of(y)) {
            const Premul* row = &rows[static_cast<std::size_t>(t.index) * width];
            for (std::size_t x = 0; x < width; ++x) {
                sums[x].a += row[x].a * t.weight;
                sums[x].r += row[x].r * t.weight;
                sums[x].g += row[x].g * t.weight;
                sums[x].b += row[x].b * t.weight;
            }
        }
        auto* line =
            reinterpret_cast<std::uint32_t*>(target + static_cast<std::ptrdiff_t>(y) * out->pitch);
        for (std::size_t x = 0; x < width; ++x) {
            const Premul& sum = sums[x];
            const float a = std::clamp(sum.a, 0.0F, 1.0F);
            // Opaque pixels need no division (v / 1 is v).
            auto channel = [&](float v) {
                return RoundByte(
                    std::clamp(a >= 1.0F ? v : (a > 0.0F ? v / a : 0.0F), 0.0F, 255.0F));
            };
            line[x] = (RoundByte(a * 255.0F) << 24U) | (channel(sum.r) << 16U) |
                      (channel(sum.g) << 8U) | channel(sum.b);
        }
    }
    SDL_UnlockSurface(out);
    return out;
}

// False also covers a null surface and any other pixel format, so only true is a statement about
// the pixels. The first pixel that is not opaque ends both loops.
bool SurfaceIsOpaque(SDL_Surface* surface) {
    if (surface == nullptr || surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        return false;
    }
    SDL_LockSurface(surface);
    bool opaque = true;
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < surface->h && opaque; ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(
            pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((line[x] >> 24U) != 0xFFU) {
                opaque = false;
                break;
            }
        }
    }
    SDL_UnlockSurface(surface);
    return opaque;
}

}  // namespace qipan::platform
