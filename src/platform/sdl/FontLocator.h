// Finds the font file of a family through fontconfig. A family that is not
// installed falls back to the CJK faces the set-up installs ("LXGW WenKai",
// then "WenQuanYi Micro Hei"), then to any installed face that has Chinese
// characters. Answers are cached per family.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qipan::platform {

struct FontFile {
    std::string path;
    int index = 0;       // face index inside a collection (.ttc)
    std::string family;  // the family actually found
    bool operator<(const FontFile& o) const {
        return path < o.path || (path == o.path && index < o.index);
    }
    bool operator==(const FontFile& o) const { return path == o.path && index == o.index; }
};

class FontLocator {
public:
    static const std::vector<std::string>& FallbackFamilies();

    // None (and NoFontMessage logged) when no installed face can show
    // Chinese text: the labels would be blank.
    std::optional<FontFile> Find(const std::string& family);

    // The one line that says no font was found for `family`.
    static std::string NoFontMessage(const std::string& family);

    // The face of exactly this family (no fallback); none when not installed.
    static std::optional<FontFile> FindExact(const std::string& family);

private:
    std::map<std::string, std::optional<FontFile>> cache_;
};

}  // namespace qipan::platform
