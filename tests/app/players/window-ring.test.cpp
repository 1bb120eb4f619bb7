#include "players/window-ring.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace movara;

namespace {

std::vector<float> held(const WindowRing &ring)
{
    const std::span<const float> values = ring.values();
    return {values.begin(), values.end()};
}

} // namespace

TEST(WindowRing, HoldsTheNewestRowsOldestFirstAcrossEveryWrap)
{
    WindowRing ring;
    ring.reshape(3, 2);
    EXPECT_TRUE(ring.values().empty());
    ring.push(std::vector<double>{1, 10}, true);
    ring.push(std::vector<double>{2, 20}, false);
    EXPECT_FALSE(ring.full());
    EXPECT_EQ(held(ring), (std::vector<float>{1, 10, 2, 20}));
    // Seven more rows take the ring round twice and stop at every offset of its start.
    std::vector<std::vector<float>> expected{
        {1, 10, 2, 20, 3, 30}, {2, 20, 3, 30, 4, 40}, {3, 30, 4, 40, 5, 50}, {4, 40, 5, 50, 6, 60},
        {5, 50, 6, 60, 7, 70}, {6, 60, 7, 70, 8, 80}, {7, 70, 8, 80, 9, 90}};
    for (int row = 3; row <= 9; ++row) {
        ring.push(std::vector<double>{double(row), 10.0 * row}, row % 2 == 1);
        EXPECT_TRUE(ring.full());
        EXPECT_EQ(ring.size(), 3u);
        EXPECT_EQ(held(ring), expected[static_cast<size_t>(row - 3)]) << row;
        // Validity travels with its row: rows with odd numbers were valid.
        for (size_t at = 0; at < 3; ++at)
            EXPECT_EQ(ring.valid(at), (row - 2 + static_cast<int>(at)) % 2 == 1) << row << " " << at;
    }
    EXPECT_THROW(ring.valid(3), std::out_of_range);
}

TEST(WindowRing, ARowOfTheWrongWidthIsRefusedAndAResetStartsEmpty)
{
    WindowRing ring;
    ring.reshape(2, 2);
    EXPECT_THROW(ring.push(std::vector<double>{1, 2, 3}, true), std::runtime_error);
    EXPECT_EQ(ring.size(), 0u);
    ring.push(std::vector<double>{1, 2}, true);
    ring.push(std::vector<double>{3, 4}, true);
    ring.push(std::vector<double>{5, 6}, true);
    ring.clear();
    EXPECT_EQ(ring.size(), 0u);
    ring.push(std::vector<double>{7, 8}, false);
    EXPECT_EQ(held(ring), (std::vector<float>{7, 8}));
    EXPECT_FALSE(ring.valid(0));
}

TEST(WindowRing, AWindowOfNoRowsHoldsNothing)
{
    WindowRing ring;
    ring.reshape(0, 3);
    ring.push(std::vector<double>{1, 2, 3}, true);
    EXPECT_EQ(ring.size(), 0u);
    EXPECT_FALSE(ring.full());
    EXPECT_TRUE(ring.values().empty());
}
