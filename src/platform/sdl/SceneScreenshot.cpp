/*
 * Walks the scene into a new draw list over background_ and returns the rendered PNG, or no bytes
 * without a valid frame.
 */
#include "platform/sdl/SceneScreenshot.h"

#include "platform/render/SceneDrawList.h"

namespace qipan::platform {

std::vector<std::uint8_t> SceneScreenshot::RenderPng(const Scene& scene) {
    if (!frame_.Valid()) {
        return {};
    }
    DrawList list;
    list.background = background_;
    BuildDrawList(scene, list);
    frame_.Render(list);
    return frame_.Png();
}

}  // namespace qipan::platform
