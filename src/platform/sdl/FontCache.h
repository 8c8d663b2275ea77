// Open SDL_ttf fonts, one per (file, face, pixel size), kept until the cache
// goes. Must be destroyed before SDL_ttf is shut down. Each font file is
// mapped into memory once and shared by its sizes, so reading a glyph is a
// memory access rather than a seek and a read of the file.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <tuple>

#include "platform/sdl/FontLocator.h"

// SDL_ttf's own declaration, so that this header needs no SDL include path.
typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier)

namespace qipan::platform {

class FontCache {
public:
    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The font of `family` (or its fallback) at `pixelSize`; null when no
    // font file can be opened.
    TTF_Font* Get(const std::string& family, int pixelSize);
    // The font in `file` when that exists (relative paths are taken from the
    // assets folder), else as Get(family, pixelSize).
    TTF_Font* Get(const std::string& family, const std::string& file, int pixelSize);

    // Where relative font files are looked for.
    void SetAssetsRoot(std::filesystem::path root) { assetsRoot_ = std::move(root); }

    std::size_t OpenCount() const { return fonts_.size(); }

private:
    struct FontCloser {
        void operator()(TTF_Font* font) const;
    };
    TTF_Font* Open(const FontFile& file, int pixelSize);

    FontLocator locator_;
    std::filesystem::path assetsRoot_;
    std::map<std::string, bool> missingFiles_;
    // A font file's bytes mapped read-only; empty when it cannot be mapped.
    struct Mapping {
        Mapping() = default;
        Mapping(const Mapping&) = delete;
        Mapping& operator=(const Mapping&) = delete;
        ~Mapping();
        void* data = nullptr;
        std::size_t size = 0;
    };
    // Every font file opened (declared before the fonts, which read them
    // until they are closed).
    std::map<std::string, std::unique_ptr<Mapping>> files_;
    std::map<std::tuple<std::string, int, int>, std::unique_ptr<TTF_Font, FontCloser>> fonts_;
};

}  // namespace qipan::platform
