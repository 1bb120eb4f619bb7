#include "models/json-timestamp.h"
#include "models/lecture-timestamp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using namespace movara;

namespace {

constexpr int64_t kNewYear2024 = 1704067200000;

struct Case {
    const char *json;
    std::optional<int64_t> utilities; // json::timestampFromJson
    std::optional<int64_t> lecture;   // lecture::timestampFromJson
};

// Zoned texts only, so that the table does not depend on the machine's time zone.
const Case kCases[] = {
    {"null", std::nullopt, std::nullopt},
    {"1704067200000", kNewYear2024, kNewYear2024},
    {"1704067200000.9", kNewYear2024, std::nullopt},
    {"-2.5", -2, std::nullopt},
    {R"("2024-01-01T00:00:00Z")", kNewYear2024, kNewYear2024},
    {R"("2024-01-01T00:00:00.9999Z")", kNewYear2024 + 999, kNewYear2024 + 999},
    {R"("2024-01-01 02:30:00+02:30")", kNewYear2024, kNewYear2024},
    {R"("20240101T000000Z")", kNewYear2024, kNewYear2024},
    {R"("1969-12-31T23:59:59.5Z")", -500, -500},
    {R"("2024-02-30T00:00:00Z")", std::nullopt, std::nullopt},
    {R"("yesterday")", std::nullopt, std::nullopt},
    {R"("")", std::nullopt, std::nullopt},
    {R"({"_seconds": 1704067200, "_nanoseconds": 5})", std::nullopt, kNewYear2024},
    {R"({"_seconds": null, "seconds": 1704067200})", std::nullopt, kNewYear2024},
    {R"({"_seconds": 1704067200.5})", std::nullopt, std::nullopt},
    {R"({"seconds": "1704067200"})", std::nullopt, std::nullopt},
    {"true", std::nullopt, std::nullopt},
    {"[1]", std::nullopt, std::nullopt},
};

} // namespace

TEST(TimestampFromJson, TheTwoReadersConvertAsTheirRecordsStoreTimes)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.json);
        const Json value = Json::parse(c.json);
        EXPECT_EQ(json::timestampFromJson(&value), c.utilities);
        EXPECT_EQ(lecture::timestampFromJson(&value), c.lecture);
    }
    EXPECT_EQ(json::timestampFromJson(nullptr), std::nullopt);
    EXPECT_EQ(lecture::timestampFromJson(nullptr), std::nullopt);
}

TEST(TimestampFromJson, TextWithoutZoneIsLocalTime)
{
    const char *previous = std::getenv("TZ");
    const std::string saved = previous ? previous : "";
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1); // Central European rules without a zone database
    tzset();
    const Json winter = "2024-01-01T01:00:00";
    const Json dateOnly = "2024-07-01";
    EXPECT_EQ(json::timestampFromJson(&winter), kNewYear2024);
    EXPECT_EQ(lecture::timestampFromJson(&dateOnly), 1719784800000); // 2024-06-30T22:00:00Z, summer time
    if (previous)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}
