/*
 * Names the kinds of pulse; HapticsAndroid plays them all alike.
 */
#pragma once

namespace VXHaptics {

enum class HapticType { SELECTION, LIGHT, MEDIUM, HEAVY, NOTIFICATION, SUCCESS, WARNING, FAIL };

} // namespace VXHaptics
