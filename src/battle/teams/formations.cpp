#include "battle/teams/formations.h"

#include <algorithm>
#include <array>
#include <cmath>

using engine::Vec2;

namespace {

constexpr float TWO_PI = 6.2831855f;
/// Circles, outlines and columns stand closer than rows do, by this share of the pitch.
constexpr float CLOSE_ORDER = 0.7f;
constexpr float DOUBLE_COLUMN_X = 3;

/// 0, 1, -1, 2, -2 ...
float Alternate(int index) {
    const int away = (index + 1) / 2;
    return static_cast<float>(index % 2 ? away : -away);
}

Vec2 PositionArrowMember(const FormationLayout& layout, int member, int) {
    const auto lastOfRow = [](int row) { return row * (row + 3) / 2; };
    int row = 0;
    while (lastOfRow(row) < member) ++row;
    const float shift = row % 2 ? 0.5f : 0;
    return layout.m_formationPitch * Vec2(Alternate(lastOfRow(row) - member) - shift, -row);
}

Vec2 PositionBoxMember(const FormationLayout& layout, int member, int size) {
    const int side = static_cast<int>(std::sqrt(static_cast<float>(size))) + 1;
    const int stepsOut = (member % side + 1) / 2;
    return layout.m_formationPitch * Vec2(member % 2 ? stepsOut : -stepsOut, -(member / side));
}

Vec2 PositionLineVerticalMember(const FormationLayout& layout, int member, int) {
    const int length = layout.m_maxVerticalFormationLength;
    return layout.m_formationPitch * Vec2(0.5f * Alternate(member / length), -(member % length));
}

Vec2 PositionLineHorizontalMember(const FormationLayout& layout, int member, int) {
    const int width = layout.m_maxHorizontalFormationWidth;
    return 0.5f * layout.m_formationPitch * Vec2(Alternate(member % width), -(member / width));
}

Vec2 PositionCircleMember(const FormationLayout& layout, int member, int size) {
    const float angle = TWO_PI / size * member;
    return CLOSE_ORDER * layout.m_formationPitch * size / TWO_PI * Vec2(std::cos(angle), std::sin(angle));
}

Vec2 PositionShapeMember(std::span<const Vec2> shape, const FormationLayout& layout, int member, int size) {
    const float perimeter = ShapePerimeterLength(shape);
    const float scale = CLOSE_ORDER * layout.m_formationPitch * size / perimeter;
    return PointOnShapePerimeter(shape, perimeter / size * member) * scale;
}

Vec2 PositionTriangleMember(const FormationLayout& layout, int member, int size) {
    const Vec2 outline[] = {{0, 0}, {1, -2}, {-1, -2}, {0, 0}};
    return PositionShapeMember(outline, layout, member, size);
}

Vec2 PositionInverseTriangleMember(const FormationLayout& layout, int member, int size) {
    const Vec2 outline[] = {{0, 0}, {1, 0}, {0, -2}, {-1, 0}, {0, 0}};
    return PositionShapeMember(outline, layout, member, size);
}

Vec2 PositionWedgeMember(const FormationLayout& layout, int member, int) {
    return CLOSE_ORDER * layout.m_formationPitch * Vec2(-0.5f * Alternate(member), -((member + 1) / 2));
}

Vec2 PositionInverseWedgeMember(const FormationLayout& layout, int member, int size) {
    const Vec2 outline[] = {{1, 0}, {0, -2}, {-1, 0}};
    return PositionShapeMember(outline, layout, member, size);
}

Vec2 PositionDoubleVerticalMember(const FormationLayout& layout, int member, int) {
    const int row = member / 2;
    return {member % 2 ? -DOUBLE_COLUMN_X : DOUBLE_COLUMN_X, -CLOSE_ORDER * layout.m_formationPitch * row};
}

struct Formation {
    std::string_view m_clientID;
    Vec2 (*m_position)(const FormationLayout&, int member, int size);
};

/// In the order of `FormationType`.
constexpr std::array<Formation, static_cast<size_t>(FormationType::NUM_FORMATIONS)> FORMATIONS{{
    {"arrow", PositionArrowMember},
    {"box", PositionBoxMember},
    {"line_vertical", PositionLineVerticalMember},
    {"line_horizontal", PositionLineHorizontalMember},
    {"circle", PositionCircleMember},
    {"triangle", PositionTriangleMember},
    {"inverse_triangle", PositionInverseTriangleMember},
    {"wedge", PositionWedgeMember},
    {"inverse_wedge", PositionInverseWedgeMember},
    {"double_vertical", PositionDoubleVerticalMember},
}};

} // namespace

std::optional<FormationType> FormationFromClientID(std::string_view clientID) {
    const auto found = std::ranges::find(FORMATIONS, clientID, &Formation::m_clientID);
    if (found == FORMATIONS.end()) return std::nullopt;
    return static_cast<FormationType>(found - FORMATIONS.begin());
}

engine::Vec3 FormationLayout::Offset(FormationType formation, int memberNumber, int teamSize) const {
    const Vec2 point = FORMATIONS.at(static_cast<size_t>(formation)).m_position(*this, memberNumber, teamSize);
    return {point.x, 0, point.y};
}

float ShapePerimeterLength(std::span<const Vec2> shape) {
    float length = 0;
    for (size_t i = 1; i < shape.size(); ++i) length += glm::distance(shape[i - 1], shape[i]);
    return length;
}

Vec2 PointOnShapePerimeter(std::span<const Vec2> shape, float distance) {
    distance = std::fmod(distance, ShapePerimeterLength(shape));
    float before = 0;
    for (size_t i = 1; i < shape.size(); ++i) {
        const float length = glm::distance(shape[i - 1], shape[i]);
        if (before <= distance && distance <= before + length) {
            return shape[i - 1] + (shape[i] - shape[i - 1]) * (distance - before) / length;
        }
        before += length;
    }
    return Vec2(0);
}
