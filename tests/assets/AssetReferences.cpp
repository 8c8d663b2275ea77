/*
 * Collects the names of pictures, sprite sets, textures and sounds mentioned in template JSON, CSV
 * tables and C++ code, as a list of references that each say where they were found. JSON is walked
 * value by value, and a name is recognised by its path prefix or by the key it stands under. CSV
 * goes by the column header. Code has its comments removed and is then searched three times with
 * regular expressions: for loader calls, for sound constants and for literals with a known prefix.
 * Nothing is looked up on disk here and repeats are kept, so the caller does the checking and
 * sorting out.
 */
#include "AssetReferences.h"

#include <fstream>
// GCC 12 warns of an uninitialised std::function deep inside <regex> when
// optimising with the sanitizers on; the warning is a known false alarm.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>

namespace qipan::testing {

namespace {

namespace fs = std::filesystem;
using Kind = AssetRef::Kind;

// A file that cannot be opened gives an empty string, which the readers turn into no references.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A value such as "Image/x", "Atlas/Common:x" or "Sound/x" as a reference.
void FromPathValue(const std::string& v, const std::string& where, std::vector<AssetRef>& out) {
    // Gives an empty string both when the prefix is absent and when nothing follows it, so a bare
    // "Image/" makes no reference. The prefix counts only at the very start of the value.
    auto rest = [&](const char* prefix) -> std::string {
        const std::string p = prefix;
        return v.rfind(p, 0) == 0 ? v.substr(p.size()) : std::string();
    };
    if (std::string n = rest("Image/"); !n.empty()) {
        out.push_back({Kind::Image, n, "", where});
    } else if (std::string t = rest("Texture/"); !t.empty()) {
        out.push_back({Kind::Texture, t, "", where});
    } else if (std::string s = rest("Sound/"); !s.empty()) {
        out.push_back({Kind::Sound, s, "", where});
    } else if (std::string a = rest("Atlas/"); !a.empty()) {
        // "Atlas/Common:anniu_huang" leaves "Common:anniu_huang", which splits at the colon into
        // set Common and sprite anniu_huang. Without a colon the whole rest names a set.
        const std::size_t colon = a.find(':');
        if (colon == std::string::npos) {
            out.push_back({Kind::SpriteSet, "", a, where});
        } else {
            out.push_back({Kind::SetSprite, a.substr(colon + 1), a.substr(0, colon), where});
        }
    }
}

bool IsLocalizedPicture(const nlohmann::json& o) {
    if (!o.is_object() || o.value("type", std::string()) != "LocalizationLanguage") {
        return false;
    }
    // The marker for a picture may stand under any other member, so all are tried. The type and
    // key members are skipped, since a key that happened to read "Image" would otherwise decide
    // the answer.
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (it.key() == "type" || it.key() == "key") {
            continue;
        }
        // Accepts the string "Image" under any key, or the integer 2 under a key containing "ype",
        // which covers both Type and type.
        if ((it->is_string() && it->get<std::string>() == "Image") ||
            (it->is_number_integer() && it.key().find("ype") != std::string::npos &&
             it->get<int>() == 2)) {
            return true;
        }
    }
    return false;
}

// Goes down through arrays and objects and passes each string it meets to FromPathValue. Numbers,
// booleans and nulls end the descent without a reference.
void Walk(const nlohmann::json& j, const std::string& where, std::vector<AssetRef>& out) {
    if (j.is_string()) {
        FromPathValue(j.get<std::string>(), where, out);
    } else if (j.is_array()) {
        for (const auto& e : j) {
            Walk(e, where, out);
        }
    } else if (j.is_object()) {
        // The key is a bare name that FromPathValue would not recognise, so it is taken here,
        // where the object around it is still known.
        if (IsLocalizedPicture(j) && j.contains("key") && j["key"].is_string() &&
            !j["key"].get<std::string>().empty()) {
            const std::string key = j["key"].get<std::string>();
            out.push_back({Kind::Image, key, "", where});
            // Both languages' pictures are required: "tu_title" gives tu_title and tu_title_CN.
            out.push_back({Kind::Image, key + "_CN", "", where});
        }
        for (auto it = j.begin(); it != j.end(); ++it) {
            // Rule rows carry names without a path prefix, so the member name decides the kind. An
            // empty or non-string value falls through to Walk and gives nothing.
            if (it.key() == "WordID" && it->is_string() && !it->get<std::string>().empty()) {
                out.push_back({Kind::SetSprite, it->get<std::string>(), "", where});
            } else if (it.key() == "ChessboardID" && it->is_string() &&
                       !it->get<std::string>().empty()) {
                out.push_back({Kind::Texture, it->get<std::string>(), "", where});
            } else {
                Walk(*it, where, out);
            }
        }
    }
}

// Quotes switch the meaning of commas and are dropped themselves: the line a,"b,c",d becomes the
// three cells a, then b,c and then d.
std::vector<std::string> SplitCsvLine(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    bool quoted = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            cells.push_back(cell);
            // A carriage return fails the test below and is left out, so files with Windows line
            // ends give the same cells and headers.
            cell.clear();
        } else if (c != '\r') {
            cell += c;
        }
    }
    // The last cell has no comma after it and is added here. An empty line therefore gives one
    // empty cell.
    cells.push_back(cell);
    return cells;
}

// Table sources in CSV: the WordID and ChessboardID columns of rule rows.
void FromCsv(const std::string& text, const std::string& where, std::vector<AssetRef>& out) {
    std::istringstream in(text);
    std::string line;
    // Without a header line no column can be named, so empty text gives no references.
    if (!std::getline(in, line)) {
        return;
    }
    const std::vector<std::string> header = SplitCsvLine(line);
    while (std::getline(in, line)) {
        const std::vector<std::string> cells = SplitCsvLine(line);
        // Stops at the shorter of the two, so a short row or one with extra cells is read only as
        // far as the header names it.
        for (std::size_t i = 0; i < header.size() && i < cells.size(); ++i) {
            if (cells[i].empty()) {
                continue;
            }
            if (header[i] == "WordID") {
                out.push_back({Kind::SetSprite, cells[i], "", where});
            } else if (header[i] == "ChessboardID") {
                out.push_back({Kind::Texture, cells[i], "", where});
            }
        }
    }
}

std::string StripComments(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') {
            // Copy a string literal whole, escapes included.
            out += text[i++];
            while (i < text.size() && text[i] != '"') {
                // A backslash is copied together with the character after it, so an escaped quote
                // does not end the literal.
                if (text[i] == '\\' && i + 1 < text.size()) {
                    out += text[i++];
                }
                out += text[i++];
            }
            if (i < text.size()) {
                out += text[i];
            }
        } else if (text.compare(i, 2, "//") == 0) {
            while (i < text.size() && text[i] != '\n') {
                ++i;
            }
            // The scan stopped on the newline and the loop's own step passes over it, so it is put
            // back here to keep the lines apart.
            out += '\n';
        } else if (text.compare(i, 2, "/*") == 0) {
            const std::size_t end = text.find("*/", i + 2);
            // end + 1 is the closing slash, which the loop's step then passes. An unclosed comment
            // swallows the rest of the text.
            i = end == std::string::npos ? text.size() : end + 1;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

std::vector<AssetRef> AssetReferences::FromJsonText(const std::string& text,
                                                    const std::string& where) {
    std::vector<AssetRef> out;
    // With exceptions switched off, malformed JSON comes back as a discarded value, and the file
    // then gives an empty list instead of stopping the run.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_discarded()) {
        Walk(j, where, out);
    }
    return out;
}

std::vector<AssetRef> AssetReferences::FromAssets(const fs::path& assetSources) {
    std::vector<AssetRef> out;
    for (const auto& entry : fs::recursive_directory_iterator(assetSources)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        // The path is relative to the asset folder, so reports read the same on any machine.
        const std::string where = fs::relative(entry.path(), assetSources).string();
        const std::string ext = entry.path().extension().string();
        std::vector<AssetRef> found;
        // Files of other types are passed over; found stays empty for them.
        if (ext == ".json") {
            found = FromJsonText(ReadText(entry.path()), where);
        } else if (ext == ".csv") {
            FromCsv(ReadText(entry.path()), where, found);
        }
        out.insert(out.end(), found.begin(), found.end());
    }
    return out;
}

std::vector<AssetRef> AssetReferences::FromCodeText(const std::string& raw,
                                                    const std::string& where) {
    std::vector<AssetRef> out;
    const std::string text = StripComments(raw);
    // The arguments are matched lazily up to the first closing bracket that is followed by a
    // semicolon, a comma or another closing bracket. As they may not contain a semicolon, a match
    // cannot run on into the next statement.
    static const std::regex call(
        R"(\b(LoadSpriteForAtlas|LoadSprite|LoadTexture|LoadAudioClip|LoadAtlas|PreloadAtlas|PlayerSound|PlayerBG)\s*\(([^;]*?)\)\s*[;,)])");
    // The pattern contains a closing bracket followed by a quote, which would end a plain raw
    // string, hence the re delimiter. Literals holding a backslash do not match.
    static const std::regex literal(R"re("([^"\\]*)")re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), call);
         it != std::sregex_iterator(); ++it) {
        const std::string fn = (*it)[1];
        const std::string args = (*it)[2];
        // Every literal in the call becomes a reference of the call's kind, so a conditional
        // between two names or a braced list gives one for each.
        for (auto lit = std::sregex_iterator(args.begin(), args.end(), literal);
             lit != std::sregex_iterator(); ++lit) {
            const std::string name = (*lit)[1];
            if (name.empty() || name.find('/') != std::string::npos) {
                continue;  // path prefixes and paths built elsewhere
            }
            if (fn == "LoadSprite") {
                out.push_back({Kind::Image, name, "", where});
            } else if (fn == "LoadTexture") {
                out.push_back({Kind::Texture, name, "", where});
            } else if (fn == "LoadSpriteForAtlas") {
                out.push_back({Kind::SetSprite, name, "", where});
            } else if (fn == "LoadAtlas" || fn == "PreloadAtlas") {
                out.push_back({Kind::SpriteSet, "", name, where});
            } else {
                // What remains of the names in the pattern is LoadAudioClip, PlayerSound and
                // PlayerBG, all of which take sounds.
                out.push_back({Kind::Sound, name, "", where});
            }
        }
    }
    // The sound names of GlobalConst.
    static const std::regex sound(
        R"re(constexpr\s+const\s+char\s*\*\s*(GAME\w*|COUNTDOWN\w*|CLICK\w*)\s*=\s*"(\w+)")re");
    // Searches the whole text, not just calls. From GAMEBGM = "GameBgm" the second group, GameBgm,
    // is the name that counts.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), sound);
         it != std::sregex_iterator(); ++it) {
        out.push_back({Kind::Sound, (*it)[2], "", where});
    }
    // Sprite names written out in code tables ("tu_qipan", "anniu_xiayiguan", ...).
    static const std::regex sprite(R"re("((?:tu|xq|anniu|icon)_[A-Za-z0-9_]*)")re");
    // The whole literal must have this form, so a path such as "Image/tu_x" is left out. A name
    // already found in a loader call is added again: LoadSprite("tu_board") gives both an Image
    // and an AnySprite reference.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), sprite);
         it != std::sregex_iterator(); ++it) {
        out.push_back({Kind::AnySprite, (*it)[1], "", where});
    }
    return out;
}

std::vector<AssetRef> AssetReferences::FromCode(const fs::path& codeRoot) {
    std::vector<AssetRef> out;
    for (const auto& entry : fs::recursive_directory_iterator(codeRoot)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) {
            continue;
        }
        // The path is taken relative to the parent of codeRoot, so for a root named src the report
        // reads src/ and then the file.
        std::vector<AssetRef> found = FromCodeText(
            ReadText(entry.path()), fs::relative(entry.path(), codeRoot.parent_path()).string());
        out.insert(out.end(), found.begin(), found.end());
    }
    return out;
}

}  // namespace qipan::testing
