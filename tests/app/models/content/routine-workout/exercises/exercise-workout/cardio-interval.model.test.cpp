#include "models/content/routine-workout/exercises/exercise-workout/cardio-interval-history-entry.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/cardio-interval.model.h"

#include "support/json-round-trip.h"

#include <gtest/gtest.h>

using namespace movara;

namespace {

CardioInterval intervalOf(const char *jsonText) { return CardioInterval::fromJson(Json::parse(jsonText)); }

std::vector<CardioInterval> intervalsOf(const char *jsonArray)
{
    std::vector<CardioInterval> out;
    for (const Json &element : Json::parse(jsonArray))
        out.push_back(CardioInterval::fromJson(element));
    return out;
}

} // namespace

TEST(CardioInterval, ReadsTheCurrentAndTheLegacyForm)
{
    struct Case {
        const char *stored;
        const char *written;
    };
    const Case cases[] = {
        {R"({"endType":"distance","endValue":2.5,"targetType":"power","targetValue":150,"name":"Hill"})",
         R"({"endType":"distance","endValue":2.5,"targetType":"power","targetValue":150,"name":"Hill"})"},
        {R"({"endType":"time","endValue":90})", R"({"endType":"time","endValue":90})"},
        {R"({"endType":"work","endValue":60.0,"targetType":null})", R"({"endType":"work","endValue":60.0})"},
        // An unknown end type falls back to time.
        {R"({"endType":"laps","endValue":5})", R"({"endType":"time","endValue":5})"},
        // The legacy keys decide as soon as one is present, even null, and are never written back.
        {R"({"durationSeconds":90.5,"resistanceLevel":8,"name":"Climb"})",
         R"({"endType":"time","endValue":91,"targetType":"resistance","targetValue":8,"name":"Climb"})"},
        {R"({"durationSeconds":-2.5,"resistanceLevel":6.5})",
         R"({"endType":"time","endValue":-3,"targetType":"resistance","targetValue":6.5})"},
        {R"({"endValue":60,"durationSeconds":null})", R"({"endType":"time","endValue":0})"},
        {R"({"resistanceLevel":null})", R"({"endType":"time","endValue":0})"},
        // A present end type reads the current form and ignores legacy keys.
        {R"({"endType":"time","endValue":30,"durationSeconds":99})", R"({"endType":"time","endValue":30})"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(intervalOf(c.stored).toJson().dump(), c.written);
    }
}

TEST(CardioInterval, FailsWithoutEndOrOnAnUnknownTarget)
{
    for (const char *bad : {R"({"endValue":60})", R"({"endType":null,"endValue":60})", R"({"endType":"time"})",
                            R"({"endType":"time","endValue":"60"})", R"({"endType":"time","endValue":30,"targetType":"cadence"})",
                            R"({"endType":"time","endValue":30,"targetValue":"hard"})", R"({"durationSeconds":"90"})",
                            R"({"resistanceLevel":3,"name":4})", R"({"endType":3,"endValue":1})"})
        movara::test_support::expectReadFails<CardioInterval>(bad);
}

TEST(CardioIntervalHistoryEntry, ReadsAndWritesEveryKey)
{
    movara::test_support::expectRoundTrip<CardioIntervalHistoryEntry>(
        R"({"cardioType":"rowing","intervals":[{"endType":"time","endValue":60},{"endType":"distance","endValue":0.5,"targetType":"speed","targetValue":12.5}],"createdAt":1704067200000})");
    const auto unknown = CardioIntervalHistoryEntry::fromJson(Json::parse(
        R"({"cardioType":"elliptical","intervals":[{"durationSeconds":30}],"createdAt":1704067200000.9})"));
    EXPECT_EQ(unknown.cardioType, CardioType::indoorBike);
    EXPECT_EQ(unknown.createdAt, 1704067200000);
    EXPECT_EQ(unknown.intervals.at(0).toJson().dump(), R"({"endType":"time","endValue":30})");

    for (const char *bad : {R"({"intervals":[],"createdAt":1})", R"({"cardioType":"rowing","createdAt":1})",
                            R"({"cardioType":"rowing","intervals":{},"createdAt":1})",
                            R"({"cardioType":"rowing","intervals":[],"createdAt":null})",
                            R"({"cardioType":"rowing","intervals":[3],"createdAt":1})",
                            R"({"cardioType":"rowing","intervals":[{"endValue":1}],"createdAt":1})"})
        movara::test_support::expectReadFails<CardioIntervalHistoryEntry>(bad);
}

TEST(CardioIntervalHistoryEntry, HashesTheCanonicalTextOfThePlan)
{
    // The digests were worked out outside the code: printf '%s' '<text>' | sha1sum.
    struct Case {
        CardioType type;
        const char *intervals;
        const char *text;
        const char *sha1;
    };
    const Case cases[] = {
        {CardioType::indoorBike,
         R"([{"endType":"time","endValue":60,"targetType":"resistance","targetValue":8,"name":"Warm up"},
             {"endType":"distance","endValue":2.5,"targetType":"power","targetValue":150.5},{"endType":"work","endValue":10}])",
         R"({"cardioType":"indoorBike","intervals":[["time",60,"resistance",8],["distance",2.5,"power",150.5],["work",10,null,null]]})",
         "54d8410c4a301407aa5d87d06dfcc488ea20a9b8"},
        {CardioType::rowing, R"([{"endType":"time","endValue":60.0,"name":"x"}])",
         R"({"cardioType":"rowing","intervals":[["time",60.0,null,null]]})", "7bf69f437bc4ce4298f3bdb33211681f6b765e12"},
        {CardioType::rowing, R"([{"endType":"time","endValue":60}])",
         R"({"cardioType":"rowing","intervals":[["time",60,null,null]]})", "5fae5fda5affa7f8ef799ef8a39d35b47c3b6769"},
        {CardioType::running, "[]", R"({"cardioType":"running","intervals":[]})", "7ae451024042ac6ce427c049854dc8410aceafd1"},
        // A legacy interval hashes as the form it is read into.
        {CardioType::rowing, R"([{"durationSeconds":59.5}])",
         R"({"cardioType":"rowing","intervals":[["time",60,null,null]]})", "5fae5fda5affa7f8ef799ef8a39d35b47c3b6769"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const auto intervals = intervalsOf(c.intervals);
        EXPECT_EQ(CardioIntervalHistoryEntry::contentTextOf(c.type, intervals), c.text);
        EXPECT_EQ(CardioIntervalHistoryEntry::contentHashOf(c.type, intervals), c.sha1);
    }

    // Names take no part.
    auto renamed = intervalsOf(R"([{"endType":"time","endValue":60,"name":"a"}])");
    const auto before = CardioIntervalHistoryEntry::contentHashOf(CardioType::rowing, renamed);
    renamed[0].name = "b";
    EXPECT_EQ(CardioIntervalHistoryEntry::contentHashOf(CardioType::rowing, renamed), before);
}
