/*
 * Turns a JSON clip description into a SpriteClip that holds its frames as loaded sprites. The
 * loader fetches the bytes from the store, parses them, reads the scalar fields through JsonFields
 * and then resolves the frame list one reference at a time. A fault is logged with the clip's name
 * and ends the load with null, so a caller does not get a clip with frames left out.
 */
#include "platform/assets/SpriteClipFile.h"

#include <nlohmann/json.hpp>

#include <string>

#include "platform/assets/AssetStore.h"
#include "platform/assets/JsonFields.h"
#include "platform/graphics/SpriteSet.h"
#include "platform/log/Logger.h"

namespace qipan::platform {
namespace {

// Splits at the first colon: "Atlas/Common:star_0" asks the set "Atlas/Common" for "star_0", while
// "Image/star_2" has no colon and loads as a single sprite. A set that does not load gives null.
std::shared_ptr<const Sprite> FindSprite(AssetStore& store, const std::string& ref) {
    const std::size_t colon = ref.find(':');
    if (colon == std::string::npos) {
        return store.LoadSprite(ref);
    }
    auto set = store.LoadSpriteSet(ref.substr(0, colon));
    return set != nullptr ? set->GetSprite(ref.substr(colon + 1)) : nullptr;
}

}  // namespace

std::shared_ptr<const SpriteClip> LoadSpriteClip(AssetStore& store, std::string_view path) {
    const std::string name(path);
    // The name with ".json" added is tried first; the path as given is the fallback, so it may
    // carry its own extension.
    auto bytes = store.LoadBytes(name + ".json");
    if (bytes == nullptr) {
        bytes = store.LoadBytes(name);
    }
    if (bytes == nullptr) {
        Log::Error("Animation clip \"" + name + "\" not found");
        return nullptr;
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        Log::Error("Animation clip \"" + name + "\": " + DescribeParseError(text, e));
        return nullptr;
    }
    if (!json.is_object()) {
        Log::Error("Animation clip \"" + name + "\": not a JSON object");
        return nullptr;
    }
    auto clip = std::make_shared<SpriteClip>();
    clip->name = name;
    JsonFields fields(json, "");
    fields.Float("frameRate", clip->frameRate);
    fields.Bool("loop", clip->loop);
    // The list is read by hand further down; Skip declares the key as known so that Finish does
    // not refuse it.
    fields.Skip("frames");
    if (!fields.Finish()) {
        Log::Error("Animation clip \"" + name + "\": " + fields.Error());
        return nullptr;
    }
    if (clip->frameRate <= 0.0F) {
        Log::Error("Animation clip \"" + name + "\": frameRate must be positive");
        return nullptr;
    }
    const auto frames = json.find("frames");
    if (frames == json.end() || !frames->is_array() || frames->empty()) {
        Log::Error("Animation clip \"" + name + "\": \"frames\" must be a list of sprites");
        return nullptr;
    }
    for (const auto& frame : *frames) {
        if (!frame.is_string()) {
            Log::Error("Animation clip \"" + name + "\": every frame must be a sprite path");
            return nullptr;
        }
        auto sprite = FindSprite(store, frame.get<std::string>());
        if (sprite == nullptr) {
            Log::Error("Animation clip \"" + name + "\": sprite \"" + frame.get<std::string>() +
                       "\" not found");
            return nullptr;
        }
        clip->frames.push_back(std::move(sprite));
    }
    return clip;
}

}  // namespace qipan::platform
