// Fade: tweens of the alpha of a graphic or of a canvas group, on a scene's
// TweenRunner. The tween ends quietly when its target is destroyed, like
// every tween of the runner.
#pragma once

#include "platform/core/TweenRunner.h"

namespace qipan::platform {

class CanvasGroup;
class Graphic;

TweenHandle Fade(TweenRunner& tweens, Graphic& target, float alpha, float duration);
TweenHandle Fade(TweenRunner& tweens, CanvasGroup& target, float alpha, float duration);

}  // namespace qipan::platform
