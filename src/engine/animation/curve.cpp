#include "engine/animation/curve.h"

namespace engine {

float Eased(Ease ease, float t) {
    // Gives a swing of a tenth beyond the end.
    constexpr float SWING = 1.70158f;
    switch (ease) {
        case Ease::LINEAR: return t;
        case Ease::SMOOTH: return t * t * (3 - 2 * t);
        case Ease::IN: return t * t;
        case Ease::OUT: return 1 - Eased(Ease::IN, 1 - t);
        case Ease::WIND_UP: return t * t * ((SWING + 1) * t - SWING);
        case Ease::OVERSHOOT: return 1 - Eased(Ease::WIND_UP, 1 - t);
        case Ease::HOLD: return t < 1 ? 0 : 1;
    }
    return t;
}

} // namespace engine
