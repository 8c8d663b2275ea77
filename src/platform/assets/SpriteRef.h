// SpriteRef: the sprite a template names: "Image/bg" (a PNG) or
// "Atlas/Common:btn_ok" (a sprite of a set). A missing sprite is a warning
// naming the template, not a broken template: the control draws its colour.
#pragma once

#include <memory>
#include <string>

#include "platform/assets/ComponentFactory.h"
#include "platform/graphics/Sprite.h"

namespace qipan::platform {

std::shared_ptr<const Sprite> ResolveSprite(const std::string& ref, TemplateContext& context);

}  // namespace qipan::platform
