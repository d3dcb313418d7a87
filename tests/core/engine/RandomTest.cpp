/*
 * Checks how a uniform value u from 0 up to but not including 1 becomes an integer: nearest(n)
 * rounds u * n and can give 0 to n, while below(n) cuts it off and gives 0 to n - 1.
 * ScriptedRandom hands out the listed values in order.
 */
#include "engine/Random.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <array>

namespace rixam {
namespace {

TEST(RandomDraws, NearestRoundsHalvesToEven)
{
    // These quotients are exact in binary, so the products are true halves.
    test::ScriptedRandom random{0.5 / 4, 1.5 / 4, 2.5 / 4, 0.99};
    EXPECT_EQ(random.nearest(4), 0);  // 0.5 -> 0
    EXPECT_EQ(random.nearest(4), 2);  // 1.5 -> 2
    EXPECT_EQ(random.nearest(4), 2);  // 2.5 -> 2
    EXPECT_EQ(random.nearest(4), 4);
}

TEST(RandomDraws, BelowTakesTheIntegerPart)
{
    test::ScriptedRandom random{0.0, 0.999, 0.5};
    EXPECT_EQ(random.below(14), 0);
    EXPECT_EQ(random.below(14), 13);
    EXPECT_EQ(random.below(14), 7);
}

TEST(SeededRandom, RepeatsForTheSameSeedAndStaysInRange)
{
    SeededRandom first(7);
    SeededRandom second(7);
    // Nine bins, since nearest(8) includes both ends.
    std::array<int, 9> histogram{};
    for (int i = 0; i < 8000; ++i) {
        const double u = first.uniform();
        ASSERT_EQ(u, second.uniform());
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        ++histogram[static_cast<std::size_t>(first.nearest(8))];
        // Keeps the second generator in step with the first.
        second.nearest(8);
    }
    // End values come half as often as the others: about 500 against 1000.
    EXPECT_NEAR(histogram[0], 500, 120);
    EXPECT_NEAR(histogram[4], 1000, 150);
    EXPECT_NEAR(histogram[8], 500, 120);
}

}  // namespace
}  // namespace rixam
