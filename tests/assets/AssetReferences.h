// AssetReferences: every picture, sprite set, texture and sound that the
// sources name, read from the files themselves: the templates and table
// sources under assets/ (JSON values such as "Image/tu_heizi",
// "Atlas/Common:anniu_huang", "Sound/GameWin"; rule rows' WordID and
// ChessboardID; localized pictures, which need the name and name + "_CN"),
// and the code under src/ (literal arguments of the loaders and of the
// sound calls, the sound names of GlobalConst, and sprite-name literals).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qipan::testing {

struct AssetRef {
    enum class Kind {
        Image,      // Image/<name>.png
        Texture,    // Texture/<name>.png
        Sound,      // Sound/<name>.wav
        SpriteSet,  // Atlas/<set>.json
        SetSprite,  // sprite <name> of set <set>, or of any set when set is empty
        AnySprite,  // Image/<name>.png or a sprite of any set
    };
    Kind kind = Kind::Image;
    std::string name;
    std::string set;
    std::string where;  // file that names it
};

class AssetReferences {
public:
    // From the JSON and CSV files under `assetSources` (the source assets/ folder).
    static std::vector<AssetRef> FromAssets(const std::filesystem::path& assetSources);
    // From the C++ sources under `codeRoot` (src/).
    static std::vector<AssetRef> FromCode(const std::filesystem::path& codeRoot);
    // From one C++ source text (comments are ignored).
    static std::vector<AssetRef> FromCodeText(const std::string& text, const std::string& where);
    // From one JSON text.
    static std::vector<AssetRef> FromJsonText(const std::string& text, const std::string& where);
};

}  // namespace qipan::testing
