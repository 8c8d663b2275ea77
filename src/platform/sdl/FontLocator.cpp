/*
 * Turns a font family name into a font file path and face index by querying fontconfig. Find
 * answers from its cache when it can; otherwise it tries the exact family, then each fallback
 * family in order, and last a language query for zh-cn. All these queries go through Match, which
 * rejects a substituted face, so that the next candidate gets its turn. The cache is a plain map
 * without a lock, so calls to Find on one locator must not overlap.
 */
#include "platform/sdl/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "platform/log/Logger.h"

namespace qipan::platform {
namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // the bytes of a UTF-8 name can be where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Whether the face has the glyphs of common Chinese text (中国象棋五子).
// fontconfig answers a language query with its best face even when that
// face has no Chinese at all, so the answer is checked.
bool CoversChinese(FcPattern* face) {
    // Points into the face's pattern, which keeps ownership, so it is not destroyed here.
    FcCharSet* chars = nullptr;
    if (FcPatternGetCharSet(face, FC_CHARSET, 0, &chars) != FcResultMatch || chars == nullptr) {
        return false;
    }
    for (const FcChar32 c : {0x4E2DU, 0x56FDU, 0x8C61U, 0x68CBU, 0x4E94U, 0x5B50U}) {
        if (FcCharSetHasChar(chars, c) == FcFalse) {
            return false;
        }
    }
    return true;
}

// Matches a pattern; with `family` non-empty, only a face whose family list
// holds that name counts (fontconfig otherwise substitutes a default face);
// with `lang`, only a face that shows Chinese text counts.
std::optional<FontFile> Match(const std::string& family, const char* lang) {
    PatternPtr pattern(FcPatternCreate());
    if (!pattern) {
        return std::nullopt;
    }
    if (!family.empty()) {
        FcPatternAddString(pattern.get(), FC_FAMILY,
                           reinterpret_cast<const FcChar8*>(family.c_str()));
    }
    if (lang != nullptr) {
        FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>(lang));
    }
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    // Both substitutions must run before FcFontMatch, which expects a pattern completed by the
    // configuration and the defaults.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(nullptr, pattern.get(), &result));
    if (!match || result != FcResultMatch) {
        return std::nullopt;
    }
    if (lang != nullptr && !CoversChinese(match.get())) {
        return std::nullopt;
    }
    // The string belongs to the matched pattern, so it is copied into found.path before that
    // pattern is destroyed on return.
    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || file == nullptr) {
        return std::nullopt;
    }
    FontFile found;
    found.path = reinterpret_cast<const char*>(file);
    int index = 0;
    if (FcPatternGetInteger(match.get(), FC_INDEX, 0, &index) == FcResultMatch) {
        found.index = index;
    }
    // Without a requested family any name will do, and the face's first name is reported.
    bool familyMatches = family.empty();
    const std::string wanted = Lower(family);
    FcChar8* name = nullptr;
    // A face can list several names. If it lists "A" then "B" and "b" is wanted, found.family is
    // first "A", then "B", so Find sees the requested family and logs no substitution.
    for (int i = 0; FcPatternGetString(match.get(), FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        const std::string matched = reinterpret_cast<const char*>(name);
        if (i == 0) {
            found.family = matched;
        }
        if (!familyMatches && Lower(matched) == wanted) {
            familyMatches = true;
            found.family = matched;
        }
    }
    if (!familyMatches) {
        return std::nullopt;
    }
    return found;
}

}  // namespace

std::string FontLocator::NoFontMessage(const std::string& family) {
    return "No font for Chinese text: fontconfig finds neither \"" + family +
           "\" nor any other face with Chinese characters (install fonts-lxgw-wenkai)";
}

const std::vector<std::string>& FontLocator::FallbackFamilies() {
    static const std::vector<std::string> families{"LXGW WenKai", "WenQuanYi Micro Hei"};
    return families;
}

std::optional<FontFile> FontLocator::FindExact(const std::string& family) {
    // An empty name would make Match accept any face, so it counts as not found and Find moves on
    // to the fallbacks.
    if (family.empty()) {
        return std::nullopt;
    }
    return Match(family, nullptr);
}

std::optional<FontFile> FontLocator::Find(const std::string& family) {
    const auto cached = cache_.find(family);
    if (cached != cache_.end()) {
        return cached->second;
    }
    std::optional<FontFile> found = FindExact(family);
    if (!found) {
        for (const std::string& fallback : FallbackFamilies()) {
            found = FindExact(fallback);
            if (found) {
                break;
            }
        }
    }
    if (!found) {
        found = Match({}, "zh-cn");
    }
    if (!found) {
        Log::Error(NoFontMessage(family));
    } else if (!family.empty() && Lower(found->family) != Lower(family)) {
        Log::Warning("Font family \"" + family + "\" is not installed; using \"" + found->family +
                     "\"");
    }
    // A failed search is stored too, so each family is searched and logged once per locator.
    cache_.emplace(family, found);
    return found;
}

}  // namespace qipan::platform
