#include "platform/sdl/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "platform/log/Logger.h"

namespace qipan::platform {

FontCache::FontCache() = default;
FontCache::~FontCache() = default;

void FontCache::FontCloser::operator()(TTF_Font* font) const {
    TTF_CloseFont(font);
}

TTF_Font* FontCache::Get(const std::string& family, int pixelSize) {
    const std::optional<FontFile> file = locator_.Find(family);
    if (!file) {
        return nullptr;
    }
    return Open(*file, pixelSize);
}

TTF_Font* FontCache::Get(const std::string& family, const std::string& file, int pixelSize) {
    if (!file.empty()) {
        std::filesystem::path path(file);
        if (path.is_relative()) {
            path = assetsRoot_ / path;
        }
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) {
            return Open(FontFile{path.string(), 0, family}, pixelSize);
        }
        if (missingFiles_.emplace(file, true).second) {
            Log::Warning("Font file \"" + path.string() + "\" not found; using the family \"" +
                         family + "\"");
        }
    }
    return Get(family, pixelSize);
}

TTF_Font* FontCache::Open(const FontFile& file, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 1000);
    const auto key = std::make_tuple(file.path, file.index, pixelSize);
    const auto it = fonts_.find(key);
    if (it != fonts_.end()) {
        return it->second.get();
    }
    TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.index);
    if (font == nullptr) {
        Log::Error("Cannot open font \"" + file.path + "\": " + TTF_GetError());
    }
    // A failed open is cached too, so it is reported once.
    fonts_.emplace(key, std::unique_ptr<TTF_Font, FontCloser>(font));
    return font;
}

}  // namespace qipan::platform
