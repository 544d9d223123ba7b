/*
 * Checks where formations place each member of a team, as offsets on the ground with z running
 * backwards from the front. One test compares small teams with tables of exact points. The other
 * puts large teams into the outlined shapes and checks limits that must hold for each soldier and
 * each pair.
 */
#include "battle/teams/formations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using engine::Vec2;

namespace {

TEST(FormationsTest, AllTenPlaceTheirSoldiersOnTheirPoints) {
    // The points belong to consecutive members from m_firstMember on, which lets a case start just
    // before a row or column ends. A point's y is the offset's z.
    struct Case {
        const char* m_id;
        int m_teamSize;
        int m_firstMember;
        std::vector<Vec2> m_points;
    };
    // Nine soldiers in a box stand in rows of four and sixteen in rows of five, one more than the
    // square root. Thirty in a vertical line fill columns of nine, so member 8 ends the first at
    // -16 and member 9 opens the next. The circle of four has a radius of 0.891, which gives a
    // circumference of 5.6, or 1.4 for each soldier.
    const Case cases[] = {
        {"arrow", 10, 0, {{0, 0}, {1, -2}, {-1, -2}, {-2, -4}, {2, -4}, {0, -4}, {3, -6}, {-3, -6}, {1, -6}, {-1, -6}}},
        {"box", 9, 0, {{0, 0}, {2, 0}, {-2, 0}, {4, 0}, {0, -2}, {2, -2}, {-2, -2}, {4, -2}, {0, -4}}},
        // With an odd side, the columns change sides from row to row.
        {"box", 16, 4, {{-4, 0}, {0, -2}, {-2, -2}, {2, -2}}},
        {"line_vertical", 30, 8, {{0, -16}, {1, 0}, {1, -2}}},
        {"line_vertical", 30, 17, {{1, -16}, {-1, 0}}},
        {"line_horizontal", 9, 0, {{0, 0}, {1, 0}, {-1, 0}, {2, 0}, {-2, 0}, {3, 0}, {-3, 0}, {0, -1}, {1, -1}}},
        // Member numbers past the team's size wrap around.
        {"circle", 4, 0, {{0.891f, -0.891f}, {0, 0}, {-0.891f, -0.891f}, {0, -1.782f}, {0.891f, -0.891f}}},
        {"triangle", 4, 0, {{0, 0}, {0.626f, -1.252f}, {0, -1.731f}, {-0.626f, -1.252f}, {0, 0}}},
        {"inverse_triangle", 4, 0, {{0, 0}, {0.626f, -0.478f}, {0, -1.731f}, {-0.626f, -0.478f}}},
        {"wedge", 5, 0, {{0, 0}, {-0.7f, -1.4f}, {0.7f, -1.4f}, {-1.4f, -2.8f}, {1.4f, -2.8f}}},
        {"inverse_wedge", 4, 0, {{1.252f, 0}, {0.626f, -1.252f}, {0, -2.504f}, {-0.626f, -1.252f}}},
        {"double_vertical", 4, 0, {{3, 0}, {-3, 0}, {3, -1.4f}, {-3, -1.4f}}},
    };
    for (const auto& [id, teamSize, firstMember, points] : cases) {
        int member = firstMember;
        for (const Vec2& point : points) {
            const engine::Vec3 offset = FormationLayout().Offset(FormationFromClientID(id).value(), member, teamSize);
            // The tables are rounded to three decimals, hence the tolerance.
            EXPECT_LT(glm::distance(offset, {point.x, 0, point.y}), 0.002f) << id << ", member " << member;
            ++member;
        }
    }
    // Names are matched with their case, and an unknown one gives an empty result.
    EXPECT_FALSE(FormationFromClientID("Box"));
}

TEST(FormationsTest, BigTeamsStandInRanksClearOfTheFencesAndTheOtherSideAndApart) {
    for (const char* id : {"circle", "triangle", "inverse_triangle", "wedge", "inverse_wedge"}) {
        for (const int size : {31, 60}) {
            std::vector<engine::Vec3> places;
            for (int member = 0; member < size; ++member) {
                places.push_back(FormationLayout().Offset(FormationFromClientID(id).value(), member, size));
            }
            for (size_t i = 0; i < places.size(); ++i) {
                // The hundredth on top of 7 is slack for rounding, as is the one above zero for z.
                EXPECT_LE(std::abs(places[i].x), 7.01f) << id << " of " << size << ", member " << i;
                EXPECT_LE(places[i].z, 0.01f) << id << " of " << size << ", member " << i;
                // Corners of an outline bring neighbours closer than its pitch, but never onto one another.
                for (size_t j = 0; j < i; ++j) {
                    EXPECT_GT(glm::distance(places[i], places[j]), 0.55f)
                        << id << " of " << size << ": " << i << ", " << j;
                }
            }
        }
    }
}

} // namespace
