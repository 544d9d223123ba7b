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
/// The widest that an outline, a circle or a wedge grows: the fences stand at 10.5 m, and a big army that reached
/// them would also reach round the other side's front line.
constexpr float MAX_HALF_WIDTH = 7;
/// Ranks of arms that fall two metres back for each metre out stand this many pitches apart along the road, which
/// puts their arms one close-order pitch apart.
constexpr float RANK_DEPTH = CLOSE_ORDER * 2.236068f;

/// A team too big for one outline stands in as few equal ranks as keep each no wider than `MAX_HALF_WIDTH`.
struct Ranks {
    Ranks(int size, float mostInOneRank) {
        const int ranks = static_cast<int>(std::ceil(static_cast<float>(size) / std::max(1.0f, mostInOneRank)));
        m_perRank = (size + ranks - 1) / ranks;
    }
    int Rank(int member) const { return member / m_perRank; }
    int Place(int member) const { return member % m_perRank; }

    int m_perRank;
};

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

/// Rings inside one another, the outer one no wider than `MAX_HALF_WIDTH`, and the front of it at the spawn point, so
/// that a big ring does not stand in the other side's ranks.
Vec2 PositionCircleMember(const FormationLayout& layout, int member, int size) {
    const float spacing = CLOSE_ORDER * layout.m_formationPitch;
    const float outer = std::min(spacing * size / TWO_PI, MAX_HALF_WIDTH);
    member %= size;
    float radius = outer;
    for (int first = 0;;) {
        const int count = std::min(size - first, std::max(1, static_cast<int>(TWO_PI * radius / spacing + 0.01f)));
        if (member < first + count) {
            const float angle = TWO_PI / count * (member - first);
            return radius * Vec2(std::cos(angle), std::sin(angle)) - Vec2(0, outer);
        }
        first += count;
        radius = std::max(radius - spacing, 0.0f);
    }
}

Vec2 PositionShapeMember(std::span<const Vec2> shape, const FormationLayout& layout, int member, int size) {
    const float perimeter = ShapePerimeterLength(shape);
    const float spacing = CLOSE_ORDER * layout.m_formationPitch;
    const Ranks ranks(size, MAX_HALF_WIDTH * perimeter / spacing);
    const float scale = spacing * ranks.m_perRank / perimeter;
    member %= size;
    const Vec2 point = PointOnShapePerimeter(shape, perimeter / ranks.m_perRank * ranks.Place(member)) * scale;
    return point - Vec2(0, RANK_DEPTH * layout.m_formationPitch * ranks.Rank(member));
}

Vec2 PositionTriangleMember(const FormationLayout& layout, int member, int size) {
    const Vec2 outline[] = {{0, 0}, {1, -2}, {-1, -2}, {0, 0}};
    return PositionShapeMember(outline, layout, member, size);
}

Vec2 PositionInverseTriangleMember(const FormationLayout& layout, int member, int size) {
    const Vec2 outline[] = {{0, 0}, {1, 0}, {0, -2}, {-1, 0}, {0, 0}};
    return PositionShapeMember(outline, layout, member, size);
}

Vec2 PositionWedgeMember(const FormationLayout& layout, int member, int size) {
    const float spacing = CLOSE_ORDER * layout.m_formationPitch;
    const Ranks ranks(size, 2 * std::floor(MAX_HALF_WIDTH / (0.5f * spacing)) + 1);
    const int place = ranks.Place(member);
    const Vec2 point = spacing * Vec2(-0.5f * Alternate(place), -((place + 1) / 2));
    return point - Vec2(0, RANK_DEPTH * layout.m_formationPitch * ranks.Rank(member));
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
