// What the screen templates show in each language. On an English device a
// localized label keeps its template text, so that text must be the string
// table's English for its key: otherwise one name reads two ways across the
// screens ("vs AI" on a tab, "vs Computer" on the menu). On a Chinese device
// a localized picture takes its "_CN" picture at native size, which must be
// the size the template gives the English one, or the title shrinks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace qipan::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kSource = QIPAN_TEST_SOURCE_DIR;
const fs::path kAssets = fs::path(QIPAN_TEST_BUILD_DIR) / "assets";

json ReadJson(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return json::parse(s.str());
}

// The string table's English texts by ID, with "\n" written as the table
// writes it (a backslash and n) turned into a line break.
std::map<std::int64_t, std::string> EnglishStrings() {
    std::map<std::int64_t, std::string> out;
    const json table = ReadJson(kSource / "assets/tables/ConstStringData.json");
    for (const json& row : table.at("rows")) {
        std::string text = row.value("EN", std::string());
        for (std::size_t at = text.find("\\n"); at != std::string::npos;
             at = text.find("\\n", at)) {
            text.replace(at, 2, "\n");
        }
        out[row.value("ID", std::int64_t{-1})] = text;
    }
    return out;
}

const json* Component(const json& node, const std::string& type) {
    const auto components = node.find("components");
    if (components == node.end() || !components->is_array()) {
        return nullptr;
    }
    for (const json& c : *components) {
        if (c.value("type", std::string()) == type) {
            return &c;
        }
    }
    return nullptr;
}

// Calls `visit(node, path)` for every object of a template.
template <typename Visit>
void Walk(const json& node, const std::string& path, const Visit& visit) {
    visit(node, path);
    const auto children = node.find("children");
    if (children == node.end() || !children->is_array()) {
        return;
    }
    for (const json& child : *children) {
        Walk(child, path + "/" + child.value("name", std::string("?")), visit);
    }
}

std::vector<fs::path> Templates() {
    std::vector<fs::path> out;
    for (const auto& entry : fs::recursive_directory_iterator(kSource / "assets/Prefabs")) {
        if (entry.path().extension() == ".json") {
            out.push_back(entry.path());
        }
    }
    return out;
}

// Width and height from a PNG's header; {0, 0} when it is not one.
std::pair<std::uint32_t, std::uint32_t> PngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[24] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    if (in.gcount() != sizeof head || head[1] != 'P' || head[2] != 'N' || head[3] != 'G') {
        return {0, 0};
    }
    const auto be = [&](int at) {
        return (std::uint32_t{head[at]} << 24U) | (std::uint32_t{head[at + 1]} << 16U) |
               (std::uint32_t{head[at + 2]} << 8U) | std::uint32_t{head[at + 3]};
    };
    return {be(16), be(20)};
}

TEST(TemplateLocalization, EnglishLabelsSayWhatTheStringTableSays) {
    const std::map<std::int64_t, std::string> english = EnglishStrings();
    ASSERT_EQ(english.at(3), "vs Computer");
    int labels = 0;
    std::string wrong;
    for (const fs::path& file : Templates()) {
        Walk(ReadJson(file), file.stem().string(), [&](const json& node, const std::string& path) {
            const json* loc = Component(node, "LocalizationLanguage");
            const json* text = Component(node, "Text");
            if (loc == nullptr || text == nullptr || loc->value("comType", "Text") == "Image") {
                return;
            }
            const std::string key = loc->value("key", std::string());
            if (key.empty() || key.find_first_not_of("0123456789") != std::string::npos) {
                return;
            }
            ++labels;
            const auto it = english.find(std::stoll(key));
            const std::string shown = text->value("text", std::string());
            if (it == english.end()) {
                wrong += "\n  " + path + ": no string " + key;
            } else if (it->second != shown) {
                wrong += "\n  " + path + " shows \"" + shown + "\", string " + key + " says \"" +
                         it->second + "\"";
            }
        });
    }
    EXPECT_GT(labels, 50);
    EXPECT_TRUE(wrong.empty()) << "English labels that differ from their string:" << wrong;
}

TEST(TemplateLocalization, LocalizedPicturesKeepTheirSizeInChinese) {
    int pictures = 0;
    std::string wrong;
    for (const fs::path& file : Templates()) {
        Walk(ReadJson(file), file.stem().string(), [&](const json& node, const std::string& path) {
            const json* loc = Component(node, "LocalizationLanguage");
            const json* image = Component(node, "Image");
            const json* rect = Component(node, "RectTransform");
            if (loc == nullptr || image == nullptr || rect == nullptr ||
                loc->value("comType", std::string()) != "Image" ||
                (*rect)["anchorMin"] != (*rect)["anchorMax"]) {
                return;
            }
            ++pictures;
            const std::string name = loc->value("key", std::string()) + "_CN";
            const auto [w, h] = PngSize(kAssets / "Image" / (name + ".png"));
            const double ppu = image->value("pixelsPerUnit", 1.0);
            const double tw = (*rect)["sizeDelta"][0].get<double>();
            const double th = (*rect)["sizeDelta"][1].get<double>();
            // The English picture keeps its aspect inside the template's box,
            // so the Chinese one must match the box's size on one side and
            // fit it on the other.
            const double cw = w / ppu;
            const double ch = h / ppu;
            const bool fits = cw <= tw + 1.0 && ch <= th + 1.0;
            const bool fills = std::abs(cw - tw) <= 1.0 || std::abs(ch - th) <= 1.0;
            if (w == 0 || !fits || !fills) {
                wrong += "\n  " + path + ": " + name + " shows " + std::to_string(cw) + " x " +
                         std::to_string(ch) + ", the template " + std::to_string(tw) + " x " +
                         std::to_string(th);
            }
        });
    }
    EXPECT_GE(pictures, 8);
    EXPECT_TRUE(wrong.empty()) << "Chinese pictures of another size than the English:" << wrong;
}

}  // namespace
}  // namespace qipan::testing
