#include "sdk/data-connect-values.h"

#include <gtest/gtest.h>

namespace movara::dataconnect {
namespace {

struct IntCase {
    const char *json;
    std::optional<int64_t> expected; // none: the read fails
};

class IntReading : public testing::TestWithParam<IntCase> {};

TEST_P(IntReading, AcceptsWholeNumbersOnly)
{
    const Json value = Json::parse(GetParam().json);
    if (GetParam().expected)
        EXPECT_EQ(Int::read(value), *GetParam().expected);
    else
        EXPECT_THROW(Int::read(value), DecodingError);
}

INSTANTIATE_TEST_SUITE_P(, IntReading,
                         testing::Values(IntCase{"42", 42}, IntCase{"\"42\"", 42}, IntCase{"\"-7\"", -7},
                                         IntCase{"2.0", 2}, IntCase{"-3.0", -3},
                                         IntCase{"9223372036854775807", INT64_MAX},
                                         IntCase{"\"-9223372036854775808\"", INT64_MIN},
                                         // A fraction or an out-of-range value is never cut down to some count.
                                         IntCase{"3.9", std::nullopt}, IntCase{"-0.5", std::nullopt},
                                         IntCase{"1e300", std::nullopt}, IntCase{"9223372036854775808", std::nullopt},
                                         IntCase{"\"9223372036854775808\"", std::nullopt},
                                         IntCase{"\"12a\"", std::nullopt}, IntCase{"\"\"", std::nullopt},
                                         IntCase{"\" 12\"", std::nullopt}, IntCase{"true", std::nullopt}));

TEST(ValueReading, ScalarsAreStrict)
{
    EXPECT_THROW(Boolean::read(Json("true")), DecodingError);
    EXPECT_THROW(String::read(Json(12)), DecodingError);
    EXPECT_DOUBLE_EQ(Float::read(Json(3)), 3.0);
    EXPECT_THROW(ListOf<String>::read(Json::parse(R"(["a", 1])")), DecodingError);
    try {
        String::read(Json(12));
    } catch (const DecodingError &e) {
        EXPECT_STREQ(e.what(), "This type is unimplemented: String");
    }
}

struct TimestampCase {
    const char *text;
    int64_t seconds;
    int32_t nanoseconds;
    const char *written;
};

class TimestampRoundTrip : public testing::TestWithParam<TimestampCase> {};

TEST_P(TimestampRoundTrip, ReadsAndWritesRfc3339)
{
    const Timestamp t = Timestamp::parse(GetParam().text);
    EXPECT_EQ(t.seconds, GetParam().seconds);
    EXPECT_EQ(t.nanoseconds, GetParam().nanoseconds);
    EXPECT_EQ(t.toString(), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    , TimestampRoundTrip,
    testing::Values(TimestampCase{"1970-01-01T00:00:00Z", 0, 0, "1970-01-01T00:00:00.000Z"},
                    TimestampCase{"1970-01-01T00:00:01.005Z", 1, 5000000, "1970-01-01T00:00:01.005000000Z"},
                    TimestampCase{"1970-01-01T00:00:00.000000001Z", 0, 1, "1970-01-01T00:00:00.000000001Z"},
                    TimestampCase{"2024-03-01T10:20:30.5+01:00", 1709284830, 500000000, "2024-03-01T09:20:30.500000000Z"},
                    TimestampCase{"2024-03-01T09:20:30.05Z", 1709284830, 50000000, "2024-03-01T09:20:30.050000000Z"},
                    TimestampCase{"2024-02-29T23:30:00-01:00", 1709253000, 0, "2024-03-01T00:30:00.000Z"},
                    // Before 1970 the second is floored, so the fraction stays within it.
                    TimestampCase{"1969-12-31T23:59:59.5Z", -1, 500000000, "1969-12-31T23:59:59.500000000Z"}));

class TimestampRejection : public testing::TestWithParam<const char *> {};

TEST_P(TimestampRejection, FailsWithInvalidDate)
{
    try {
        Timestamp::parse(GetParam());
        FAIL() << GetParam() << " was accepted";
    } catch (const DecodingError &e) {
        EXPECT_STREQ(e.what(), "Invalid Date provided!");
    }
}

INSTANTIATE_TEST_SUITE_P(, TimestampRejection,
                         testing::Values("2024-03-01T09:20:30z", "2024-03-01T09:20:30", "2024-03-01T09:20:30.Z",
                                         "2024-03-01T09:20:30.1234567890Z", "2024-03-01 09:20:30Z",
                                         "2023-02-29T00:00:00Z", "2024-04-31T00:00:00Z", "2024-13-01T00:00:00Z",
                                         "2024-00-10T00:00:00Z", "2024-03-01T24:00:00Z", "2024-03-01T23:60:00Z",
                                         "2024-03-01T23:59:60Z", "2024-03-01T09:20:30+24:00",
                                         "2024-03-01T09:20:30+0100", "2024-03-01T09:20:30Z "));

} // namespace
} // namespace movara::dataconnect
