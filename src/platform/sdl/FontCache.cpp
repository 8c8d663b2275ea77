/*
 * Turns a family name or a font file path into an open TTF_Font, and owns both the fonts and the
 * file bytes they read from. Both Get overloads end in Open, which first looks for a font with the
 * same path, face index and size, then for a mapping of the file, and only then does new work.
 * Returned pointers are borrowed: callers must not close them, and they last as long as the cache.
 */
#include "platform/sdl/FontCache.h"

#include <SDL_ttf.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <limits>

#include "platform/log/Logger.h"

namespace qipan::platform {

FontCache::FontCache() = default;
FontCache::~FontCache() = default;

FontCache::Mapping::~Mapping() {
    // Null when the file could not be mapped, in which case there is nothing to unmap.
    if (data != nullptr) {
        munmap(data, size);
    }
}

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
        // The insertion succeeds only the first time a name is seen, so a caller asking every
        // frame gets one warning.
        if (missingFiles_.emplace(file, true).second) {
            Log::Warning("Font file \"" + path.string() + "\" not found; using the family \"" +
                         family + "\"");
        }
    }
    return Get(family, pixelSize);
}

TTF_Font* FontCache::Open(const FontFile& file, int pixelSize) {
    // Clamped before the key is built, so sizes 0 and -5 share the entry of size 1.
    pixelSize = std::clamp(pixelSize, 1, 1000);
    const auto key = std::make_tuple(file.path, file.index, pixelSize);
    const auto it = fonts_.find(key);
    if (it != fonts_.end()) {
        return it->second.get();
    }
    auto mapped = files_.find(file.path);
    if (mapped == files_.end()) {
        auto mapping = std::make_unique<Mapping>();
        const int fd = open(file.path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat info {};
        // mmap rejects a zero length, and SDL_RWFromConstMem takes its length as an int, hence
        // both bounds.
        if (fd >= 0 && fstat(fd, &info) == 0 && info.st_size > 0 &&
            info.st_size <= std::numeric_limits<int>::max()) {
            void* data = mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ,
                              MAP_PRIVATE, fd, 0);
            if (data != MAP_FAILED) {
                mapping->data = data;
                mapping->size = static_cast<std::size_t>(info.st_size);
            }
        }
        // A mapping outlives its descriptor, so the file can be closed at once.
        if (fd >= 0) {
            close(fd);
        }
        // Stored even when mapping failed, so later sizes of this file skip the attempt and open
        // it by path.
        mapped = files_.emplace(file.path, std::move(mapping)).first;
    }
    const Mapping& bytes = *mapped->second;
    TTF_Font* font = nullptr;
    if (bytes.data == nullptr) {
        // Not mapped: SDL_ttf opens the file itself and says why it cannot.
        font = TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.index);
    } else {
        SDL_RWops* stream = SDL_RWFromConstMem(bytes.data, static_cast<int>(bytes.size));
        // The 1 makes SDL_ttf close the stream with the font; the bytes stay owned by files_.
        font = TTF_OpenFontIndexRW(stream, 1, pixelSize, file.index);
    }
    if (font == nullptr) {
        Log::Error("Cannot open font \"" + file.path + "\": " + TTF_GetError());
    }
    // A failed open is cached too, so it is reported once.
    fonts_.emplace(key, std::unique_ptr<TTF_Font, FontCloser>(font));
    return font;
}

}  // namespace qipan::platform
