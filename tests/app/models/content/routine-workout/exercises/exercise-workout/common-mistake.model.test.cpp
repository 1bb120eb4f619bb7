#include "models/content/routine-workout/exercises/exercise-workout/common-mistake.model.h"

#include "support/fake-model-services.h"

#include <gtest/gtest.h>

using namespace movara;

TEST(CommonMistake, RoundTripsAndNeverWritesTheSkeletonMark)
{
    const Json stored = Json::parse(R"({"id":"m","title":"t","description":"d","solution":"s","isSelected":true,
        "audio":"a","timestampSec":2.5,"annotatedImageStoragePath":"p","magnitude":3,"severity":2,"scoreRationale":"r",
        "createdBy":"u","createdAt":1704067200000,"organizationId":"o"})");
    EXPECT_EQ(CommonMistake::fromJson(stored).toJson().dump(), stored.dump());

    const auto read = CommonMistake::fromJson(Json::parse(
        R"({"id": "m", "magnitude": 3.9, "createdAt": "2024-01-01T00:00:00Z", "isSkeleton": true})"));
    EXPECT_EQ(read.isSkeleton, true);
    EXPECT_EQ(read.toJson().dump(), R"({"id":"m","magnitude":3,"createdAt":1704067200000})");
    EXPECT_EQ(CommonMistake::fromJson(Json::parse(R"({"id": "m"})")).isSkeleton, std::nullopt);
    EXPECT_THROW(CommonMistake::fromJson(Json::parse(R"({"title": "t"})")), JsonTypeError);
    EXPECT_THROW(CommonMistake::fromJson(Json::parse(R"({"id": "m", "severity": "high"})")), JsonTypeError);
}

TEST(CommonMistake, CreatedBySignedInUserInCurrentOrganisation)
{
    test::FakeModelServices services;
    services.user = "coach";
    services.organization = "o1";
    const auto created = CommonMistake::create("Hips", "Sagging", "Brace");
    EXPECT_EQ(created.id.size(), 36u);
    EXPECT_EQ(created.toJson().dump(), R"({"id":")" + created.id +
              R"(","title":"Hips","description":"Sagging","solution":"Brace","createdBy":"coach",)"
              R"("createdAt":1704067200000,"organizationId":"o1"})");
    EXPECT_EQ(created.isSkeleton, false);

    const auto skeleton = CommonMistake::skeleton();
    EXPECT_EQ(skeleton.isSkeleton, true);
    EXPECT_EQ(skeleton.isSelected, false);
    EXPECT_EQ(skeleton.title, "Skeleton");
    EXPECT_NE(skeleton.id, created.id);
}
