#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/scene/math.h"

enum class FormationType {
    ARROW,
    BOX,
    LINE_VERTICAL,
    LINE_HORIZONTAL,
    CIRCLE,
    TRIANGLE,
    INVERSE_TRIANGLE,
    WEDGE,
    INVERSE_WEDGE,
    DOUBLE_VERTICAL,
    NUM_FORMATIONS
};

/// The formation that settings and saves call `clientID`, such as "arrow"; the match is exact.
std::optional<FormationType> FormationFromClientID(std::string_view clientID);

/// Where the soldiers of a formation stand: offsets from the spawn point, x to its right and z ahead of it.
struct FormationLayout {
    /// For a team of at least one. A member number past the team's size carries on the rows or wraps around.
    engine::Vec3 Offset(FormationType formation, int memberNumber, int teamSize) const;

    /// The unit of spacing, in metres.
    float m_formationPitch = 2;
    int m_maxVerticalFormationLength = 9;
    int m_maxHorizontalFormationWidth = 7;
};

/// The length of an outline, which is not closed unless it ends where it starts.
float ShapePerimeterLength(std::span<const engine::Vec2> shape);
/// The point that far along it, going round again past its end.
engine::Vec2 PointOnShapePerimeter(std::span<const engine::Vec2> shape, float distance);
