/*
 * Checks number endings and curve lookup on plain values, with no engine.
 */
#include "battle/utils.h"

#include <gtest/gtest.h>

namespace {

TEST(UtilsTest, OrdinalsKnowTheTeensOfEveryHundred) {
    for (const char* ordinal : {"0th", "1st", "2nd", "3rd", "4th", "11th", "13th", "21st", "111th", "112th", "-1th"}) {
        // stoi stops at the letters, so each text supplies both input and answer.
        EXPECT_EQ(Utils::OrdinalNumber(std::stoi(ordinal)), ordinal);
    }
}

TEST(UtilsTest, ACurveGivesNothingOutsideItsKeysOrOnTheLast) {
    const float keys[] = {1, 2, 4}, values[] = {10, 20, 60};
    // Key 3 lies halfway from 2 to 4, giving 20 + 40 / 2 = 40.
    for (const auto& [key, value] : {std::pair(0.5f, 0), {1, 10}, {3, 40}, {4, 0}}) {
        EXPECT_FLOAT_EQ(Utils::EvaluateLerpCurve(keys, values, key), value);
    }
}

} // namespace
