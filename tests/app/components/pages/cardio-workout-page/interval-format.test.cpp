#include "components/pages/cardio-workout-page/interval-format.h"

#include "fake-cardio-session.h"

#include <gtest/gtest.h>

namespace movara::cardio {
namespace {

using movara::test::cardioInterval;

TEST(IntervalFormat, MinutesAndSeconds)
{
    const std::vector<std::pair<int64_t, std::string>> cases{
        {0, "0:00"}, {59, "0:59"}, {65, "1:05"}, {600, "10:00"}, {3725, "62:05"}};
    for (const auto &[seconds, text] : cases)
        EXPECT_EQ(formatMmSs(seconds), text) << seconds;
}

TEST(IntervalFormat, EndValuesByTheirUnit)
{
    EXPECT_EQ(formatEndValue(cardioInterval(IntervalEndType::work, 50)), "50 kJ");
    EXPECT_EQ(formatEndValue(cardioInterval(IntervalEndType::distance, 1000)), "1000 m");
    EXPECT_EQ(formatEndValue(cardioInterval(IntervalEndType::time, 60)), "1:00");
    // Halves away from zero.
    EXPECT_EQ(formatEndValue(cardioInterval(IntervalEndType::time, 59.5)), "1:00");
}

TEST(IntervalFormat, TargetValuesWithTheirUnit)
{
    struct Case {
        IntervalTargetType type;
        Json value;
        const char *text;
    };
    const std::vector<Case> cases{{IntervalTargetType::power, 199.6, "200 W"},
                                  {IntervalTargetType::power, 200, "200 W"},
                                  {IntervalTargetType::speed, 8.5, "8.5 km/h"},
                                  {IntervalTargetType::speed, 8.0, "8.0 km/h"},
                                  {IntervalTargetType::speed, 8, "8 km/h"},
                                  {IntervalTargetType::incline, 1.0, "1.0 %"},
                                  {IntervalTargetType::resistance, 10, "10"},
                                  {IntervalTargetType::resistance, 7.5, "8"}};
    for (const Case &c : cases)
        EXPECT_EQ(formatTargetValue(cardioInterval(IntervalEndType::time, 60, c.type, c.value)), c.text) << c.text;
    EXPECT_EQ(formatTargetValue(cardioInterval(IntervalEndType::time, 60)), std::nullopt);
    EXPECT_EQ(formatTargetValue(cardioInterval(IntervalEndType::time, 60, IntervalTargetType::power)), std::nullopt);
}

TEST(IntervalFormat, Ordinals)
{
    const std::vector<std::pair<int64_t, std::string>> cases{
        {0, "1st"},   {1, "2nd"},   {2, "3rd"},   {3, "4th"},     {10, "11th"},   {11, "12th"},
        {12, "13th"}, {20, "21st"}, {21, "22nd"}, {100, "101st"}, {110, "111th"}, {111, "112th"}};
    for (const auto &[index, text] : cases)
        EXPECT_EQ(ordinalOf(index), text) << index;
}

TEST(IntervalFormat, OffTargetWarning)
{
    struct Case {
        IntervalTargetType type;
        double target;
        std::optional<MachineTargets> machine;
        bool warns;
    };
    const MachineTargets power200{.power = 200};
    const MachineTargets power150{.power = 150};
    const MachineTargets speed855{.speed = 8.55};
    const MachineTargets speed87{.speed = 8.7};
    const std::vector<Case> cases{
        {IntervalTargetType::power, 199.6, power200, false},
        {IntervalTargetType::power, 199.6, power150, true},
        {IntervalTargetType::speed, 8.5, speed855, false},
        {IntervalTargetType::speed, 8.5, speed87, true},
        {IntervalTargetType::power, 200, std::nullopt, true},
        {IntervalTargetType::resistance, 0, std::nullopt, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(isOffTarget(cardioInterval(IntervalEndType::time, 60, c.type, c.target), c.machine), c.warns)
            << targetTypeName(c.type) << " " << c.target;
    }
    EXPECT_FALSE(isOffTarget(cardioInterval(IntervalEndType::time, 60), std::nullopt));
}

TEST(IntervalFormat, ProgramSummaries)
{
    EXPECT_EQ(intervalsSummary({cardioInterval(IntervalEndType::time, 90), cardioInterval(IntervalEndType::time, 60),
                                cardioInterval(IntervalEndType::distance, 1000)}),
              "3 intervals · 2:30 min timed · 1 distance/work");
    EXPECT_EQ(intervalsSummary({cardioInterval(IntervalEndType::distance, 1000), cardioInterval(IntervalEndType::work, 50)}),
              "2 intervals · 2 distance/work");
    EXPECT_EQ(intervalsSummary({cardioInterval(IntervalEndType::time, 60)}), "1 interval · 1:00 min timed");

    CardioIntervalHistoryEntry entry;
    entry.intervals = {cardioInterval(IntervalEndType::time, 90), cardioInterval(IntervalEndType::time, 60),
                       cardioInterval(IntervalEndType::distance, 1000)};
    EXPECT_EQ(recentSummary(entry), "3 intervals · 3 min");
    entry.intervals = {cardioInterval(IntervalEndType::work, 50)};
    EXPECT_EQ(recentSummary(entry), "1 interval");
}

TEST(IntervalFormat, AgesOfRecentPrograms)
{
    constexpr int64_t now = 1'800'000'000'000;
    constexpr int64_t second = 1000;
    constexpr int64_t hour = 3600 * second;
    const std::vector<std::pair<int64_t, std::string>> cases{{0, "just now"},
                                                              {59 * second, "just now"},
                                                              {90 * second, "1m ago"},
                                                              {2 * hour, "2h ago"},
                                                              {25 * hour, "1d ago"},
                                                              {6 * 24 * hour, "6d ago"},
                                                              {13 * 24 * hour, "1w ago"},
                                                              {14 * 24 * hour, "2w ago"}};
    for (const auto &[age, text] : cases)
        EXPECT_EQ(recentRelativeTime(now - age, now), text) << age;
}

TEST(IntervalFormat, TypedNumbers)
{
    struct Case {
        const char *text;
        bool decimal;
        std::optional<double> value;
    };
    const std::vector<Case> cases{{"7,5", true, 7.5}, {"7.5", true, 7.5}, {"8", true, 8.0}, {"7.", true, 7.0},
                                  {"", true, std::nullopt}, {"7,5", false, std::nullopt}, {"120", false, 120.0},
                                  {"-3", false, std::nullopt}, {"1e3", true, std::nullopt}, {"7,5,1", true, std::nullopt}};
    for (const Case &c : cases)
        EXPECT_EQ(parseTypedNumber(c.text, c.decimal), c.value) << c.text << " " << c.decimal;
}

} // namespace
} // namespace movara::cardio
