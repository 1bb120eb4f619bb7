#include "sdk/data-connect-values.h"

#include <gtest/gtest.h>

#include <limits>

namespace movara::dataconnect {
namespace {

struct IntCase {
    Json value;
    std::optional<int64_t> expected; // none: the read fails
};

/// A value as the answer's text gives it.
Json fromText(const char *text)
{
    return Json::parse(text);
}

class IntReading : public testing::TestWithParam<IntCase> {};

TEST_P(IntReading, CutsRealsTowardZeroAndRefusesWhatNoIntegerHolds)
{
    const Json &value = GetParam().value;
    if (GetParam().expected) {
        EXPECT_EQ(Int::read(value), *GetParam().expected);
        return;
    }
    try {
        Int::read(value);
        ADD_FAILURE() << value.dump() << " was read";
    } catch (const DecodingError &e) {
        EXPECT_STREQ(e.what(), "This type is unimplemented: Int");
    }
}

INSTANTIATE_TEST_SUITE_P(
    , IntReading,
    testing::Values(IntCase{fromText("42"), 42}, IntCase{fromText("\"42\""), 42}, IntCase{fromText("\"-7\""), -7},
                    IntCase{fromText("2.0"), 2}, IntCase{fromText("-3.0"), -3},
                    IntCase{fromText("9223372036854775807"), INT64_MAX},
                    IntCase{fromText("-9223372036854775808"), INT64_MIN},
                    IntCase{fromText("\"-9223372036854775808\""), INT64_MIN},
                    // The service sends its numbers as reals; a fraction is cut toward zero.
                    IntCase{fromText("3.9"), 3}, IntCase{fromText("-0.5"), 0}, IntCase{fromText("12.7"), 12},
                    IntCase{fromText("-2.7"), -2}, IntCase{fromText("9.2233720368547748e18"), 9223372036854774784},
                    // A value no 64-bit integer holds fails rather than converting with an undefined result.
                    IntCase{fromText("1e300"), std::nullopt}, IntCase{fromText("9223372036854775808"), std::nullopt},
                    IntCase{fromText("-9223372036854775809"), std::nullopt},
                    IntCase{fromText("-1e19"), std::nullopt},
                    IntCase{fromText("\"9223372036854775808\""), std::nullopt},
                    IntCase{fromText("\"-9223372036854775809\""), std::nullopt},
                    IntCase{Json(std::numeric_limits<double>::quiet_NaN()), std::nullopt},
                    IntCase{Json(std::numeric_limits<double>::infinity()), std::nullopt},
                    IntCase{Json(-std::numeric_limits<double>::infinity()), std::nullopt},
                    IntCase{fromText("\"12a\""), std::nullopt}, IntCase{fromText("\"\""), std::nullopt},
                    IntCase{fromText("\" 12\""), std::nullopt}, IntCase{fromText("true"), std::nullopt}));

class FloatWriting : public testing::TestWithParam<double> {};

TEST_P(FloatWriting, RefusesWhatJsonCannotHold)
{
    // Written, such a value would go out as null and clear the field instead.
    try {
        Float::write(GetParam());
        ADD_FAILURE() << GetParam() << " was written";
    } catch (const EncodingError &e) {
        EXPECT_STREQ(e.what(), "This type is unimplemented: Float");
    }
    auto holder = unsetHolder<Float>();
    holder->set(GetParam());
    Json variables = Json::object();
    EXPECT_THROW(putIfSet(variables, "programVersion", holder), EncodingError);
    EXPECT_FALSE(variables.contains("programVersion"));
}

INSTANTIATE_TEST_SUITE_P(, FloatWriting,
                         testing::Values(std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                         -std::numeric_limits<double>::infinity()));

TEST(FloatNumbers, AreWrittenUnchanged)
{
    EXPECT_EQ(Float::write(2.5).dump(), "2.5");
    EXPECT_EQ(Float::write(-1e300).get<double>(), -1e300);
    EXPECT_EQ(Float::write(0.0).dump(), "0.0");
}

struct DateCase {
    const char *text;
    Date date;
};

class DateRoundTrip : public testing::TestWithParam<DateCase> {};

TEST_P(DateRoundTrip, ReadsAndWritesYearMonthDay)
{
    const Date read = DateKind::read(Json(GetParam().text));
    EXPECT_EQ(read, GetParam().date);
    EXPECT_EQ(DateKind::write(read), Json(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(, DateRoundTrip,
                         testing::Values(DateCase{"2024-02-29", {2024, 2, 29}}, DateCase{"1970-01-01", {1970, 1, 1}},
                                         DateCase{"0001-12-31", {1, 12, 31}}, DateCase{"2023-11-30", {2023, 11, 30}}));

class DateRejection : public testing::TestWithParam<const char *> {};

TEST_P(DateRejection, FailsWithInvalidDate)
{
    try {
        DateKind::read(Json(GetParam()));
        FAIL() << GetParam() << " was accepted";
    } catch (const DecodingError &e) {
        EXPECT_STREQ(e.what(), "Invalid Date provided!");
    }
}

INSTANTIATE_TEST_SUITE_P(, DateRejection,
                         testing::Values("2024-02-30", "2023-13-01", "2023-02-29", "2024-00-10", "2024-04-31",
                                         "2024-01-00", "2024-1-01", "2024-01-01T00:00:00Z", "24-01-01", "2024/01/01",
                                         "2024-01-01 ", ""));

TEST(DateWriting, RefusesDatesTheCalendarDoesNotHave)
{
    EXPECT_THROW(DateKind::write(Date{2024, 2, 30}), EncodingError);
    EXPECT_THROW(DateKind::write(Date{2023, 13, 1}), EncodingError);
    EXPECT_THROW(DateKind::write(Date{10000, 1, 1}), EncodingError);
    EXPECT_THROW(DateKind::read(Json(20240101)), DecodingError);
    // As a result field it is strict like every kind: present means a valid date.
    EXPECT_EQ(required<DateKind>(Json{{"day", "2024-03-01"}}, "day"), (Date{2024, 3, 1}));
    EXPECT_EQ(nullable<DateKind>(Json{{"day", nullptr}}, "day"), std::nullopt);
    try {
        required<DateKind>(Json{{"day", "2024-02-30"}}, "day");
        ADD_FAILURE() << "an impossible date was read";
    } catch (const DecodingError &e) {
        EXPECT_EQ(e.key(), "day");
    }
}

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

TEST(ResultFieldsReading, FindsMembersInAnyOrderAndOnlyThoseThere)
{
    // Keys asked for out of the written order, and absent keys of the same length and ends as present ones,
    // which cannot be told apart from them without a comparison.
    const Json row = Json::parse(R"({"zeta": 1, "axb": 2, "alpha": 3, "aab": null, "createdAt": 4})");
    const auto check = [](ResultFields &fields) {
        EXPECT_EQ(*fields.find("alpha"), 3);
        EXPECT_EQ(*fields.find("zeta"), 1);
        EXPECT_EQ(fields.find("ayb"), nullptr);
        EXPECT_EQ(*fields.find("axb"), 2);
        EXPECT_TRUE(fields.find("aab")->is_null());
        EXPECT_EQ(fields.find("createdBy"), nullptr);
        EXPECT_EQ(fields.find(""), nullptr);
        EXPECT_EQ(*fields.find("createdAt"), 4);
        EXPECT_EQ(fields.find("updatedAt"), nullptr);
    };
    ResultFields copied(row, "Row");
    check(copied);
    Json answer = row;
    ResultFields taken(std::move(answer), "Row");
    check(taken);
}

} // namespace
} // namespace movara::dataconnect
