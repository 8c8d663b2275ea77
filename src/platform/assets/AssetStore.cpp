/*
 * Turns asset paths into shared, read-only objects loaded from files under a root folder. Load
 * picks a loader by kind; each loader goes through Locate, which checks the path and tries the
 * kind's extensions, and then reads and decodes the file. Faults go through Fail, which stores and
 * logs the message, and the loader returns null; a sprite set instead leaves out its bad entries.
 * A well-formed path that names no file gives null with no message. Textures, sprites and sprite
 * sets share TextureFromFile, whose table of weak references hands out unchanged images that are
 * still in use.
 */
#include "platform/assets/AssetStore.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/assets/JsonFields.h"
#include "platform/assets/PngInfo.h"
#include "platform/assets/TemplateReader.h"
#include "platform/log/Logger.h"

namespace qipan::platform {

namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{256} * 1024 * 1024;

// A relative path that stays inside the root: no empty, "." or ".." segments.
bool IsSafeRelative(std::string_view path) {
    // A backslash is refused so that '/' is the only separator the loop below must split on, and a
    // NUL because file APIs that take C strings would end the path there.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // The bound is <= so that a trailing slash is caught: for "a/" start becomes 2, equal to the
    // size, and the empty segment found there is refused.
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string_view::npos ? path.size() : slash;
        const std::string_view segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") {
            return false;
        }
        if (slash == std::string_view::npos) {
            break;
        }
        start = slash + 1;
    }
    return true;
}

// "Image/bg" -> "bg": the asset's own name.
std::string LastSegment(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool IsFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// Parses JSON text; null with `error` set on a syntax fault.
std::optional<nlohmann::json> ParseJson(const Bytes& bytes, std::string& error) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        error = DescribeParseError(text, e);
        return std::nullopt;
    }
}

// Accepts exactly `count` whole numbers from 0 to 1048576. The upper bound also lets callers add
// two entries without overflowing int. On false, `out` may be partly filled.
bool ReadIntArray(const nlohmann::json& v, std::size_t count, int* out) {
    if (!v.is_array() || v.size() != count) {
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!v[i].is_number_integer() || v[i].get<long long>() < 0 ||
            v[i].get<long long>() > (1LL << 20)) {
            return false;
        }
        out[i] = v[i].get<int>();
    }
    return true;
}

// Reads "rect" and "border" of a sprite entry; false with `error` on a fault.
bool ReadSpriteGeometry(const nlohmann::json& entry, const std::string& pointer,
                        const Texture& texture, Sprite& sprite, std::string& error) {
    // The whole texture is the default. The border check below measures against whatever rect
    // stands by then, so "rect" must be handled first.
    sprite.rect = {0, 0, texture.width, texture.height};
    if (auto it = entry.find("rect"); it != entry.end()) {
        int r[4] = {};
        if (!ReadIntArray(*it, 4, r)) {
            error = "at " + pointer + "/rect: expected [x, y, w, h] in whole pixels";
            return false;
        }
        // An empty rect is refused, and so is one that runs over an edge: x 100 with w 60 ends at
        // 160, too far for a texture 128 wide, while w 28 ends at 128 and passes.
        if (r[2] == 0 || r[3] == 0 || r[0] + r[2] > texture.width || r[1] + r[3] > texture.height) {
            error = "at " + pointer + "/rect: outside the " + std::to_string(texture.width) + "x" +
                    std::to_string(texture.height) + " texture";
            return false;
        }
        sprite.rect = {r[0], r[1], r[2], r[3]};
    }
    if (auto it = entry.find("border"); it != entry.end()) {
        int b[4] = {};
        // Opposite sides are added, left with right and bottom with top: l 40 and r 30 take 70
        // pixels and fail in a sprite 64 wide, while a sum equal to the size passes.
        if (!ReadIntArray(*it, 4, b) || b[0] + b[2] > sprite.rect.width ||
            b[1] + b[3] > sprite.rect.height) {
            error = "at " + pointer + "/border: expected [l, b, r, t] within the sprite";
            return false;
        }
        sprite.border = {static_cast<float>(b[0]), static_cast<float>(b[1]),
                         static_cast<float>(b[2]), static_cast<float>(b[3])};
    }
    return true;
}

// Reports misspelt fields that would otherwise be ignored unnoticed. `entry` must be an object,
// because key() on an array iterator throws; the callers check that first.
bool OnlyKeys(const nlohmann::json& entry, std::initializer_list<const char*> keys,
              const std::string& pointer, std::string& error) {
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        bool known = false;
        for (const char* k : keys) {
            known = known || it.key() == k;
        }
        if (!known) {
            error = "at " + pointer + "/" + it.key() + ": unknown field";
            return false;
        }
    }
    return true;
}

}  // namespace

AssetStore::AssetStore(std::filesystem::path root) : root_(std::move(root)) {}

// Keeps only the latest message. The log call reads lastError_ because `message` has been moved
// from by then.
void AssetStore::Fail(std::string message) {
    lastError_ = std::move(message);
    Log::Error(lastError_);
}

std::optional<std::filesystem::path> AssetStore::Resolve(std::string_view path,
                                                         AssetKind kind) const {
    if (!IsSafeRelative(path)) {
        return std::nullopt;
    }
    const fs::path base = root_ / fs::path(std::string(path));
    if (IsFile(base)) {
        return base;
    }
    // The extension is appended, not swapped, so "bg.v2" as a Texture becomes "bg.v2.png". Order
    // decides between candidates: for Bytes, "cards" finds cards.json before cards.txt.
    for (const std::string_view ext : AssetExtensions(kind)) {
        fs::path candidate = base;
        candidate += ext;
        if (IsFile(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

// A stored error wins over the guess. Otherwise the path is shown with the kind's first extension,
// so a missing Sprite "Image/bg" is reported as Image/bg.png under the root.
std::string AssetStore::DescribeMissing(std::string_view path, AssetKind kind) const {
    if (!lastError_.empty()) {
        return lastError_;
    }
    fs::path expected = root_ / fs::path(std::string(path));
    if (const auto extensions = AssetExtensions(kind); !extensions.empty()) {
        expected += extensions.front();
    }
    return expected.string() + ": the file is missing";
}

std::optional<Bytes> AssetStore::ReadFile(const std::filesystem::path& file) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec || size > kMaxFileBytes) {
        Fail(file.string() + ": " + (ec ? "cannot be read" : "too large for an asset"));
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Fail(file.string() + ": cannot be opened");
        return std::nullopt;
    }
    ++fileReads_;
    Bytes bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    // The buffer has the size taken earlier, so a file that shrank since then is refused. An empty
    // file passes, with 0 equal to 0, and gives empty Bytes.
    if (static_cast<std::uintmax_t>(in.gcount()) != size) {
        Fail(file.string() + ": read incomplete");
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::filesystem::path> AssetStore::Locate(std::string_view path, AssetKind kind) {
    // An unsafe path is refused loudly; a well-formed path that names nothing is quiet.
    if (!IsSafeRelative(path)) {
        Fail("asset path \"" + std::string(path) +
             "\" is not a relative path inside the assets folder");
        return std::nullopt;
    }
    return Resolve(path, kind);
}

// `file` is set once the path is located, even if reading then fails. The loaders use it in their
// messages and, for a sprite set, to find the folder of its images.
std::optional<Bytes> AssetStore::ReadAsset(std::string_view path, AssetKind kind,
                                           std::filesystem::path& file) {
    const std::optional<fs::path> found = Locate(path, kind);
    if (!found) {
        return std::nullopt;
    }
    file = *found;
    return ReadFile(file);
}

// The result has lost its static type: the caller must cast it to the AssetType of the same
// `kind`.
std::shared_ptr<const void> AssetStore::Load(AssetKind kind, std::string_view path) {
    switch (kind) {
        case AssetKind::Template:
            return LoadTemplate(path);
        case AssetKind::Texture:
            return LoadTexture(path);
        case AssetKind::Sprite:
            return LoadSprite(path);
        case AssetKind::SpriteSet:
            return LoadSpriteSet(path);
        case AssetKind::AudioClip:
            return LoadAudioClip(path);
        case AssetKind::Font:
            return LoadFont(path);
        case AssetKind::Bytes:
            return LoadBytes(path);
    }
    return nullptr;
}

std::shared_ptr<const Object> AssetStore::LoadTemplate(std::string_view path) {
    fs::path file;
    const std::optional<Bytes> bytes = ReadAsset(path, AssetKind::Template, file);
    if (!bytes) {
        return nullptr;
    }
    TemplateContext context{*this, std::string(path)};
    std::string error;
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    std::unique_ptr<Object> tree = ReadTemplate(text, factory_, context, error);
    if (tree == nullptr) {
        Fail("template " + file.string() + ": " + error);
        return nullptr;
    }
    return std::shared_ptr<const Object>(std::move(tree));
}

// Returns the texture already in memory when file, path, size and write time all match, else reads
// the file. The path is part of the key because the Texture stores it: "Image/bg" and
// "Image/bg.png" can name one file yet get separate Textures.
std::shared_ptr<const Texture> AssetStore::TextureFromFile(const std::filesystem::path& file,
                                                           std::string_view path) {
    std::error_code sizeError;
    std::error_code timeError;
    // Size and time are taken before the read. Should the file change in between, the entry
    // carries the old stamp, and a later load sees the mismatch and reads again.
    const std::uintmax_t fileSize = fs::file_size(file, sizeError);
    const fs::file_time_type written = fs::last_write_time(file, timeError);
    const bool known = !sizeError && !timeError;
    const std::pair<std::string, std::string> key{file.string(), std::string(path)};
    if (known) {
        auto it = liveTextures_.find(key);
        if (it != liveTextures_.end()) {
            // The weak reference is locked first, so the texture cannot vanish between the test
            // and the return. A changed file only drops the table entry; holders of the old
            // texture keep it.
            if (std::shared_ptr<const Texture> live = it->second.texture.lock();
                live != nullptr && it->second.size == fileSize && it->second.written == written) {
                return live;
            }
            liveTextures_.erase(it);
        }
    }
    // Entries of textures nobody holds any more go as new ones come.
    std::erase_if(liveTextures_, [](const auto& entry) { return entry.second.texture.expired(); });
    std::optional<Bytes> bytes = ReadFile(file);
    if (!bytes) {
        return nullptr;
    }
    const std::optional<PngSize> size = ReadPngSize(*bytes);
    if (!size) {
        Fail("image " + file.string() + ": not a PNG file (bad signature or header at byte 0)");
        return nullptr;
    }
    auto texture = std::make_shared<Texture>();
    texture->path = std::string(path);
    texture->bytes = std::move(*bytes);
    texture->width = size->width;
    texture->height = size->height;
    if (known) {
        liveTextures_[key] = LiveTexture{texture, fileSize, written};
    }
    return texture;
}

std::shared_ptr<const Texture> AssetStore::LoadTexture(std::string_view path) {
    const std::optional<fs::path> file = Locate(path, AssetKind::Texture);
    if (!file) {
        return nullptr;
    }
    return TextureFromFile(*file, path);
}

std::shared_ptr<const Sprite> AssetStore::LoadSprite(std::string_view path) {
    const std::optional<fs::path> file = Locate(path, AssetKind::Sprite);
    if (!file) {
        return nullptr;
    }
    std::shared_ptr<const Texture> texture = TextureFromFile(*file, path);
    if (texture == nullptr) {
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->name = LastSegment(path);
    sprite->texture = texture;
    sprite->rect = {0, 0, texture->width, texture->height};
    // Settings lie beside the image: "bg.png" is paired with "bg.sprite.json". The settings file
    // is optional, but once there, a fault in it fails the whole sprite.
    fs::path sidecar = *file;
    sidecar.replace_extension(".sprite.json");
    if (IsFile(sidecar)) {
        const std::optional<Bytes> bytes = ReadFile(sidecar);
        if (!bytes) {
            return nullptr;
        }
        std::string error;
        std::optional<nlohmann::json> json = ParseJson(*bytes, error);
        if (json && !json->is_object()) {
            error = "at /: expected an object";
        }
        // An empty error means `json` holds an object, so it may be dereferenced. The result of
        // ReadSpriteGeometry is dropped because a failure leaves its text in `error`, tested next.
        if (error.empty() && OnlyKeys(*json, {"rect", "border"}, "", error)) {
            ReadSpriteGeometry(*json, "", *texture, *sprite, error);
        }
        if (!error.empty()) {
            Fail("sprite settings " + sidecar.string() + ": " + error);
            return nullptr;
        }
    }
    return sprite;
}

std::shared_ptr<const SpriteSet> AssetStore::LoadSpriteSet(std::string_view path) {
    fs::path file;
    const std::optional<Bytes> bytes = ReadAsset(path, AssetKind::SpriteSet, file);
    if (!bytes) {
        return nullptr;
    }
    std::string error;
    std::optional<nlohmann::json> json = ParseJson(*bytes, error);
    // is_object comes first because indexing an array by a key throws. After a syntax fault `json`
    // is empty and ParseJson's message is left as it is.
    if (json &&
        (!json->is_object() || !json->contains("sprites") || !(*json)["sprites"].is_array())) {
        error = "at /sprites: expected an array of sprites";
    }
    if (error.empty()) {
        OnlyKeys(*json, {"sprites"}, "", error);
    }
    if (!error.empty()) {
        Fail("sprite set " + file.string() + ": " + error);
        return nullptr;
    }
    const fs::path folder = file.parent_path();
    // Textures of the set get store paths, not disk paths: a set at "Image/cards" with file
    // "a.png" yields "Image/a.png", and a set at the top has an empty prefix.
    std::string folderPath(path);
    folderPath = folderPath.find('/') == std::string::npos
                     ? std::string()
                     : folderPath.substr(0, folderPath.find_last_of('/') + 1);
    std::vector<std::shared_ptr<const Sprite>> sprites;
    // Textures kept here live until the set is done, so entries cut from one image share a single
    // Texture, found by file name without another disk check.
    std::vector<std::pair<std::string, std::shared_ptr<const Texture>>> textures;
    const nlohmann::json& list = (*json)["sprites"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& entry = list[i];
        const std::string at = "/sprites/" + std::to_string(i);
        // A bad entry is reported and left out; the rest of the set stays usable.
        auto bad = [&](const std::string& why) {
            Fail("sprite set " + file.string() + ": " + why);
        };
        std::string entryError;
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
            !entry.contains("file") || !entry["file"].is_string()) {
            bad("at " + at + ": needs \"name\" and \"file\" strings");
            continue;
        }
        if (!OnlyKeys(entry, {"name", "file", "rect", "border"}, at, entryError)) {
            bad(entryError);
            continue;
        }
        const std::string name = entry["name"].get<std::string>();
        const std::string fileName = entry["file"].get<std::string>();
        bool duplicate = false;
        for (const auto& s : sprites) {
            // Only accepted sprites are compared, so a rejected entry does not block a later one
            // with the same name.
            duplicate = duplicate || s->name == name;
        }
        if (duplicate) {
            bad(fmt::format("at {}/name: sprite \"{}\" is listed twice", at, name));
            continue;
        }
        if (!IsSafeRelative(fileName)) {
            bad(fmt::format("at {}/file: \"{}\" is not a file beside the manifest", at, fileName));
            continue;
        }
        std::shared_ptr<const Texture> texture;
        for (const auto& [known, t] : textures) {
            if (known == fileName) {
                texture = t;
            }
        }
        if (texture == nullptr) {
            if (!IsFile(folder / fileName)) {
                bad(fmt::format("at {}/file: \"{}\" not found", at, fileName));
                continue;
            }
            texture = TextureFromFile(folder / fileName, folderPath + fileName);
            if (texture == nullptr) {
                continue;
            }
            textures.emplace_back(fileName, texture);
        }
        auto sprite = std::make_shared<Sprite>();
        sprite->name = name;
        sprite->texture = texture;
        if (!ReadSpriteGeometry(entry, at, *texture, *sprite, entryError)) {
            bad(entryError);
            continue;
        }
        sprites.push_back(std::move(sprite));
    }
    // A set is returned even when entries were refused, so a non-null result does not mean that
    // lastError_ is empty.
    return std::make_shared<const SpriteSet>(std::string(path), std::move(sprites));
}

std::shared_ptr<const AudioClip> AssetStore::LoadAudioClip(std::string_view path) {
    fs::path file;
    std::optional<Bytes> bytes = ReadAsset(path, AssetKind::AudioClip, file);
    if (!bytes) {
        return nullptr;
    }
    std::string name = LastSegment(path);
    std::string error;
    // Name and buffer are moved out here, so neither may be used below; the message relies on
    // `file`.
    std::optional<AudioClip> clip = AudioClip::FromWav(std::move(name), std::move(*bytes), &error);
    if (!clip) {
        Fail("audio clip " + file.string() + ": " + error);
        return nullptr;
    }
    return std::make_shared<const AudioClip>(std::move(*clip));
}

std::shared_ptr<const FontAsset> AssetStore::LoadFont(std::string_view path) {
    fs::path file;
    const std::optional<Bytes> bytes = ReadAsset(path, AssetKind::Font, file);
    if (!bytes) {
        return nullptr;
    }
    std::string error;
    std::optional<nlohmann::json> json = ParseJson(*bytes, error);
    auto font = std::make_shared<FontAsset>();
    font->path = std::string(path);
    if (json) {
        JsonFields fields(*json, "");
        if (!json->is_object()) {
            fields.Fail("", "expected an object");
        } else if (!fields.Has("family")) {
            fields.Fail("family", "missing");
        }
        fields.String("family", font->family);
        // The file named here is not opened by this loader.
        fields.String("file", font->file);
        fields.String("style", font->style);
        if (!fields.Finish()) {
            error = fields.Error();
        } else if (font->family.empty()) {
            // The check above asks only for the key, so an empty string needs its own refusal.
            error = "at /family: empty";
        }
    }
    if (!error.empty()) {
        Fail("font " + file.string() + ": " + error);
        return nullptr;
    }
    return font;
}

std::shared_ptr<const Bytes> AssetStore::LoadBytes(std::string_view path) {
    fs::path file;
    std::optional<Bytes> bytes = ReadAsset(path, AssetKind::Bytes, file);
    if (!bytes) {
        return nullptr;
    }
    // Moved, not copied, since the buffer may be as large as kMaxFileBytes.
    return std::make_shared<const Bytes>(std::move(*bytes));
}

}  // namespace qipan::platform
