/*
 * Maps clamped progress through a polynomial chosen by the curve; each curve runs from 0 to 1.
 */
#include "platform/time/Ease.h"

#include <algorithm>

namespace qipan::platform {

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0F, 1.0F);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0F - t);
        case Ease::InOutQuad:
            // The halves meet at t = 0.5, where both formulas give 0.5.
            return t < 0.5F ? 2.0F * t * t : -1.0F + (4.0F - 2.0F * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1.0F;
            return u * u * u + 1.0F;
        }
        case Ease::OutBack: {
            constexpr float kOvershoot = 1.70158F;
            const float u = t - 1.0F;
            // At t = 0.5, u is -0.5 and the result about 1.088, already past the end value.
            return u * u * ((kOvershoot + 1.0F) * u + kOvershoot) + 1.0F;
        }
    }
    return t;
}

}  // namespace qipan::platform
