/*
 * Converts between PNG bytes and a PngImage, with temporary SDL surfaces in between. ReadPngFile
 * loads a whole file and passes it to DecodePng; EncodePng goes the other way and leaves the
 * writing to SurfaceToPng. Failure shows as nullopt or an empty vector.
 */
#include "platform/sdl/PngImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "platform/sdl/SurfaceIo.h"

namespace qipan::platform {
namespace {

// Lets the early returns below release their surfaces.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace

std::optional<PngImage> DecodePng(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) {
        return std::nullopt;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 closes the stream whether or not the load succeeds.
    SurfacePtr loaded(IMG_LoadTyped_RW(stream, 1, "PNG"));
    if (!loaded) {
        return std::nullopt;
    }
    // RGBA32 means the bytes lie in memory as r, g, b, a on any byte order, which the indexing by
    // p[0] to p[3] relies on.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        return std::nullopt;
    }
    PngImage image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.pixels.resize(static_cast<std::size_t>(image.width) *
                        static_cast<std::size_t>(image.height));
    SDL_LockSurface(rgba.get());
    for (int y = 0; y < image.height; ++y) {
        // Rows are stepped by pitch, since SDL may pad them beyond width * 4 bytes.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) +
                          static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = row + static_cast<std::ptrdiff_t>(x) * 4;
            // The target has no padding: in an image 4 wide, x 1 and y 2 is pixel 9.
            image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                         static_cast<std::size_t>(x)] = Rgba{p[0], p[1], p[2], p[3]};
        }
    }
    SDL_UnlockSurface(rgba.get());
    return image;
}

std::optional<PngImage> ReadPngFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // An empty file gives an empty vector, which DecodePng turns into nullopt.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    return DecodePng(bytes);
}

std::vector<std::uint8_t> EncodePng(const PngImage& image) {
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32));
    // The count must match exactly, 6 pixels for 2 x 3, or At would read past the end of the
    // vector.
    if (!surface || image.pixels.size() != static_cast<std::size_t>(image.width) *
                                               static_cast<std::size_t>(image.height)) {
        return {};
    }
    SDL_LockSurface(surface.get());
    for (int y = 0; y < image.height; ++y) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) +
                    static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < image.width; ++x) {
            const Rgba c = image.At(x, y);
            std::uint8_t* p = row + static_cast<std::ptrdiff_t>(x) * 4;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    SDL_UnlockSurface(surface.get());
    return SurfaceToPng(surface.get());
}

}  // namespace qipan::platform
