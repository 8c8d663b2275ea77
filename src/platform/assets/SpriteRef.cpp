/*
 * Turns a sprite reference into a sprite through the context's asset store, and logs a warning
 * under the template's path when the result is null.
 */
#include "platform/assets/SpriteRef.h"

#include "platform/assets/AssetStore.h"
#include "platform/log/Logger.h"

namespace qipan::platform {

std::shared_ptr<const Sprite> ResolveSprite(const std::string& ref, TemplateContext& context) {
    std::shared_ptr<const Sprite> sprite;
    // The first colon splits: "Atlas/Common:a:b" asks the set "Atlas/Common" for "a:b".
    const std::size_t colon = ref.find(':');
    if (colon != std::string::npos) {
        if (auto set = context.store.LoadSpriteSet(ref.substr(0, colon))) {
            sprite = set->GetSprite(ref.substr(colon + 1));
        }
    } else {
        sprite = context.store.LoadSprite(ref);
    }
    if (sprite == nullptr) {
        Log::Warning(context.templatePath + ": sprite \"" + ref + "\" not found");
    }
    return sprite;
}

}  // namespace qipan::platform
