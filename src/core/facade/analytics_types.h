/*
 * Defines the values that describe analytics events and progress through the game.
 */
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace VXAnalytics {

using ParamValue = std::variant<std::monostate, bool, int, int64_t, float, double, std::string>;

/// One parameter of an analytics event.
struct Param {
    std::string m_name;
    // Empty (monostate) by default. Equality compares the held type too, so int 1 differs from
    // int64_t 1.
    ParamValue m_value;

    bool operator==(const Param&) const = default;
};

enum class ProgressState { START, COMPLETE, FAIL };
enum class ProgressPhase { LEVEL_PROGRESS, FIGHT_WITH_BOSS };

} // namespace VXAnalytics
