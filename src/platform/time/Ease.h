// Easing curves for tweens: progress t in [0, 1] to eased progress.
#pragma once

namespace qipan::platform {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, OutBack };

// Eased progress; t is clamped to [0, 1]. OutBack overshoots past 1 briefly.
float Evaluate(Ease ease, float t);

}  // namespace qipan::platform
